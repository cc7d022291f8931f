/*
 * Checks the tables that translate between club nicknames, full names and codes, and those for
 * home states, positions and season phases. Most lookups are exact and give a fixed fallback for
 * unknown text: an empty string, "-1" or "VIC". Random is scripted where an answer may be drawn,
 * so the tests know both the result and how many draws were used.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/Lookups.h"
#include "data/Random.h"

using namespace quendara;

namespace {
// The 18 nicknames are spelled exactly as the lookups expect, capitals included.
const char* const kNicknames[] = {"Blues",   "Bombers", "Bulldogs", "Cats",      "Crows", "Demons",
                                  "Dockers", "Eagles",  "Hawks",    "Kangaroos", "Lions", "Magpies",
                                  "Power",   "Saints",  "Swans",    "Tigers",    "Suns",  "Giants"};
}

TEST(Lookups, ClubNamesRoundTripExceptTheKangaroosFullName) {
    for (const char* n : kNicknames) {
        EXPECT_EQ(convertCodeToNickname(convertNicknameToCode(n)), n);
        const std::string club = convertNicknameToClub(n);
        // The Kangaroos' club name comes back as the nickname itself, which the reverse lookup
        // does not know; it knows "North Melbourne" instead.
        if (std::string(n) == "Kangaroos") {
            EXPECT_EQ(club, "Kangaroos");
            EXPECT_EQ(convertClubToNickname(club), "");
        } else {
            EXPECT_EQ(convertClubToNickname(club), n) << club;
        }
    }
    // NM and BL are accepted as second codes but never given back: NM leads to Kangaroos, whose
    // own code is KA.
    EXPECT_EQ(convertNicknameToCode(convertCodeToNickname("NM")), "KA");
    EXPECT_EQ(convertNicknameToCode(convertCodeToNickname("BL")), "BR");
    EXPECT_EQ(convertClubToNickname("North Melbourne"), "Kangaroos");
    EXPECT_EQ(convertClubToNickname("Greater Western Sydney"), "Giants");
    EXPECT_EQ(convertClubToNickname("GWS"), "Giants");
    EXPECT_EQ(convertNicknameToClub("Suns"), "Gold Coast");
}

TEST(Lookups, UnknownAndWrongCaseClubs) {
    // Wrong case and a trailing space are enough to miss, as nothing is trimmed or folded.
    for (const char* bad : {"blues", "", "BLUES", "Blues "}) {
        EXPECT_EQ(convertNicknameToCode(bad), "") << bad;
        EXPECT_EQ(convertNicknameToClub(bad), "") << bad;
        EXPECT_EQ(convertClubToNickname(bad), "") << bad;
        // An unknown club still gets a state, so "VIC" does not show that the club was recognised.
        EXPECT_EQ(getClubState(bad), "VIC") << bad;
    }
    EXPECT_EQ(convertCodeToNickname("ca"), "");
    EXPECT_EQ(convertCodeToNickname("XX"), "");
}

// One code for a club on every screen, whichever of its names a table holds.
TEST(Lookups, ClubCodes) {
    // clubCode is looser than the two-letter lookup: it takes nicknames, full names and "demons"
    // in lower case. Fitzroy is not among the 18 clubs but still gets a code, FIT, which
    // clubOfCode does not turn back into a name.
    const std::pair<const char*, const char*> cases[] = {
        {"Demons", "DEM"},
        {"Melbourne", "DEM"},
        {"demons", "DEM"},
        {"Giants", "GIA"},
        {"GWS", "GIA"},
        {"Greater Western Sydney", "GIA"},
        {"Bombers", "BOM"},
        {"Eagles", "EAG"},
        {"Crows", "CRO"},
        {"Kangaroos", "KAN"},
        {"North Melbourne", "KAN"},
        {"Tigers", "TIG"},
        {"Fitzroy", "FIT"},
        {"", ""},
    };
    for (const auto& [club, code] : cases) EXPECT_EQ(clubCode(club), code) << club;
    // No two clubs share a code.
    std::set<std::string> codes;
    for (const char* n : {"Blues", "Bombers", "Bulldogs", "Cats", "Crows", "Demons", "Dockers", "Eagles", "Hawks",
                          "Kangaroos", "Lions", "Magpies", "Power", "Saints", "Swans", "Tigers", "Suns", "Giants"})
        codes.insert(clubCode(n));
    // A set drops duplicates, so two clubs with the same code would leave fewer than 18.
    EXPECT_EQ(codes.size(), 18u);
    // And each code names its club back.
    EXPECT_EQ(clubOfCode("BOM"), "Bombers");
    EXPECT_EQ(clubOfCode("GIA"), "Giants");
    EXPECT_EQ(clubOfCode("FIT"), "");
    EXPECT_EQ(clubOfCode(""), "");
}

TEST(Lookups, HomeStates) {
    const std::pair<const char*, const char*> cases[] = {
        {"Blues", "VIC"}, {"Crows", "SA"},  {"Power", "SA"}, {"Dockers", "WA"}, {"Eagles", "WA"},
        {"Lions", "QLD"}, {"Swans", "NSW"}, {"Suns", "QLD"}, {"Giants", "NSW"}, {"Kangaroos", "VIC"}};
    for (const auto& [club, state] : cases) EXPECT_EQ(getClubState(club), state) << club;
}

TEST(Lookups, Positions) {
    // Each row holds the name, the code, and the training category for a non-key and a key player.
    // Ruck is 9 either way.
    const std::tuple<const char*, const char*, int, int> zones[] = {
        {"Back Fifty", "BF", 0, 5}, {"Back", "B", 1, 6},           {"Center", "C", 2, 2},
        {"Forward", "F", 3, 7},     {"Forward Fifty", "FF", 4, 8}, {"Ruck", "R", 9, 9}};
    for (const auto& [name, code, nonKey, key] : zones) {
        EXPECT_EQ(getPos(name), code);
        EXPECT_EQ(getPosName(code), name);
        // getPos takes the parsed position as well as its name, and both must give the same code.
        EXPECT_EQ(getPos(parsePosition(name)), code);
        EXPECT_EQ(getTrainingCategory(parsePosition(name), false), nonKey) << name;
        EXPECT_EQ(getTrainingCategory(parsePosition(name), true), key) << name;
    }
    // "-1" is text here, the answer for a name that is no position, including one in the wrong
    // case.
    EXPECT_EQ(getPos("Inter"), "-1");
    EXPECT_EQ(getPos("center"), "-1");
    EXPECT_EQ(getPosName("-1"), "");
    EXPECT_EQ(getPosName("bf"), "");
    EXPECT_EQ(getPos(std::nullopt), "-1");
    // No position gives 0, which is also the category of a non-key Back Fifty player, so 0 alone
    // does not tell them apart.
    EXPECT_EQ(getTrainingCategory(std::nullopt, true), 0);
}

TEST(Lookups, PhaseNames) {
    const std::pair<SeasonPhase, const char*> cases[] = {
        {SeasonPhase::Pre, "Pre-season"}, {SeasonPhase::Off, "Off-season"}, {SeasonPhase::Season, "Season"},
        {SeasonPhase::Finals, "Finals"},  {SeasonPhase::Break, "Break"},    {SeasonPhase::None, ""}};
    for (const auto& [code, name] : cases) EXPECT_EQ(getPhaseName(code), name);
}

TEST(Lookups, YesNoAndTheCoinFlip) {
    // The script is empty because an exact "Yes" or "No" must be answered without a draw.
    Random none = Random::scripted({});
    EXPECT_EQ(parseYesNo("Yes", none), -1);
    EXPECT_EQ(parseYesNo("No", none), 0);
    EXPECT_TRUE(none.scriptEmpty());
    // random(2, 1) draws 1 for u below one half, else 2.
    Random flips = Random::scripted({0.1, 0.9, 0.4});
    // Other text is ignored and costs one draw each: 0.1 draws 1 and gives -1, 0.9 draws 2 and
    // gives 0, and 0.4 makes even "NO" come out as -1.
    EXPECT_EQ(parseYesNo("yes", flips), -1);
    EXPECT_EQ(parseYesNo("", flips), 0);
    EXPECT_EQ(parseYesNo("NO", flips), -1);
    EXPECT_TRUE(flips.scriptEmpty());
}

// A match's clubs read one way wherever the game names the match.
TEST(Lookups, AMatchReadsHomeVAway) {
    EXPECT_EQ(versus("Bombers", "Blues"), "Bombers v Blues");
    // A missing club leaves the separator and its trailing space in place.
    EXPECT_EQ(versus("Kangaroos", ""), "Kangaroos v ");
}
