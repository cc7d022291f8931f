#pragma once

// Invented statistics pages and match files, written the way the converter
// expects them; no real player or season is in them.

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quendara::test {

inline std::string cells(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) out += "<td>" + v + "</td>";
    return out;
}

// A row of the first page layout: "club (year)", the opponent, 14 values.
inline std::string matchRow(const std::string& club, const std::string& year, const std::string& opp,
                            const std::vector<std::string>& values) {
    std::vector<std::string> all = {club + " (" + year + ")", opp};
    all.insert(all.end(), values.begin(), values.end());
    return "<tr>" + cells(all) + "</tr>";
}

inline std::vector<std::string> someValues(int base = 10) {
    std::vector<std::string> v;
    for (int i = 0; i < 14; ++i) v.push_back(std::to_string(base + i));
    return v;
}

// Seven lines ahead of the table, then the heading (item 8) and the rows.
inline std::string matchPage(const std::vector<std::string>& rows) {
    std::string page = "<html>\n<head>\n<title>Player</title>\n</head>\n<body>\n<h1>Player</h1>\n<table>\n";
    page += "<tr><td>Club</td><td>Opp</td><td>Kicks</td></tr>\n";
    for (const std::string& r : rows) page += r + "\n";
    return page + "</table>\n</body>\n</html>\n";
}

// A group of the second layout: "club (year)", opponent, round cell, 14 values.
inline std::string seasonGroup(const std::string& club, int year, const std::string& opp, const std::string& round,
                               int base = 10) {
    std::vector<std::string> all = {club + " (" + std::to_string(year) + ")", opp,
                                    "<a href=\"r" + round + ".html\">" + round + "</a>"};
    const auto v = someValues(base);
    all.insert(all.end(), v.begin(), v.end());
    return "<tr>" + cells(all) + "</tr>";
}

// Item 8 holds the whole table; the heading row ends it.
inline std::string seasonPage(const std::vector<std::string>& groups) {
    std::string page = "<html>\n<head>\n<title>Player</title>\n</head>\n<body>\n<h1>Player</h1>\n<p>Games</p>\n<table>";
    for (const std::string& g : groups) page += g;
    return page + "<tr><td>Club</td><td>Opp</td><td>Rebnd</td></tr></table>\n</body>\n</html>\n";
}

// A line of the match file: player, id, club code, opponent, round, 14 values.
inline std::string matchLine(const std::string& player, const std::string& code, const std::string& opp,
                             const std::string& round, int base = 1) {
    std::string line = "\"" + player + "\",17,\"" + code + "\",\"" + opp + "\",\"" + round + "\"";
    for (int i = 0; i < 14; ++i) line += "," + std::to_string(base + i);
    return line;
}

inline const std::string kMatchHeading =
    "\"Player\",\"ID\",\"Team\",\"Opp\",\"Rnd\",\"K\",\"M\",\"HB\",\"D\",\"G\",\"B\",\"HO\",\"T\",\"RB\",\"I50\","
    "\"CL\",\"CG\",\"FF\",\"FA\"";

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace quendara::test
