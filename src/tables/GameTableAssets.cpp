/*
 * Builds the binary tables of a data folder from the readable sources the program ships, filling
 * gaps without replacing what is there. For a missing table, installGameTableFiles goes through
 * readText, a parser, an encoder and an atomic write. The parsers share one path: rowsOf splits
 * and counts fields, whole and single convert them, bad reports a row by its line, and check turns
 * a validator's complaint into an exception. States are parsed before towns, since a town stores
 * its state's position in that list. Name lists skip the parsers and are copied as text.
 */
#include "tables/GameTableAssets.h"

#include <fstream>
#include <sstream>

#include "data/FileNames.h"
#include "data/TextCodec.h"
#include "data/files/RecordIO.h"
#include "tables/FieldText.h"
#include "tables/GameTableError.h"

namespace quendara {

namespace {

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

// Takes the carriage return too, since getline leaves it on files with CRLF line ends. Text that
// is all blank gives an empty string.
std::string trim(const std::string& s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// Every returned row has exactly fieldCount fields and a non-empty first one, so the parsers index
// fields without checking. Later fields may be empty.
std::vector<Row> rowsOf(const std::string& text, const std::string& fileName, std::size_t fieldCount) {
    std::vector<Row> rows;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        Row row{number, {}};
        std::size_t start = 0;
        while (true) {
            const std::size_t bar = t.find('|', start);
            // The piece after the last bar is kept even when empty: "a | 5 |" gives "a", "5" and
            // "", three fields, and fails where two are expected.
            row.fields.push_back(trim(t.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        if (row.fields.size() != fieldCount) {
            throw GameTableError(fileName + " line " + std::to_string(number) + ": expected " +
                                 std::to_string(fieldCount) + " fields separated by \"|\".");
        }
        if (row.fields[0].empty()) {
            throw GameTableError(fileName + " line " + std::to_string(number) + ": the name is empty.");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

[[noreturn]] void bad(const std::string& fileName, const Row& row, const std::string& what) {
    throw GameTableError(fileName + " line " + std::to_string(row.line) + ": " + what);
}

// Text that is no number and a number beyond 16 bits both end in bad. A fraction is rounded,
// halves to even: "12.6" gives 13 and "12.5" gives 12.
std::int16_t whole(const std::string& fileName, const Row& row, std::size_t field, const char* what) {
    const auto v = parseNumberField(row.fields[field]);
    const auto w = v ? toWhole16(*v) : std::nullopt;
    if (!w) bad(fileName, row, std::string(what) + " \"" + row.fields[field] + "\" is not a whole number.");
    return *w;
}

float single(const std::string& fileName, const Row& row, std::size_t field, const char* what) {
    const auto v = parseNumberField(row.fields[field]);
    const auto s = v ? toSingle(*v) : std::nullopt;
    if (!s) bad(fileName, row, std::string(what) + " \"" + row.fields[field] + "\" is not a number.");
    return *s;
}

void check(const std::optional<std::string>& why, const std::string& fileName) {
    if (why) throw GameTableError(fileName + ": " + *why);
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GameTableError("The game table source " + file.string() + " is missing or cannot be read.");
    std::ostringstream s;
    s << in.rdbuf();
    // Sources are written in UTF-8; the game's files hold Windows-1252.
    return utf8ToCp1252(s.str());
}

}  // namespace

std::filesystem::path defaultAssetsFolder() {
    namespace fs = std::filesystem;
    // An installed program keeps its data beside it (<prefix>/share/quendara
    // for <prefix>/bin/quendara); a program run from its build folder reads
    // the sources' assets.
    std::error_code ec;
    // The error_code overloads keep a failed lookup from throwing; where /proc is absent, ec is
    // set and the build folder's assets are used.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = (program.parent_path() / QUENDARA_INSTALLED_ASSETS).lexically_normal();
        if (fs::is_directory(installed / kGameTablesAssets, ec)) return installed;
    }
    return QUENDARA_ASSETS_DIR;
}

// Rows keep their file order in kinds. The comparison of sided is exact, so "Yes" is refused along
// with any other word.
InjuryTable parseInjuryText(const std::string& text, const std::string& fileName) {
    InjuryTable t;
    for (const auto& row : rowsOf(text, fileName, 5)) {
        InjuryKind k;
        k.name = row.fields[0];
        k.chance = single(fileName, row, 1, "Chance");
        if (row.fields[2] == "yes") {
            k.sided = true;
        } else if (row.fields[2] != "no") {
            bad(fileName, row, "sided must be \"yes\" or \"no\".");
        }
        k.levels = whole(fileName, row, 3, "Levels");
        k.avgDays = whole(fileName, row, 4, "Average days");
        if (k.levels < 0 || k.avgDays < 0) bad(fileName, row, "levels and days cannot be negative.");
        t.kinds.push_back(std::move(k));
    }
    // Runs last because it judges the table as a whole: it wants one kind with a chance of 1 or
    // more, so a file without rows fails here.
    check(validateInjuryTable(t), fileName);
    return t;
}

ReportTable parseReportText(const std::string& text, const std::string& fileName) {
    ReportTable t;
    for (const auto& row : rowsOf(text, fileName, 4)) {
        ReportKind k;
        k.name = row.fields[0];
        k.chance = single(fileName, row, 1, "Chance");
        k.avgWeeks = single(fileName, row, 2, "Average weeks");
        k.playersInvolved = whole(fileName, row, 3, "Players involved");
        if (k.avgWeeks < 0) bad(fileName, row, "weeks cannot be negative.");
        t.kinds.push_back(std::move(k));
    }
    check(validateReportTable(t), fileName);
    return t;
}

StateTable parseStateText(const std::string& text, const std::string& fileName) {
    StateTable t;
    for (const auto& row : rowsOf(text, fileName, 2)) {
        for (const auto& s : t.states) {
            // Names have to be unique because parseTownText finds a state by name and stores its
            // position.
            if (s.name == row.fields[0]) bad(fileName, row, "the state \"" + s.name + "\" is listed twice.");
        }
        t.states.push_back({row.fields[0], whole(fileName, row, 1, "Chance")});
    }
    if (t.states.empty()) throw GameTableError(fileName + ": no state.");
    return t;
}

TownTable parseTownText(const std::string& text, const StateTable& states, const std::string& fileName) {
    TownTable t;
    for (const auto& row : rowsOf(text, fileName, 3)) {
        int position = 0;
        for (std::size_t s = 0; s < states.states.size(); ++s) {
            // Positions count from 1, leaving 0 for not found: a town in the third state gets "3".
            if (states.states[s].name == row.fields[2]) position = static_cast<int>(s + 1);
        }
        if (position == 0) bad(fileName, row, "the state \"" + row.fields[2] + "\" is not in the state table.");
        t.towns.push_back({row.fields[0], whole(fileName, row, 1, "Chance"), std::to_string(position)});
    }
    check(validateLocations(states, t), fileName);
    return t;
}

ScoutingPhrases parseScoutingText(const std::string& text, const std::string& fileName) {
    ScoutingPhrases p;
    for (const auto& row : rowsOf(text, fileName, 2)) {
        const int i = scoutingMemberIndex(row.fields[0]);
        if (i < 0) bad(fileName, row, "unknown key \"" + row.fields[0] + "\".");
        if (row.fields[1].empty()) bad(fileName, row, "the phrase is empty.");
        // Rows sharing a key add up: two rows for one key give it two phrases, in file order.
        p.phrases[static_cast<std::size_t>(i)].push_back(row.fields[1]);
    }
    check(validateScoutingPhrases(p), fileName);
    return p;
}

// Tables are written one by one, so an exception leaves the earlier ones on disk; a later run
// finds them and goes on with the rest.
std::vector<std::string> installGameTableFiles(const std::filesystem::path& dataFolder,
                                               const std::filesystem::path& assetsFolder) {
    namespace fs = std::filesystem;
    fs::create_directories(dataFolder);
    std::vector<std::string> written;
    const fs::path tables = assetsFolder / kGameTablesAssets;
    // Ignores letter case, so a file whose name differs only in case counts as present and is not
    // written a second time.
    const auto missing = [&](std::string_view name) { return !resolveNoCase(dataFolder, name); };
    const auto put = [&](std::string_view name, const std::vector<std::uint8_t>& bytes) {
        writeFileAtomic(dataFolder / name, bytes);
        written.emplace_back(name);
    };

    if (missing(kInjuriesFile)) {
        const auto src = tables / kInjuriesText;
        // The argument is parsed and encoded in full before put starts, so a source that fails to
        // parse leaves no file behind.
        put(kInjuriesFile, encodeInjuryTable(parseInjuryText(readText(src), src.string())));
    }
    if (missing(kReportsFile)) {
        const auto src = tables / kReportsText;
        put(kReportsFile, encodeReportTable(parseReportText(readText(src), src.string())));
    }
    if (missing(kStatesFile) || missing(kTownsFile)) {
        // Towns refer to their state by position, so the shipped towns are
        // built against the shipped states.
        const auto stateSrc = tables / kStatesText;
        const auto townSrc = tables / kTownsText;
        const StateTable shipped = parseStateText(readText(stateSrc), stateSrc.string());
        const TownTable towns = parseTownText(readText(townSrc), shipped, townSrc.string());
        // Asked again for each file because the block is entered when either is missing. Both
        // sources have parsed by now, so a bad town row stops the states file too.
        if (missing(kStatesFile)) put(kStatesFile, encodeStateTable(shipped));
        if (missing(kTownsFile)) put(kTownsFile, encodeTownTable(towns));
    }
    if (missing(kScoutingFile)) {
        const auto src = tables / kScoutingText;
        put(kScoutingFile, encodeScoutingPhrases(parseScoutingText(readText(src), src.string())));
    }
    const std::pair<std::string_view, std::string_view> nameLists[] = {{kFirstNamesFile, kFirstNamesText},
                                                                       {kSurnamesFile, kSurnamesText}};
    for (const auto& [target, source] : nameLists) {
        if (!missing(target)) continue;
        const auto src = assetsFolder / kNamesAssets / source;
        const std::string text = readText(src);
        // Only a list of nothing but white space is refused; blank lines among the names are
        // copied as they stand.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            throw GameTableError("The name list " + src.string() + " holds no name.");
        }
        writeFileAtomic(dataFolder / target, text);
        written.emplace_back(target);
    }
    return written;
}

}  // namespace quendara
