/*
 * Turns saved statistics pages into match rows and cuts match files into lines and fields. Both
 * page parsers first split the whole page with readItems and then rely on item positions:
 * parseMatchPage takes one row from each item from the ninth on, parseSeasonPage walks the cells
 * inside the eighth. Numbers pass through statValue or yearValue, which turn a failed conversion
 * into a StatsImportError, so one bad cell discards the whole page. Nothing is kept between calls,
 * but unquoted, splitFields and splitLines return views into the caller's text, which must outlive
 * them.
 */
#include "devtools/StatsPages.h"

#include <fstream>
#include <system_error>

#include "data/CheckedNumbers.h"
#include "data/FileNames.h"
#include "data/TextCodec.h"

namespace quendara::devtools {

namespace {

std::string fileText(const std::filesystem::path& file) { return utf8ToCp1252(file.string()); }

// A line of 0 means that no single line is to blame, and the message then names the file alone.
// Because this never returns, the catch blocks that call it need no return value.
[[noreturn]] void refuse(std::string_view file, int line, const std::string& what) {
    std::string where(file);
    if (line > 0) where += ", line " + std::to_string(line);
    throw StatsImportError(where + ": " + what);
}

std::string_view trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

const char* const kStatNames[kMatchStatCount] = {"Kicks", "Marks", "HBalls", "Disp",  "Goals", "Pts",   "HO",
                                                 "Tack",  "Rbnd",  "Ins50",  "Clear", "Clng",  "FreeF", "FreeA"};

int yearValue(std::string_view text, std::string_view file, int line) {
    try {
        return checkedInt<std::int16_t>(text, "Year");
    } catch (const NumberFieldError&) {
        refuse(file, line, "the year \"" + std::string(text) + "\" is not a number");
    }
}

// The match rows end at the first item from item 9 on that begins with
// "</table>": what a page without one holds instead, and where.
std::string noTableEnd(const std::vector<TextItem>& items) {
    std::string text = "no item from item 9 on begins with \"</table>\", which ends the match rows";
    for (std::size_t k = 0; k < items.size(); ++k) {
        // This looks anywhere in the item, while parseMatchPage accepts the tag only at an item's
        // start. A hit at k = 8 or later therefore has other text in front of it, or the parser
        // would have ended its rows there.
        const std::size_t at = items[k].text.find("</table>");
        if (at == std::string::npos) continue;
        text += "; the page's first \"</table>\" stands in item " + std::to_string(k + 1) + " (line " +
                std::to_string(items[k].line) + ")";
        return text + (k < 8 ? ", before the rows begin" : ", behind other text in its item") + ".";
    }
    return text + "; the page holds no \"</table>\" (" + std::to_string(items.size()) + " items).";
}

}  // namespace

std::string readCapped(const std::filesystem::path& file, std::size_t cap) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) throw StatsImportError(fileText(file) + ": the file cannot be read.");
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > cap)
        throw StatsImportError(fileText(file) + ": the file is too large (" + std::to_string(size) +
                               " bytes, at most " + std::to_string(cap) + ").");
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that has shrunk since its size was taken makes the read come up short and is refused
    // too. An empty file passes and gives an empty string.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw StatsImportError(fileText(file) + ": the file cannot be read.");
    return bytes;
}

std::string playerFromPageName(std::string_view fileName) {
    std::string name(fileName);
    if (const auto u = name.find('_'); u != std::string::npos) name[u] = ' ';
    constexpr std::string_view ending = kPageExtension;
    // Only the length of the ending counts; the characters cut are not compared with it, so the
    // caller must pass names that carry it. A shorter name stays whole.
    if (name.size() >= ending.size()) name.resize(name.size() - ending.size());
    return name;
}

std::vector<TextItem> readItems(std::string_view text) {
    std::vector<TextItem> items;
    std::size_t i = 0;
    int line = 1;
    const auto atLineEnd = [&](std::size_t k) { return text[k] == '\n' || text[k] == '\r'; };
    const auto skipLineEnd = [&] {
        // CR LF moves on by two characters but counts as one line. The caller must already stand
        // on a line end.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
    };
    while (i < text.size()) {
        // Only a line with nothing on it is skipped. One holding just spaces still gives an empty
        // item, which matters because the parsers find their data by item number.
        if (atLineEnd(i)) {  // a blank line
            skipLineEnd();
            continue;
        }
        TextItem item;
        // Taken before the text is read, since a quoted item may move the line counter on.
        item.line = line;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i < text.size() && text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Only the LF counts here, so a CR LF inside quotes is one line as well. Quoted
                // text is kept untrimmed, and a quote left open takes in the rest of the text.
                if (text[i] == '\n') ++line;
                item.text += text[i++];
            }
            // Whatever follows the closing quote up to the separator is dropped.
            while (i < text.size() && text[i] != ',' && !atLineEnd(i)) ++i;
        } else {
            const std::size_t start = i;
            while (i < text.size() && text[i] != ',' && !atLineEnd(i)) ++i;
            item.text = std::string(trimmed(text.substr(start, i - start)));
        }
        items.push_back(std::move(item));
        if (i < text.size()) {
            // After a comma that ends a line, the line end is left for the next turn, which passes
            // over it as a blank line. So a line holding a, "b,c" and a final comma gives three
            // items: a, then b,c and an empty one.
            if (text[i] == ',') {
                ++i;
                // A comma ending the line leaves one more, empty, item.
                if (i >= text.size() || atLineEnd(i)) items.push_back({std::string(), line});
            } else {
                skipLineEnd();
            }
        }
    }
    return items;
}

std::int16_t statValue(std::string_view text, std::string_view what, std::string_view file, int line) {
    try {
        return checkedInt<std::int16_t>(text, what);
    } catch (const NumberFieldError&) {
        refuse(file, line, std::string(what) + " \"" + std::string(text) + "\" is not a number");
    }
}

std::vector<RealGameRow> parseMatchPage(std::string_view page, std::string_view file) {
    const std::vector<TextItem> items = readItems(page);
    // The rows run from item 9 (counted from 1) to the table's end, found
    // first: a page without one is refused for that, not for the text
    // after its last row.
    std::size_t end = 8;
    while (end < items.size() && items[end].text.compare(0, 8, "</table>") != 0) ++end;
    if (end >= items.size()) refuse(file, 0, noTableEnd(items));
    std::vector<RealGameRow> rows;
    for (std::size_t k = 8; k < end; ++k) {
        const TextItem& item = items[k];
        const std::string_view row(item.text);
        if (row.size() <= 8) refuse(file, item.line, "the match row is too short.");
        // The first eight characters of the row are dropped without being looked at.
        const std::string_view s = row.substr(8);
        const std::size_t q = s.find('(');
        // Team before the space ahead of "(", the year in it, the opponent
        // and the first cell at fixed places behind it.
        if (q == std::string_view::npos || q < 1 || q + 26 > s.size())
            refuse(file, item.line, "the match row has no \"club (year)\" cell where expected.");
        // The places count from the "(" at q: the year fills q + 1 to q + 4, ")" stands at q + 5,
        // nine characters of "</td><td>" follow, the opponent's two characters start at q + 15,
        // and after nine more the first statistic starts at q + 26. With "Abc (2006)" q is 4 and
        // the team is the first three characters.
        RealGameRow r;
        r.team = std::string(s.substr(0, q - 1));
        r.year = yearValue(s.substr(q + 1, 4), file, item.line);
        r.opp = std::string(s.substr(q + 15, 2));
        std::size_t pos = q + 26;
        for (int v = 0; v < kMatchStatCount; ++v) {
            // The jump of nine at the loop's end can land behind the row, where substr would throw
            // out_of_range instead of a StatsImportError. After the last statistic the position is
            // not used again.
            if (pos > s.size()) refuse(file, item.line, std::string("the row ends before ") + kStatNames[v] + ".");
            const std::size_t lt = s.find('<', pos);
            if (lt == std::string_view::npos)
                refuse(file, item.line, std::string("the cell of ") + kStatNames[v] + " is not closed.");
            std::string_view value = s.substr(pos, lt - pos);
            // Only the last six statistics, Rbnd to FreeA, may be blank; in the first eight the
            // text goes to statValue as it stands.
            if (v >= 8 && value == "&nbsp;") value = "0";
            r.stats[static_cast<std::size_t>(v)] = statValue(value, kStatNames[v], file, item.line);
            pos = lt + 9;  // behind "</td><td>"
        }
        // The round stays empty, as it is not read from this layout.
        rows.push_back(std::move(r));
    }
    return rows;
}

CellWalk walkCells(std::string_view table) { return walkCells(table, {"<td>"}); }

CellWalk walkCells(std::string_view table, const std::vector<std::string_view>& openers) {
    CellWalk walk;
    std::size_t pos = 0;
    for (;;) {
        std::size_t open = std::string_view::npos;
        std::size_t start = 0;
        for (const std::string_view opener : openers) {
            const std::size_t at = table.find(opener, pos);
            // The opener found nearest to pos wins. npos is the largest value, so an opener that
            // is not found never replaces one that is; of two at the same place the one listed
            // first is kept.
            if (at < open) {
                open = at;
                start = at + opener.size();
            }
        }
        if (open == std::string_view::npos) break;
        const std::size_t close = table.find("</td>", start);
        if (close == std::string_view::npos) {
            walk.complete = false;
            break;
        }
        std::string cell(table.substr(start, close - start));
        pos = close + 5;
        // The heading cell itself is not stored, but cells of its row that came before it already
        // are; parseSeasonPage drops those.
        if (cell == "Opp" || cell == "Rebnd") {
            walk.stoppedAtHeading = true;
            break;
        }
        if (cell == "&nbsp;") cell = "0";
        walk.cells.push_back(std::move(cell));
    }
    return walk;
}

SeasonPage parseSeasonPage(std::string_view page, int year, std::string_view file) {
    const std::vector<TextItem> items = readItems(page);
    if (items.size() < 8) refuse(file, 0, "the page ends before its statistics table.");
    // Errors about any cell name the line on which this item starts, because walkCells does not
    // track lines.
    const TextItem& tableItem = items[7];
    const CellWalk walk = walkCells(tableItem.text);
    constexpr std::size_t kGroup = 17;
    // A group is club, opponent and round plus the 14 statistics. With 36 cells, whole is 34: the
    // two left over are ignored if a heading stopped the walk, and refused otherwise.
    const std::size_t whole = walk.cells.size() / kGroup * kGroup;
    // Cells left over after the heading belong to the heading row; without a
    // heading they mean the page was cut short.
    if (!walk.complete || (!walk.stoppedAtHeading && whole != walk.cells.size()))
        refuse(file, tableItem.line, "the statistics table is cut short.");
    SeasonPage out;
    bool kept = false;
    for (std::size_t g = 0; g < whole; g += kGroup) {
        const std::string_view club = walk.cells[g];
        if (club.size() < 6)
            refuse(file, tableItem.line, "the cell \"" + std::string(club) + "\" is no \"club (year)\".");
        // In "Abc (2006)", ten characters long, the year is the four from index 5, and the team is
        // the first four, trimmed to "Abc". The check for six characters above keeps both
        // subtractions from wrapping round.
        const int groupYear = yearValue(trimmed(club.substr(club.size() - 5, 4)), file, tableItem.line);
        if (groupYear != year) {
            // Groups of later years are passed over without a trace, and once a group has been
            // kept an earlier year no longer sets the flag. The other cells of a skipped group are
            // not checked.
            if (!kept && groupYear < year) out.earlierSeason = true;
            continue;
        }
        kept = true;
        RealGameRow r;
        r.team = std::string(trimmed(club.substr(0, club.size() - 6)));
        r.year = groupYear;
        r.opp = std::string(trimmed(walk.cells[g + 1]));
        std::string_view round = walk.cells[g + 2];
        // The round may be wrapped in a tag: "<b>7</b>" gives "7", the text between the first ">"
        // and the next "<".
        if (const auto gt = round.find('>'); gt != std::string_view::npos) {
            const auto lt = round.find('<', gt + 1);
            round = round.substr(gt + 1, lt == std::string_view::npos ? std::string_view::npos : lt - gt - 1);
        }
        round = trimmed(round);
        // "FN" is stored as 23 whatever the year; other text must be a number.
        r.rnd = round == "FN" ? 23 : statValue(round, "Rnd", file, tableItem.line);
        for (int v = 0; v < kMatchStatCount; ++v)
            r.stats[static_cast<std::size_t>(v)] = statValue(trimmed(walk.cells[g + 3 + static_cast<std::size_t>(v)]),
                                                             kStatNames[v], file, tableItem.line);
        out.rows.push_back(std::move(r));
    }
    return out;
}

// roundNumber counts the finals on from this value, so a change here renumbers that year's finals.
// Years outside the two cases, earlier or later, get 22.
int lastHomeAndAwayRound(int year) {
    if (year == 2011) return 24;
    if (year >= 2012 && year <= 2019) return 23;
    return 22;
}

// "GF" gives 28 for 2011, 27 for 2015 and 26 for 2006. "QF" and "EF" share a number. The codes
// must match exactly, and a plain number is not compared with the season's last round.
std::optional<int> roundNumber(std::string_view round, int year) {
    const int last = lastHomeAndAwayRound(year);
    if (round == "QF" || round == "EF") return last + 1;
    if (round == "SF") return last + 2;
    if (round == "PF") return last + 3;
    if (round == "GF") return last + 4;
    try {
        return checkedInt<std::int16_t>(round, "Rnd");
    } catch (const NumberFieldError&) {
        return std::nullopt;
    }
}

std::string_view unquoted(std::string_view field) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    // Doubled quotes inside stay doubled, unlike in readItems.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') return field.substr(1, field.size() - 2);
    return field;
}

// Quotes do not protect a comma here. There is one field more than there are commas, so an empty
// line gives one empty field and a final comma adds an empty last one.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t comma = line.find(',', pos);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(pos));
            return fields;
        }
        fields.push_back(line.substr(pos, comma - pos));
        pos = comma + 1;
    }
}

// Blank lines are kept and numbered, unlike in readItems, while a line end at the very end of the
// text adds no further line. A CR is removed only as the last character of a line, so one
// elsewhere stays in the text.
std::vector<TextLine> splitLines(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({line, ++number});
        pos = next;
    }
    return lines;
}

}  // namespace quendara::devtools
