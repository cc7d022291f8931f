#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "data/PlayerFixtures.h"
#include "data/files/RecordIO.h"
#include "data/records/PlayerRecord.h"

using namespace quendara;

namespace {

std::vector<std::uint8_t> encode(const PlayerRecord& p) {
    RecordWriter w;
    writePlayerRecord(w, p);
    return w.take();
}

std::uint16_t u16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

template <class T>
T at(const std::vector<std::uint8_t>& b, std::size_t pos) {
    T v;
    std::memcpy(&v, b.data() + pos, sizeof(T));
    return v;
}

}  // namespace

TEST(PlayerRecord, BlankRecordIs621ZeroBytes) {
    const auto bytes = encode(PlayerRecord{});
    ASSERT_EQ(bytes.size(), 621u);
    ASSERT_EQ(blankPlayerRecordBytes, 621u);
    for (auto b : bytes) ASSERT_EQ(b, 0);
}

TEST(PlayerRecord, FullRecordRoundTripsMemberForMember) {
    const PlayerRecord p = test::fullPlayer("Adam Smith");
    const auto bytes = encode(p);
    RecordReader r(bytes, "x.qzp");
    const PlayerRecord back = readPlayerRecord(r);
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(back, p);
    ASSERT_EQ(back.injuries.size(), 3u);
    EXPECT_EQ(back.injuries[0], InjuryEntry{});
    EXPECT_EQ(back.reports[1].oppName, "multiple");
    EXPECT_EQ(encode(back), bytes);
}

// The bytes the full player has always been stored as: every member holds
// a value of its own, so a field moved, dropped or retyped in the layout
// shows here.
TEST(PlayerRecord, FullRecordKeepsItsStoredBytes) {
    const auto stored = readFileBytes(std::filesystem::path(QUENDARA_TEST_DATA_DIR) / "records" / "fullPlayer.qzp");
    const PlayerRecord p = test::fullPlayer("Adam Smith");
    EXPECT_EQ(encode(p), stored);
    RecordReader r(stored, "fullPlayer.qzp");
    EXPECT_EQ(readPlayerRecord(r), p);
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(PlayerRecord, SizeIsFixedBytesPlusStringsAndLists) {
    PlayerRecord p = test::fullPlayer("Adam Smith");
    std::size_t text = 0;
    for (const std::string* s :
         {&p.firstName, &p.surname, &p.team, &p.name, &p.lineupType, &p.state, &p.town, &p.tradeStatus}) {
        text += s->size();
    }
    for (const StoredPosition* s : {&p.preferredPos, &p.secondaryPos, &p.thirdPos}) text += s->text().size();
    for (const auto& s : p.lastReserveGames) text += s.size();
    for (const auto& s : p.scoutStrengths) text += s.size();
    for (const auto& s : p.scoutWeaknesses) text += s.size();
    std::size_t lists = 2 * 10;
    for (const auto& e : p.injuries) lists += 2 + e.injuryType.size() + 26;
    for (const auto& e : p.reports) lists += 4 + e.oppName.size() + e.reportType.size() + 12;
    EXPECT_EQ(encode(p).size(), 573 + 22 * 2 + text + lists);
}

// The offsets that other tools rely on: the first name always starts at
// byte 125, and each run of fixed bytes sits between its strings.
TEST(PlayerRecord, MembersSitAtTheirOffsets) {
    PlayerRecord p;
    p.spareByte = 9;
    p.shortKick = 3.5f;
    p.tackles = 12.0f;
    p.firstName = "Jo";
    p.surname = "Bloggs";
    p.team = "Cats";
    p.salary = 250000;
    p.preferredPos = Position::Ruck;
    p.spareSingle = 1;
    p.spareInt1 = 50;
    p.name = "Jo Bloggs";
    p.height = 190;
    p.potential = 77.5;
    p.tradeStatus = "NT";
    p.injuries = {InjuryEntry{}};
    const auto b = encode(p);

    EXPECT_EQ(b[0], 9);
    EXPECT_EQ(at<float>(b, 1), 3.5f);
    EXPECT_EQ(at<float>(b, 121), 12.0f);  // tackles, the last of the 31 singles
    EXPECT_EQ(u16At(b, 125), 2u);         // firstName
    EXPECT_EQ(b[127], 'J');
    std::size_t pos = 125 + 2 + 2 + 2 + 6 + 2 + 4;  // three strings
    EXPECT_EQ(at<double>(b, pos), 250000.0);
    pos += 8;
    EXPECT_EQ(u16At(b, pos), 4u);  // preferredPos
    pos += 2 + 4;
    EXPECT_EQ(at<float>(b, pos), 1.0f);             // spareSingle opens the 172-byte run
    EXPECT_EQ(at<std::int16_t>(b, pos + 170), 50);  // spareInt1 closes it
    pos += 172;
    EXPECT_EQ(u16At(b, pos), 9u);  // name
    pos += 2 + 9;
    EXPECT_EQ(at<std::int16_t>(b, pos), 190);  // height
    pos += 12 + 2 + 2;                         // two empty position strings
    EXPECT_EQ(at<double>(b, pos + 40), 77.5);  // potential ends the 48-byte run
    // tradeStatus is the last member.
    EXPECT_EQ(b[b.size() - 2], 'N');
    EXPECT_EQ(u16At(b, b.size() - 4), 2u);
    // 27 bytes of text; the injury list grows from its 2-byte never-sized
    // form to a 10-byte descriptor and one 28-byte blank entry.
    EXPECT_EQ(b.size(), 621u + 27 + (10 + 28 - 2));
}

// The key flags are bool in memory and -1/0 on disk: each stored value reads
// back to its flag and writes out the same bytes.
TEST(PlayerRecord, KeyFlagsKeepTheirStoredValues) {
    const PlayerRecord base = test::fullPlayer("Adam Smith");
    for (bool PlayerRecord::*flag : {&PlayerRecord::keyPos, &PlayerRecord::matchKeyPos}) {
        PlayerRecord no = base;
        no.*flag = false;
        PlayerRecord yes = base;
        yes.*flag = true;
        const auto noBytes = encode(no);
        const auto yesBytes = encode(yes);
        ASSERT_EQ(noBytes.size(), yesBytes.size());
        std::vector<std::size_t> differ;
        for (std::size_t i = 0; i < noBytes.size(); ++i) {
            if (noBytes[i] != yesBytes[i]) differ.push_back(i);
        }
        ASSERT_EQ(differ.size(), 2u);
        const std::size_t pos = differ[0];
        EXPECT_EQ(at<std::int16_t>(noBytes, pos), 0);
        EXPECT_EQ(at<std::int16_t>(yesBytes, pos), -1);

        for (const auto* bytes : {&noBytes, &yesBytes}) {
            RecordReader r(*bytes, "x.qzp");
            const PlayerRecord back = readPlayerRecord(r);
            EXPECT_EQ(back.*flag, bytes == &yesBytes);
            EXPECT_EQ(encode(back), *bytes);
        }
    }
}

// Every position text the files hold, the six positions and the others
// ("-1" and "" both unset, but kept apart; "Inter"), reads to its typed
// value and writes back byte for byte in each of the three columns.
TEST(PlayerRecord, PositionsKeepTheirStoredTexts) {
    const std::pair<std::string, std::optional<Position>> texts[] = {
        {"Ruck", Position::Ruck},       {"Back Fifty", Position::BackFifty},
        {"Back", Position::Back},       {"Center", Position::Center},
        {"Forward", Position::Forward}, {"Forward Fifty", Position::ForwardFifty},
        {"-1", std::nullopt},           {"", std::nullopt},
        {"Inter", std::nullopt},        {"Centre", std::nullopt},
    };
    // In a blank record the three columns are empty strings at these bytes.
    const auto blank = encode(PlayerRecord{});
    const std::size_t offsets[] = {139, 327, 329};
    for (std::size_t o : offsets) ASSERT_EQ(u16At(blank, o), 0u) << o;
    StoredPosition PlayerRecord::*const columns[] = {&PlayerRecord::preferredPos, &PlayerRecord::secondaryPos,
                                                     &PlayerRecord::thirdPos};
    for (std::size_t c = 0; c < 3; ++c) {
        for (const auto& [text, position] : texts) {
            auto bytes = blank;
            const auto len = static_cast<std::uint16_t>(text.size());
            std::memcpy(bytes.data() + offsets[c], &len, 2);
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(offsets[c] + 2), text.begin(), text.end());

            RecordReader r(bytes, "x.qzp");
            const PlayerRecord back = readPlayerRecord(r);
            const StoredPosition& read = back.*columns[c];
            EXPECT_EQ(read.position(), position) << c << " " << text;
            EXPECT_EQ(read.text(), text) << c;
            EXPECT_EQ(encode(back), bytes) << c << " " << text;
        }
    }
    EXPECT_NE(StoredPosition::fromText("-1"), StoredPosition::fromText(""));
    EXPECT_EQ(StoredPosition::fromText("Back"), StoredPosition(Position::Back));
}

TEST(PlayerRecord, NeverSizedAndSizedListsStayApart) {
    PlayerRecord blank;
    PlayerRecord built;
    built.injuries = {InjuryEntry{}};
    built.reports = {ReportEntry{}};
    EXPECT_NE(encode(blank), encode(built));
    const auto bytes = encode(built);
    RecordReader r(bytes, "x");
    const PlayerRecord back = readPlayerRecord(r);
    EXPECT_EQ(back.injuries.size(), 1u);
    EXPECT_EQ(back.reports.size(), 1u);
}

TEST(PlayerRecord, DamagedRecordIsAnErrorNamingTheFile) {
    auto bytes = encode(test::fullPlayer("Adam Smith"));
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{124}, std::size_t{130}, bytes.size() - 1}) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        RecordReader r(part, "Blues_List.qzp");
        try {
            readPlayerRecord(r);
            FAIL() << "cut at " << cut;
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.file(), "Blues_List.qzp");
        }
    }
}

// A failed comparison names each member and shows a single exactly.
TEST(PlayerRecord, PrintsEachMemberByName) {
    PlayerRecord p;
    p.name = "Sam O'Brien";
    p.overall = 5.1f;
    p.keyPos = true;
    p.spareByte = 7;
    p.defaultAreaC = {1, 2, 3, 4, 5};
    p.injuries = {InjuryEntry{}, InjuryEntry{"left knee", 0, 0, 40, 3, 4, 4}};
    const std::string shown = ::testing::PrintToString(p);
    for (const char* part : {"name: \"Sam O'Brien\"", "overall: 5.1,", "keyPos: true", "spareByte: 7,",
                             "defaultAreaC: [1, 2, 3, 4, 5]", "injuryType: \"left knee\"", "injuryEffect: 40,"}) {
        EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
    }
    PlayerRecord near = p;
    near.overall = std::nextafter(5.1f, 6.0f);
    EXPECT_NE(::testing::PrintToString(near), shown);
}
