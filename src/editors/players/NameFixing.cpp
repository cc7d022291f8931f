/*
 * Finds names in a roster list that resemble a misspelt one and replaces the old name in a
 * statistics table. candidateNames reads the list, suggestNames keeps those that searchMatch
 * scores above the threshold, and fixName writes the chosen one. Nothing is shared between the
 * calls, and each database function opens its own connection.
 */
#include "editors/players/NameFixing.h"

#include "data/db/Database.h"
#include "editors/players/StatsToRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Only a to z are changed; other bytes, such as those of accented letters, stay as they are and
// must match exactly.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Characters of a[a0, a1) and b[b0, b1) that agree in common runs: the
// longest run (the first found on a tie), then the parts right and left of it.
int countMatches(const std::string& a, std::size_t a0, std::size_t a1, const std::string& b, std::size_t b0,
                 std::size_t b1) {
    if (a0 >= a1 || b0 >= b1) return 0;
    std::size_t best = 0, bestA = 0, bestB = 0;
    for (std::size_t i = a0; i < a1; ++i) {
        for (std::size_t j = b0; j < b1; ++j) {
            std::size_t k = 0;
            while (i + k < a1 && j + k < b1 && a[i + k] == b[j + k]) ++k;
            // Strictly greater, so that on a tie the earliest run in a, then in b, wins. The
            // choice decides how the rest is split, and with it the score.
            if (k > best) {
                best = k;
                bestA = i;
                bestB = j;
            }
        }
    }
    if (best == 0) return 0;
    // The parts on each side are matched only with each other, so characters count only when they
    // come in the same order in both texts. The run itself is left out, so each call works on
    // shorter ranges and the recursion ends.
    return static_cast<int>(best) + countMatches(a, bestA + best, a1, b, bestB + best, b1) +
           countMatches(a, a0, bestA, b, b0, bestB);
}

}  // namespace

double searchMatch(const std::string& a, const std::string& b) {
    std::string ua = a, ub = b;
    for (char& c : ua) c = upper(c);
    for (char& c : ub) c = upper(c);
    // Stands before the test for empty text, so two empty texts score 1, not 0.
    if (ua == ub) return 1;
    if (ua.empty() || ub.empty()) return 0;
    const int m = countMatches(ua, 0, ua.size(), ub, 0, ub.size());
    // "ABXCD" and "ABCD" share AB and then CD, so m is 4 and the score 8 / 9, about 0.89.
    return 2.0 * m / static_cast<double>(ua.size() + ub.size());
}

std::vector<std::string> suggestNames(const std::string& oldName, const std::vector<std::string>& candidates) {
    std::vector<std::string> out;
    for (const std::string& c : candidates) {
        // A score of exactly 0.8 is not enough: "ABCDE" and "ABCDF" share 4 characters, 8 / 10,
        // and are not suggested.
        if (searchMatch(oldName, c) > kSuggestAbove) out.push_back(c);
    }
    return out;
}

std::vector<std::string> candidateNames(const fs::path& listDb, const std::string& sourceTable) {
    Database db(listDb, OpenMode::ReadOnly);
    // Table and column names cannot be bound as parameters, so they are checked against the
    // database and quoted before they go into the SQL.
    const std::string table = checkedTable(db, sourceTable, false);
    const std::string column = checkedColumn(db, table, "Name");
    std::vector<std::string> names;
    RecordSet rs =
        db.query("SELECT " + quoteIdentifier(column) + " FROM " + quoteIdentifier(table) + " ORDER BY rowid");
    for (; !rs.eof(); rs.moveNext()) {
        if (!rs.value(0).isNull()) names.push_back(rs.value(0).toText());
    }
    return names;
}

int fixName(const fs::path& statsDb, const std::string& table, const std::string& column, const std::string& oldName,
            const std::string& newName) {
    Database db(statsDb);
    const std::string t = checkedTable(db, table, false);
    const std::string c = checkedColumn(db, t, column);
    Transaction tx = db.transaction();
    // The names themselves are bound, so an apostrophe in one needs no escaping. When no row holds
    // the old name the result is 0 and not an error.
    const int changed = db.exec(
        "UPDATE " + quoteIdentifier(t) + " SET " + quoteIdentifier(c) + " = ? WHERE " + quoteIdentifier(c) + " = ?",
        {newName, oldName});
    tx.commit();
    return changed;
}

}  // namespace quendara
