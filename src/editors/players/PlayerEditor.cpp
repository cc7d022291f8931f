/*
 * Loads a player's Ratings and Plim rows into a sheet of box texts, writes an edited sheet back,
 * and deletes players and clubs or copies a whole roster list. load keeps both the stored rows and
 * the sheet made from them, and save compares the edited sheet with that one, so that an untouched
 * box writes its stored value back and not its displayed text. Save makes its checks on the sheet
 * before it opens the database, writes both rows in one transaction and then loads the player
 * again as the base for the next save. A list copy is built in a working folder that takes its
 * final name only when complete.
 */
#include "editors/players/PlayerEditor.h"

#include <algorithm>
#include <cmath>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/files/StagedFailure.h"
#include "data/files/Staging.h"
#include "data/files/WriteMoments.h"
#include "data/records/RatingsTable.h"
#include "development/DevelopmentRatings.h"
#include "editors/players/NameEditor.h"
#include "editors/players/PlayerRatings.h"
#include "editors/roster/RosterEditing.h"
#include "editors/roster/RosterSlot.h"
#include "tables/FieldText.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNameNotMatching = "Error, name not matching.";

std::string wholeText(double v) { return std::to_string(cint(v)); }

// What loading puts in a box: the stored value by the box's rule, or "-1"
// when the value is none of the box's items.
std::string loadedText(const EditorBox& box, const SqlValue& v, int thisYear) {
    // For most boxes "-1" is the text for nothing chosen; a free text box shows a missing value as
    // empty.
    if (v.isNull()) {
        return box.kind == BoxKind::Free ? "" : "-1";
    }
    double number = 0;
    bool isNumber = true;
    try {
        number = v.toDouble();
    } catch (const std::exception&) {
        // Text in a number column must not stop the player from loading; each kind of box decides
        // below what it shows then.
        isNumber = false;
    }
    std::string text;
    switch (box.kind) {
    // The kinds that return inside the switch skip the item check at the end, so a club name
    // outside any fixed list still shows as stored.
    case BoxKind::Team:
    case BoxKind::Free: return v.toText();
    case BoxKind::Plim: return isNumber ? numberText(number) : v.toText();
    case BoxKind::Salary:
        // The list takes any stored amount as a further item.
        return isNumber ? numberText(number) : "-1";
    // Any number but 0 reads as Yes, while savedValue writes -1 for it. A stored 1 therefore stays
    // 1 until the box is changed.
    case BoxKind::Key: return isNumber && number != 0 ? "Yes" : "No";
    case BoxKind::PlayerType: {
        // Stored types count from 1 and the texts from 0: 3 shows texts[2], while 0, 8 or 3.5
        // shows "-1".
        if (!isNumber || number < 1 || number > 7 || number != std::floor(number)) return "-1";
        return std::string(box.texts[static_cast<std::size_t>(number) - 1]);
    }
    case BoxKind::Texts:
        text = v.toText();
        if (text.empty()) return "-1";
        break;
    default:
        if (!isNumber) return "-1";
        // In these boxes a stored 0 means unset. The test is on the whole number, so 0.4 counts as
        // 0 too.
        if (box.zeroUnset && cint(number) == 0) return "-1";
        text = wholeText(number);
        break;
    }
    // A value the box does not offer shows as "-1". It is not lost, since save puts the stored
    // value back while the box is untouched.
    return isBoxItem(box, text, thisYear) ? text : "-1";
}

// The way back from loadedText, used only for boxes that changed and for new players. Text that
// fails its number check throws, which is why save calls this before it opens the database.
SqlValue savedValue(const EditorBox& box, const std::string& text) {
    switch (box.kind) {
    case BoxKind::Team:
    case BoxKind::Texts:
    case BoxKind::Free: return SqlValue(text);
    case BoxKind::Key: return SqlValue(text == "Yes" ? -1 : 0);
    case BoxKind::Plim:
        if (auto bad = columnValueProblem(box, text, 0)) throw RosterEditError(*bad);
        return SqlValue(checkedNumber(text, std::string(box.caption)));
    case BoxKind::Salary: return SqlValue(checkedNumber(text, std::string(box.caption)));
    case BoxKind::PlayerType: {
        // The reverse of loading: texts[2] is stored as 3. A text not among them gives null, which
        // tells save to leave the column out.
        for (std::size_t i = 0; i < box.texts.size(); ++i) {
            if (box.texts[i] == text) return SqlValue(static_cast<int>(i) + 1);
        }
        return SqlValue();
    }
    default: return SqlValue(static_cast<int>(checkedNumber(text, std::string(box.caption))));
    }
}

void fillDate(PlayerSheet& sheet, const SqlValue& v) {
    // With no readable date the three boxes keep what the default sheet gave them.
    if (v.isNull()) return;
    const auto ole = oleFromIso(v.toText());
    if (!ole || *ole == kEmptyDate) return;
    const CivilDate d = civilFromOle(*ole);
    sheet.set(SheetField::BirthDay, std::to_string(d.d));
    sheet.set(SheetField::BirthMonth, std::to_string(d.m));
    sheet.set(SheetField::BirthYear, std::to_string(d.y));
}

}  // namespace

PlayerEditor::PlayerEditor(fs::path slotFolder, int thisYear) : db_(slotDatabase(slotFolder)), thisYear_(thisYear) {}

std::vector<std::string> PlayerEditor::clubs() const {
    Database db(db_, OpenMode::ReadOnly);
    return playerratings::clubsInTableOrder(db);
}

std::vector<std::string> PlayerEditor::players(const std::string& club) const {
    Database db(db_, OpenMode::ReadOnly);
    return playerratings::namesOfClub(db, club);
}

OpenPlayer PlayerEditor::load(const std::string& name) const {
    Database db(db_, OpenMode::ReadOnly);
    std::optional<StoredRatings> r = developmentratings::storedRowNamed(db, name);
    std::optional<StoredPlim> p = developmentratings::storedPlimRowNamed(db, name);
    // Both rows are required: a player with Ratings but no Plim row cannot be opened.
    if (!r || !p) {
        throw RosterEditError(kNameNotMatching);
    }
    OpenPlayer open;
    open.ratings = std::move(*r);
    open.plim = std::move(*p);
    open.name = open.ratings.name.isNull() ? std::string() : open.ratings.name.toText();
    PlayerSheet sheet = defaultSheet();
    for (const EditorBox& box : editorBoxes()) {
        // Boxes without a column of their own, such as the parts of the birth date and the
        // overall, are filled after this loop.
        if (box.column.empty()) continue;
        sheet.set(box.field, loadedText(box, box.column.in(open.ratings, open.plim), thisYear_));
    }
    fillDate(sheet, open.ratings.dob);
    for (const SheetField part : {SheetField::BirthDay, SheetField::BirthMonth, SheetField::BirthYear}) {
        // Each part is checked alone, so a year the box does not offer turns to "-1" while day and
        // month stay. Left that way, the stored date survives a save.
        if (!isBoxItem(*findBox(part), sheet.get(part), thisYear_)) sheet.set(part, "-1");
    }
    // Worked out from the other boxes, so it comes after them. It may differ from the stored
    // overall; save relies on this computed figure being in the loaded sheet.
    sheet.set(SheetField::Overall, std::to_string(sheetOverall(sheet)));
    open.loaded = sheet;
    return open;
}

OpenPlayer PlayerEditor::create(const std::string& name, const std::string& club) const {
    {
        // The inner block closes the database before the sheet is built. Nothing is written here,
        // so the name stays free for others until save, which checks it again.
        Database db(db_, OpenMode::ReadOnly);
        checkNewPlayerName(db, name);
    }
    OpenPlayer open;
    open.name = name;
    open.isNew = true;
    open.loaded = defaultSheet();
    open.loaded.set(SheetField::Team, club);
    return open;
}

int PlayerEditor::save(OpenPlayer& open, const PlayerSheet& sheet) {
    // Compares box texts, not stored values. For a new player it is false for every box, so each
    // one is checked and converted.
    auto unchanged = [&](SheetField box) { return !open.isNew && sheet.get(box) == open.loaded.get(box); };

    // Every check before the first write.
    const std::string& club = sheet.get(SheetField::Team);
    // A stored club name that would fail today's check does not block saving other changes, as
    // long as the club is left alone.
    if (!unchanged(SheetField::Team)) {
        if (club.empty() || club == "-1") {
            throw RosterEditError("Choose the player's club (Team) before saving.");
        }
        if (auto bad = clubNameProblem(club)) {
            throw RosterEditError("Invalid Team Name: " + *bad);
        }
    }
    // Shares left as loaded are kept as they stand, whatever they add up to.
    if (std::any_of(kShareFields.begin(), kShareFields.end(), [&](SheetField f) { return !unchanged(f); })) {
        if (auto bad = sharesProblem(sheet)) throw RosterEditError(*bad);
    }
    // A salary off the scale is refused loaded as well as chosen, so that no
    // save keeps one a tool wrote.
    const EditorBox& salary = *findBox(SheetField::Salary);
    if (auto bad = columnValueProblem(salary, sheet.get(SheetField::Salary), thisYear_)) throw RosterEditError(*bad);
    ratings::ColumnValues ratingsRow;
    ratings::ColumnValues plim;
    for (const EditorBox& box : editorBoxes()) {
        if (box.column.empty()) continue;
        // A box belongs to Plim when its column points into that record, and otherwise to Ratings.
        auto& target = box.column.plim != nullptr ? plim : ratingsRow;
        const std::string column(box.column.name());
        // The stored value goes back as it was, not as the box shows it: a 0 displayed as "-1" is
        // still 0 after the save.
        if (unchanged(box.field)) {
            target.emplace_back(column, box.column.in(open.ratings, open.plim));
            continue;
        }
        SqlValue v = savedValue(box, sheet.get(box.field));
        if (box.kind == BoxKind::PlayerType && v.isNull()) continue;  // "-1" keeps the column as it is
        target.emplace_back(column, std::move(v));
    }
    // The three boxes make up one column, so a change to any of them needs a complete date;
    // otherwise the stored one is kept, even one the boxes could not show.
    const bool dateKept =
        unchanged(SheetField::BirthDay) && unchanged(SheetField::BirthMonth) && unchanged(SheetField::BirthYear);
    if (dateKept) {
        ratingsRow.emplace_back(ratings::col::kDob, open.ratings.dob);
    } else {
        const std::string& d = sheet.get(SheetField::BirthDay);
        const std::string& m = sheet.get(SheetField::BirthMonth);
        const std::string& y = sheet.get(SheetField::BirthYear);
        if (d == "-1" || m == "-1" || y == "-1") {
            throw RosterEditError("The date of birth (DOB) is not complete: choose its day, month and year.");
        }
        // Day and month are padded to two digits: 7, 3 and 2001 give "2001-03-07".
        const std::string iso = y + "-" + (m.size() < 2 ? "0" : "") + m + "-" + (d.size() < 2 ? "0" : "") + d;
        if (!oleFromIso(iso)) {
            throw RosterEditError("The date of birth (DOB) " + d + "/" + m + "/" + y + " is no date.");
        }
        ratingsRow.emplace_back(ratings::col::kDob, iso);
    }
    const int overall = sheetOverall(sheet);
    // Compares computed with computed, since load put its own result into the sheet. If the edits
    // leave the figure unchanged, the stored overall stays even where it differs from the computed
    // one.
    if (!open.isNew && std::to_string(overall) == open.loaded.get(SheetField::Overall)) {
        ratingsRow.emplace_back(ratings::col::kOverall, open.ratings.overall);
    } else {
        ratingsRow.emplace_back(ratings::col::kOverall, overall);
    }

    // Opened only now, so that a refused sheet never starts a transaction.
    Database db(db_);
    Transaction t = db.transaction();
    if (open.isNew) {
        // Repeated from create, because the list may have gained that name since. It runs inside
        // the transaction that inserts the player.
        checkNewPlayerName(db, open.name);
    }
    auto write = [&](std::string_view table, ratings::ColumnValues values, bool insert) {
        if (insert) {
            // The name is a column only on insert. An update finds its rows by name and leaves it
            // alone, so save cannot rename a player.
            std::vector<std::string> columns{std::string(ratings::col::kName)};
            SqlParams params{open.name};
            for (auto& [c, v] : values) {
                columns.push_back(c);
                params.push_back(std::move(v));
            }
            playerratings::insertRow(db, table, columns, params);
            return;
        }
        // No row matched, so the player was deleted or renamed after loading. Throwing here comes
        // before the commit.
        if (playerratings::updateRowsNamed(db, table, open.name, values) == 0) {
            throw RosterEditError(open.name + " is no longer in the list: load him again.");
        }
    };
    write(ratings::kTable, std::move(ratingsRow), open.isNew);
    // Insert or update depends on whether a Plim row exists, not on isNew: a leftover row under a
    // new player's name is updated, not doubled, and a missing one is made again.
    write(ratings::kPlimTable, std::move(plim), !playerratings::hasPlimRow(db, open.name));
    t.commit();
    // Must follow the commit, because load opens a second connection that cannot see uncommitted
    // rows. It replaces the old rows and sheet, so the next save compares with what is now stored.
    open = load(open.name);
    return overall;
}

void PlayerEditor::deletePlayer(const std::string& name) {
    Database db(db_);
    Transaction t = db.transaction();
    // His Plim row goes too: left behind it would be taken by the next
    // player of that name.
    playerratings::removePlayer(db, name);
    t.commit();
}

void PlayerEditor::deleteClub(const std::string& club) {
    Database db(db_);
    Transaction t = db.transaction();
    // Works on the whole club within one transaction, so its players go together.
    playerratings::removeClub(db, club);
    t.commit();
}

void copyRosterList(const fs::path& listsFolder, const std::string& slot, const std::string& newName) {
    if (auto bad = checkNewListName(newName)) {
        throw RosterEditError(*bad);
    }
    // Existing names are matched without regard to case, so "Mine" is refused beside "mine". The
    // templates folder's name is refused even when that folder does not exist yet.
    if (resolveNoCase(listsFolder, newName) || SqlValue(newName).matches(SqlValue(std::string(kTemplatesFolder)))) {
        throw RosterEditError("List name already exists");
    }
    const fs::path source = pathNoCase(listsFolder, slot);
    const fs::path sourceDb = slotDatabase(source);
    // Built under a working name, which start-up removes when a kill cuts
    // the copy short, and renamed into place when whole.
    const fs::path target = listsFolder / pathFromName(newName);
    // Declared outside the try because the handler needs the working path for its message after
    // `building` has been destroyed.
    fs::path staged;
    try {
        StagedPath building(target);
        staged = building.path();
        fs::create_directories(building.path());
        {
            Database db(sourceDb, OpenMode::ReadOnly);
            // Copied through the database's own backup, not as a file, and in a block of its own
            // so that the source is closed before the club folders are copied.
            db.backupTo(building.path() / pathFromName(kSeasonStatsDb));
        }
        markWriteMoment(WriteMoment::Write);
        for (const std::string& club : listSubfolders(source)) {
            const fs::path from = source / pathFromName(club);
            if (!resolveNoCase(from, clubListFile(club))) {
                continue;  // no club: a coach folder or something of the user's
            }
            const fs::path to = building.path() / pathFromName(club);
            fs::create_directory(to);
            // Only these five files of a club are taken; others in its folder stay behind. The
            // first is known to exist from the test above, and the rest are skipped when absent.
            for (const std::string& file : {clubListFile(club), clubChangesFile(club), clubCurrent22File(club),
                                            clubDefaultFile(club), clubTextFile(club)}) {
                if (const auto found = resolveNoCase(from, file)) {
                    // The copy is named after the club folder, so a source file whose name differs
                    // in letter case gets the regular spelling.
                    fs::copy_file(*found, to / pathFromName(file));
                }
            }
            markWriteMoment(WriteMoment::Write);
        }
        // The new list appears under its own name only here. A failure in any step above goes to
        // the handler with no list made.
        building.commit();
    } catch (const std::exception& e) {
        // Named as the player named it: the working copy is gone with the failure.
        throw RosterEditError("The list \"" + newName + "\" could not be made from \"" + slot + "\" (" +
                              stagedFailureReason(e, staged, target) + ")." + nothingMadeNote(target));
    }
}

}  // namespace quendara
