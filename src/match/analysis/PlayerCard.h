#pragma once

// What the player card shows of one player: ratings from the card
// database, season averages (the career's totals, or the historical
// database's previous season) and the last game. The card only reads; a
// missing file, table or row shows "-" and a note, never an error.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

inline constexpr int kCardRatings = 26;
inline constexpr int kCardStats = 14;

// Where a card reads.
struct CardSources {
    std::filesystem::path cardDb;         // seasonStats.mdb of the career or the roster list
    std::filesystem::path careerStatsDb;  // the historical statistics
    bool career = false;                  // the season phase is "Pre", "Season" or "Finals"
    int previousYear = 0;                 // start year - 1: the historical year table
    double referenceDate = 0;             // OLE date ages are counted to
};

struct CardRatings {
    bool found = false;
    std::string positions;   // "FF/F/C"
    std::string attributes;  // "186cm 84kg 24yr"
    bool keyPos = false;
    std::array<std::string, kCardRatings> values;  // "-" when not found
    std::string note;
};

struct CardStats {
    std::array<std::string, kCardStats> values;  // "-" when none
    std::array<std::string, kCardStats> tips;
    std::string note;
};

// Rating labels in the card's order: left then right of each row.
const std::array<const char*, kCardRatings>& cardRatingColumns();
// Statistic captions in the card's order.
const std::array<const char*, kCardStats>& cardStatCaptions();

std::string positionCode(const std::string& position);
// Preferred, then secondary when it differs, then third only after a shown
// secondary and when it differs from both.
std::string positionCodes(const std::string& preferred, const std::string& secondary, const std::string& third);
// Months between the two dates' months over 12, halves up.
int cardAge(double dob, double referenceDate);

CardRatings readCardRatings(const CardSources& sources, const std::string& name);
CardStats readSeasonAverages(const CardSources& sources, const std::string& name);
CardStats readLastGame(const CardSources& sources, const std::string& name);
CardStats clearedStats(std::string note = {});
// The three reserves verdicts, newest first, "DNP" for none.
std::string reservesLine(const std::array<std::string, 3>& lastReserveGames);

}  // namespace quendara
