/*
 * Turns match state into the plain values a match screen draws: colours, bar lengths, texts,
 * slider places and chart points. Most functions are pure and depend on nothing but their
 * arguments. Two classes keep state between calls: CommentaryBox holds the last five lines, and
 * ScoreChartLine remembers its latest two points and the current quarter's offset. The scoreboard
 * texts work together: bestPlayersText and goalKickersText rank a lineup with ascending(), read it
 * from the end and name the players through shortName.
 */
#include "match/screen/MatchDisplay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "data/NumberRules.h"
#include "data/records/PlayerRecord.h"
#include "match/engine/Geometry.h"

namespace quendara {

namespace {

struct ClubPair {
    std::string_view nickname;
    Rgb first;
    Rgb second;
};

// Deep enough that white reads on each.
constexpr std::array<ClubPair, 18> kClubColours = {{
    {"Blues", {14, 34, 90}, {48, 110, 180}},
    {"Bombers", {190, 16, 40}, {30, 30, 30}},
    {"Bulldogs", {0, 72, 160}, {180, 20, 40}},
    {"Cats", {0, 40, 90}, {90, 104, 130}},
    {"Crows", {0, 40, 85}, {196, 22, 50}},
    {"Demons", {6, 26, 51}, {190, 16, 44}},
    {"Dockers", {52, 20, 96}, {120, 90, 160}},
    {"Eagles", {0, 46, 135}, {150, 110, 0}},
    {"Hawks", {77, 32, 4}, {150, 110, 0}},
    {"Kangaroos", {0, 60, 150}, {110, 110, 110}},
    {"Lions", {122, 0, 60}, {0, 84, 164}},
    {"Magpies", {20, 20, 20}, {100, 100, 100}},
    {"Power", {0, 120, 136}, {20, 20, 20}},
    {"Saints", {196, 20, 40}, {20, 20, 20}},
    {"Swans", {200, 20, 45}, {64, 64, 64}},
    {"Tigers", {20, 20, 20}, {150, 112, 0}},
    {"Suns", {196, 30, 30}, {0, 70, 140}},
    {"Giants", {210, 92, 20}, {50, 55, 60}},
}};

// Colours a glance can tell apart: far enough in red, green and blue.
bool lookAlike(Rgb a, Rgb b) {
    // The squared distance is compared with the squared limit, which saves a square root: anything
    // below 8100 counts as alike.
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return dr * dr + dg * dg + db * db < 90 * 90;
}

}  // namespace

// The nickname must match exactly, including case. An unknown club gets the home blue, or a dark
// grey as its second colour.
Rgb clubColour(std::string_view nickname, bool second) {
    for (const ClubPair& c : kClubColours) {
        if (c.nickname == nickname) return second ? c.second : c.first;
    }
    return second ? Rgb{80, 80, 80} : Rgb{20, 40, 160};
}

// The home side keeps its first colour and only the away side gives way. Blues at home to Cats
// differ by 14, 6 and 0, a squared distance of 232, so Cats take their second colour; that is
// 12276 away and stays.
SideColours matchColours(std::string_view home, std::string_view away) {
    const Rgb h = clubColour(home);
    const bool known =
        std::any_of(kClubColours.begin(), kClubColours.end(), [away](const ClubPair& c) { return c.nickname == away; });
    // An unknown away club cannot go through clubColour here, since that would give it the blue of
    // an unknown home club.
    Rgb a = known ? clubColour(away) : Rgb{170, 20, 20};
    if (lookAlike(h, a)) a = clubColour(away, true);
    // The last resort when the second colour is too close as well; this grey is not checked again.
    if (lookAlike(h, a)) a = Rgb{120, 120, 120};
    return {{h, a}};
}

// Bands run from worst to best and include their upper limit, so the order of the tests matters:
// 0.80 is light red, 0.90 orange and 0.95 green.
Rgb healthColour(float fitness) {
    // The limits are single-precision values compared as such.
    if (fitness <= 0.75F) return {255, 0, 0};
    if (fitness <= 0.84F) return {255, 128, 128};
    if (fitness <= 0.92F) return {255, 128, 0};
    return {0, 255, 0};
}

// A fitness of 0.9 gives 50 - 7.7 = 42.3. Only the lower end is limited, so a fitness above 1
// would give more than 50.
double fieldBarLength(float fitness) { return std::max(0.0, 50.0 - 77.0 * (1.0 - static_cast<double>(fitness))); }

double benchBarLength(float fitness) { return std::max(0.0, 750.0 - 1155.0 * (1.0 - static_cast<double>(fitness))); }

namespace {

// %g drops trailing zeros, so 7.0 prints as "7" and 2.5 as "2.5".
std::string plain(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

// Forward and back slots mirror each other between the teams: Team1's forwards and Team2's backs
// have icon and bar at the left, the other two pairings at the right.
SlotMarks slotMarks(Side side, int slot) {
    const bool t1 = side == Side::Team1;
    const auto both = [](LabelEdge icon, LabelEdge bar) { return SlotMarks{icon, bar, false}; };
    switch (slotGroup(slot)) {
    case SlotGroup::ForwardFifty:
    case SlotGroup::Forward:
        return t1 ? both(LabelEdge::Left, LabelEdge::Left) : both(LabelEdge::Right, LabelEdge::Right);
    case SlotGroup::Center:
        // The centre of the five stands alone between the wings: its bar
        // shrinks towards the middle for either side.
        return both(LabelEdge::Left, slot == 9 ? LabelEdge::Right : LabelEdge::Left);
    case SlotGroup::Back:
    case SlotGroup::BackFifty:
        return t1 ? both(LabelEdge::Right, LabelEdge::Right) : both(LabelEdge::Left, LabelEdge::Left);
    case SlotGroup::Ruck: return both(LabelEdge::Left, LabelEdge::Left);
    // Leaves the switch for the bench result below, which has no icon.
    case SlotGroup::Inter: break;
    }
    return SlotMarks{std::nullopt, LabelEdge::Left, true};
}

std::string playerTooltip(const PlayerRecord& p) {
    char health[32];
    std::snprintf(health, sizeof health, "%.2f", static_cast<double>(p.fitness));
    return "K " + plain(p.kicks) + ", HB " + plain(p.hballs) + ", DISP " + plain(p.kicks + p.hballs) + ", M " +
           plain(p.marks) + ", G " + plain(p.goals) + ", Hlth " + health;
}

std::string benchInjuryTooltip(const InjuryEntry& e) {
    // A negative length marks a player who may come back; zero counts as no return. The blood rule
    // is shown without a suffix in the first case only.
    if (e.injuryLength < 0) {
        if (e.injuryType == "blood rule") return e.injuryType;
        return e.injuryType + " (chance to return)";
    }
    return e.injuryType + " (no chance to return)";
}

// The first row whose limit is not below the position wins, so 52 falls in the row for 55 and
// gives 1.35 seconds. Positions below 1 get the slowest speed.
double speedForPosition(int position, double current) {
    static constexpr struct {
        int upTo;
        double seconds;
    } kTable[] = {{1, 3.0},  {5, 2.8},  {10, 2.6}, {15, 2.4}, {20, 2.2},  {25, 2.0},  {30, 1.9},
                  {35, 1.8}, {40, 1.7}, {45, 1.6}, {50, 1.5}, {55, 1.35}, {60, 1.15}, {65, 1.0},
                  {70, 0.8}, {75, 0.6}, {80, 0.4}, {85, 0.2}, {90, 0.02}, {95, 0.01}, {100, 0.00001}};
    for (const auto& row : kTable) {
        if (position <= row.upTo) return row.seconds;
    }
    return current;
}

// Rows run from slow to fast and the first limit reached wins: 1.45 seconds gives position 55
// without a preset. The limits repeat the seconds of speedForPosition, so a position turned into
// seconds and back lands on the upper end of its step (23 to 2.0 to 25). Keep the two tables in
// step.
SliderPlace positionForSpeed(double d) {
    static constexpr struct {
        double atLeast;
        int position;
        int preset;
    } kTable[] = {{3, 1, 0},     {2.8, 5, -1},   {2.6, 10, -1},  {2.4, 15, -1}, {2.2, 20, -1},
                  {2, 25, 1},    {1.9, 30, -1},  {1.8, 35, -1},  {1.7, 40, -1}, {1.6, 45, -1},
                  {1.5, 50, 2},  {1.35, 55, -1}, {1.15, 60, -1}, {1, 65, 3},    {0.8, 70, -1},
                  {0.6, 75, -1}, {0.4, 80, -1},  {0.2, 85, -1},  {0.02, 90, 4}, {0.01, 95, -1}};
    for (const auto& row : kTable) {
        if (d >= row.atLeast) {
            SliderPlace p{row.position, std::nullopt};
            if (row.preset >= 0) p.preset = row.preset;
            return p;
        }
    }
    return {100, 5};
}

std::vector<ScanMarker> scanFieldMarkers(int groundLength, int groundWidth) {
    std::vector<ScanMarker> out;
    out.reserve(166);
    // The length coordinate is the same for all markers, so it is worked out once.
    const double px = roundHalfEven(calcFooty(groundLength / 2.0, groundLength));
    for (int i = 0; i <= 165; ++i) {
        const double py = roundHalfEven(calcFootyY(5.0 * i, groundWidth));
        out.push_back({px, py, vbFormat(px, "###") + "," + vbFormat(py, "###")});
    }
    return out;
}

CommentaryBox::CommentaryBox() { lines_[0].text = "Commentary Box"; }

void CommentaryBox::scroll() {
    for (int i = kLines - 1; i > 0; --i) lines_[static_cast<std::size_t>(i)] = lines_[static_cast<std::size_t>(i - 1)];
}

void CommentaryBox::add(LineColours c, std::string_view text) {
    scroll();
    lines_[0].colours = c;
    lines_[0].text = std::string(text);
}

void CommentaryBox::scrollOnly(LineColours c) {
    scroll();
    lines_[0].colours = c;
}

// The new text takes over the colours of the line that was newest before the scroll.
void CommentaryBox::addKeepColours(std::string_view text) {
    scroll();
    lines_[0].text = std::string(text);
}

void CommentaryBox::rewrite(std::string_view text) { lines_[0].text = std::string(text); }

// Minute 10 of a 20-minute second quarter with a score of 50 gives x = 10 * 100 + 3000 = 4000 and
// y = 5400 - 900 = 4500.
ChartPoint ScoreChartLine::add(int quartLength, int minuteInGame, int quarterNum, double score) {
    // A number outside 1 to 5, such as extra time from 10 on, keeps the offset last set.
    if (quarterNum >= 1 && quarterNum <= 5) quarterOffset_ = 1000 + 2000 * (quarterNum - 1);
    // Must come before newest_ is overwritten. The first point has no predecessor, which is why
    // hasPrevious() waits for a second one.
    if (started_ > 0) previous_ = newest_;
    // Guards the division below against a length of zero or less.
    const double len = quartLength > 0 ? quartLength : 1;
    newest_.x = static_cast<int>(std::nearbyint(minuteInGame * (2000.0 / len) + quarterOffset_));
    newest_.y = static_cast<int>(std::nearbyint(5400.0 - 18.0 * score));
    ++started_;
    return newest_;
}

// While quarter 3 is being played, columns 1 and 2 come from the stored quarter ends, column 3 is
// the live score and column 4 stays empty. In the break before it, column 3 is empty too.
BoardColumns boardColumns(const MatchState& s, Side side) {
    const TeamState& t = s.team(side);
    const auto& at = t.scoreAtQuarterEnd;
    auto minus = [](Score a, Score c) { return Score{a.goals - c.goals, a.behinds - c.behinds}; };
    const int q = s.currentQuarter;
    // Quarters 1..4 finished, and the one on the ground. Full time (5) and
    // extra time (10 on) come after all four; extra time runs on in the
    // last column.
    const bool afterFour = q == 5 || q >= 10;
    const int finished = afterFour ? 4 : std::clamp(q - 1, 0, 4);
    const int live = afterFour ? (q >= 10 ? 4 : 0) : (s.quarterState == QuarterState::NoEnd ? q : 0);
    BoardColumns b;
    Score previous{};
    for (int c = 1; c <= 4; ++c) {
        const auto i = static_cast<std::size_t>(c - 1);
        std::optional<Score> end;
        if (c == live) {
            end = t.score;
        } else if (c <= finished) {
            // The stored scores are indexed by quarter number, not from zero. Column 4 takes the
            // current score instead, so that it includes extra time.
            end = c == 4 ? t.score : at[static_cast<std::size_t>(c)];
        }
        if (!end) continue;
        b.overall[i] = *end;
        // Goals and behinds are subtracted separately: 5.6 after 3.2 gives 2.4 for the quarter
        // alone.
        b.byQuarter[i] = minus(*end, previous);
        previous = *end;
    }
    b.total = t.score;
    return b;
}

std::string boardCell(const std::optional<Score>& score) {
    if (!score) return {};
    return std::to_string(score->goals) + "." + std::to_string(score->behinds) + " (" + std::to_string(score->total()) +
           ")";
}

namespace {

// Entries 0..21 in ascending order of a score, ties in entry order.
template <typename Key>
std::array<int, kLineupSlots> ascending(const TeamState& t, Key key) {
    std::array<int, kLineupSlots> order{};
    for (int i = 0; i < kLineupSlots; ++i) order[static_cast<std::size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(t.player(a)) < key(t.player(b)); });
    return order;
}

}  // namespace

namespace {

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, so the characters are
               // made unsigned first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// With John, Jack and Paul Dempsey in the match, the first two get their whole names and the third
// becomes "P. Dempsey". Both teams are searched.
std::string shortName(const MatchState& s, const PlayerRecord& p) {
    if (p.surname.empty()) return p.name;
    bool surnameShared = false;
    bool initialShared = false;
    for (const TeamState& t : s.teams) {
        for (int e = 0; e < kLineupSlots; ++e) {
            const PlayerRecord& other = t.player(e);
            // The player is recognised by address, so p must be the record inside s; a copy would
            // count its original as a namesake.
            if (&other == &p || !sameText(other.surname, p.surname)) continue;
            surnameShared = true;
            initialShared = initialShared || (!other.firstName.empty() && !p.firstName.empty() &&
                                              sameText(other.firstName.substr(0, 1), p.firstName.substr(0, 1)));
        }
    }
    // Without a first name there is nothing to tell namesakes apart by, so the surname stands
    // alone.
    if (!surnameShared || p.firstName.empty()) return p.surname;
    if (initialShared) return p.firstName + " " + p.surname;
    return p.firstName.substr(0, 1) + ". " + p.surname;
}

// 10 kicks, 5 handballs, 4 marks, 2 goals and 8 hit-outs make 19 + 6 + 2 = 27.
std::string bestPlayersText(const MatchState& s, Side side) {
    const TeamState& t = s.team(side);
    const auto order = ascending(t, [](const PlayerRecord& p) {
        return static_cast<double>(p.kicks + p.hballs + p.marks + 3 * p.goals) + 0.25 * p.hitOuts;
    });
    std::string out;
    // Reading an ascending stable order from its end puts the later lineup entry first among
    // equals.
    for (int i = kLineupSlots - 1; i >= kLineupSlots - 6; --i) {
        if (!out.empty()) out += ", ";
        out += shortName(s, t.player(order[static_cast<std::size_t>(i)]));
    }
    return out;
}

std::string goalKickersText(const MatchState& s, Side side) {
    const TeamState& t = s.team(side);
    const auto order = ascending(t, [](const PlayerRecord& p) { return p.goals; });
    std::string out;
    for (int i = kLineupSlots - 1; i >= 0; --i) {
        const PlayerRecord& p = t.player(order[static_cast<std::size_t>(i)]);
        // The order ascends by goals, so once one player has none, the rest have none either.
        if (p.goals <= 0) break;
        if (!out.empty()) out += ", ";
        out += shortName(s, p) + "-" + plain(p.goals);
    }
    return out;
}

}  // namespace quendara
