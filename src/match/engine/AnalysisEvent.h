#pragma once

#include <cstdint>

namespace quendara {

// The events the contests hand to the match analysis.
enum class AnalysisEvent : std::uint8_t {
    None,
    SKick,       // "skick"
    LKick,       // "lkick"
    HBall,       // "hball"
    T1Crumb,     // "t1crumb"
    T2Crumb,     // "t2crumb"
    T1Free,      // "t1free"
    T2Free,      // "t2free"
    T1CMark,     // "t1c_mark"
    T1UcMark,    // "t1uc_mark"
    T2CMark,     // "t2c_mark"
    T2UcMark,    // "t2uc_mark"
    Stop,        // "stop"
    Ruck1,       // "ruck_1"
    Ruck2,       // "ruck_2"
    Ruck3,       // "ruck_3"
    Ruck4,       // "ruck_4"
    Run1,        // "run_1": ran to another zone
    Run0,        // "run_0": stayed
    GoalRun,     // "goal_run"
    PointRun,    // "point_run"
    GoalMark,    // "goal_mark"
    PointMark,   // "point_mark"
    Assist,      // "assist"
    Balk,        // "balk"
    BalkCaught,  // "balk_caught"
    BalkBallup,  // "balk_ballup"
    MarkPack,    // "markpack"
    Ins50,       // "ins50"
    Reb,         // "reb"
    Tack,        // "tack"
    Clng,        // "clng"
};

}  // namespace quendara
