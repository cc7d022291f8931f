/*
 * Reads a club's CSV sheet and adds its players to the Ratings table. importSheet parses the whole
 * text first, finds its columns by their headings and then walks the rows: one with a position
 * starts a player, one without adds a further position to him. A player therefore stays pending
 * until the next player row or the end of the sheet. All changes to the list share one
 * transaction, committed after the last row, so an error on any line throws before the commit.
 */
#include "devtools/SheetImport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <unordered_set>

#include "data/OleDate.h"
#include "data/Random.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"
#include "development/DevelopmentRatings.h"
#include "devtools/DevtoolRatings.h"
#include "editors/players/PlayerRatings.h"

namespace quendara::sheetimport {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string without(std::string s, std::string_view chars) {
    s.erase(std::remove_if(s.begin(), s.end(), [&](char c) { return chars.find(c) != std::string_view::npos; }),
            s.end());
    return s;
}

std::optional<int> wholeNumber(std::string_view text) {
    int v = 0;
    // from_chars takes no leading blank or plus sign and stops at the first foreign character, so
    // the end has to be compared too: "-5" gives -5, while "+5", "12a", an empty text and a value
    // too large for int give nothing.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// Columns the sheet has no data for. importSheet appends them after its own and fills them with 0,
// so their order among themselves does not matter.
constexpr const char* kRatingColumns[] = {
    "crumbs",   "clearance",     "Long Kick",     "Short Kick", "mark contest", "mark uncontest",
    "HBall",    "tack",          "Strength",      "Speed",      "Agility",      "Health",
    "ho",       "goal acc grnd", "goal acc mark", "goalSense",  "freeKickTend", "discipline",
    "Def Grnd", "Def Air",       "Def One"};

// The player being collected. Number cells are SqlValue rather than int, so an empty cell need not
// turn into 0.
struct Pending {
    SqlValue pno, dob, height, weight, games;
    std::string team, name, lineupType, town, preferred, secondary, third;
};

}  // namespace

// Goes through the text one character at a time. Inside quotes, commas and line breaks are data
// and a doubled quote stands for one: a,"b ""c"", d" gives the two fields a and b "c", d. Each
// record remembers the line it starts on, which importSheet uses in its messages.
std::vector<CsvRecord> parseCsv(std::string_view text, std::string_view fileName) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    bool quoted = false;
    bool any = false;  // the record has begun
    int line = 1;
    int quoteLine = 0;
    record.line = 1;
    auto endField = [&] {
        record.fields.push_back(std::move(field));
        // A moved-from string has no promised content, so it is cleared before the next field.
        field.clear();
    };
    auto endRecord = [&] {
        // The last field has no comma after it and is closed here. A blank line thus becomes a
        // record with one empty field, which importSheet looks for.
        endField();
        records.push_back(std::move(record));
        record = CsvRecord{};
        any = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Any character begins a record, even a line break. After a final line break nothing
        // follows, so no empty extra record appears.
        if (!any) {
            record.line = line;
            any = true;
        }
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    // Steps over the second quote of the pair, which would otherwise close the
                    // field.
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Line breaks inside quotes count as well; otherwise later messages would name too
                // low a line.
                if (c == '\n') ++line;
                field.push_back(c);
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            quoteLine = line;
        } else if (c == ',') {
            endField();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // the \n ends the record
        } else if (c == '\n') {
            endRecord();
            ++line;
        } else {
            // A \r without a \n after it ends up here and stays in the field.
            field.push_back(c);
        }
    }
    if (quoted) {
        // Names the line where the quote opened, since the text has run to its end by now.
        throw SheetError(std::string(fileName) + ", line " + std::to_string(quoteLine) + ": a quote is never closed.");
    }
    // Text without a final line break still has its last record open.
    if (any) endRecord();
    return records;
}

// Turns "surname, given" into "given surname" without apostrophes or inner blanks. A V or R right
// after the first blank of the given part sets the lineup type and is cut off with all that
// follows: "O'Dell, Sam V" gives "Sam ODell" with type "v". Without such a marker the type is "n";
// without a comma there is no result.
std::optional<SheetName> convertName(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string surname(text.substr(0, comma));
    // Skips the comma and the one character after it. The check keeps substr from throwing when
    // the comma ends the text; the given part is then empty.
    std::string given = comma + 2 <= text.size() ? trim(text.substr(comma + 2)) : std::string();
    SheetName out{{}, "n"};
    if (const auto space = given.find(' '); space != std::string::npos && space + 1 < given.size()) {
        const char marker = given[space + 1];
        if (marker == 'V' || marker == 'R') {
            out.lineupType = marker == 'V' ? "v" : "r";
            given.resize(space);
        }
    }
    out.name = without(given, "' ") + " " + without(surname, "' ");
    return out;
}

// The text must match exactly, case and commas included; anything else gives the zone "-1". Only
// plain "Defender" and "Forward" draw from random, so the other texts leave its sequence alone.
SheetPosition convertPos(std::string_view text, Random& random) {
    if (text == "Defender") return {random.random(10, 1) <= 3 ? "Back Fifty" : "Back", ""};
    if (text == "Forward") return {random.random(10, 1) <= 3 ? "Forward Fifty" : "Forward", ""};
    if (text == "Midfield") return {"Center", ""};
    if (text == "Ruck") return {"Ruck", ""};
    if (text == "Forward,Ruck") return {"Forward", "Ruck"};
    if (text == "Midfield,Forward") return {"Center", "Forward"};
    if (text == "Defender,Forward") return {"Back", "Forward"};
    if (text == "Defender,Ruck") return {"Back", "Ruck"};
    if (text == "Defender,Midfield") return {"Back", "Center"};
    return {"-1", ""};
}

SheetResult importSheet(Database& list, const fs::path& csv, Random& random) {
    const std::string file = csv.filename().string();
    std::error_code ec;
    const auto size = fs::file_size(csv, ec);
    if (ec) throw SheetError(csv.string() + " could not be read: " + ec.message());
    // Checked before reading, so an oversized file is not loaded into memory.
    if (size > kMaxSheetBytes) throw SheetError(csv.string() + " is too large for a club sheet.");
    std::vector<std::uint8_t> bytes = readFileBytes(csv);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A UTF-8 byte order mark would stick to the first heading, and that column would not be
    // found.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::vector<CsvRecord> rows = parseCsv(text, file);
    if (rows.empty()) throw SheetError(file + " is empty.");

    // Indexes both headers and at, so the two lists must keep the same order; kCols is their
    // length.
    enum Col { kNo, kName, kTeam, kPosition, kOrigin, kDob, kHeight, kWeight, kGames, kCols };
    const char* headers[kCols] = {"no",     "name",   "team", "position", "origin", "date of birth",
                                  "height", "weight", "games"};
    int at[kCols];
    for (int c = 0; c < kCols; ++c) {
        // -1 means not found. Headings may stand in any order and extra ones are ignored; if one
        // appears twice, the later column counts.
        at[c] = -1;
        for (std::size_t i = 0; i < rows[0].fields.size(); ++i) {
            if (lower(trim(rows[0].fields[i])) == headers[c]) at[c] = static_cast<int>(i);
        }
        if (at[c] < 0) throw SheetError(file + ", line 1: no column \"" + headers[c] + "\".");
    }

    if (!list.hasTable(ratings::kTable)) throw SheetError("The list has no Ratings table.");
    std::unordered_set<std::string> taken;
    // Starts with the list's names and grows with the sheet's, so a player repeated within the
    // sheet is skipped too.
    for (const std::string& name : developmentratings::playerNames(list)) taken.insert(lower(name));

    Transaction work = list.transaction();
    // The list's own schema keeps no games count; the sheet brings one.
    if (!devtoolratings::hasColumn(list, "Games")) devtoolratings::addGamesColumn(list);
    namespace col = ratings::col;
    // The ratings start at 0: the sheet brings none.
    std::vector<std::string> columns{std::string(col::kTeam),
                                     std::string(col::kName),
                                     std::string(col::kLineupType),
                                     std::string(col::kPno),
                                     std::string(col::kDob),
                                     "height",
                                     "Games",
                                     "State",
                                     "weight",
                                     "Town",
                                     std::string(col::kPreferredPos),
                                     std::string(col::kSecondaryPos),
                                     std::string(col::kThirdPos)};
    columns.insert(columns.end(), std::begin(kRatingColumns), std::end(kRatingColumns));

    SheetResult result;
    std::optional<Pending> pending;
    bool skipping = false;  // continuation rows of a skipped player
    // Does nothing without a pending player, so it can run before the first player and after the
    // last one alike.
    auto save = [&] {
        if (!pending) return;
        const Pending& p = *pending;
        // These 13 values must keep the order of the 13 names that open columns; a change to one
        // needs the same change to the other.
        SqlParams values{p.team, p.name,   p.lineupType, p.pno,       p.dob,       p.height, p.games,
                         "VIC",  p.weight, p.town,       p.preferred, p.secondary, p.third};
        // Adds a 0 for each of the 21 rating columns, 34 values in all.
        values.resize(columns.size(), SqlValue(0));
        playerratings::insertRow(list, ratings::kTable, columns, values);
        ++result.added;
        pending.reset();
    };
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRecord& row = rows[r];
        const std::string where = file + ", line " + std::to_string(row.line) + ": ";
        // A row shorter than the heading gives empty text for its missing cells. The text is
        // converted from UTF-8 here, so messages and stored values both carry the converted form.
        auto field = [&](Col c) -> std::string {
            const auto i = static_cast<std::size_t>(at[c]);
            return i < row.fields.size() ? utf8ToCp1252(row.fields[i]) : std::string();
        };
        if (row.fields.size() == 1 && trim(row.fields[0]).empty()) continue;  // a blank line
        const std::string position = without(trim(field(kPosition)), "\r\n");
        if (position.empty()) {
            if (skipping) continue;
            if (!pending) throw SheetError(where + "a position row comes before any player.");
            const bool secondaryEmpty = pending->secondary.empty();
            // A continuation row holds its position in the name column. For a player with only a
            // preferred zone, a row "Midfield" fills his secondary with "Center", and a following
            // row "Ruck" becomes his third.
            const SheetPosition p = convertPos(trim(field(kName)), random);
            if (!p.secondary.empty()) pending->secondary = p.secondary;
            (secondaryEmpty ? pending->secondary : pending->third) = p.zone;
            continue;
        }
        // A new player row means the one before is complete. It has to be written before this row
        // is judged, even if this row is then skipped.
        save();
        const std::optional<SheetName> name = convertName(field(kName));
        if (!name) throw SheetError(where + "the name \"" + field(kName) + "\" has no comma after the surname.");
        // insert tests and records the name in one step; second is false when it was there
        // already.
        if (!taken.insert(lower(name->name)).second) {
            ++result.skipped;
            // save has left nothing pending, so without this flag the skipped player's
            // continuation rows would throw as coming before any player.
            skipping = true;
            continue;
        }
        skipping = false;
        Pending p;
        p.team = trim(field(kTeam));
        p.name = name->name;
        p.lineupType = name->lineupType;
        // An empty cell gives an empty value rather than an error; text that is no whole number
        // throws with the row's line.
        auto number = [&](std::string_view text, const char* what) -> SqlValue {
            if (trim(text).empty()) return {};
            const auto v = wholeNumber(trim(text));
            if (!v) throw SheetError(where + "the " + what + " \"" + std::string(text) + "\" is no number.");
            return *v;
        };
        p.pno = number(field(kNo), "number");
        const std::string dob = trim(field(kDob));
        if (!dob.empty()) {
            // Tries the day-first form, then ISO. Both pass through the same date number, so the
            // column receives one form whichever was given.
            std::optional<double> ole = oleFromDmyText(dob);
            if (!ole) ole = oleFromIso(dob);
            if (!ole) throw SheetError(where + "the birth date \"" + dob + "\" is no date.");
            p.dob = isoFromOle(*ole);
        }
        const std::string height = field(kHeight);
        // Only the first three characters count, so "185cm" gives 185.
        p.height = number(std::string_view(height).substr(0, 3), "height");
        const std::string weight = trim(field(kWeight));
        // The length tells how many digits to take: "102kg" has 5 characters and gives 102, "85kg"
        // has 4 and gives 85. A three-digit weight therefore needs its two-letter unit.
        p.weight = number(std::string_view(weight).substr(0, weight.size() == 5 ? 3 : 2), "weight");
        p.games = number(field(kGames), "games count");
        p.town = trim(field(kOrigin));
        const SheetPosition pos = convertPos(position, random);
        p.preferred = pos.zone;
        p.secondary = pos.secondary;
        pending = std::move(p);
    }
    // The last player has no row after him to trigger his saving.
    save();
    work.commit();
    return result;
}

}  // namespace quendara::sheetimport
