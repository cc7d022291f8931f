/*
 * Moves players and templates between database rows and the factory form, and creates or deletes
 * the folders that hold roster lists. Loading meets in loadModel, which reads a ratings row and a
 * Plim row and fills the form, collecting a message for each value it refuses. Saving meets in
 * save, which writes the same two rows in one transaction and keeps tuned values already stored.
 * beginBatch, save and commitBatch share one open database and transaction, and save joins the
 * batch only when its target is the batch's file. A new list is built under a staging name before
 * it gets its final one.
 */
#include "editors/factory/PlayerFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/RatingScales.h"
#include "data/db/Database.h"
#include "data/db/DatabaseFiles.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"
#include "data/schema/CareerSchemas.h"
#include "development/DevelopmentRatings.h"
#include "development/generation/FactoryRows.h"
#include "development/generation/Positions.h"
#include "development/generation/Templates.h"
#include "editors/factory/FactoryRatings.h"
#include "editors/players/PlayerRatings.h"
#include "editors/players/TemplateLibrary.h"
#include "editors/roster/RosterRatings.h"
#include "editors/roster/RosterSlot.h"
#include "editors/roster/RosterTables.h"
#include "stats/StatsRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Added once for each refused value, so one load can return the same text several times.
constexpr std::string_view kNotInList = "Attempted to load data that does not exist for chosen list";

// A detail a template leaves to the factory is stored as the number -1,
// which a text column keeps as "-1.0": either reads as unset.
std::string detailText(const SqlValue& v) {
    if (v.isNull()) return {};
    if (v.type() != SqlValue::Type::Text) return v.toDouble() == -1 ? std::string(kUnset) : v.toText();
    std::string text = v.toText();
    char* end = nullptr;
    // The whole text has to parse as the number: "-1" and "-1.0" read as unset, while "-1 Mile"
    // stops early and is kept as it stands. Empty text is returned empty, not as unset.
    const double d = std::strtod(text.c_str(), &end);
    if (!text.empty() && end != nullptr && *end == '\0' && d == -1) return std::string(kUnset);
    return text;
}

// A loaded state has to match one of these exactly, capitals included; loadModel accepts the unset
// value separately.
const std::array<std::string_view, 11> kStates = {"N/A", "VIC", "SA", "WA",      "NSW", "QLD",
                                                  "TAS", "ACT", "NT", "Ireland", "OTH"};

bool isPositionName(std::string_view p) { return zoneOfPosition(p) >= 0; }

// Columns written only while the stored value is 0 or less (or when the
// user asks to override), so that a re-made player keeps what was tuned.
struct GuardedRating {
    std::string_view column;
    RatingBox box;
    SqlValue StoredRatings::*field;  // the same column of a stored row
};
// The three parts of an entry must mean the same column: `field` is tested and added into the
// overall, `column` is written and `box` supplies the form's value. A mismatch would compile and
// guard one column by another's value. The array size must follow the entries too, since a missing
// one would be filled with a null member pointer.
constexpr std::array<GuardedRating, 26> kGuardedRatings = {{
    {"freeKickTend", RatingBox::FreeKickTend, &StoredRatings::freeKickTend},
    {"discipline", RatingBox::Discipline, &StoredRatings::discipline},
    {"leadership", RatingBox::Leadership, &StoredRatings::leadership},
    {"Def Grnd", RatingBox::DefGrnd, &StoredRatings::defGrnd},
    {"Def Air", RatingBox::DefAir, &StoredRatings::defAir},
    {"Def One", RatingBox::DefOne, &StoredRatings::defOne},
    {"short kick per", RatingBox::ShortKickPer, &StoredRatings::shortKickPer},
    {"long kick per", RatingBox::LongKickPer, &StoredRatings::longKickPer},
    {"hball per", RatingBox::HBallPer, &StoredRatings::hballPer},
    {"run per", RatingBox::RunPer, &StoredRatings::runPer},
    {"crumbs", RatingBox::Crumbs, &StoredRatings::crumbs},
    {"Long Kick", RatingBox::LongKick, &StoredRatings::longKick},
    {"Short Kick", RatingBox::ShortKick, &StoredRatings::shortKick},
    {"HBall", RatingBox::HBall, &StoredRatings::hBall},
    {"mark contest", RatingBox::MarkContest, &StoredRatings::markContest},
    {"mark uncontest", RatingBox::MarkUncontest, &StoredRatings::markUncontest},
    {"tack", RatingBox::Tack, &StoredRatings::tack},
    {"Strength", RatingBox::Strength, &StoredRatings::strength},
    {"Speed", RatingBox::Speed, &StoredRatings::speed},
    {"kickMax", RatingBox::KickMax, &StoredRatings::kickMax},
    {"Agility", RatingBox::Agility, &StoredRatings::agility},
    {"Health", RatingBox::Health, &StoredRatings::health},
    {"ho", RatingBox::Ho, &StoredRatings::ho},
    {"goal acc grnd", RatingBox::GoalAccGrnd, &StoredRatings::goalAccGrnd},
    {"goal acc mark", RatingBox::GoalAccMark, &StoredRatings::goalAccMark},
    {"clearance", RatingBox::Clearance, &StoredRatings::clearance},
}};
// Stored as well, under the same rule: the factory draws and shuffles them,
// and a new player should not lose them.
constexpr std::array<GuardedRating, 3> kGuardedExtra = {{
    {"goalSense", RatingBox::GoalSense, &StoredRatings::goalSense},
    {"Inj Tend", RatingBox::InjTend, &StoredRatings::injTend},
    {"Rep Tend", RatingBox::RepTend, &StoredRatings::repTend},
}};

// Parallel to kImprFields, entry by entry. The loops in loadModel and save use one index for these
// arrays and for form.impr.field, so the first six must stay in zone order: r, bf, b, c, f, ff.
constexpr std::array<std::string_view, 8> kImprColumns = {"impr_r", "impr_bf", "impr_b",  "impr_c",
                                                          "impr_f", "impr_ff", "impr_nk", "impr_k"};
// The same columns of a stored row.
constexpr std::array<SqlValue StoredRatings::*, 8> kImprFields = {
    &StoredRatings::imprR, &StoredRatings::imprBF, &StoredRatings::imprB,  &StoredRatings::imprC,
    &StoredRatings::imprF, &StoredRatings::imprFF, &StoredRatings::imprNK, &StoredRatings::imprK};

// A stored number: null reads 0; anything else that is no number is a
// damaged row, named.
double storedNumber(const SqlValue& v, const std::string& player, std::string_view column) {
    // Reading null as 0 leaves a guarded column open to be written, because the guard keeps only
    // values above 0.
    if (v.isNull()) return 0;
    // Text is refused even when it spells a number, such as "55", so a damaged value stops the
    // save instead of being taken for 0 and overwritten.
    if (v.type() != SqlValue::Type::Integer && v.type() != SqlValue::Type::Real) {
        throw DatabaseError({}, "Ratings row \"" + player + "\", column \"" + std::string(column) + "\": not a number");
    }
    return v.toDouble();
}

// The columns a save sets, in order; a column set twice keeps its last value.
class RowChanges {
public:
    void set(std::string_view column, SqlValue value) {
        for (auto& [c, v] : values_) {
            if (SqlValue(c).matches(SqlValue(column))) {
                v = std::move(value);
                return;
            }
        }
        values_.emplace_back(std::string(column), std::move(value));
    }
    const ratings::ColumnValues& values() const { return values_; }

private:
    ratings::ColumnValues values_;
};

// Adds the row, or sets the columns of the row at `rowid`.
void writeRow(Database& db, std::string_view table, std::optional<std::int64_t> rowid,
              const ratings::ColumnValues& values) {
    // The row is addressed by rowid, not by name, so a save can also change the name column of the
    // row it found.
    if (rowid) {
        rosterratings::updateRowAt(db, table, *rowid, values);
        return;
    }
    // Both vectors are filled in the same pass, which keeps each value at the position of its
    // column.
    std::vector<std::string> columns;
    SqlParams params;
    for (const auto& [column, value] : values) {
        columns.push_back(column);
        params.push_back(value);
    }
    playerratings::insertRow(db, table, columns, params);
}

int currentYear() { return civilFromOle(todayOle()).y; }

}  // namespace

// -1 means not set and passes through; 6.2 becomes 6.
int convertImprIn(double stored) { return stored == kNotSet ? kNotSet : cint(stored); }

// 0 becomes 1 and 14 becomes 10, while -1 stays -1. A stored -1 is not above 0, so a later save
// may still replace it.
int convertImprOut(int slider) { return slider == kNotSet ? kNotSet : std::clamp(slider, 1, 10); }

// `random` is kept as a reference and the two tables as plain pointers, so the caller must keep
// all three alive as long as the factory uses them.
PlayerFactory::PlayerFactory(fs::path listsFolder, fs::path careerStatsDb, Random& random, const NameLists* names,
                             const LocationTables* locations)
    : lists_(std::move(listsFolder)),
      careerStats_(std::move(careerStatsDb)),
      random_(random),
      names_(names),
      locations_(locations) {}

// Checks the name before it is joined to the lists folder. It does not promise that the folder is
// there: removeList tests that itself, and save tests for the database file.
fs::path PlayerFactory::existingSlot(const std::string& slot) const {
    if (const auto bad = checkPathComponent(slot)) {
        throw FactoryError(*bad);
    }
    return pathNoCase(lists_, slot);
}

fs::path PlayerFactory::slotDb(const std::string& slot) const { return pathNoCase(existingSlot(slot), kSeasonStatsDb); }

fs::path PlayerFactory::templatesDb() const { return templatesDbPath(lists_); }

std::vector<std::string> PlayerFactory::rosterSlots() const {
    std::vector<std::string> slots;
    for (const std::string& s : listSubfolders(lists_)) {
        // The name is lowered before the comparison, so a folder called "Templates" is left out as
        // well.
        if (lowerAscii(s) != kTemplatesFolder) {
            slots.push_back(s);
        }
    }
    return slots;
}

std::vector<std::string> PlayerFactory::clubs(const std::string& slot) const {
    Database db(slotDb(slot), OpenMode::ReadOnly);
    return playerratings::clubsInTableOrder(db);
}

std::vector<std::string> PlayerFactory::players(const std::string& slot, const std::string& club) const {
    // No club chosen means no players, and the database is not opened at all.
    if (club == kUnset) {
        return {};
    }
    Database db(slotDb(slot), OpenMode::ReadOnly);
    return playerratings::namesOfClub(db, club);
}

std::vector<std::string> PlayerFactory::templates() const { return templateNames(lists_); }

// Career statistics hold one table per player, named after him, and his games are its row count.
// With no file or no table the answer is 0; with an empty table it is `current`, the number the
// form already shows. So 143 rows give 143, and an empty table with 20 in the form gives 20.
int PlayerFactory::gamesInHistory(const std::string& name, int current) const {
    std::error_code ec;
    if (careerStats_.empty() || !fs::exists(careerStats_, ec)) {
        return 0;
    }
    Database db(careerStats_, OpenMode::ReadOnly);
    if (!db.hasTable(name)) {
        return 0;
    }
    // The player's name serves as the table name here, so it has to be quoted: names with spaces
    // or apostrophes would otherwise break the statement.
    const int rows = db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(name)).toInt();
    return rows == 0 ? current : rows;
}

std::vector<std::string> PlayerFactory::loadPlayer(FactoryInputs& form, const std::string& slot,
                                                   const std::string& name) {
    return loadModel(form, slotDb(slot), name, false, TemplateParts{});
}

std::vector<std::string> PlayerFactory::applyTemplate(FactoryInputs& form, const std::string& name,
                                                      TemplateParts parts) {
    return loadModel(form, templatesDb(), name, true, parts);
}

// Reads the whole model first and only then changes the form, so a missing player or row throws
// while the form is still untouched. `parts` limits templates only; a player is loaded in full.
// The caller shows the returned messages.
std::vector<std::string> PlayerFactory::loadModel(FactoryInputs& form, const fs::path& dbFile, const std::string& name,
                                                  bool isTemplate, TemplateParts parts) {
    TemplateRecord model;
    {
        // The block closes the database once both rows are copied into `model`; nothing below
        // depends on the connection.
        Database db(dbFile, OpenMode::ReadOnly);
        if (isTemplate) {
            model = readTemplate(db, name);
        } else {
            std::optional<StoredRatings> r = developmentratings::storedRowNamed(db, name);
            std::optional<StoredPlim> p = developmentratings::storedPlimRowNamed(db, name);
            // A player needs both rows. When both are missing, the message reports the missing
            // player, not the Plim row.
            if (!r || !p) {
                throw FactoryError("Player \"" + name +
                                   "\" cannot be loaded: " + (!r ? "there is no such player." : "he has no Plim row."));
            }
            model = TemplateRecord{std::move(*r), std::move(*p)};
        }
    }
    const StoredRatings& row = model.ratings;
    const StoredPlim& plim = model.plim;
    std::vector<std::string> messages;
    const bool details = !isTemplate || parts.details;
    const bool development = !isTemplate || parts.development;
    const bool skills = !isTemplate || parts.skills;
    const int thisYear = currentYear();
    // A refused value leaves the form's field as it was before the load, and the message is the
    // only sign of it.
    auto put = [&](auto& target, auto value, bool allowed) {
        if (allowed) {
            target = value;
        } else {
            messages.emplace_back(kNotInList);
        }
    };
    auto putPosition = [&](std::optional<std::string>& target, const std::string& value) {
        put(target, fromStored(value), isPositionName(value));
    };
    // Not set passes every range, so a model without a height, for example, clears the field
    // without a message.
    auto inRange = [](int v, int low, int high) { return v == kNotSet || (v >= low && v <= high); };

    if (details) {
        putPosition(form.preferred, rowText(row.preferredPos));
        putPosition(form.secondary, rowText(row.secondaryPos));
        putPosition(form.third, rowText(row.thirdPos));
        form.key = rowNumber(row.keyPos) != 0;
    }
    if (development) {
        const int potential = cint(rowNumber(row.potential));
        // A stored potential of 0 is shown as 50; other values, the unset one included, go through
        // unchanged.
        form.potential = fromStored(potential == 0 ? 50 : potential);
        // A template starts at 0 games. For a player the form's present games are passed along,
        // because gamesInHistory falls back to them when his table is empty.
        form.games = isTemplate ? std::optional<int>(0) : fromStored(gamesInHistory(name, toStored(form.games)));
        // Must keep the order of kImprFields and of the form's zone arrays, since one index runs
        // through all of them below.
        static constexpr std::array<SqlValue StoredPlim::*, 6> kZones = {
            &StoredPlim::r, &StoredPlim::bf, &StoredPlim::b, &StoredPlim::c, &StoredPlim::f, &StoredPlim::ff};
        for (std::size_t i = 0; i < 6; ++i) {
            form.plim.field[i] = fromStored(rowNumber(plim.*kZones[i]));
            form.impr.field[i] = convertImprIn(rowNumber(row.*kImprFields[i]));
        }
        form.plim.k = fromStored(rowNumber(plim.k));
        form.plim.nk = fromStored(rowNumber(plim.nk));
        form.impr.nk = convertImprIn(rowNumber(row.imprNK));
        form.impr.k = convertImprIn(rowNumber(row.imprK));
    }
    if (skills) {
        const auto& columns = ratingColumns();
        // The position in ratingColumns is also the index into form.ratings, so both have to keep
        // the same order.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            form.ratings[i] = cint(rowNumber(row.*columns[i].field));
        }
        // Taken after the loop, so the base values start out equal to the ratings just loaded.
        form.baseValues = form.ratings;
    }
    if (details) {
        form.club = fromStored(detailText(row.team));
        form.newClub.clear();
        const int height = cint(rowNumber(row.height));
        const int weight = cint(rowNumber(row.weight));
        put(form.height, fromStored(height), inRange(height, kLeastHeight, kMostHeight));
        put(form.weight, fromStored(weight), inRange(weight, kLeastWeight, kMostWeight));
        const std::string dobText = rowText(row.dob);
        const auto ole = oleFromIso(dobText);
        // An unreadable date and the stored empty date both clear all three parts, so an old
        // birthday in the form cannot stay behind with the new model.
        if (!ole || *ole == kEmptyDate) {
            form.day = form.month = form.year = std::nullopt;
        } else {
            const CivilDate d = civilFromOle(*ole);
            form.day = d.d;
            form.month = d.m;
            put(form.year, d.y, inRange(d.y, 1900, thisYear));
        }
        const std::string lineup = detailText(row.lineupType);
        namespace list = ratings::list;
        put(form.lineupType, fromStored(lineup),
            lineup == kUnset || lineup == list::kSenior || lineup == list::kRookie || lineup == list::kVeteran);
        const int contract = cint(rowNumber(row.contract));
        put(form.contract, fromStored(contract), inRange(contract, 0, 10));
        form.salary = fromStored(rowNumber(row.salary));  // the salary list takes any amount loaded
        const int debut = cint(rowNumber(row.debut));
        // 0 is accepted beside the years from 1900 to the current one and the unset value.
        put(form.debut, fromStored(debut), debut == 0 || inRange(debut, 1900, thisYear));
        const std::string state = detailText(row.state);
        put(form.state, fromStored(state),
            state == kUnset || std::find(kStates.begin(), kStates.end(), state) != kStates.end());
        form.town = fromStored(detailText(row.town));
        const int pno = cint(rowNumber(row.pno));
        put(form.number, fromStored(pno), inRange(pno, 0, 99));
        const int type = cint(rowNumber(row.playerType));
        // Stored types count from 1 and the names from 0, so type 3 takes the name at index 2. Any
        // other number leaves the form's type alone and, unlike the checks above, adds no message.
        if (type >= 1 && type <= 7) {
            form.playerType = std::string(autofill::kPlayerTypeNames[static_cast<std::size_t>(type - 1)]);
        }
    }
    // A template that fills in the details clears the name, so that a new one is typed or drawn. A
    // player, or a template applied for skills or development only, puts the model's name in the
    // form. A template applied with no parts leaves the name alone.
    if (isTemplate && parts.details) {
        form.name.reset();
    } else if (!isTemplate || parts.skills || parts.development) {
        form.name = fromStored(rowText(row.name));
    }
    return messages;
}

// `slot` is passed on beside the file path because save needs it to list the clubs when the form
// names none.
SaveOutcome PlayerFactory::savePlayer(FactoryInputs& form, const std::string& slot, bool automatic,
                                      const std::function<bool()>& confirmReplace) {
    return save(form, slotDb(slot), toStored(form.name), false, automatic, confirmReplace, slot);
}

// The name is checked before anything touches the disk, so a refused save does not create an empty
// templates database. The first accepted one creates folder and database. The slot passed to save
// is empty, as only the Auto Fill step for players reads it.
SaveOutcome PlayerFactory::saveTemplate(FactoryInputs& form, bool automatic,
                                        const std::function<bool()>& confirmReplace) {
    if (form.templateName.empty() || form.templateName == kUnset) {
        throw FactoryError("Enter a template name first.");
    }
    const fs::path file = templatesDb();
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        fs::create_directories(file.parent_path());
        createDatabaseStaged(file, [](Database& db) { schema::createTemplatesDb(db); });
    }
    return save(form, file, form.templateName, true, automatic, confirmReplace, {});
}

// Finds the row to replace by the typed name, asks, lets Auto Fill complete a player's form, then
// writes the ratings row and the Plim row together. An exception before the commit leaves neither
// row changed, though the form may already hold the drawn values.
SaveOutcome PlayerFactory::save(FactoryInputs& form, const fs::path& dbFile, const std::string& typedName,
                                bool isTemplate, bool automatic, const std::function<bool()>& confirmReplace,
                                const std::string& slot) {
    checkTypedShares(form);
    std::error_code ec;
    if (!fs::exists(dbFile, ec)) {
        throw FactoryError("The roster list database " + dbFile.string() + " does not exist.");
    }
    std::optional<Database> own;
    // The batch's connection is reused only for the very same file. Saving to another file during
    // a batch, a template for instance, opens its own connection and is committed apart from the
    // batch.
    if (!batchDb_ || batchFile_ != dbFile) {
        own.emplace(dbFile, OpenMode::Existing);
    }
    Database& db = own ? *own : *batchDb_;
    const std::optional<StoredRatings> found = factoryratings::firstRatingsNamed(db, typedName);
    const bool isNew = !found;
    // The question comes before Auto Fill, so a cancelled save draws no values. With no callback
    // given, an existing row is replaced without asking.
    if (!isNew && !automatic && confirmReplace && !confirmReplace()) {
        return SaveOutcome::Cancelled;
    }
    if (!isTemplate) {
        AutoFillContext context;
        context.names = names_;
        context.locations = locations_;
        if (!form.saveClub()) {
            context.slotClubs = clubs(slot);
        }
        // Looks through the connection this save writes with, so names saved earlier in an open
        // batch count as taken although they are not committed yet.
        context.nameTaken = [&db](const std::string& n) { return statsratings::hasPlayer(db, n); };
        autoFillForm(random_, form, context);
    }
    // Read after Auto Fill, which may have drawn the name; `typedName` still holds what was there
    // before.
    const std::string name = isTemplate ? form.templateName : toStored(form.name);

    Transaction t = db.transaction();
    // The row as the save leaves it, for the overall: what is set over what was stored.
    StoredRatings next = found.value_or(StoredRatings{});
    RowChanges rs;
    // Decides whether a column may be written. A stored 62 is kept, while 0, -1 or null is
    // replaced. For a new row or with overrideValues set the stored value is not read, so damaged
    // text there does not stop the save.
    auto guarded = [&](std::string_view column, SqlValue StoredRatings::*field) {
        return isNew || form.overrideValues || storedNumber((*found).*field, typedName, column) <= 0;
    };
    // Changes `next` as well as the row to write. Columns that count towards the overall have to
    // go through here, or the sum below would use their old values.
    auto setRating = [&](std::string_view column, SqlValue StoredRatings::*field, SqlValue value) {
        next.*field = value;
        rs.set(column, std::move(value));
    };
    rs.set(ratings::col::kName, name);
    rs.set(ratings::col::kTeam, toStored(form.saveClub()));
    rs.set("height", toStored(form.height));
    rs.set("weight", toStored(form.weight));
    // One missing part makes the whole date empty: a day and month without a year are not stored.
    const bool noDate = !form.day || !form.month || !form.year;
    rs.set(ratings::col::kDob, isoFromOle(noDate ? kEmptyDate : oleFromYmd(*form.year, *form.month, *form.day)));
    rs.set(ratings::col::kLineupType, toStored(form.lineupType));
    rs.set(ratings::col::kPreferredPos, toStored(form.preferred));
    rs.set(ratings::col::kSecondaryPos, toStored(form.secondary));
    rs.set(ratings::col::kThirdPos, toStored(form.third));
    // A key position is stored as -1, and anything but true as 0; loadModel reads every number
    // except 0 as true.
    rs.set(ratings::col::kKeyPos, form.key == true ? -1 : 0);
    if (guarded(ratings::col::kPotential, &StoredRatings::potential)) {
        rs.set(ratings::col::kPotential, toStored(form.potential));
    }
    for (const GuardedRating& g : kGuardedRatings) {
        if (guarded(g.column, g.field)) {
            setRating(g.column, g.field, form.rating(g.box));
        }
    }
    for (const GuardedRating& g : kGuardedExtra) {
        if (guarded(g.column, g.field)) {
            setRating(g.column, g.field, form.rating(g.box));
        }
    }
    // Only a limit that is not above 0 is reset, unless the user overrides, so a positive limit
    // survives the save.
    if (guarded("healthLimit", &StoredRatings::healthLimit)) {
        rs.set("healthLimit", 0);
    }
    const int typeCode = autofill::playerTypeCode(toStored(form.playerType));
    // Without a known type the column is left out of the changes, so an existing row keeps its
    // type even when overriding.
    if (typeCode > 0 && guarded("PlayerType", &StoredRatings::playerType)) {
        rs.set("PlayerType", typeCode);
    }
    rs.set(ratings::col::kDebut, toStored(form.debut));
    rs.set("State", toStored(form.state));
    rs.set("Town", toStored(form.town));
    rs.set(ratings::col::kPno, toStored(form.number));
    for (std::size_t i = 0; i < 6; ++i) {
        if (guarded(kImprColumns[i], kImprFields[i])) {
            rs.set(kImprColumns[i], convertImprOut(form.impr.field[i]));
        }
    }
    if (guarded("impr_nk", &StoredRatings::imprNK)) {
        rs.set("impr_nk", convertImprOut(form.impr.nk));
    }
    if (guarded("impr_k", &StoredRatings::imprK)) {
        rs.set("impr_k", convertImprOut(form.impr.k));
    }
    double sum = 0;
    // Sums `next`, not the form, so a rating the guard kept counts with its stored value. If 62
    // was kept while the form shows 70, then 62 is added.
    for (const StoredColumn& c : storedOverallColumns()) {
        sum += storedNumber(next.*c.field, typedName, c.name);
    }
    // The sum is limited before the narrowing cast: 40000 becomes 32767, where a bare cast would
    // turn it negative.
    rs.set(ratings::col::kOverall, getOverall(static_cast<std::int16_t>(std::clamp(cint(sum), -32768, 32767))));
    writeRow(db, ratings::kTable, found ? std::optional<std::int64_t>(found->rowid) : std::nullopt, rs.values());

    // Looked up by the final name and apart from the ratings row, so a player whose Plim row is
    // missing gets a new one. Unlike the guarded ratings, the Plim values are overwritten on every
    // save.
    const std::optional<std::int64_t> plimRow = factoryratings::firstPlimRowidNamed(db, name);
    RowChanges p;
    if (!plimRow) p.set(ratings::col::kName, name);
    static constexpr std::array<std::string_view, 6> kZones = {"r", "bf", "b", "c", "f", "ff"};
    for (std::size_t i = 0; i < 6; ++i) {
        p.set(kZones[i], toStored(form.plim.field[i]));
    }
    p.set("k", toStored(form.plim.k));
    p.set("nk", toStored(form.plim.nk));
    writeRow(db, ratings::kPlimTable, plimRow, p.values());
    t.commit();
    return SaveOutcome::Saved;
}

// A batch still open is committed first, not dropped, and that holds even if opening the new list
// then fails. The database must be in place before the transaction is taken from it.
void PlayerFactory::beginBatch(const std::string& slot) {
    commitBatch();
    batchFile_ = slotDb(slot);
    batchDb_.emplace(batchFile_, OpenMode::Existing);
    batchTx_.emplace(batchDb_->transaction());
}

// The transaction is released before the database it belongs to; keep that order. With no batch
// open this does nothing harmful, which beginBatch relies on. If the commit throws, the batch
// stays open.
void PlayerFactory::commitBatch() {
    if (batchTx_) {
        batchTx_->commit();
        batchTx_.reset();
    }
    batchDb_.reset();
    batchFile_.clear();
}

Database& PlayerFactory::batchDatabase() {
    if (!batchDb_) {
        throw FactoryError("No batch of saves is open.");
    }
    return *batchDb_;
}

// Returns the message to show, or nothing when the name is free. Letter case is ignored, so
// "seniors" is taken once "Seniors" exists, and the templates name is refused even before that
// folder has been made.
std::optional<std::string> PlayerFactory::newSlotProblem(const std::string& slot) const {
    if (auto bad = checkPathComponent(slot)) return bad;
    if (lowerAscii(slot) == kTemplatesFolder || resolveNoCase(lists_, slot)) {
        return "A roster list named \"" + slot + "\" already exists.";
    }
    return std::nullopt;
}

void PlayerFactory::createSlot(const std::string& slot) { stageSlot(slot).commit(); }

StagedPath PlayerFactory::stageSlot(const std::string& slot) {
    if (const auto bad = newSlotProblem(slot)) {
        throw FactoryError(*bad);
    }
    fs::create_directories(lists_);
    StagedPath staged(lists_ / pathFromName(slot));
    fs::create_directory(staged.path());
    {
        // The block closes the database before the folder is handed back, because the commit
        // renames the folder and Windows refuses that while a file in it is open.
        Database db(staged.path() / pathFromName(kSeasonStatsDb), OpenMode::Create);
        schema::createRosterListDb(db);
    }
    return staged;
}

void PlayerFactory::removeList(const std::string& slot) {
    // Checked ahead of everything else, since the templates folder sits beside the lists and would
    // pass the folder test below.
    if (lowerAscii(slot) == kTemplatesFolder) {
        throw FactoryError("The templates folder is not a roster list.");
    }
    const fs::path folder = existingSlot(slot);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        throw FactoryError("There is no roster list named \"" + slot + "\".");
    }
    // Renamed away first, so that a crash mid-way leaves no half list.
    const fs::path doomed = stagingPath(folder);
    fs::rename(folder, doomed);
    syncFolder(lists_);
    fs::remove_all(doomed);
}

// The removal runs in one transaction: if it fails part way, the list keeps all its rows.
// removePlayer works the same way.
void PlayerFactory::removeTeam(const std::string& slot, const std::string& club) {
    Database db(slotDb(slot));
    Transaction t = db.transaction();
    playerratings::removeClub(db, club);
    t.commit();
}

void PlayerFactory::removePlayer(const std::string& slot, const std::string& player) {
    Database db(slotDb(slot));
    Transaction t = db.transaction();
    playerratings::removePlayer(db, player);
    t.commit();
}

}  // namespace quendara
