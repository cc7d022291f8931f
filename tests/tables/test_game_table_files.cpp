// The binary formats of the injury, report, state, town and scouting files.
#include <gtest/gtest.h>

#include <cstring>

#include "data/files/RecordIO.h"
#include "support/TempDir.h"
#include "tables/InjuryTable.h"
#include "tables/Locations.h"
#include "tables/ReportTable.h"
#include "tables/ScoutingPhrases.h"

using namespace quendara;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Little helpers to spell golden bytes.
void i16(Bytes& b, std::int16_t v) {
    // Low byte first: 300 is 0x012C and gives 2C 01, and -1 gives FF FF.
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void i32(Bytes& b, std::int32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF));
}
void f32(Bytes& b, float v) {
    // Copies the float's bits rather than converting its value, so 50.0f, with the bits
    // 0x42480000, is written as 00 00 48 42.
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    i32(b, static_cast<std::int32_t>(u));
}
// A 16-bit length, then the characters with no terminator: "calf" takes six bytes, and an empty
// string is just two zero bytes.
void str(Bytes& b, const std::string& s) {
    i16(b, static_cast<std::int16_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}
// The ten bytes before a sized list's elements: the dimension count 1, the element count and a
// 32-bit 0. The count includes the blank element 0, so a table of one kind passes 2.
void head(Bytes& b, std::int32_t count) {
    i16(b, 1);
    i32(b, count);
    i32(b, 0);
}

}  // namespace

// The file holds one list per field, not one record per kind, and element 0 of each list is blank.
// The kind therefore stands at index 1 of all five lists, and true is stored as the 16-bit value
// -1.
TEST(InjuryTableFile, OneKindMatchesGoldenBytes) {
    const InjuryTable t{{{50.0f, true, "calf", 1, 10}}};
    Bytes g;
    head(g, 2), f32(g, 0), f32(g, 50);
    head(g, 2), i16(g, 0), i16(g, -1);
    head(g, 2), str(g, ""), str(g, "calf");
    head(g, 2), i16(g, 0), i16(g, 1);
    head(g, 2), i16(g, 0), i16(g, 10);
    EXPECT_EQ(encodeInjuryTable(t), g);
    EXPECT_EQ(decodeInjuryTable(g, "injuries.dat"), t);
}

TEST(InjuryTableFile, EmptyFileAndUnsizedListsHoldNoTable) {
    // No table is an empty result, not an error; the exception is kept for files that are damaged.
    EXPECT_FALSE(decodeInjuryTable({}, "injuries.dat"));
    Bytes unsized(10, 0);  // five lists of dimension count 0
    EXPECT_FALSE(decodeInjuryTable(unsized, "injuries.dat"));
}

TEST(InjuryTableFile, TailAfterTheLastListIsIgnored) {
    const InjuryTable t{{{10.0f, false, "illness", 0, 5}, {20.0f, true, "knee", 2, 30}}};
    // What an older, longer table left behind.
    Bytes b = encodeInjuryTable(t);
    // These bytes do not form a valid sixth list, so decoding succeeds only if it stops after the
    // fifth.
    i16(b, 0), i16(b, 17), str(b, "stale");
    EXPECT_EQ(decodeInjuryTable(b, "injuries.dat"), t);
}

TEST(InjuryTableFile, ListsOfDifferentLengthsAreDamage) {
    Bytes g;
    head(g, 2), f32(g, 0), f32(g, 50);
    head(g, 2), i16(g, 0), i16(g, 0);
    head(g, 2), str(g, ""), str(g, "a");
    head(g, 2), i16(g, 0), i16(g, 1);
    head(g, 3), i16(g, 0), i16(g, 10), i16(g, 11);  // avgDays one longer
    // The lists are matched by index, so a third avgDays element would belong to a kind without a
    // name or chance.
    EXPECT_THROW(decodeInjuryTable(g, "injuries.dat"), RecordFileError);
    // Three bytes less removes the value 11 and the high byte of 10. The count still promises
    // three elements, six bytes, and only three bytes are left.
    g.resize(g.size() - 3);  // cut inside the last list
    EXPECT_THROW(decodeInjuryTable(g, "injuries.dat"), RecordFileError);
}

// The lists follow the order chance, name, weeks, players. Weeks is a float, so 1.5 survives the
// round trip, while players is a 16-bit whole number.
TEST(ReportTableFile, OneKindMatchesGoldenBytes) {
    const ReportTable t{{{40.0f, "striking", 1.5f, 2}}};
    Bytes g;
    head(g, 2), f32(g, 0), f32(g, 40);
    head(g, 2), str(g, ""), str(g, "striking");
    head(g, 2), f32(g, 0), f32(g, 1.5f);
    head(g, 2), i16(g, 0), i16(g, 2);
    EXPECT_EQ(encodeReportTable(t), g);
    EXPECT_EQ(decodeReportTable(g, "reports.dat"), t);
    EXPECT_FALSE(decodeReportTable({}, "reports.dat"));
}

TEST(GameTableValidation, InjuryNeedsOneKindWithChanceOfOneOrMore) {
    EXPECT_TRUE(validateInjuryTable({}));
    // A true result is a problem. The chance has to reach 1 in a single kind: 0.99 beside 0 is
    // refused, 0 beside 1 passes, and 250 shows that 100 is no upper limit.
    EXPECT_TRUE(validateInjuryTable({{{0.99f, false, "a", 0, 1}, {0, false, "b", 0, 1}}}));
    EXPECT_FALSE(validateInjuryTable({{{0, false, "a", 0, 1}, {1, false, "b", 0, 1}}}));
    EXPECT_FALSE(validateInjuryTable({{{250, false, "a", 0, 1}}}));
}

TEST(GameTableValidation, ReportNeedsOneKindAlwaysDrawable) {
    struct Case {
        ReportKind kind;
        bool drawable;
    };
    const Case cases[] = {
        {{50, "striking", 1, 2}, true},           {{50, "abusive language", 1, 1}, true},
        {{0.5f, "striking", 1, 2}, false},        {{50, "striking", 1, 0}, false},
        {{50, "melee involvement", 1, 4}, false},  // drawn again when few players are near
        {{50, "brawling", 1, 4}, true},            // falls back to two players
        {{50, "melee involvement", 1, 2}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reportKindAlwaysDrawable(c.kind), c.drawable) << c.kind.name << " " << c.kind.playersInvolved;
        // As the only kind in its table, the kind decides the result for the whole table, so both
        // functions have to agree.
        EXPECT_EQ(!validateReportTable({{c.kind}}), c.drawable) << c.kind.name;
    }
}

TEST(LocationFiles, StateAndTownTablesMatchGoldenBytes) {
    const StateTable s{{{"VIC", 100}}};
    Bytes g;
    head(g, 2), str(g, ""), str(g, "VIC");
    head(g, 2), i16(g, 0), i16(g, 100);
    EXPECT_EQ(encodeStateTable(s), g);
    EXPECT_EQ(decodeStateTable(g, "states.dat"), s);

    const TownTable t{{{"Geelong", 60, "1"}}};
    Bytes h;
    // The third list holds the town's state as text, so the number 1 is written as a string of
    // length 1 and not as a 16-bit value.
    head(h, 2), str(h, ""), str(h, "Geelong");
    head(h, 2), i16(h, 0), i16(h, 60);
    head(h, 2), str(h, ""), str(h, "1");
    EXPECT_EQ(encodeTownTable(t), h);
    EXPECT_EQ(decodeTownTable(h, "towns.dat"), t);
}

TEST(LocationFiles, ValidationFindsStatesThatCannotServeADraw) {
    const StateTable states{{{"VIC", 50}, {"SA", 0}}};
    // The "1" is the first state, VIC, which has a town that can be drawn.
    EXPECT_FALSE(validateLocations(states, {{{"Geelong", 10, "1"}}}));
    // A state of chance 0 needs no town; a drawable one does.
    EXPECT_TRUE(validateLocations(states, {{{"Adelaide", 10, "2"}}}));
    // VIC's only town has chance 0, so a draw that picks VIC would find no town.
    EXPECT_TRUE(validateLocations(states, {{{"Geelong", 0, "1"}}}));
    // A town whose state is not a number is refused even though VIC is served by Geelong.
    EXPECT_TRUE(validateLocations(states, {{{"Geelong", 10, "1"}, {"Nowhere", 10, "x"}}}));
    // With no state above chance 0 there is nothing to draw, whether the list is empty or not.
    EXPECT_TRUE(validateLocations({{{"VIC", 0}}}, {}));
    EXPECT_TRUE(validateLocations({}, {}));
}

TEST(LocationFiles, RemovingAStateDropsItsTownsAndRenumbersLaterOnes) {
    StateTable states{{{"ACT", 5}, {"NSW", 10}, {"NT", 5}}};
    TownTable towns{{{"Canberra", 50, "1"}, {"Albury", 50, "2"}, {"Darwin", 50, "3"}, {"Nowhere", 5, "0"}}};
    // The state number counts from 1, so 2 removes NSW and with it Albury. NT moves up from third
    // to second, so Darwin's "3" becomes "2"; Canberra's "1" lies before the gap, and "0" matches
    // no state, so both stay.
    removeStateAndTowns(states, towns, 2);
    EXPECT_EQ(states, (StateTable{{{"ACT", 5}, {"NT", 5}}}));
    EXPECT_EQ(towns, (TownTable{{{"Canberra", 50, "1"}, {"Darwin", 50, "2"}, {"Nowhere", 5, "0"}}}));
}

TEST(ScoutingPhrasesFile, ListsHaveABlankFirstAndTwoBlankLastElements) {
    ScoutingPhrases p;
    p.phrases[0] = {"a", "b", "c", "d", "e"};
    const Bytes b = encodeScoutingPhrases(p);
    RecordReader r(b, "scouting.dat");
    const auto first = r.dynamicList<std::string>(2, [](RecordReader& r) { return r.str(); });
    ASSERT_TRUE(first);
    // Five phrases make eight elements: one blank before them and two after.
    EXPECT_EQ(*first, (std::vector<std::string>{"", "a", "b", "c", "d", "e", "", ""}));
    for (int i = 1; i < scoutingMemberCount; ++i) EXPECT_EQ(r.i16(), 0);  // never sized
    // Nothing may follow the last member, so the loop above has to account for the whole file.
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(decodeScoutingPhrases(b, "scouting.dat"), p);
}

TEST(ScoutingPhrasesFile, PhrasesStandAtOneToUpperBoundLessTwo) {
    // Upper bound 3: one phrase; upper bound 2: none.
    Bytes b;
    // Four elements have the indexes 0 to 3, so phrases run from 1 to 3 - 2 = 1 and "only" is
    // kept. In the next list the upper bound is 2, the range 1 to 0 is empty, and "lost" is
    // dropped.
    head(b, 4), str(b, ""), str(b, "only"), str(b, ""), str(b, "");
    head(b, 3), str(b, ""), str(b, "lost"), str(b, "");
    for (int i = 2; i < scoutingMemberCount; ++i) i16(b, 0);
    const auto p = decodeScoutingPhrases(b, "scouting.dat");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->phrases[0], std::vector<std::string>{"only"});
    EXPECT_TRUE(p->phrases[1].empty());
    // Decoding accepts lists without phrases; refusing them is left to validation.
    EXPECT_TRUE(validateScoutingPhrases(*p));
}

TEST(ScoutingPhrasesFile, KeysFollowFileOrder) {
    // The index counts from 0 and is the member's place in the file, so a changed order would
    // attach phrases to the wrong ability. An unknown key gives -1, which must be checked before
    // it is used as an index.
    EXPECT_EQ(scoutingMemberIndex("pagility"), 0);
    EXPECT_EQ(scoutingMemberIndex("nmarkcon"), 3);
    EXPECT_EQ(scoutingMemberIndex("pclearance"), 46);
    EXPECT_EQ(scoutingMemberIndex("nclearance"), 47);
    EXPECT_EQ(scoutingMemberIndex("ngoalsense"), 49);
    EXPECT_EQ(scoutingMemberIndex("nonsense"), -1);
    EXPECT_EQ(scoutingMembers[22].fileName, "(+)longkickacc");
}

TEST(GameTableFiles, MissingFileHoldsNoTableAndIsNotCreated) {
    test::TempDir dir;
    const auto f = dir.path() / "injuries.dat";
    EXPECT_FALSE(readInjuryFile(f));
    EXPECT_FALSE(readReportFile(dir.path() / "reports.dat"));
    EXPECT_FALSE(readStateFile(dir.path() / "states.dat"));
    // Asking for a table must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(f));
}
