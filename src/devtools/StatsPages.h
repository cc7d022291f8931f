#pragma once

// Reading the saved statistics pages and the comma-separated match files the
// developer's converter turns into per-player tables. Everything here is pure
// text work: a page or line that does not hold what it should is refused with
// a StatsImportError naming the file and the line, never half read.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameError.h"

namespace quendara::devtools {

class StatsImportError : public GameError {
public:
    using GameError::GameError;
};

// Largest page and largest match file read; anything bigger is no saved page.
inline constexpr std::size_t kMaxPageBytes = 4u << 20;
inline constexpr std::size_t kMaxMatchFileBytes = 64u << 20;

// The whole file as bytes; missing, unreadable or over `cap` is an error.
std::string readCapped(const std::filesystem::path& file, std::size_t cap);

// "Abc_Def Ghi.html" gives "Abc Def Ghi": the first "_" becomes a space and
// the ending is dropped. Names are Windows-1252 like all the logic's text.
std::string playerFromPageName(std::string_view fileName);

// One item of delimited text with the line it starts on (from 1).
struct TextItem {
    std::string text;
    int line = 0;
};

// Items separated by commas and line ends; a double-quoted item may hold
// commas and line ends ("" inside is one quote). Blank lines give no item.
std::vector<TextItem> readItems(std::string_view text);

// Kicks, Marks, HBalls, Disp, Goals, Pts, HO, Tack, Rbnd, Ins50, Clear,
// Clng, FreeF, FreeA.
inline constexpr int kMatchStatCount = 14;
using MatchStatValues = std::array<std::int16_t, kMatchStatCount>;

// One real match as it goes into a player's table.
struct RealGameRow {
    std::string team;
    int year = 0;
    std::string opp;
    MatchStatValues stats{};
    std::optional<int> rnd;  // empty: the round is not known
};

// The match rows of a player page of the first layout: items 9 onwards up to
// the "</table>" item. `file` names the page in errors.
std::vector<RealGameRow> parseMatchPage(std::string_view page, std::string_view file);

// The cells of a statistics table ("<td>" to the next "</td>", "&nbsp;" read
// as "0") up to a heading cell "Opp" or "Rebnd". `complete` is false when the
// text ran out inside a cell.
struct CellWalk {
    std::vector<std::string> cells;
    bool stoppedAtHeading = false;
    bool complete = true;
};
CellWalk walkCells(std::string_view table);
// The same for a page whose cells open with any of `openers` ("<td>",
// "<td width=150>", ...).
CellWalk walkCells(std::string_view table, const std::vector<std::string_view>& openers);

// The matches of a page of the second layout (item 8 holds the table), in
// groups of 17 cells. `year` keeps the groups of that season; `earlierSeason`
// tells whether a group before the first kept one was from an earlier year.
struct SeasonPage {
    std::vector<RealGameRow> rows;
    bool earlierSeason = false;
};
SeasonPage parseSeasonPage(std::string_view page, int year, std::string_view file);

// The round of a match line: finals numbered on from the season's last
// home-and-away round; a number stays as it is. Anything else: nullopt.
int lastHomeAndAwayRound(int year);
std::optional<int> roundNumber(std::string_view round, int year);

// A field without its enclosing double quotes (as it stands when unquoted).
std::string_view unquoted(std::string_view field);

// Splits a line at every comma.
std::vector<std::string_view> splitFields(std::string_view line);

// The lines of a text, without their line ends, each with its number.
struct TextLine {
    std::string_view text;
    int number = 0;
};
std::vector<TextLine> splitLines(std::string_view text);

// A statistic of a page or line: a whole number that fits the column.
std::int16_t statValue(std::string_view text, std::string_view what, std::string_view file, int line);

}  // namespace quendara::devtools
