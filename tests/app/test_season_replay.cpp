// A season played twice from the same seed is the same season: the same
// results and ladder, the same rows in every database and the same bytes in
// every other file of the career. The season is cut short (the year end,
// the off-season and the first rounds) to keep the run quick.
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "app/SeasonKills.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// Every row of every table, in rowid order, as text.
std::string tableRows(const fs::path& file) {
    Database db(file, OpenMode::ReadOnly);
    std::ostringstream out;
    std::vector<std::string> tables;
    for (RecordSet t = db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"); !t.eof();
         t.moveNext())
        tables.push_back(t.getText("name"));
    for (const std::string& table : tables) {
        out << "[" << table << "]\n";
        RecordSet rs = db.query("SELECT * FROM \"" + table + "\"");
        for (; !rs.eof(); rs.moveNext()) {
            for (int c = 0; c < rs.columnCount(); ++c)
                out << (rs.value(c).isNull() ? std::string("<null>") : rs.value(c).toText()) << "|";
            out << "\n";
        }
    }
    return out.str();
}

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The career's files by their place in it: tables for a database, bytes for
// anything else.
std::map<std::string, std::string> careerContents(const fs::path& root) {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const fs::path& p = e.path();
        const std::string name = fs::relative(p, root).generic_string();
        // The archives' kept stamps name each file's place on the disk.
        if (p.filename() == kArchiveChecksFile) continue;
        if (p.extension() == ".mdb") {
            all[name] = tableRows(p);
        } else if (p.extension() != ".mdb-journal" && p.extension() != ".mdb-wal") {
            all[name] = fileBytes(p);
        }
    }
    return all;
}

TEST(SeasonReplay, ASeasonPlayedAgainFromTheSameSeedIsTheSame) {
    std::map<std::string, std::string> first;
    for (int run = 0; run < 2; ++run) {
        auto c = killCareer(true);
        const SeasonSpan span = shortSeason(*c);
        c->playUntil(span.year, span.week);
        ASSERT_FALSE(HasFatalFailure());
        std::map<std::string, std::string> contents = careerContents(c->root);
        if (run == 0) {
            first = std::move(contents);
            ASSERT_TRUE(first.contains("history/" + yearDataDb(c->firstYear)));
            Database data(c->root / kCurrentFolder / kDataFolder / kSeasonDataDb, OpenMode::ReadOnly);
            ASSERT_EQ(data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Season'").toInt(), 27)
                << "three rounds played";
            continue;
        }
        for (const auto& [name, content] : first) {
            const auto again = contents.find(name);
            if (again == contents.end()) {
                ADD_FAILURE() << name << " is missing from the replay";
            } else {
                EXPECT_TRUE(again->second == content) << name << " differs in the replay";
            }
        }
        for (const auto& [name, content] : contents)
            EXPECT_TRUE(first.contains(name)) << name << " is only in the replay";
    }
}

}  // namespace
