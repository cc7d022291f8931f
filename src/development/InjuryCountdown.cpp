/*
 * Takes a week's healing off the injuries in a roster list and carries the result to the Injury
 * table. countDownList runs countDownPlayer on each named player, which changes the record in
 * place and returns one row per entry counted; applyInjuryRows then writes those rows. Each call
 * takes off more days, so the count must run once per week.
 */
#include "development/InjuryCountdown.h"

#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"

namespace quendara {

// Each band reaches up to and including `upTo`: a draw of 11 heals 10 days, 12 heals 9, and 26 to
// 63 heal 7. The bands must stay in ascending order, as the first that fits wins.
int healDays(int draw) {
    struct Band {
        int upTo;
        int days;
    };
    // Most weeks heal a week's worth; the tails heal faster or stall.
    static constexpr Band kBands[] = {{1, 14}, {2, 13}, {4, 12}, {7, 11}, {11, 10}, {17, 9}, {25, 8}, {63, 7},
                                      {73, 6}, {81, 5}, {87, 4}, {91, 3}, {94, 2},  {96, 1}, {97, 0}, {100, 7}};
    for (const Band& b : kBands) {
        if (draw <= b.upTo) return b.days;
    }
    return 7;
}

std::vector<InjuryRowUpdate> countDownPlayer(PlayerRecord& player, double today, Random& random) {
    std::vector<InjuryRowUpdate> rows;
    if (player.injuredListWeeks > 0) --player.injuredListWeeks;
    // A player with no entries keeps his flag; otherwise he is injured
    // while any entry still counted is above 30.
    if (player.injuries.size() > 1) player.injured = 0;
    // Entry 0 of the list is the blank one.
    for (std::size_t i = 1; i < player.injuries.size(); ++i) {
        InjuryEntry& e = player.injuries[i];
        // Counting goes on a little past zero. With 3 of 20 days left, a draw of 7 days gives -4
        // and an effect of -20, so the entry is reported healed now and skipped from the next week
        // on.
        if (e.injuryEffect <= -20) continue;
        e.injuryLength = static_cast<std::int16_t>(e.injuryLength - healDays(random.random(100, 1)));
        // Worked out in double and kept as the record's single, as stored
        // effects have always been (6 of 20 days is 30, not just above).
        float effect = 0;
        // An injury dated today stays at 100, whatever the draw took off its length.
        if (e.injuryDate == today) {
            effect = 100;
        } else if (e.injuryLengthStart != 0) {
            effect = static_cast<float>(static_cast<double>(e.injuryLength) / e.injuryLengthStart * 100.0);
        }
        e.injuryEffect = effect;
        if (effect <= 0) e.injuryRecoverDate = today;
        if (effect > 30) {
            player.injured = -1;
            player.available = 0;
        }
        InjuryRowUpdate row;
        row.playerName = player.name;
        row.injuryType = e.injuryType;
        row.injuryDate = e.injuryDate;
        row.recoverDate = e.injuryRecoverDate;
        row.healed = effect < 0;
        // Only the row is cut to 0. The entry keeps its negative length and effect, which the -20
        // test needs the next time.
        row.injuryLength = row.healed ? 0 : e.injuryLength;
        row.effect = row.healed ? 0 : effect;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<InjuryRowUpdate> countDownList(TeamListFile& list, double today, Random& random) {
    std::vector<InjuryRowUpdate> rows;
    for (std::size_t i = 1; i < list.players.size(); ++i) {
        PlayerRecord& p = list.players[i];
        if (p.name.empty()) continue;
        auto more = countDownPlayer(p, today, random);
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return rows;
}

void applyInjuryRows(Database& seasonData, const std::vector<InjuryRowUpdate>& rows, std::string_view schema) {
    const std::string injury = quoteIdentifier(schema) + ".Injury";
    // The inner select limits the change to one row even when several share player, date and type.
    // Without a match nothing is written.
    SqlStatement update =
        seasonData.prepare("UPDATE " + injury +
                           " SET InjuryLength = ?, InjuryRecoverDate = ?, InjuryEffect = ? WHERE rowid = "
                           "(SELECT rowid FROM " +
                           injury + " WHERE PlayerName = ? AND InjuryDate = ? AND InjuryType = ? LIMIT 1)");
    // Clears one earlier injury of the same type once this one has healed. Dates are compared as
    // ISO text, which sorts in date order.
    SqlStatement older =
        seasonData.prepare("UPDATE " + injury +
                           " SET InjuryLength = 0, InjuryEffect = 0 WHERE rowid = "
                           "(SELECT rowid FROM " +
                           injury + " WHERE PlayerName = ? AND InjuryDate < ? AND InjuryType = ? LIMIT 1)");
    for (const InjuryRowUpdate& r : rows) {
        const std::string date = isoFromOle(r.injuryDate);
        update.run({r.injuryLength, isoFromOle(r.recoverDate), static_cast<double>(r.effect), r.playerName, date,
                    r.injuryType});
        if (r.healed) older.run({r.playerName, date, r.injuryType});
    }
}

}  // namespace quendara
