// A run killed at a moment of its writes (SIGKILL, nothing cleaned up) followed by a
// normal start leaves a complete game folder: every database sound, no
// staged leftovers, no half-made list, and a career caught in a restore
// either as it was or as its backup.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>

#include "app/CareerBackup.h"
#include "app/CrashRecovery.h"
#include "app/Game.h"
#include "app/StartUp.h"
#include "career/start/CareerBuilder.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/files/Staging.h"
#include "data/records/SettingsRecord.h"
#include "editors/factory/DefaultLeague.h"
#include "editors/players/PlayerEditor.h"
#include "editors/roster/RosterExport.h"
#include "editors/roster/RosterImport.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

// Dies at the `at`-th write moment of any kind.
void runKilled(const std::function<void()>& work, long at) {
    const test::ChildRun run = test::runKilledAt(work, test::killAt("any", at));
    EXPECT_TRUE(run.killed) << "moment " << at << ": the child ended first";
    EXPECT_FALSE(run.failed) << "moment " << at;
}

void firstStart(const fs::path& root) {
    Game game(GameFolder(root), Random(1));
    game.folder().ensureCreated();
    installDefaultLeague(game.folder());
    runStartup(game, std::chrono::year{2021} / std::chrono::March / std::chrono::day{5});
}

std::vector<fs::path> entriesUnder(const fs::path& root) {
    std::vector<fs::path> all;
    for (const auto& e : fs::recursive_directory_iterator(root)) all.push_back(e.path());
    return all;
}

// Every database passes SQLite's full check and nothing staged is left.
void expectSoundFolder(const fs::path& root, const std::string& when) {
    for (const fs::path& p : entriesUnder(root)) {
        const std::string name = p.filename().string();
        EXPECT_FALSE(isStagedLeftover(name)) << when << ": " << p;
        if (p.extension() == ".mdb") {
            Database db(p, OpenMode::ReadOnly);
            EXPECT_EQ(db.scalar("PRAGMA integrity_check").toText(), "ok") << when << ": " << p;
        }
    }
}

void expectCompleteList(const fs::path& list, const std::string& when) {
    ASSERT_TRUE(fs::exists(list / "seasonStats.mdb")) << when;
    for (const std::string& club : defaultLeagueClubs()) {
        EXPECT_TRUE(fs::exists(list / club / clubListFile(club))) << when << ": " << club;
        EXPECT_TRUE(fs::exists(list / club / clubTextFile(club))) << when << ": " << club;
    }
}

// The files of a folder, by their path inside it.
std::vector<std::string> filesOf(const fs::path& folder) {
    std::vector<std::string> files;
    for (const fs::path& p : entriesUnder(folder)) files.push_back(fs::relative(p, folder).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

// No working name anywhere, and none of the hidden build folders of
// earlier versions.
void expectNoWorkingNames(const GameFolder& folder, const std::string& when) {
    for (const fs::path& p : entriesUnder(folder.root())) {
        EXPECT_FALSE(parseWorkingName(p.filename().string())) << when << ": " << p;
    }
    for (const fs::path& top : {folder.lists(), folder.season()}) {
        for (const auto& e : fs::directory_iterator(top)) {
            EXPECT_NE(e.path().filename().string().front(), '.') << when << ": " << e.path();
        }
    }
}

// Kill moments spread evenly over a run that passes `all` of them.
// Sanitizer builds make each run slow, so the default is small;
// QUENDARA_KILL_POINTS asks for more in a longer run by hand.
std::vector<long> killPoints(long all, int count) {
    if (const char* env = std::getenv("QUENDARA_KILL_POINTS"); env != nullptr && std::atoi(env) > 0) {
        count = std::atoi(env);
    }
    std::vector<long> points;
    if (all <= count) {
        for (long at = 1; at <= all; ++at) points.push_back(at);  // a short run is killed at each of them
        return points;
    }
    for (int i = 1; i <= count; ++i) points.push_back(std::max(1L, all * i / (count + 1)));
    return points;
}

// One finished first start, made when a test first needs it: the reference
// league and the write moments a first start passes.
struct Reference {
    test::TempDir dir;
    long firstStartMoments = 0;
};

const Reference& reference() {
    static Reference r;
    static const bool made = [] {
        r.firstStartMoments = test::countMoments([] { firstStart(r.dir.path()); });
        expectCompleteList(r.dir.path() / "lists" / "default2020", "reference");
        return true;
    }();
    (void)made;
    return r;
}

class KillDuringWrites : public ::testing::Test {};

TEST_F(KillDuringWrites, FirstStart) {
    for (const long at : killPoints(reference().firstStartMoments, 2)) {
        test::TempDir dir;
        runKilled([&] { firstStart(dir.path()); }, at);
        const std::string when = "killed at moment " + std::to_string(at);
        firstStart(dir.path());
        expectCompleteList(dir.path() / "lists" / "default2020", when);
        for (const char* f : {"careerStats.mdb", "injuries.dat", "reports.dat", "states.dat", "towns.dat",
                              "scouting.dat", "original.qzx", "firstnamesMaster.txt", "surnamesMaster.txt"}) {
            EXPECT_TRUE(fs::exists(dir.path() / "data" / f)) << when << ": " << f;
        }
        EXPECT_TRUE(fs::exists(dir.path() / "lists" / "templates" / "templates.mdb")) << when;
        expectSoundFolder(dir.path(), when);
    }
}

TEST_F(KillDuringWrites, ImportOfANewList) {
    const fs::path outside = reference().dir.path() / "lists" / "default2020" / "seasonStats.mdb";
    const auto import = [&](const fs::path& root) {
        NullWait wait;
        RosterJobObserver quiet;
        importNewRosterSlot(root / "lists", "NewList", outside, wait, quiet);
    };
    test::TempDir timing;
    fs::create_directories(timing.path() / "lists");
    const long all = test::countMoments([&] { import(timing.path()); });
    for (const long at : killPoints(all, 3)) {
        test::TempDir dir;
        GameFolder folder(dir.path());
        folder.ensureCreated();
        runKilled([&] { import(dir.path()); }, at);
        recoverGameFolder(folder);
        const std::string when = "import killed";
        if (fs::exists(folder.list("NewList"))) {
            expectCompleteList(folder.list("NewList"), when);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.lists()), fs::directory_iterator()),
                  fs::exists(folder.list("NewList")) ? 1 : 0)
            << "nothing but the finished list";
        expectSoundFolder(dir.path(), when);
    }
}

// A career of a few files and a database; `state` marks which one it is.
void writeCareer(const fs::path& career, const std::string& state) {
    fs::create_directories(career / "current");
    fs::create_directories(career / "history");
    for (int i = 0; i < 20; ++i) {
        std::ofstream(career / "current" / ("file" + std::to_string(i) + ".dat")) << state << std::string(20000, 'x');
    }
    Database db(career / "current" / "seasonStats.mdb", OpenMode::Create);
    db.execScript("CREATE TABLE IF NOT EXISTS Marker (state TEXT); DELETE FROM Marker;");
    db.exec("INSERT INTO Marker VALUES (?)", {state});
    db.execScript("CREATE TABLE IF NOT EXISTS Filler (x TEXT)");
    Transaction t = db.transaction();
    for (int i = 0; i < 200; ++i) db.exec("INSERT INTO Filler VALUES (?)", {std::string(2000, 'y')});
    t.commit();
}

std::string careerState(const fs::path& career) {
    std::string state;
    for (int i = 0; i < 20; ++i) {
        std::ifstream in(career / "current" / ("file" + std::to_string(i) + ".dat"));
        std::string line;
        std::getline(in, line);
        const std::string s = line.substr(0, line.find('x'));
        if (i == 0) state = s;
        if (s != state) return "mixed";
    }
    Database db(career / "current" / "seasonStats.mdb", OpenMode::ReadOnly);
    return db.scalar("SELECT state FROM Marker").toText() == state ? state : "mixed";
}

// The careers here are marked files, not careers a load opens.
CareerBackup markedBackup(const GameFolder& folder) {
    return CareerBackup(folder.season(), copyDatabaseSnapshot,
                        [](const fs::path&) { return std::optional<std::string>(); });
}

TEST_F(KillDuringWrites, RestoreOfACareer) {
    const auto prepare = [](const GameFolder& folder) {
        folder.ensureCreated();
        writeCareer(folder.career("Blues"), "backup");
        markedBackup(folder).backupCareer("Blues");
        writeCareer(folder.career("Blues"), "played");
    };
    test::TempDir timing;
    prepare(GameFolder(timing.path()));
    const long all = test::countMoments([&] { markedBackup(GameFolder(timing.path())).restoreCareer("Blues"); });
    ASSERT_EQ(careerState(GameFolder(timing.path()).career("Blues")), "backup");
    for (const long at : killPoints(all, 10)) {
        test::TempDir dir;
        const GameFolder folder(dir.path());
        prepare(folder);
        runKilled([&] { markedBackup(folder).restoreCareer("Blues"); }, at);
        recoverGameFolder(folder);
        ASSERT_TRUE(fs::is_directory(folder.career("Blues"))) << "the career is never missing";
        const std::string state = careerState(folder.career("Blues"));
        EXPECT_TRUE(state == "played" || state == "backup") << state;
        EXPECT_EQ(careerState(folder.backup() / "Blues"), "backup");
        expectSoundFolder(dir.path(), "restore killed");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.backup()), fs::directory_iterator()), 1)
            << "only the backup itself stays in the backup folder";
    }
}

// A first-started game folder with a career and its backup, copied for
// each run of a build.
const fs::path& careerGame() {
    static test::TempDir dir;
    static const bool made = [] {
        fs::copy(reference().dir.path(), dir.path(), fs::copy_options::recursive);
        Settings settings;
        settings.startYear = 2020;
        Random random(7);
        SilentCareerBuild quiet;
        NewCareer career;
        career.teamListName = std::string(kDefaultRosterList);
        buildCareer(dir.path(), career, settings, random, quiet);
        CareerBackup(GameFolder(dir.path()).season()).backupCareer(career.careerName);
        return true;
    }();
    (void)made;
    return dir.path();
}

// Each thing the game builds under a working name, killed part way and
// followed by the start-up tidy: the game folder holds it whole or as it
// was before, and nothing half made.
struct Build {
    const char* what;
    std::function<void(const fs::path& root)> run;
    fs::path built;  // what it makes, inside the game folder
};

TEST_F(KillDuringWrites, EveryBuildIsWholeOrAsBefore) {
    const auto newCareer = [](const fs::path& root) {
        Settings settings;
        settings.startYear = 2020;
        Random random(7);
        SilentCareerBuild quiet;
        NewCareer career;
        career.careerName = "Career02";
        career.teamListName = std::string(kDefaultRosterList);
        buildCareer(root, career, settings, random, quiet);
    };
    const auto exportList = [](const fs::path& root) {
        NullWait wait;
        RosterJobObserver quiet;
        exportRosterSlot({root / "lists", std::string(kDefaultRosterList), "Exported", true}, wait, quiet);
    };
    const Build builds[] = {
        {"copy of a list", [](const fs::path& root) { copyRosterList(root / "lists", "default2020", "default2020_1"); },
         "lists/default2020_1"},
        {"new career", newCareer, "season/Career02"},
        {"backup over a backup", [](const fs::path& root) { CareerBackup(root / "season").backupCareer("Career01"); },
         "season/backup/Career01"},
        {"export to a new list", exportList, "lists/Exported"},
    };
    for (const Build& b : builds) {
        test::TempDir timing;
        fs::copy(careerGame(), timing.path(), fs::copy_options::recursive);
        const long all = test::countMoments([&] { b.run(timing.path()); });
        const std::vector<std::string> whole = filesOf(timing.path() / b.built);
        for (const long at : killPoints(all, 3)) {
            test::TempDir dir;
            const GameFolder folder(dir.path());
            fs::copy(careerGame(), dir.path(), fs::copy_options::recursive);
            runKilled([&] { b.run(dir.path()); }, at);
            recoverGameFolder(folder);
            const std::string when = std::string(b.what) + " killed at moment " + std::to_string(at);
            if (fs::exists(dir.path() / b.built)) {
                EXPECT_EQ(filesOf(dir.path() / b.built), whole) << when;
            }
            expectNoWorkingNames(folder, when);
            expectSoundFolder(dir.path(), when);
        }
    }
}

// A delete killed at any moment leaves the career with its backup, or
// neither once start-up has finished it, and says so.
TEST_F(KillDuringWrites, DeleteOfACareer) {
    const auto prepare = [](const GameFolder& folder) {
        folder.ensureCreated();
        writeCareer(folder.career("Blues"), "played");
        markedBackup(folder).backupCareer("Blues");
    };
    const auto remove = [](const GameFolder& folder) { (void)CareerBackup(folder.season()).deleteCareer("Blues"); };
    test::TempDir timing;
    prepare(GameFolder(timing.path()));
    const long all = test::countMoments([&] { remove(GameFolder(timing.path())); });
    ASSERT_FALSE(fs::exists(GameFolder(timing.path()).career("Blues")));
    for (const long at : killPoints(all, 10)) {
        test::TempDir dir;
        const GameFolder folder(dir.path());
        prepare(folder);
        runKilled([&] { remove(folder); }, at);
        const std::vector<std::string> notes = recoverGameFolder(folder);
        const std::string when = "delete killed at moment " + std::to_string(at);
        const bool career = fs::exists(folder.career("Blues"));
        ASSERT_EQ(career, fs::exists(folder.backup() / "Blues")) << when << ": the career and its backup go together";
        if (career) {
            EXPECT_EQ(careerState(folder.career("Blues")), "played") << when;
            EXPECT_EQ(careerState(folder.backup() / "Blues"), "played") << when;
        } else {
            ASSERT_EQ(notes.size(), 1u) << when;
            EXPECT_NE(notes[0].find("\"Blues\""), std::string::npos) << notes[0];
        }
        expectNoWorkingNames(folder, when);
    }
}

}  // namespace
