#include "development/TrainingGroups.h"

#include <algorithm>

#include "data/Database.h"
#include "data/OleDate.h"
#include "data/Position.h"

namespace quendara {

namespace {

constexpr std::string_view kNameCondition = "Ratings.Name='";

std::string quoted(const std::string& s) {
    std::string out;
    for (char ch : s) {
        out += ch;
        if (ch == '\'') out += '\'';
    }
    return out;
}

}  // namespace

std::string groupQuery(const std::string& club, const std::vector<std::string>& players) {
    std::string conditions;
    for (const std::string& p : players) conditions += std::string(kNameCondition) + quoted(p) + "' OR ";
    if (conditions.size() >= 3) conditions.resize(conditions.size() - 3);
    return "SELECT Plim.*, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, Ratings.[Third Pos] as "
           "Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov From Plim, Ratings WHERE "
           "(Plim.Name=[ratings].[name] AND (Ratings.Team='" +
           quoted(club) + "') AND (" + conditions + ")) ORDER BY Plim.Name";
}

std::vector<std::string> groupPlayerNames(const std::string& query) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while ((at = query.find(kNameCondition, at)) != std::string::npos) {
        at += kNameCondition.size();
        std::string name;
        // A doubled apostrophe is one in the name; a single one ends it.
        while (at < query.size()) {
            if (query[at] == '\'') {
                if (at + 1 < query.size() && query[at + 1] == '\'') {
                    name += '\'';
                    at += 2;
                    continue;
                }
                break;
            }
            name += query[at++];
        }
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

bool isWholeClub(const TrainingGroupList& groups, std::size_t index) {
    if (index == 0) return true;
    return index < groups.queries.size() && groupPlayerNames(groups.queries[index]).empty();
}

std::vector<std::string> clubPlayerNames(const std::filesystem::path& seasonStatsDb, const std::string& club) {
    Database db(seasonStatsDb, OpenMode::ReadOnly);
    std::vector<std::string> names;
    for (RecordSet rs = db.query(
             std::string("SELECT Name FROM Ratings WHERE Team = ?1 AND ") + kTrainedRatings + " ORDER BY Name", {club});
         !rs.eof(); rs.moveNext()) {
        names.push_back(rs.getText("Name"));
    }
    return names;
}

std::vector<GroupRow> groupRows(const std::filesystem::path& seasonStatsDb, const std::string& club,
                                const std::optional<std::vector<std::string>>& only) {
    Database db(seasonStatsDb, OpenMode::ReadOnly);
    const std::string select =
        "SELECT Plim.Name AS Name, Plim.r AS r, Plim.bf AS bf, Plim.b AS b, Plim.c AS c, Plim.f AS f, Plim.ff AS ff,"
        " Plim.k AS k, Plim.nk AS nk, Ratings.\"preferred pos\" AS Pos1, Ratings.\"secondary pos\" AS Pos2,"
        " Ratings.\"third pos\" AS Pos3, Ratings.\"key pos\" AS KP, Ratings.DOB AS DOB, Ratings.Overall AS Ov"
        " FROM Plim, Ratings WHERE Plim.Name = Ratings.Name AND Ratings.Team = ?1";
    std::vector<GroupRow> rows;
    auto read = [&rows](RecordSet& rs) {
        for (; !rs.eof(); rs.moveNext()) {
            GroupRow g;
            g.name = rs.getText("Name");
            const auto real = [&rs](const char* c) {
                return rs.isNull(c) ? 0.0f : static_cast<float>(rs.getDouble(c));
            };
            g.r = real("r"), g.bf = real("bf"), g.b = real("b"), g.c = real("c");
            g.f = real("f"), g.ff = real("ff"), g.k = real("k"), g.nk = real("nk");
            g.pos1 = rs.isNull("Pos1") ? "" : rs.getText("Pos1");
            g.pos2 = rs.isNull("Pos2") ? "" : rs.getText("Pos2");
            g.pos3 = rs.isNull("Pos3") ? "" : rs.getText("Pos3");
            g.keyPos = !rs.isNull("KP") && rs.getInt("KP") != 0;
            g.dob = rs.isNull("DOB") ? 0 : oleFromIso(rs.getText("DOB")).value_or(0);
            g.overall = rs.isNull("Ov") ? 0 : rs.getInt("Ov");
            rows.push_back(std::move(g));
        }
    };
    if (!only) {
        RecordSet rs = db.query(select + " AND " + kTrainedRatings + " ORDER BY Plim.Name", {club});
        read(rs);
        return rows;
    }
    // One bound name at a time keeps the text fixed whatever the names hold.
    SqlStatement one = db.prepare(select + " AND Ratings.Name = ?2");
    for (const std::string& name : *only) {
        RecordSet rs = one.query({club, name});
        read(rs);
    }
    std::sort(rows.begin(), rows.end(), [](const GroupRow& a, const GroupRow& b) { return a.name < b.name; });
    return rows;
}

std::string zoneCode(const std::string& zone) {
    const auto position = parsePosition(zone);
    return position ? std::string(positionCode(*position)) : zone;
}

}  // namespace quendara
