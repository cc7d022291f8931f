#pragma once

// The rules of the team selection screen: what a club's 22 and its three
// lists show when loaded, who may be swapped with whom, the two remembered
// clubs of a match and what an accept hands on. The form only shows this.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SeasonPhase.h"
#include "data/records/TeamList.h"
#include "match/engine/TeamLoading.h"

namespace quendara {

inline constexpr std::string_view kNoPlayer = "no player";
inline constexpr std::string_view kNeverFilled = "N/A";
inline constexpr int kAvailableRows = 24;
inline constexpr int kRookieRows = 11;

// The "+" or "R" beside a listed player, with its tool tip.
struct ListMarker {
    std::string symbol;
    std::string tip;
    bool operator==(const ListMarker&) const = default;
};

struct ListEntry {
    std::string name;
    std::optional<ListMarker> marker;
    bool operator==(const ListEntry&) const = default;
};

// One club as the screen shows it.
struct ClubView {
    LineupNames lineup;
    std::vector<ListEntry> available;    // at most kAvailableRows
    std::vector<ListEntry> unavailable;  // no limit: the list scrolls
    std::vector<ListEntry> rookies;      // at most kRookieRows
    bool operator==(const ClubView&) const = default;
};

// What a club's files hold for the screen.
struct ClubSource {
    LineupNames lineup;                 // lines 2 to 23 of its line-up file
    std::vector<std::string> clubList;  // every player of the club
    TeamListFile roster;
};

// What the lists show beside a name: preferred position, overall rating,
// season form (signed, one decimal) and fitness ("100%", less an injury's
// effect; "Out" unavailable, "Susp" suspended).
struct ListFacts {
    std::string position;
    std::string overall;
    std::string form;
    std::string fitness;
    bool operator==(const ListFacts&) const = default;
};
ListFacts listFacts(const PlayerRecord& player);

// Own club: the user's line-up from the portal, saved on accept.
// Match: the two clubs of a match, handed to the game on accept.
enum class SelectionMode { OwnClub, Match };

// True when no slot is empty, "no player" or "N/A".
bool validTeam(const LineupNames& lineup);
// A slot caption that names a player.
bool namesPlayer(const std::string& caption);
// "Forward 2", "Ruck", "Interchange 1": a slot of the 22 as the player knows it.
std::string slotLabel(int slot);

// The marker of a listed player. `unavailableList` adds the injured-list
// and suspension rules; `current22` the injured-list rule. The later rule
// wins: suspension over injury, the last injury over earlier ones.
std::optional<ListMarker> listMarker(const PlayerRecord& player, bool unavailableList, bool injuredListRule);
// Only the injury markers (a player swapped into the available list).
std::optional<ListMarker> injuryMarker(const PlayerRecord& player);

class Random;

// The computer's pick of a club's 22 from its roster file, for the week
// `phase` and the match date (the selection screens' "Auto"). Forms call
// this rather than the selection itself, whose types they must not see.
LineupNames computerPick(const std::filesystem::path& rosterFolder, const std::string& club, SeasonPhase phase,
                         double date, Random& random);

// A club from its line-up file. With `current22` a named player who is
// unfit or on the injured list leaves his slot ("no player") for the
// unavailable list in own-club mode, and stays in match mode.
ClubView loadClubView(const ClubSource& source, bool current22, SelectionMode mode, bool rookieListPlays = true);
// A club from a computer pick: the pick fills the 22, the rest of the club
// list is placed in the lists.
ClubView pickClubView(const LineupNames& pick, const ClubSource& source, bool current22);
// One line per slot of `slots` that names no player: the slot and why it is
// empty, from the player the club's stored line-up had there ("Forward 2:
// Sam Doe is injured"). Empty when the 22 is whole.
std::vector<std::string> emptySlotReasons(const LineupNames& slots, const ClubSource& source, bool rookieListPlays);

struct LineupEditorSetup {
    SelectionMode mode = SelectionMode::OwnClub;
    bool practice = false;   // a practice match: either club may be edited
    bool current22 = false;  // the season's line-ups, not the default ones
    std::string controlledTeam;
    std::string homeTeam;
    std::string awayTeam;    // empty in own-club mode
    bool startAway = false;  // practice with the user on the away side
    // Outside the pre-season a rookie-list player cannot play: one left in
    // the current 22 leaves his slot empty.
    bool rookieListPlays = true;
};

class LineupEditor {
public:
    using SourceOf = std::function<ClubSource(const std::string& club)>;

    LineupEditor(LineupEditorSetup setup, SourceOf source);

    const LineupEditorSetup& setup() const { return setup_; }
    const std::string& shownClub() const { return shown_; }
    bool showingHome() const { return shown_ == setup_.homeTeam; }
    const ClubView& view() const { return view_; }
    // Whether the shown club's 22 may be changed.
    bool editable() const;

    std::optional<int> selectedSlot() const { return slot_; }
    std::optional<int> selectedAvailable() const { return avail_; }
    std::optional<int> selectedRookie() const { return rookie_; }

    // Left clicks. Out-of-range indexes and clicks the mode forbids do
    // nothing.
    void clickSlot(int slot);
    void clickAvailable(int row);
    void clickRookie(int row);

    // Switch the shown club (the clubs' labels); the one left is
    // remembered, the one shown comes from its memory or its files.
    void showHome();
    void showAway();
    // Reload the shown club (its memory, else its files).
    void reloadShown();
    // Replace the shown club's 22 by a computer pick.
    void applyPick(const LineupNames& pick);
    void dropSelection();

    // The 22 of each club as an accept hands them to the match.
    struct MatchTeams {
        LineupNames home;
        LineupNames away;
    };
    MatchTeams acceptMatch();
    // The empty slots of the shown club's 22, each with its reason.
    std::vector<std::string> emptySlots() const;

    // A player of the shown club's roster; an empty record when not on it.
    PlayerRecord listedPlayer(const std::string& name);

    // What a practice "Save" writes after the 22: the available, then the
    // rookie names.
    std::vector<std::string> defaultReserves() const;

private:
    void load(const std::string& club);
    void remember();
    const TeamListFile& rosterOf(const std::string& club);
    void refreshAvailableMarker(int row);

    LineupEditorSetup setup_;
    SourceOf source_;
    std::string shown_;
    ClubView view_;
    std::optional<ClubView> homeMemory_;
    std::optional<ClubView> awayMemory_;
    std::optional<TeamListFile> homeRoster_;
    std::optional<TeamListFile> awayRoster_;
    std::optional<int> slot_;
    std::optional<int> avail_;
    std::optional<int> rookie_;
};

// A match of two computer clubs, with no form: each club's pick in turn,
// then the accept.
LineupEditor::MatchTeams computerMatchTeams(const LineupEditorSetup& setup, LineupEditor::SourceOf source,
                                            const std::function<LineupNames(const std::string& club)>& pick);

// A club's lines from its files: the current-round line-up with
// `current22`, else the default one; a missing line-up file counts as
// empty.
ClubSource clubSourceFromFiles(const std::filesystem::path& rosterFolder, const std::string& club, bool current22);

}  // namespace quendara
