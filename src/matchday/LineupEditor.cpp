/*
 * Holds the line-ups of a selection screen while they are edited. A `ClubSource` gives the stored
 * names and roster; the view functions sort the club's players into slots and side lists, and
 * clicks then swap names between them. One club is shown at a time, the other's edits waiting in
 * its memory until `showHome` or `showAway` brings them back. `acceptMatch` collects both
 * line-ups.
 */
#include "matchday/LineupEditor.h"

#include <algorithm>
#include <utility>

#include "data/NumberRules.h"
#include "data/RatingScales.h"
#include "matchday/LineupFiles.h"
#include "matchday/TeamSelection.h"

namespace quendara {

namespace {

// Either flag is enough: a player marked available is still unfit while on the injured list.
bool unfit(const PlayerRecord& p) { return p.available == 0 || p.onInjuredList != 0; }
bool onRookieList(const PlayerRecord& p) { return p.lineupType == "r"; }

// Once the list holds `capacity` entries, further ones are left out without notice.
void addTo(std::vector<ListEntry>& list, std::size_t capacity, ListEntry entry) {
    if (list.size() < capacity) list.push_back(std::move(entry));
}

// -1 becomes the largest `size_t`, so the capacity test in `addTo` passes.
constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

}  // namespace

// Placeholder captions stand in slots like names do, so code that looks up a player tests the
// caption here first.
bool namesPlayer(const std::string& caption) {
    return !caption.empty() && caption != kNoPlayer && caption != kNeverFilled;
}

bool validTeam(const LineupNames& slots) { return std::all_of(slots.begin(), slots.end(), namesPlayer); }

std::string slotLabel(int slot) {
    const SlotGroup g = slotGroup(slot);
    const GroupRange range = groupRange(g);
    std::string label = g == SlotGroup::Inter ? std::string("Interchange") : std::string(positionName(g));
    // Numbers count from 1 within the group: in a group of two starting at slot 1, slot 2 gets 2 -
    // 1 + 1 = 2. A group of one gets no number.
    if (range.size > 1) label += " " + std::to_string(slot - range.first + 1);
    return label;
}

namespace {

// The first reason that fits is given, so a suspended player who is also injured is reported as
// suspended. `stored` is the name from the saved line-up, since the slot on screen is already
// empty.
std::string emptyReason(const std::string& stored, const TeamListFile& roster, bool rookieListPlays) {
    if (!namesPlayer(stored)) return "no player picked";
    const PlayerRecord p = getPlayerFromList(roster, stored);
    // `getPlayerFromList` answers an unknown name with a record whose name is empty.
    if (p.name.empty()) return stored + " is no longer on the club's list";
    for (const auto& report : p.reports) {
        if (report.reportWeeks > 0) return stored + " is suspended (" + std::to_string(report.reportWeeks) + " weeks)";
    }
    if (p.onInjuredList != 0) return stored + " is on the injured list";
    if (p.available == 0) {
        for (const auto& injury : p.injuries) {
            if (injury.injuryLength > 0)
                return stored + " is injured (" + injury.injuryType + ", " + std::to_string(injury.injuryLength) +
                       " days out)";
        }
        // Reached when the player is marked unavailable but no injury has days left to report.
        return stored + " is unavailable";
    }
    if (!rookieListPlays && onRookieList(p)) return stored + " is on the rookie list and cannot play";
    // The stored player could play, so the slot was emptied by the selection itself.
    return "no player picked";
}

}  // namespace

std::vector<std::string> emptySlotReasons(const LineupNames& slots, const ClubSource& source, bool rookieListPlays) {
    std::vector<std::string> lines;
    for (int k = 0; k < kLineupSlots; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The slots on screen decide what is empty; the stored line-up only supplies the reason.
        if (namesPlayer(slots[i])) continue;
        lines.push_back(slotLabel(k) + ": " + emptyReason(source.lineup[i], source.roster, rookieListPlays));
    }
    return lines;
}

std::optional<ListMarker> injuryMarker(const PlayerRecord& player) {
    std::optional<ListMarker> marker;
    // There is no early exit, so with several injuries in effect the last one gives the marker.
    for (const auto& injury : player.injuries) {
        if (injury.injuryEffect > 0) {
            marker = ListMarker{"+", "Injured: " + injury.injuryType +
                                         "|Est Days Out: " + std::to_string(injury.injuryLength) +
                                         "|Effect %: " + vbFormat(injury.injuryEffect, "#")};
        }
    }
    return marker;
}

// Later checks overwrite earlier ones: a current injury replaces the injured list note, and a
// suspension replaces both. On other lists than the unavailable one only the injury can show.
std::optional<ListMarker> listMarker(const PlayerRecord& player, bool unavailableList, bool injuredListRule) {
    std::optional<ListMarker> marker;
    if (unavailableList && injuredListRule && player.onInjuredList != 0) {
        marker =
            ListMarker{"+", "On injured list for a minimum of " + std::to_string(player.injuredListWeeks) + " weeks"};
    }
    if (auto injured = injuryMarker(player)) marker = injured;
    if (unavailableList) {
        for (const auto& report : player.reports) {
            if (report.reportWeeks > 0) {
                marker = ListMarker{
                    "R", "Suspended: " + report.reportType + "|Weeks Out: " + std::to_string(report.reportWeeks)};
            }
        }
    }
    return marker;
}

ListFacts listFacts(const PlayerRecord& player) {
    ListFacts f;
    f.position = std::string(player.preferredPos.position() ? positionCode(*player.preferredPos.position())
                                                            : player.preferredPos.text());
    f.overall = std::to_string(convertRatingOut(player.overall, ratingKindOverall));
    f.form = vbFormat(player.seasonForm, "0.0");
    // A small negative form can round to "-0.0"; the sign is dropped.
    if (f.form == "-0.0") f.form = "0.0";
    // The plus depends on the rounded text too: 0.04 stays "0.0", while 2 becomes "+2.0".
    if (player.seasonForm > 0 && f.form != "0.0") f.form = "+" + f.form;
    float effect = 0;
    // Effects are not added up; the worst injury alone sets the fitness.
    for (const auto& injury : player.injuries) effect = std::max(effect, injury.injuryEffect);
    const bool suspended =
        std::any_of(player.reports.begin(), player.reports.end(), [](const auto& r) { return r.reportWeeks > 0; });
    if (suspended) {
        f.fitness = "Susp";
    } else if (player.available == 0) {
        f.fitness = "Out";
    } else {
        // An effect of 30 gives "70%"; the clamp holds effects above 100 at "0%".
        f.fitness = std::to_string(std::clamp(100 - cint(effect), 0, 100)) + "%";
    }
    return f;
}

namespace {

// The others of a club: its list in order, without the names of the 22.
std::vector<std::string> othersOf(const ClubSource& source, const LineupNames& entries) {
    std::vector<std::string> others;
    for (const auto& name : source.clubList) {
        if (std::find(entries.begin(), entries.end(), name) == entries.end()) others.push_back(name);
    }
    return others;
}

// Load sorts players around a stored line-up, Pick around one just chosen; Current and Default say
// which of the club's two line-ups is being edited.
enum class Placing { LoadCurrent, LoadDefault, PickCurrent, PickDefault };

void place(ClubView& view, const PlayerRecord& p, Placing how) {
    const bool current = how == Placing::LoadCurrent || how == Placing::PickCurrent;
    if (current) {
        // Fitness is tested before the rookie list here, so an injured rookie goes to the
        // unavailable players.
        if (unfit(p)) {
            addTo(view.unavailable, kNoLimit, {p.name, listMarker(p, true, true)});
        } else if (onRookieList(p)) {
            addTo(view.rookies, kRookieRows, {p.name, std::nullopt});
        } else {
            addTo(view.available, kAvailableRows, {p.name, injuryMarker(p)});
        }
        return;
    }
    // For the default line-up the rookie list comes first, and an injured rookie stays with the
    // rookies.
    if (onRookieList(p)) {
        addTo(view.rookies, kRookieRows, {p.name, std::nullopt});
    } else if (how == Placing::LoadDefault) {
        // A loaded default line-up ignores fitness, so unfit players are listed as available and
        // without a marker.
        addTo(view.available, kAvailableRows, {p.name, std::nullopt});
    } else if (unfit(p)) {
        // The last argument leaves out the injured list note; the marker can still show an injury
        // or a suspension.
        addTo(view.unavailable, kNoLimit, {p.name, listMarker(p, true, false)});
    } else {
        addTo(view.available, kAvailableRows, {p.name, injuryMarker(p)});
    }
}

void placeOthers(ClubView& view, const ClubSource& source, const LineupNames& entries, Placing how) {
    for (const auto& name : othersOf(source, entries)) {
        const PlayerRecord p = getPlayerFromList(source.roster, name);
        if (p.name.empty()) continue;  // no longer on the roster
        place(view, p, how);
    }
}

}  // namespace

LineupNames computerPick(const std::filesystem::path& rosterFolder, const std::string& club, SeasonPhase phase,
                         double date, Random& random) {
    return selectTeam(*readSharedTeamList(nullptr, rosterFolder, club), SelectionContext{phase, date}, random).names();
}

// The current line-up is checked slot by slot against the roster, and a player who may not play
// leaves an empty slot behind. The default line-up is copied as stored, whatever the state of its
// players.
ClubView loadClubView(const ClubSource& source, bool current22, SelectionMode mode, bool rookieListPlays) {
    ClubView view;
    for (int k = 0; k < kLineupSlots; ++k) {
        const std::string& entry = source.lineup[static_cast<std::size_t>(k)];
        auto& slot = view.lineup[static_cast<std::size_t>(k)];
        if (!current22) {
            slot = entry;
            continue;
        }
        if (!namesPlayer(entry)) {
            // An entry never saved becomes `kNeverFilled`, while a placeholder already stored is
            // kept, so the two remain distinct.
            slot = entry.empty() ? std::string(kNeverFilled) : entry;
            continue;
        }
        const PlayerRecord p = getPlayerFromList(source.roster, entry);
        if (p.name.empty()) {
            // A player the roster no longer holds cannot play.
            slot = std::string(kNoPlayer);
        } else if (!rookieListPlays && onRookieList(p) && mode == SelectionMode::OwnClub) {
            slot = std::string(kNoPlayer);
            addTo(view.rookies, kRookieRows, {p.name, std::nullopt});
        } else if (!unfit(p) || mode == SelectionMode::Match) {
            slot = entry;
        } else {
            slot = std::string(kNoPlayer);
            view.unavailable.push_back({p.name, listMarker(p, true, true)});
        }
    }
    // The stored names are passed, not the slots just built: a player taken out of his slot above
    // is already in a side list and would otherwise be listed twice.
    placeOthers(view, source, source.lineup, current22 ? Placing::LoadCurrent : Placing::LoadDefault);
    return view;
}

// The pick is taken as it stands, with no check of its players; only the rest of the club is
// sorted.
ClubView pickClubView(const LineupNames& pick, const ClubSource& source, bool current22) {
    ClubView view;
    view.lineup = pick;
    placeOthers(view, source, pick, current22 ? Placing::PickCurrent : Placing::PickDefault);
    return view;
}

// Settles which club is shown first and loads it. The body works on `setup_`, since the parameter
// has been moved from. Editing one's own club turns it into the home team with no away team, so
// the home paths serve it too.
LineupEditor::LineupEditor(LineupEditorSetup setup, SourceOf source)
    : setup_(std::move(setup)), source_(std::move(source)) {
    if (setup_.mode == SelectionMode::OwnClub) {
        setup_.homeTeam = setup_.controlledTeam;
        setup_.awayTeam.clear();
    }
    const bool away = setup_.mode == SelectionMode::Match && setup_.startAway;
    shown_ = away ? setup_.awayTeam : (setup_.mode == SelectionMode::OwnClub ? setup_.controlledTeam : setup_.homeTeam);
    if (setup_.mode == SelectionMode::Match && !setup_.practice && !setup_.startAway &&
        setup_.controlledTeam == setup_.awayTeam) {
        shown_ = setup_.awayTeam;  // the user's match opens on his club
    }
    load(shown_);
}

// The source is asked afresh, so the reasons come from the stored line-up and not from edits on
// screen.
std::vector<std::string> LineupEditor::emptySlots() const {
    return emptySlotReasons(view_.lineup, source_(shown_), setup_.rookieListPlays);
}

// In practice both clubs may be changed; otherwise only the controlled one.
bool LineupEditor::editable() const { return setup_.practice || shown_ == setup_.controlledTeam; }

PlayerRecord LineupEditor::listedPlayer(const std::string& name) { return getPlayerFromList(rosterOf(shown_), name); }

// Fills the club's roster on first use and keeps it. Any club other than the home team uses the
// away place. The reference is good until `load` replaces that roster.
const TeamListFile& LineupEditor::rosterOf(const std::string& club) {
    auto& cached = club == setup_.homeTeam ? homeRoster_ : awayRoster_;
    if (!cached) cached = source_(club).roster;
    return *cached;
}

void LineupEditor::load(const std::string& club) {
    ClubSource source = source_(club);
    // The view must be built before the roster is moved out of `source` on the next statement.
    view_ = loadClubView(source, setup_.current22, setup_.mode, setup_.rookieListPlays);
    (club == setup_.homeTeam ? homeRoster_ : awayRoster_) = std::move(source.roster);
}

// At most one of the three selections is set at a time; the click methods rely on this to know
// what to swap with.
void LineupEditor::dropSelection() {
    slot_.reset();
    avail_.reset();
    rookie_.reset();
}

// A swap exchanges only the names, so the row still has the marker of the player who left. It is
// cleared and worked out again for the one who came.
void LineupEditor::refreshAvailableMarker(int row) {
    auto& entry = view_.available[static_cast<std::size_t>(row)];
    entry.marker.reset();
    if (entry.name == kNoPlayer) return;
    const PlayerRecord p = getPlayerFromList(rosterOf(shown_), entry.name);
    if (!p.name.empty()) entry.marker = injuryMarker(p);
}

// With a list row selected, the slot and that row trade names. Otherwise the first click selects
// the slot and the second swaps the two slots; clicking the same slot twice just drops the
// selection.
void LineupEditor::clickSlot(int slot) {
    if (!editable() || slot < 0 || slot >= kLineupSlots) return;
    auto& caption = view_.lineup[static_cast<std::size_t>(slot)];
    if (avail_) {
        std::swap(caption, view_.available[static_cast<std::size_t>(*avail_)].name);
        refreshAvailableMarker(*avail_);
    } else if (!rookie_) {
        if (!slot_) {
            slot_ = slot;
        } else {
            std::swap(caption, view_.lineup[static_cast<std::size_t>(*slot_)]);
            slot_.reset();
        }
        return;
    } else {
        // No marker is refreshed, because rookie rows are made without one.
        std::swap(caption, view_.rookies[static_cast<std::size_t>(*rookie_)].name);
    }
    dropSelection();
}

// Completes a swap if a slot is selected; otherwise it selects the row, or deselects it on a
// second click. A rookie selection is dropped first, so the two lists are never selected together.
void LineupEditor::clickAvailable(int row) {
    if (!editable() || row < 0 || row >= static_cast<int>(view_.available.size())) return;
    rookie_.reset();
    if (slot_) {
        std::swap(view_.lineup[static_cast<std::size_t>(*slot_)], view_.available[static_cast<std::size_t>(row)].name);
        refreshAvailableMarker(row);
        dropSelection();
    } else if (avail_ == row) {
        avail_.reset();
    } else {
        avail_ = row;
    }
}

void LineupEditor::clickRookie(int row) {
    // The user's own rookies are promoted elsewhere, not from this screen.
    if (setup_.mode == SelectionMode::OwnClub) return;
    if (!editable() || row < 0 || row >= static_cast<int>(view_.rookies.size())) return;
    avail_.reset();
    if (slot_) {
        std::swap(view_.lineup[static_cast<std::size_t>(*slot_)], view_.rookies[static_cast<std::size_t>(row)].name);
        dropSelection();
    } else if (rookie_ == row) {
        rookie_.reset();
    } else {
        rookie_ = row;
    }
}

// The view is put aside only when the other club is on show, and before `shown_` changes. Called
// with the home team already shown, it goes back to the view remembered when that team was last
// left, or loads it anew if there is none.
void LineupEditor::showHome() {
    if (shown_ != setup_.homeTeam) awayMemory_ = view_;
    shown_ = setup_.homeTeam;
    dropSelection();
    if (homeMemory_)
        view_ = *homeMemory_;
    else
        load(shown_);
}

void LineupEditor::showAway() {
    if (setup_.mode == SelectionMode::OwnClub) return;
    // The mirror of `showHome`: whatever is not the away team is kept as the home view.
    if (shown_ != setup_.awayTeam) homeMemory_ = view_;
    shown_ = setup_.awayTeam;
    dropSelection();
    if (awayMemory_)
        view_ = *awayMemory_;
    else
        load(shown_);
}

// Showing the same club again saves nothing, so edits made since it was last brought up are given
// up.
void LineupEditor::reloadShown() {
    if (showingHome())
        showHome();
    else
        showAway();
}

// The selection goes first, as its row numbers belong to the lists being replaced. The memories
// are untouched until the club is left.
void LineupEditor::applyPick(const LineupNames& pick) {
    dropSelection();
    view_ = pickClubView(pick, source_(shown_), setup_.current22);
}

// Stores the shown view, then switches so that the other club is fetched from memory, or loaded if
// it was never opened. Both memories are then filled and can be read. The editor is left showing
// the other club.
LineupEditor::MatchTeams LineupEditor::acceptMatch() {
    if (showingHome()) {
        homeMemory_ = view_;
        showAway();
        awayMemory_ = view_;
    } else {
        awayMemory_ = view_;
        showHome();
        homeMemory_ = view_;
    }
    return {homeMemory_->lineup, awayMemory_->lineup};
}

// Available players come before rookies, each in row order; the unavailable ones are left out.
std::vector<std::string> LineupEditor::defaultReserves() const {
    std::vector<std::string> names;
    for (const auto& e : view_.available) names.push_back(e.name);
    for (const auto& e : view_.rookies) names.push_back(e.name);
    return names;
}

// Goes through the same steps as a user who lets the computer pick for each club. Each pick
// follows the switch to its club, because `applyPick` works on the one shown.
LineupEditor::MatchTeams computerMatchTeams(const LineupEditorSetup& setup, LineupEditor::SourceOf source,
                                            const std::function<LineupNames(const std::string& club)>& pick) {
    LineupEditor editor(setup, std::move(source));
    editor.showHome();
    editor.applyPick(pick(setup.homeTeam));
    editor.showAway();
    editor.applyPick(pick(setup.awayTeam));
    return editor.acceptMatch();
}

ClubSource clubSourceFromFiles(const std::filesystem::path& rosterFolder, const std::string& club, bool current22) {
    ClubSource source;
    // Only the line-up may be absent. The club list and roster are read outside the `try`, so
    // their failures reach the caller.
    try {
        source.lineup =
            (current22 ? readCurrentLineup(rosterFolder, club) : readDefaultLineup(rosterFolder, club)).names;
    } catch (const LineupFileError&) {
        // A club never saved has no line-up yet: every slot is open.
    }
    source.clubList = readClubList(rosterFolder, club);
    source.roster = readTeamList(nullptr, rosterFolder, club);
    return source;
}

}  // namespace quendara
