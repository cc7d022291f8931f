/*
 * Checks how season, club and coach records turn into bytes and back. Expected bytes come either
 * from the hand-written Bytes builder or from a stored club file, so an encoder and decoder that
 * share a mistake still fail. The builder functions supply filled records, which the tests encode,
 * decode and compare both as values and as bytes. The damage tests then harm sound bytes and
 * expect a RecordFileError that carries the file's name. The last part checks the path made from a
 * coach's name and the rating formula for a club's player list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "data/files/RecordIO.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Bytes spelled out by hand, independent of the record writer.
struct Bytes {
    // The output so far, in file order. The writers below append at the end, so the order of calls
    // in a test is the layout it claims.
    std::vector<std::uint8_t> b;
    void zeros(std::size_t n) { b.insert(b.end(), n, 0); }
    // Low byte first. Masking after the shift also handles negative numbers: -1 becomes FF FF, and
    // 20 becomes 14 00.
    void i16(int v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    // Low half first, built from two i16 calls, so 20 becomes 14 00 00 00.
    void i32(int v) {
        i16(v & 0xFFFF);
        i16((v >> 16) & 0xFFFF);
    }
    // A 16-bit length and then the characters, with no terminator: "Ann" is 03 00 followed by
    // three bytes. An empty string is therefore two zero bytes, which is why the tests write n
    // empty strings as zeros(n * 2).
    void text(const std::string& s) {
        i16(static_cast<int>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    }
};

TEST(SeasonRecordFile, SmallRecordHasTheGoldenBytes) {
    SeasonRecord s;
    // Sizing the list, even with blank names, makes the encoder write an array header. A list that
    // was never sized is stored as two zero bytes instead.
    s.teamNames = std::vector<std::string>(20);
    s.vote3Names[static_cast<std::size_t>(voteIndex(12, 5))] = "Ann";

    Bytes e;
    e.zeros(53 * 8);  // week dates
    e.zeros(53 * 2);  // week phases, empty strings
    e.zeros(53 * 2);  // week rounds
    e.zeros(53 * 2);  // week events
    e.zeros(3 * 2);   // week index, season and quarter length
    e.zeros(3 * 2);   // "Coach", club, "Current" texts, empty here
    e.zeros(8 * 2);   // reserved integer .. blockbuster schedule
    e.zeros(2);       // roster list name
    e.zeros(4 * 2);   // season number .. task step
    e.zeros(16 * 2);  // reserved lists
    // The slot written above is round 12, slot 5, so the filled one is 11 * 9 + 5 = 104. A filled
    // slot is the 16-bit value 8 and then the text; an unset slot is a bare 0 with no text after
    // it, so the two kinds differ in length.
    for (int slot = 0; slot < 207; ++slot) {
        if (slot == 11 * 9 + 5) {
            e.i16(8);
            e.text("Ann");
        } else {
            e.i16(0);
        }
    }
    e.zeros(2 * 207 * 2);  // 2- and 1-vote names, all Empty
    e.zeros(8 * 2);        // eight award arrays never sized
    e.zeros(2);            // user name
    e.i16(1);              // teamNames: one dimension,
    e.i32(20);             // 20 entries
    e.i32(0);              // from 0
    e.zeros(20 * 2);
    e.zeros(2);  // settings name

    // Both directions are compared with the same hand-made bytes. A round trip alone would pass if
    // encoder and decoder swapped the same two fields.
    EXPECT_EQ(encodeSeasonRecord(s), e.b);
    EXPECT_EQ(decodeSeasonRecord(e.b, "SeasonData.dat"), s);
}

// Week phases are stored as their texts: a built calendar's phases read
// back as the same values and write the same bytes; a text the game does
// not know reads as no phase.
TEST(SeasonRecordFile, WeekPhasesAreStoredAsTheirTexts) {
    SeasonRecord s;
    s.calendar = buildCalendar(2020);
    s.calendar.weekDates[0] = 0;
    const auto bytes = encodeSeasonRecord(s);

    Bytes phases;
    for (SeasonPhase phase : s.calendar.weekPhases) phases.text(std::string(seasonPhaseName(phase)));
    // The phases follow the 53 week dates of 8 bytes, so they start at byte 424. Their texts vary
    // in length, so the end of the range comes from the expected bytes.
    const auto start = bytes.begin() + 53 * 8;
    EXPECT_EQ(std::vector<std::uint8_t>(start, start + static_cast<std::ptrdiff_t>(phases.b.size())), phases.b);
    for (SeasonPhase phase :
         {SeasonPhase::Break, SeasonPhase::Off, SeasonPhase::Pre, SeasonPhase::Season, SeasonPhase::Finals}) {
        // The round trip below proves something about a phase just when the calendar contains it,
        // so the five named phases are looked for first.
        EXPECT_NE(std::find(s.calendar.weekPhases.begin(), s.calendar.weekPhases.end(), phase),
                  s.calendar.weekPhases.end());
    }
    const SeasonRecord back = decodeSeasonRecord(bytes, "SeasonData.dat");
    EXPECT_EQ(back.calendar.weekPhases, s.calendar.weekPhases);
    EXPECT_EQ(encodeSeasonRecord(back), bytes);

    // Splices an unknown text into an otherwise empty record: 424 zero bytes of dates, an empty
    // phase for index 0, then "Winter" for index 1. The remainder is copied from an encoded empty
    // record, starting past the dates and its first two empty phases, at 424 + 4 = 428.
    SeasonRecord odd;
    Bytes b;
    b.zeros(53 * 8);
    b.zeros(2);
    b.text("Winter");
    const auto rest = encodeSeasonRecord(odd);
    b.b.insert(b.b.end(), rest.begin() + 53 * 8 + 2 * 2, rest.end());
    EXPECT_EQ(decodeSeasonRecord(b.b, "SeasonData.dat").calendar.weekPhases[1], SeasonPhase::None);
}

// The index is (round - 1) * 9 + slot, so round 23, slot 8 gives 22 * 9 + 8 = 206, the last of
// 207. Bad input has to throw because the sum could land on another valid slot: round 1, slot 9
// would give 9, which belongs to round 2, slot 0.
TEST(SeasonRecordFile, VoteSlotsRunRoundByRound) {
    EXPECT_EQ(voteIndex(1, 0), 0);
    EXPECT_EQ(voteIndex(1, 8), 8);
    EXPECT_EQ(voteIndex(2, 0), 9);
    EXPECT_EQ(voteIndex(23, 8), 206);
    for (auto [round, slot] : {std::pair{0, 0}, {24, 0}, {1, -1}, {1, 9}}) {
        EXPECT_THROW(voteIndex(round, slot), std::out_of_range) << round << "," << slot;
    }
}

// A season record with values in many fields, among them negative numbers, lists with blank ends
// and an optional array with just one cell filled. The round-trip and damage tests share it.
SeasonRecord fullSeasonRecord() {
    SeasonRecord s;
    for (int w = 1; w <= kCalendarWeeks; ++w) {
        // Dates lie seven days apart: week 1 is 43738 and week 20 is 43738 + 133 = 43871. Filling
        // starts at index 1 and leaves index 0 at its default.
        s.calendar.weekDates[static_cast<std::size_t>(w)] = 43738 + 7 * (w - 1);
        s.calendar.weekPhases[static_cast<std::size_t>(w)] = w < 20 ? SeasonPhase::Off : SeasonPhase::Season;
        // The round wraps to 0 at week 23 and is 1 again at week 24, so zero and nonzero rounds
        // both occur.
        s.calendar.weekRounds[static_cast<std::size_t>(w)] = static_cast<std::int16_t>(w % 23);
        s.calendar.weekEvents[static_cast<std::size_t>(w)] = w == 20 ? "Start of Preseason" : "";
    }
    s.weekIndex = 20;
    s.seasonLength = 23;
    s.quarterLength = 20;
    s.coachText = "Coach";
    s.controlledTeam = "Cats";
    s.currentText = "Current";
    s.matchesPlayed = 3;
    s.pressConferences = -1;
    s.alwaysOnOption = -1;
    s.teamListName = "default2020";
    s.seasonNumber = 2;
    s.year = 2021;
    s.teamCount = 18;
    s.taskStep = 4;
    // Index 17 is round 2, slot 8, since 9 + 8 = 17.
    s.vote2Names[17] = "Sam O'Brien";
    s.teamOfYear = std::vector<TeamOfYearEntry>(2);
    (*s.teamOfYear)[1][0] = "Ann Lee";
    s.mediaMvp = std::vector<std::string>{"A", "B"};
    // The last character is the single byte E9, which is not valid UTF-8 on its own. Names must
    // pass through as raw bytes; a conversion on the way would change the length or the value.
    s.risingStar = std::vector<std::string>{"", "Caf\xE9"};
    s.userName = "Player1";
    s.teamNames = std::vector<std::string>{"", "Blues", "Cats", ""};
    s.settingsName = "original";
    return s;
}

// Starts from a new record with a nonzero rating, because newClubRecord gives a cleared record for
// a rating of 0. The three level-up lists are parallel and have one element each here; the decoder
// rejects lists of unequal length.
ClubRecord fullClubRecord() {
    ClubRecord c = newClubRecord("Crows", 201.5);
    c.captain = "Ann Lee";
    c.viceCaptains = {"B", "C", "D"};
    c.bfVotes[7][22] = "Last Slot";
    c.championTop5[4] = "Fifth";
    c.prospectNames[200] = "Kid";
    c.prospectScores[200] = 61;
    c.prospectVisits[1] = 2;
    c.resignPriority = std::vector<std::string>{"", "Ann Lee"};
    c.levelUps = {std::vector<std::string>{"Ann Lee"}, std::vector<std::string>{"Crows"},
                  std::vector<std::string>{"3"}};
    return c;
}

TEST(CareerRecordFiles, ReadThenWriteGivesTheSameBytes) {
    test::TempDir tmp;
    const SeasonRecord season = fullSeasonRecord();
    writeSeasonRecord(tmp.path() / "SeasonData.dat", season);
    // Comparing values shows a field that was lost on the way. The byte comparison that follows
    // also shows a field the decoder tidied up, which could still compare equal.
    EXPECT_EQ(readSeasonRecord(tmp.path() / "SeasonData.dat"), season);
    const auto seasonBytes = readFileBytes(tmp.path() / "SeasonData.dat");
    EXPECT_EQ(encodeSeasonRecord(decodeSeasonRecord(seasonBytes, "s")), seasonBytes);

    const ClubRecord club = fullClubRecord();
    writeClubRecord(tmp.path() / "teamdata.dat", club);
    EXPECT_EQ(readClubRecord(tmp.path() / "teamdata.dat"), club);
    const auto clubBytes = readFileBytes(tmp.path() / "teamdata.dat");
    EXPECT_EQ(encodeClubRecord(decodeClubRecord(clubBytes, "c")), clubBytes);

    // A new coach record holds one season, so addSeason has to come before index 1 is used in the
    // item and score arrays.
    CoachRecord coach = newCoachRecord();
    coach.addSeason();
    coach.seasonItems[0][1] = 57;
    coach.seasonItems[52][0] = -1;
    coach.seasonScore[1] = 218.5;
    writeCoachRecord(tmp.path() / "Player1.dat", coach);
    EXPECT_EQ(readCoachRecord(tmp.path() / "Player1.dat"), coach);
}

// Every field a value of its own, so that two fields trading places in the
// layout show.
ClubRecord distinctClubRecord() {
    // In bfVotes the first index counts down from eight votes, so [0] is 8 votes and [7] is 1
    // vote. The second index is the round minus one, so [22] is round 23.
    ClubRecord c;
    c.captain = "Captain";
    c.viceCaptains = {"Vice 1", "Vice 2", "Vice 3"};
    c.bfVotes[0][0] = "Votes 8 r1";
    c.bfVotes[7][22] = "Votes 1 r23";
    c.clubRating = 1234.5;
    c.championTop5 = {"Top 1", "Top 2", "Top 3", "Top 4", "Top 5"};
    c.championHistory = {{"", "2020 champion"}};
    c.trainingGroupQueries = {{"", "training query"}};
    c.trainingGroupNames = {{"", "training group"}};
    c.contractGroupQueries = {{"", "contract query"}};
    c.contractGroupNames = {{"", "contract group"}};
    c.prospectNames[1] = "Prospect 1";
    c.prospectNames[200] = "Prospect 200";
    c.prospectScores[1] = 81;
    c.prospectScores[200] = 42;
    c.prospectVisits[1] = 3;
    c.prospectVisits[200] = 1;
    c.homeState = "VIC";
    c.resignPriority = {{"", "First to re-sign"}};
    c.levelUps.names = {{"", "Level name"}};
    c.levelUps.teams = {{"", "Level team"}};
    c.levelUps.levels = {{"", "Elite"}};
    return c;
}

// The bytes such a club record has always been stored as.
TEST(CareerRecordFiles, ClubRecordKeepsItsStoredBytes) {
    // The expected bytes come from a file kept with the tests, not from today's encoder. A layout
    // change made in encoder and decoder alike passes the round-trip tests but fails here, and it
    // would make existing careers unreadable.
    const auto stored = readFileBytes(fs::path(QUENDARA_TEST_DATA_DIR) / "records" / "teamdata.dat");
    EXPECT_EQ(encodeClubRecord(distinctClubRecord()), stored);
    EXPECT_EQ(decodeClubRecord(stored, "teamdata.dat"), distinctClubRecord());
}

// A second season adds 838 - 714 = 124 bytes. Decoding after a third season checks that the item
// arrays grew together, as the decoder refuses a record whose arrays claim different season
// counts.
TEST(CoachRecordFile, GrowsByOneElementPerArrayEachSeason) {
    CoachRecord coach = newCoachRecord();
    EXPECT_EQ(encodeCoachRecord(coach).size(), 714u);
    coach.addSeason();
    EXPECT_EQ(encodeCoachRecord(coach).size(), 838u);
    coach.addSeason();
    const CoachRecord third = decodeCoachRecord(encodeCoachRecord(coach), "c");
    EXPECT_EQ(third.seasons(), 3);
    for (const auto& item : third.seasonItems) EXPECT_EQ(item.size(), 3u);
}

TEST(CareerRecordFiles, FreshClubRecordHoldsOneEntryPerGroup) {
    const ClubRecord c = newClubRecord("Crows", 218);
    EXPECT_EQ(c.clubRating, 218);
    EXPECT_EQ(c.homeState, "SA");
    EXPECT_EQ(c.championHistory, std::vector<std::string>{""});
    EXPECT_EQ(c.trainingGroupNames, std::vector<std::string>{"ALL"});
    EXPECT_EQ(c.contractGroupNames, std::vector<std::string>{"ALL"});
    ASSERT_TRUE(c.contractGroupQueries);
    // The list is asserted to exist before front() is called, since dereferencing an empty
    // optional is undefined. The two queries differ just after the club name: the training one
    // must have a closing bracket there.
    EXPECT_NE(c.contractGroupQueries->front().find("(Ratings.Team)='Crows'"), std::string::npos);
    ASSERT_TRUE(c.trainingGroupQueries);
    EXPECT_NE(c.trainingGroupQueries->front().find("(Ratings.Team)='Crows')"), std::string::npos);
    // False means never sized, which differs from a list holding one blank entry such as
    // championHistory above.
    EXPECT_FALSE(c.resignPriority);
    EXPECT_FALSE(c.levelUps.names);
    // Never-sized lists are two zero bytes each: the last four lists end the file.
    const auto bytes = encodeClubRecord(c);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 8, bytes.end()), std::vector<std::uint8_t>(8, 0));

    // A club rated 0 starts with a cleared record.
    EXPECT_EQ(newClubRecord("Crows", 0), ClubRecord{});
}

TEST(CareerRecordFiles, MissingOrDamagedFilesAreErrorsNamingThem) {
    test::TempDir tmp;
    const fs::path missing = tmp.path() / "Missing.dat";
    try {
        readCoachRecord(missing);
        FAIL() << "no error";
    } catch (const RecordFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Missing.dat"), std::string::npos);
    }
    // A failed read must not leave an empty file behind, or the next attempt would report damage
    // instead of a missing file.
    EXPECT_FALSE(fs::exists(missing));

    // Cut short, empty, or with lists that disagree.
    const auto season = encodeSeasonRecord(fullSeasonRecord());
    EXPECT_THROW(decodeSeasonRecord({season.data(), season.size() - 1}, "s"), RecordFileError);
    EXPECT_THROW(decodeClubRecord({}, "teamdata.dat"), RecordFileError);
    ClubRecord uneven = fullClubRecord();
    // Now levels has two entries while names and teams have one. The encoder writes this without
    // complaint, so the check for equal lengths has to happen in the decoder.
    uneven.levelUps.levels->push_back("4");
    EXPECT_THROW(decodeClubRecord(encodeClubRecord(uneven), "c"), RecordFileError);
    CoachRecord coach = newCoachRecord();
    coach.addSeason();
    auto coachBytes = encodeCoachRecord(coach);
    // An array starts with a 16-bit dimension count, so index 2 is the low byte of the element
    // count that follows it.
    coachBytes[2] = 1;  // first item claims one season, the others two
    EXPECT_THROW(decodeCoachRecord(coachBytes, "c"), RecordFileError);
    // Creates zero-length files. The temporary stream closes at the end of the statement, so both
    // files exist before they are read.
    for (const char* path : {"SeasonData.dat", "teamdata.dat"}) {
        std::ofstream(tmp.path() / path) << "";
    }
    EXPECT_THROW(readSeasonRecord(tmp.path() / "SeasonData.dat"), RecordFileError);
    EXPECT_THROW(readClubRecord(tmp.path() / "teamdata.dat"), RecordFileError);
}

// The game writes each record whole, so a file that does not read to
// exactly its length is damaged: bytes zeroed inside (lengths read as 0,
// the record ends early), bytes added at the end, or its last byte cut.
TEST(CareerRecordFiles, AFileThatIsNotExactlyItsRecordIsDamaged) {
    CoachRecord coach = newCoachRecord();
    coach.addSeason();
    coach.seasonScore[1] = 218.5;
    // The decoders return different types, so the lambdas drop the result and give the three
    // records one signature. The loop below can then treat them alike.
    const struct {
        const char* file;
        std::vector<std::uint8_t> sound;
        std::function<void(std::span<const std::uint8_t>, const std::string&)> decode;
    } records[] = {
        {"SeasonData.dat", encodeSeasonRecord(fullSeasonRecord()),
         [](auto b, const std::string& f) { decodeSeasonRecord(b, f); }},
        {"teamdata.dat", encodeClubRecord(distinctClubRecord()),
         [](auto b, const std::string& f) { decodeClubRecord(b, f); }},
        {"Sam.dat", encodeCoachRecord(coach), [](auto b, const std::string& f) { decodeCoachRecord(b, f); }},
    };
    using Harm = std::function<void(std::vector<std::uint8_t>&)>;
    const struct {
        const char* what;
        Harm harm;
    } harms[] = {
        {"up to 256 bytes zeroed from a stored value past the first quarter",
         [](auto& b) {
             // Starts at the first nonzero byte at or after a quarter of the size, so that zeroing
             // really changes something. If there were none, the range would be empty and the
             // ASSERT_NE below would stop the test.
             const auto from = std::find_if(b.begin() + static_cast<std::ptrdiff_t>(b.size() / 4), b.end(),
                                            [](std::uint8_t v) { return v != 0; });
             // The length is clamped to what is left, so a short record is zeroed up to its end
             // and not past it.
             std::fill(from, from + std::min<std::ptrdiff_t>(256, b.end() - from), 0);
         }},
        {"a byte added", [](auto& b) { b.push_back(0); }},
        {"256 zero bytes added", [](auto& b) { b.insert(b.end(), 256, 0); }},
        {"the last byte cut", [](auto& b) { b.pop_back(); }},
    };
    for (const auto& r : records) {
        // The unharmed bytes must decode first; otherwise a decoder that rejects everything would
        // pass the damage cases.
        EXPECT_NO_THROW(r.decode(r.sound, r.file)) << r.file;
        for (const auto& h : harms) {
            // A new copy for each harm, so that the harms do not add up.
            std::vector<std::uint8_t> bytes = r.sound;
            h.harm(bytes);
            ASSERT_NE(bytes, r.sound) << r.file << ", " << h.what;
            try {
                r.decode(bytes, r.file);
                ADD_FAILURE() << r.file << ", " << h.what << ": read as sound";
            } catch (const RecordFileError& e) {
                EXPECT_EQ(e.file(), r.file) << h.what;
                EXPECT_NE(std::string(e.what()).find("damaged file"), std::string::npos) << e.what();
            }
        }
    }
    // Read from disk the same.
    test::TempDir tmp;
    // The extra byte is 1 here, while the table adds zeros, so trailing data is refused whatever
    // its value. This case also goes through the path that reads from disk.
    std::vector<std::uint8_t> longer = encodeClubRecord(distinctClubRecord());
    longer.push_back(1);
    writeFileAtomic(tmp.path() / "teamdata.dat", longer);
    EXPECT_THROW(readClubRecord(tmp.path() / "teamdata.dat"), RecordFileError);
}

// The name becomes a file name directly inside the career folder, so an empty name, a separator or
// a dot entry cannot be used. Ordinary punctuation such as an apostrophe is kept unchanged.
TEST(CareerRecordFiles, CoachNamesThatAreNoFileNameAreRefused) {
    for (const char* name : {"", "a/b", "..", "."}) {
        EXPECT_THROW(coachRecordPath("/career", name), RecordFileError) << name;
    }
    EXPECT_EQ(coachRecordPath("/career", "Sam O'Brien"), fs::path("/career/Sam O'Brien.dat"));
}

// Builds a player list from groups of (count, overall), in the order given. A player's name uses
// the list size before he is added, so the names differ.
TeamListFile listOf(const std::vector<std::pair<int, float>>& counts) {
    TeamListFile list = newTeamList();
    for (auto [count, overall] : counts) {
        for (int i = 0; i < count; ++i) {
            PlayerRecord p;
            p.name = "P" + std::to_string(list.players.size());
            p.overall = overall;
            list.players.push_back(p);
        }
    }
    return list;
}

// Players are ranked by overall; ranks 1 to 22 count in full, 23 to 30 at half, and later ones not
// at all. With 22 at 9 and 18 at 5 that is 198 + 8 * 2.5 = 218.
TEST(ClubRating, SumsTheBestTwentyTwoAndHalfTheNextEight) {
    struct Case {
        const char* label;
        std::vector<std::pair<int, float>> players;
        double rating;
    };
    // In the second case the tens at 8 stand last in the file but rank ahead of the fives, so the
    // half places give 8 * 4 = 32 and the total is 230; taken in file order it would be 218. With
    // 25 players just three half places are filled: 88 + 6 = 94.
    for (const Case& c : std::vector<Case>{
             {"22 at 9, 18 at 5", {{22, 9.0f}, {18, 5.0f}}, 218},
             {"ranks 31 on ignored", {{22, 9.0f}, {8, 5.0f}, {10, 8.0f}}, 22 * 9.0 + 8 * 4.0},
             {"order in the file does not matter", {{18, 5.0f}, {22, 9.0f}}, 218},
             {"under 30 players", {{10, 5.0f}}, 50},
             {"25 players", {{25, 4.0f}}, 22 * 4.0 + 3 * 2.0},
             {"no players", {}, 0},
         }) {
        EXPECT_DOUBLE_EQ(clubRating(listOf(c.players)), c.rating) << c.label;
    }
}

}  // namespace
