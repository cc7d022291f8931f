/*
 * Holds the lookup tables that pair short column headings with their meanings, and answers whether
 * a heading has one. The ratings and statistics tables are written out in full, while the factory
 * table is put together from the start of the ratings table and lines of its own. An entry's first
 * text may list several headings, which a helper splits when a heading is looked up. The lookup
 * covers the ratings and statistics tables only. Each table is built on its first use and then
 * shared by reference.
 */
#include "stats/Abbreviations.h"

#include <algorithm>

namespace quendara::stats {

// The order matters beyond display: factoryAbbreviations() copies the first five lines by
// position, so a line added, moved or removed among T to KP changes the factory's list too.
const std::vector<Abbreviation>& ratingsAbbreviations() {
    // A function static is built once, on the first call, and lives until the program ends, so
    // callers may keep the reference.
    static const std::vector<Abbreviation> l = {
        {"T", "Type: R = Rookie, V = Veteran, N = normal"},
        {"1Pos", "Preferred Position"},
        {"2Pos", "Secondary Position"},
        {"3Pos", "Third Position"},
        {"KP", "Key Position Player"},
        {"Crmbs", "Crumbs"},
        {"LKick", "Long Kick"},
        {"SKick", "Short Kick"},
        {"K Max", "Maximum Kicking Distance"},
        {"CMrk", "Contested Marks"},
        {"UCMrk", "Uncontested Marks"},
        {"HBall", "Handball"},
        {"Tack", "Tackling"},
        {"Strn", "Strength"},
        {"Spd", "Speed"},
        {"Ag", "Agility"},
        {"Hlth", "Health"},
        {"HO", "Hit Out"},
        {"GGrnd", "Goal Accuracy on the run"},
        {"GMark", "Goal Accuracy from set shots"},
        {"FK", "Free Kick Tendency"},
        {"Disc", "Discipline"},
        {"Inj", "Injury Chance"},
        {"Rep", "Report Chance"},
        {"DGrnd", "Defence on Ground Level"},
        {"DAir", "Defence in the Air"},
        {"DOne", "Defence in One on One contests"},
        {"Lkck%", "Long Kick Percentage"},
        {"Skck%", "Short Kick Percentage"},
        {"HB%", "Handball Percentage"},
        {"Run%", "Run Percentage"},
        {"HLim", "Health Limit (how long player can stay on field)"},
        {"Lead", "Leadership"},
        {"PType",
         "Player Type: 1=Goal Sneak, 2= Defensive, 3=Full Forward, 4=Full Back, 5=Normal, 6=Runs Hard, "
         "7=Doesn't cover much ground."},
        {"Yr", "Contracted Years"},
        {"$", "Contracted Salary per year"},
        {"Ovrll", "Overall Rating"},
        // Named after the player factory's lines, so the older names hold.
        {"Clear", "Clearance"},
        {"GSense", "Goal Sense"},
        {"PYr", "Pending Contract Years"},
        {"P$", "Pending Salary per year"},
    };
    return l;
}

// The statistics tables' columns: the players table's totals and averages,
// a player's games and the leaders.
const std::vector<Abbreviation>& statisticsAbbreviations() {
    // Headings that share a meaning must be parted by a comma and one space, because names()
    // splits on exactly that: "W%, L%" answers for "W%" and for "L%", while "W%,L%" would be taken
    // as one heading. Some headings, such as "HO", also stand in the ratings table, which does no
    // harm to a yes or no answer.
    static const std::vector<Abbreviation> l = {
        {"Min", "Minutes played"},
        {"Kicks, Kick", "Kicks"},
        {"Marks, Mark", "Marks"},
        {"HBalls, HBall", "Handballs"},
        {"Disp, Disps", "Disposals: kicks and handballs"},
        {"Goals, Goal", "Goals"},
        {"Pts", "Behinds (points), a point each"},
        {"HO, HOs", "Hit Outs"},
        {"Tack, Tacks", "Tackles"},
        {"Rebnd, Rbnd", "Rebound 50s: the ball carried out of defence"},
        {"Ins50, In50", "Inside 50s: the ball carried into attack"},
        {"Clear, Clr", "Clearances from a stoppage (in the ratings, the clearance rating)"},
        {"Clng, Clg", "Clangers: disposals that go to the other side"},
        {"FreeF", "Free Kicks For"},
        {"FreeA", "Free Kicks Against"},
        {"Won, Lost", "Games Won and Lost"},
        {"W%, L%", "Share of games Won and Lost"},
        {"MVotes", "Media Votes"},
        {"Fant",
         "Fantasy score: kicks 3, handballs 2, marks 3, tackles 4, goals 6, behinds 1, hit outs 1, "
         "free kicks for 1, against -3"},
        {"Avg", "Average a game"},
        {"Rnd", "Round"},
        {"Opp", "Opponent's club code"},
        {"Gms", "Games"},
        {"Hgt, Wgt", "Height (cm) and Weight (kg)"},
        {"DOB", "Date of Birth"},
        {"Debut", "Year of the first game"},
        {"Clubs", "Clubs played for, by code"},
        {"G, P, T", "Season data: Goals, Points (behinds) and Total of a side; Q1 to Q4 the quarters, F full time"},
    };
    return l;
}

const std::vector<Abbreviation>& factoryAbbreviations() {
    // The player's type and positions read as on the ratings grid.
    static const std::vector<Abbreviation> l = [] {
        // The five lines taken are T, 1Pos, 2Pos, 3Pos and KP. Adding 5 to begin() needs the
        // ratings table to hold at least that many. The copies share the same string literals,
        // which stay valid for the whole run.
        std::vector<Abbreviation> lines(ratingsAbbreviations().begin(), ratingsAbbreviations().begin() + 5);
        lines.insert(lines.end(), {
                                      {"Deb", "Debut"},
                                      {"Gms", "Games"},
                                      {"Rat", "Rating Modifier"},
                                      {"R_K", "Rating Kick Modifier"},
                                      {"R_A", "Rating Athleticism Modifier"},
                                      {"R_S", "Rating Skill Modifier"},
                                      {"R_M", "Rating Mark Modifier"},
                                      {"R_D", "Rating Defensive Modifier"},
                                  });
        return lines;
    }();
    return l;
}

namespace {

// "Kicks, Kick" explains both.
bool names(const char* shortNames, std::string_view heading) {
    // Compares whole names, never parts. For "Kicks, Kick" and the heading "Kick", the first comma
    // is at 5, "Kicks" differs, seven characters are dropped and the remaining "Kick" matches.
    // Case counts, so "kick" finds nothing.
    std::string_view list(shortNames);
    while (!list.empty()) {
        const std::size_t comma = list.find(", ");
        // With no comma left, the count is npos and substr takes all that remains, so the last or
        // only name needs no case of its own.
        if (list.substr(0, comma) == heading) return true;
        // Must come before the prefix is removed: npos + 2 would wrap round to a small number and
        // the loop would go on with a wrong remainder.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 2);
    }
    return false;
}

}  // namespace

bool explained(std::string_view heading) {
    // The factory table is left out, so a heading found only there, such as "R_K", gives false.
    // "Gms" gives true because the statistics table has it as well.
    for (const auto* lines : {&ratingsAbbreviations(), &statisticsAbbreviations()}) {
        if (std::any_of(lines->begin(), lines->end(), [&](const Abbreviation& a) { return names(a.first, heading); }))
            return true;
    }
    return false;
}

}  // namespace quendara::stats
