/*
 * Checks the binary settings file from its byte layout up to its effect on a live Settings object.
 * A SettingsRecord holds what the file stores, encodeSettings turns it into bytes, and
 * loadSettings reads a named file from the data folder into a Settings that setDefaultSettings has
 * usually filled first. Saving checks ranges and names, so tests that need a bad file encode the
 * record themselves and write the bytes directly. A failed load must leave the Settings as it was,
 * whereas readSettingsForMending returns what can be read along with a list of problems.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/files/RecordIO.h"
#include "data/records/SettingsRecord.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Copies with memcpy because the table below starts at odd byte 41, where reading through a cast
// int16_t pointer would be misaligned. The caller must keep pos + sizeof(T) within the buffer;
// nothing here checks it.
template <class T>
T at(const std::vector<std::uint8_t>& b, std::size_t pos) {
    T v;
    std::memcpy(&v, b.data() + pos, sizeof(T));
    return v;
}

class SettingsFiles : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object, and with it a new TempDir, for each test.
    test::TempDir dir;
    fs::path game() const { return dir.path(); }
    fs::path data() const { return dir.path() / "data"; }
    void SetUp() override { fs::create_directories(data()); }
    // Skips the range and name checks of saveSettings, which is how a damaged file gets on disk to
    // be loaded.
    void writeRaw(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        writeFileAtomic(data() / file, bytes);
    }
};

}  // namespace

TEST(SettingsRecord, FactoryRecordBytesSitAtTheirOffsets) {
    const auto b = encodeSettings(factorySettings());
    // The fixed fields and the name length take 30 bytes and the table 6 * 5 * 8 cells of two
    // bytes, 480, which makes 510. The list name adds its 11 characters.
    ASSERT_EQ(b.size(), 510u + 11);
    EXPECT_EQ(at<std::int16_t>(b, 0), 2020);
    EXPECT_EQ(at<std::int16_t>(b, 2), 1994);
    EXPECT_EQ(at<std::int16_t>(b, 4), 2019);
    EXPECT_EQ(at<std::int16_t>(b, 6), 300);
    EXPECT_EQ(at<double>(b, 8), 0.1);
    EXPECT_EQ(at<double>(b, 16), 0.1);
    EXPECT_EQ(at<std::int16_t>(b, 24), 1320);
    EXPECT_EQ(at<std::int16_t>(b, 26), 520);
    EXPECT_EQ(at<std::uint16_t>(b, 28), 11u);
    EXPECT_EQ(std::string(b.begin() + 30, b.begin() + 41), "default2020");
    // The table has no fixed offset: it follows the name directly, so it starts at 30 + 11 = 41
    // here and moves with the name's length.
    const std::size_t table = 41;
    // The preset p runs fastest, then the group g, then the zone z. For cell(3, 1, 4) the index is
    // 3 + 8 + 160 = 171, which is table byte 342 and file byte 383.
    auto cell = [&](int p, int g, int z) { return at<std::int16_t>(b, table + 2 * (p + 8 * g + 40 * z)); };
    EXPECT_EQ(cell(7, 4, 5), 50);  // Rest, ruck, back fifty: the last cell, table byte 478
    EXPECT_EQ(cell(1, 1, 1), 90);  // Goal Attacking, forward fifty, forward fifty
    EXPECT_EQ(cell(3, 1, 4), 8);   // Full Forward, forward fifty, back
    EXPECT_EQ(cell(4, 4, 4), 90);  // Full Back, ruck, back
    EXPECT_EQ(cell(6, 3, 3), 90);  // Work Hard, centre, centre
    EXPECT_EQ(cell(0, 1, 1), 0);   // index 0 rows are unused
    EXPECT_EQ(cell(1, 0, 1), 0);
    EXPECT_EQ(cell(1, 1, 0), 0);
    // The record is indexed in the opposite order, zone first and preset last, so this is the same
    // cell as cell(7, 4, 5).
    EXPECT_EQ(factorySettings().areaTable[5][4][7], 50);
}

TEST(SettingsRecord, EmptyListNameGivesA510ByteRecordThatRoundTrips) {
    SettingsRecord s = factorySettings();
    s.defaultList.clear();
    s.areaTable[0][0][0] = 7;  // the editor writes back whatever it read there
    const auto b = encodeSettings(s);
    EXPECT_EQ(b.size(), 510u);
    EXPECT_EQ(decodeSettings(b, "x.qzx"), s);
}

TEST_F(SettingsFiles, LoadTakesOnlyTheFileValues) {
    Settings st;
    // Gives the fields that the file does not carry, such as the salary cap, known values that the
    // load must then leave alone.
    st.setDefaultSettings(game());
    EXPECT_EQ(st.defaultListDb, game() / "lists" / "default2020" / "seasonStats.mdb");
    SettingsRecord r = factorySettings();
    r.startYear = 2007;
    r.defaultList = "myList";
    saveSettings(game(), "custom", r);
    st.injuryChance = 99;  // not a file value: must survive
    const SettingsLoad res = loadSettings(game(), "custom", st);
    EXPECT_EQ(res.status, SettingsLoad::Loaded);
    EXPECT_EQ(res.message, "");
    EXPECT_EQ(st.startYear, 2007);
    EXPECT_EQ(st.browserFirstYear, 1994);
    EXPECT_EQ(st.browserLastYear, 2019);
    EXPECT_EQ(st.reportTendency, 300);
    EXPECT_EQ(st.goalAccGround, 0.1);
    EXPECT_EQ(st.goalAccSetShot, 0.1);
    EXPECT_EQ(st.markLongKick, 1320);
    EXPECT_EQ(st.markShortKick, 520);
    EXPECT_EQ(st.defaultList, "myList");
    EXPECT_EQ(st.defaultListDb, game() / "lists" / "myList" / "seasonStats.mdb");
    EXPECT_EQ(st.areaTable, r.areaTable);
    EXPECT_EQ(st.injuryChance, 99);
    EXPECT_EQ(st.salaryCap, 6000000);
    EXPECT_EQ(st.rookieListFactor, 0.7);

    // An empty list name points at no list folder.
    r.defaultList.clear();
    // Loading into the same Settings again shows that an empty name replaces "myList" instead of
    // being skipped.
    saveSettings(game(), "custom", r);
    ASSERT_EQ(loadSettings(game(), "custom", st).status, SettingsLoad::Loaded);
    EXPECT_EQ(st.defaultList, "");
    EXPECT_EQ(st.defaultListDb, game() / "lists" / "seasonStats.mdb");
}

TEST_F(SettingsFiles, ValuesOutsideTheirRangesMakeTheFileDamaged) {
    const auto zone = [](SettingsRecord& r) -> std::int16_t& { return r.areaTable[3][2][5]; };
    const struct {
        const char* name;
        void (*spoil)(SettingsRecord&);
    } cases[] = {
        {"zonehigh", [](SettingsRecord& r) { r.areaTable[3][2][5] = 250; }},
        {"zonelow", [](SettingsRecord& r) { r.areaTable[1][1][1] = -4; }},
        {"year", [](SettingsRecord& r) { r.startYear = 30000; }},
        {"tendency", [](SettingsRecord& r) { r.reportTendency = 0; }},
        {"accuracy", [](SettingsRecord& r) { r.goalAccGround = std::nan(""); }},
        {"mark", [](SettingsRecord& r) { r.markShortKick = -1; }},
    };
    // Both directions are tried: saveSettings must refuse the record, then the same values,
    // written raw, must be refused on load. The accuracy case is NaN, for which < and > are both
    // false, so a plain pair of limit comparisons would let it through.
    for (const auto& c : cases) {
        SettingsRecord r = factorySettings();
        c.spoil(r);
        ASSERT_TRUE(settingsRangeProblem(r)) << c.name;
        EXPECT_THROW(saveSettings(game(), c.name, r), RecordFileError) << c.name;
        writeRaw(std::string(c.name) + ".qzx", encodeSettings(r));
        Settings st;
        st.setDefaultSettings(game());
        const SettingsLoad res = loadSettings(game(), c.name, st);
        EXPECT_EQ(res.status, SettingsLoad::Damaged) << c.name;
        EXPECT_NE(res.message.find(std::string(c.name) + ".qzx"), std::string::npos) << res.message;
        // setDefaultSettings does not touch the table, so any difference from a fresh one would
        // have come from the refused file.
        EXPECT_EQ(st.areaTable, AreaTable{}) << c.name << ": nothing taken from the file";
    }
    // The accepted side of the limits: a tendency of 1 passes where 0 failed, and a zone value of
    // 100 passes where 250 failed.
    SettingsRecord edge = factorySettings();
    zone(edge) = 100;
    edge.reportTendency = 1;
    EXPECT_EQ(settingsRangeProblem(edge), std::nullopt);
    EXPECT_EQ(settingsRangeProblem(factorySettings()), std::nullopt);
}

TEST_F(SettingsFiles, MissingEmptyOrShortFileKeepsTheValuesAndSaysSo) {
    // The cuts below come from this 521-byte record: 20 bytes end inside the second accuracy, 35
    // leave five of the name's eleven characters, and "lastbyte" lacks only the final byte of the
    // last cell.
    auto full = encodeSettings(factorySettings());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool create;
        SettingsLoad::Status status;
    } cases[] = {
        {"missing", {}, false, SettingsLoad::Missing},
        {"empty", {}, true, SettingsLoad::Damaged},
        {"short", std::vector<std::uint8_t>(full.begin(), full.begin() + 20), true, SettingsLoad::Damaged},
        {"nolist", std::vector<std::uint8_t>(full.begin(), full.begin() + 35), true, SettingsLoad::Damaged},
        {"notable", std::vector<std::uint8_t>(full.end() - 1 - 100, full.end() - 1), true, SettingsLoad::Damaged},
        {"lastbyte", std::vector<std::uint8_t>(full.begin(), full.end() - 1), true, SettingsLoad::Damaged},
    };
    for (const auto& c : cases) {
        if (c.create) writeRaw(std::string(c.name) + ".qzx", c.bytes);
        Settings st;
        st.setDefaultSettings(game());
        const Settings before = st;
        const SettingsLoad res = loadSettings(game(), c.name, st);
        EXPECT_EQ(res.status, c.status) << c.name;
        EXPECT_FALSE(res.message.empty()) << c.name;
        if (c.status == SettingsLoad::Missing) {
            EXPECT_EQ(res.message, noSettingsFileMessage);
        } else {
            EXPECT_NE(res.message.find(std::string(c.name) + ".qzx"), std::string::npos) << res.message;
        }
        // The file would give 1320. In the "nolist" case those two bytes are present and whole, so
        // 1200 shows that a load which fails later on applies nothing it had already read.
        EXPECT_EQ(st.markLongKick, 1200) << c.name;
        EXPECT_EQ(st.startYear, 2020) << c.name;
        EXPECT_EQ(st.defaultListDb, before.defaultListDb) << c.name;
        EXPECT_EQ(st.areaTable, before.areaTable) << c.name;
        // A load must not create the file it failed to find.
        EXPECT_EQ(fs::exists(data() / (std::string(c.name) + ".qzx")), c.create) << c.name;
    }
}

TEST_F(SettingsFiles, ShorterListNameOverLongerFileReadsBack) {
    saveSettings(game(), "original", factorySettings());
    SettingsRecord r = factorySettings();
    // The record shrinks from 521 to 513 bytes, so overwriting in place without truncating would
    // leave eight old bytes at the end.
    r.defaultList = "abc";
    saveSettings(game(), "original", r);
    EXPECT_EQ(readSettings(game(), "original"), r);
    // A stale tail after the record, as older writers left it, is ignored.
    {
        // The enclosing block closes the stream, so the tail is flushed before the file is read
        // again.
        std::ofstream out(data() / "original.qzx", std::ios::binary | std::ios::app);
        out << "20201234";
    }
    EXPECT_EQ(readSettings(game(), "original"), r);
}

TEST_F(SettingsFiles, NamesThatAreNotOneFileNameAreRefused) {
    SettingsRecord r = factorySettings();
    for (const char* bad : {"", "..", "../original", "a/b"}) {
        EXPECT_THROW(saveSettings(game(), bad, r), RecordFileError) << bad;
        Settings st;
        // Saving throws on a bad name, but loading reports it through the status.
        EXPECT_EQ(loadSettings(game(), bad, st).status, SettingsLoad::Damaged) << bad;
    }
    // A roster list name from a file becomes a folder: it must be one name.
    r.defaultList = "../../elsewhere";
    EXPECT_THROW(saveSettings(game(), "evil", r), RecordFileError);
    EXPECT_FALSE(fs::exists(data() / "evil.qzx"));
    writeRaw("evil.qzx", encodeSettings(r));
    Settings st;
    st.setDefaultSettings(game());
    EXPECT_EQ(loadSettings(game(), "evil", st).status, SettingsLoad::Damaged);
    // setDefaultSettings leaves the list name alone, so it is still empty unless the refused file
    // supplied it.
    EXPECT_EQ(st.defaultList, "");
}

TEST_F(SettingsFiles, DefaultsLeaveTheTableAndListName) {
    Settings st;
    st.apply(factorySettings(), game());
    st.injuryChance = 1;
    st.markLongKick = 5;
    st.setDefaultSettings(game());
    EXPECT_EQ(st.injuryChance, 160);
    // The defaults are not the factory record: this goes from 1320 to 1200, and the ground
    // accuracy below from 0.1 to 0.
    EXPECT_EQ(st.markLongKick, 1200);
    EXPECT_EQ(st.goalAccGround, 0);
    EXPECT_EQ(st.defaultList, "default2020");
    EXPECT_EQ(st.areaTable, factorySettings().areaTable);
    EXPECT_TRUE(st.usePotential);
    EXPECT_EQ(st.devRandomScale, 5.0f);
    EXPECT_EQ(st.programVersion, "3.01");
}

TEST_F(SettingsFiles, FactoryFilesRestoreDeleteAndList) {
    // With nothing installed there is nothing to restore from, and the call must report that
    // without creating a file.
    EXPECT_FALSE(restoreOriginal(game()));
    EXPECT_FALSE(fs::exists(data() / "original.qzx"));

    installFactorySettings(game());
    const auto factory = encodeSettings(factorySettings());
    EXPECT_EQ(readFileBytes(data() / "original.qzx"), factory);
    EXPECT_EQ(readFileBytes(data() / "original.bak"), factory);

    SettingsRecord edited = factorySettings();
    edited.reportTendency = 50;
    saveSettings(game(), "original", edited);
    installFactorySettings(game());  // nothing present is overwritten
    EXPECT_EQ(readSettings(game(), "original"), edited);
    EXPECT_TRUE(restoreOriginal(game()));
    EXPECT_EQ(readFileBytes(data() / "original.qzx"), factory);

    saveSettings(game(), "zebra", edited);
    saveSettings(game(), "alpha", edited);
    writeRaw("notes.txt", {1, 2});
    // Names come back sorted and without their extension, and neither original.bak nor notes.txt
    // is listed.
    EXPECT_EQ(listSettingsNames(game()), (std::vector<std::string>{"alpha", "original", "zebra"}));
    EXPECT_TRUE(deleteSetting(game(), "zebra"));
    EXPECT_FALSE(deleteSetting(game(), "zebra"));
    EXPECT_EQ(listSettingsNames(game()), (std::vector<std::string>{"alpha", "original"}));
}

TEST(SettingsWebAddresses, ComeFromTheEnvironmentAndAreEmptyByDefault) {
    // The environment belongs to the whole process, so values inherited from the shell must be
    // cleared before the defaults are checked.
    unsetenv("QUENDARA_VERSION_URL");
    unsetenv("QUENDARA_HOME_URL");
    unsetenv("QUENDARA_DONATE_URL");
    Settings st;
    st.setDefaultSettings("/tmp/game");
    EXPECT_EQ(st.versionFileUrl, "");
    EXPECT_EQ(st.homePageUrl, "");
    EXPECT_EQ(st.donationPageUrl, "");
    setenv("QUENDARA_VERSION_URL", "http://127.0.0.1:9/version.txt", 1);
    setenv("QUENDARA_HOME_URL", "http://127.0.0.1:9/", 1);
    // The variables are read at each call, so the same object picks up the new values.
    st.setDefaultSettings("/tmp/game");
    EXPECT_EQ(st.versionFileUrl, "http://127.0.0.1:9/version.txt");
    EXPECT_EQ(st.homePageUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(st.donationPageUrl, "");
    // Keeps the values from reaching later tests in this process. A failed EXPECT does not end the
    // test, so these lines still run.
    unsetenv("QUENDARA_VERSION_URL");
    unsetenv("QUENDARA_HOME_URL");
}

// What the editor shows of a damaged file: the values it holds, the
// factory's where it is cut short, and every problem, each naming what.
TEST_F(SettingsFiles, ADamagedFileIsReadForMendingWithEveryProblem) {
    SettingsRecord bad = factorySettings();
    bad.startYear = 1700;
    bad.reportTendency = 0;
    bad.areaTable[2][1][5] = 250;
    bad.defaultList = "a/b";
    writeRaw("bad.qzx", encodeSettings(bad));
    const SettingsForMending m = readSettingsForMending(game(), "bad");
    EXPECT_EQ(m.record, bad) << "shown as the file holds it";
    ASSERT_EQ(m.problems.size(), 4u);
    // Joined so that the check does not depend on the order of the problems.
    const std::string all = m.problems[0] + m.problems[1] + m.problems[2] + m.problems[3];
    for (const char* part : {"a/b", "start year (1700)", "report tendency (0)", "zone 2, group 1, preset 5 (250)"}) {
        EXPECT_NE(all.find(part), std::string::npos) << part << " in " << all;
    }

    SettingsRecord cutFrom = factorySettings();
    cutFrom.startYear = 2030;
    cutFrom.reportTendency = 450;
    std::vector<std::uint8_t> cut = encodeSettings(cutFrom);
    // Three whole 16-bit fields and one byte of the fourth remain. The start year 2030 is
    // therefore kept, while the tendency falls back to the factory's 300, not 450.
    cut.resize(7);  // inside the report tendency
    writeRaw("cut.qzx", cut);
    const SettingsForMending c = readSettingsForMending(game(), "cut");
    EXPECT_EQ(c.record.startYear, 2030);
    EXPECT_EQ(c.record.reportTendency, factorySettings().reportTendency);
    EXPECT_EQ(c.record.areaTable, factorySettings().areaTable);
    ASSERT_EQ(c.problems.size(), 1u);
    EXPECT_NE(c.problems[0].find("cut.qzx"), std::string::npos) << c.problems[0];
    EXPECT_NE(c.problems[0].find("factory"), std::string::npos) << c.problems[0];

    writeRaw("empty.qzx", {});
    // An empty file yields the whole factory record and a single problem, not one per absent
    // field.
    EXPECT_EQ(readSettingsForMending(game(), "empty").record, factorySettings());
    EXPECT_EQ(readSettingsForMending(game(), "empty").problems.size(), 1u);

    writeRaw("sound.qzx", encodeSettings(factorySettings()));
    EXPECT_TRUE(readSettingsForMending(game(), "sound").problems.empty());
    // Unlike loadSettings, which returns a Missing status, this throws when there is no file.
    EXPECT_THROW(readSettingsForMending(game(), "missing"), RecordFileError);
}
