/*
 * Translates between the names, codes and states of clubs, the zones of players and the labels of
 * season phases by searching two small constant tables. The conversions return copies, with an
 * empty string or a fixed default for unknown input. Most club lookups go through byNickname,
 * which matches exactly; clubNickname and clubCode first bring the text to the table's letter case
 * with properCase. clubOfCode reverses clubCode, whose three-letter codes are separate from the
 * two-letter ones in the table.
 */
#include "data/Lookups.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "data/Random.h"

namespace quendara {

namespace {

struct Club {
    std::string_view code;
    std::string_view nickname;
    std::string_view name;
    std::string_view state;
};

// Gold Coast and Greater Western Sydney are a Queensland and a New South
// Wales club.
constexpr std::array<Club, 18> kClubs = {{
    {"CA", "Blues", "Carlton", "VIC"},
    {"ES", "Bombers", "Essendon", "VIC"},
    {"WB", "Bulldogs", "Western Bulldogs", "VIC"},
    {"GE", "Cats", "Geelong", "VIC"},
    {"AD", "Crows", "Adelaide", "SA"},
    {"ME", "Demons", "Melbourne", "VIC"},
    {"FR", "Dockers", "Fremantle", "WA"},
    {"WC", "Eagles", "West Coast", "WA"},
    {"HW", "Hawks", "Hawthorn", "VIC"},
    {"KA", "Kangaroos", "North Melbourne", "VIC"},
    {"BR", "Lions", "Brisbane", "QLD"},
    {"CW", "Magpies", "Collingwood", "VIC"},
    {"PA", "Power", "Port Adelaide", "SA"},
    {"SK", "Saints", "St Kilda", "VIC"},
    {"SY", "Swans", "Sydney", "NSW"},
    {"RI", "Tigers", "Richmond", "VIC"},
    {"GC", "Suns", "Gold Coast", "QLD"},
    {"GW", "Giants", "Greater Western Sydney", "NSW"},
}};

// The pointer leads into the constant table and stays valid; null means no nickname matches
// exactly.
const Club* byNickname(std::string_view nickname) {
    for (const Club& c : kClubs) {
        if (c.nickname == nickname) return &c;
    }
    return nullptr;
}

// Training categories of each position, for a non-key and a key player.
struct Zone {
    Position position;
    int nonKeyCategory;
    int keyCategory;
};

// Center and Ruck have the same category for key and other players; the other four zones differ by
// 5 or, from Forward on, by 4.
constexpr std::array<Zone, 6> kZones = {{
    {Position::BackFifty, 0, 5},
    {Position::Back, 1, 6},
    {Position::Center, 2, 2},
    {Position::Forward, 3, 7},
    {Position::ForwardFifty, 4, 8},
    {Position::Ruck, 9, 9},
}};
}  // namespace

std::string convertCodeToNickname(std::string_view code) {
    // Two further codes that the table lacks. They do not survive a round trip: "NM" gives
    // "Kangaroos", which convertNicknameToCode turns into "KA".
    if (code == "NM") return "Kangaroos";
    if (code == "BL") return "Lions";
    for (const Club& c : kClubs) {
        if (c.code == code) return std::string(c.nickname);
    }
    return {};
}

std::string versus(std::string_view home, std::string_view away) {
    return std::string(home) + " v " + std::string(away);
}

std::string properCase(std::string_view text) {
    std::string out(text);
    bool wordStart = true;
    for (char& ch : out) {
        const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        if (letter) {
            if (wordStart && ch >= 'a') ch = static_cast<char>(ch - 'a' + 'A');
            if (!wordStart && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        }
        // Only a space starts a new word, so "port-adelaide" becomes "Port-adelaide". Bytes
        // outside the ASCII letters are copied unchanged.
        wordStart = ch == ' ';
    }
    return out;
}

std::string clubNickname(std::string_view nickname) {
    const Club* c = byNickname(properCase(nickname));
    return c ? std::string(c->nickname) : std::string();
}

std::string convertNicknameToCode(std::string_view nickname) {
    const Club* c = byNickname(nickname);
    return c ? std::string(c->code) : std::string();
}

std::string clubCode(std::string_view club) {
    // The nickname's first three letters read as the club ("BOM", "GIA"),
    // where the two-letter codes of the files did not.
    const std::string proper = properCase(club);
    // Points at the caller's text or the constant table, so it outlives the loop; an unknown club
    // keeps its own letters.
    std::string_view shown = club;
    for (const Club& c : kClubs) {
        if (c.nickname == proper || properCase(c.name) == proper) shown = c.nickname;
    }
    // properCase has turned "GWS" in any letter case into "Gws", which is neither a nickname nor a
    // full name in the table.
    if (proper == "Gws") shown = "Giants";
    // A text shorter than three letters is taken whole: an unknown "ab" gives "AB".
    std::string code(shown.substr(0, 3));
    for (char& ch : code) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return code;
}

std::string clubOfCode(std::string_view code) {
    // Worked out once: every text cell a grid shows asks.
    static const std::vector<std::pair<std::string, std::string_view>> codes = [] {
        std::vector<std::pair<std::string, std::string_view>> all;
        // The first three letters of the 18 nicknames all differ, so each code leads back to one
        // club. A new club must keep that true.
        for (const Club& c : kClubs) all.emplace_back(clubCode(c.nickname), c.nickname);
        return all;
    }();
    for (const auto& [clubsCode, nickname] : codes) {
        if (!code.empty() && clubsCode == code) return std::string(nickname);
    }
    return {};
}

std::string convertNicknameToClub(std::string_view nickname) {
    // Comes before the lookup, as the table's full name for this club is "North Melbourne".
    if (nickname == "Kangaroos") return "Kangaroos";
    const Club* c = byNickname(nickname);
    return c ? std::string(c->name) : std::string();
}

std::string convertClubToNickname(std::string_view clubName) {
    if (clubName == "GWS") return "Giants";
    for (const Club& c : kClubs) {
        if (c.name == clubName) return std::string(c.nickname);
    }
    return {};
}

std::string getClubState(std::string_view nickname) {
    const Club* c = byNickname(nickname);
    return c ? std::string(c->state) : std::string("VIC");
}

std::string getPos(std::optional<Position> position) {
    return position ? std::string(positionCode(*position)) : std::string("-1");
}

std::string getPos(std::string_view zoneName) { return getPos(parsePosition(zoneName)); }

std::string getPosName(std::string_view zoneCode) {
    for (const Zone& z : kZones) {
        if (positionCode(z.position) == zoneCode) return std::string(positionName(z.position));
    }
    return {};
}

int getTrainingCategory(std::optional<Position> position, bool keyPosition) {
    for (const Zone& z : kZones) {
        // An empty position equals no zone, so it falls through to 0, which is also the category
        // of a non-key BackFifty player. A key Forward gives 7, a non-key one 3.
        if (z.position == position) return keyPosition ? z.keyCategory : z.nonKeyCategory;
    }
    return 0;
}

std::string getPhaseName(SeasonPhase phase) {
    if (phase == SeasonPhase::Pre) return "Pre-season";
    if (phase == SeasonPhase::Off) return "Off-season";
    return std::string(seasonPhaseName(phase));
}

std::int16_t parseYesNo(std::string_view text, Random& random) {
    if (text == "Yes") return -1;
    if (text == "No") return 0;
    // Only a text other than exact "Yes" or "No" takes a draw, so "yes" also moves the random
    // sequence on.
    return random.random(2, 1) == 1 ? -1 : 0;
}

}  // namespace quendara
