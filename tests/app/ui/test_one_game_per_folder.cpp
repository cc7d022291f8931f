// One running game to a game folder: a second program started on the folder
// is refused before it touches anything, and a lock a killed game left is
// taken over. The second program dies at its first write
// (QUENDARA_KILL_AT=any:1), so one that goes on where it should stop
// ends there instead of running on.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <functional>
#include <latch>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ui/GameFolderLock.h"
#include "data/GameFolder.h"
#include "support/ReadOnlyRun.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

struct Start {
    bool wentOn = false;  // killed at its first write
    int exitCode = -1;
    std::string output;
};

Start startGame(const fs::path& root, const std::vector<std::string>& args = {}) {
    const test::TempDir outDir;
    const fs::path out = outDir.path() / "out.txt";
    std::vector<std::string> argv = {QUENDARA_SCRIPTED_START};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = {"QUENDARA_HOME=" + root.string(), "QUENDARA_KILL_AT=any:1",
                                    "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("QUENDARA_HOME=") && !v.starts_with("QUENDARA_KILL_AT=") &&
            !v.starts_with("QT_QPA_PLATFORM="))
            env.emplace_back(v);
    }
    std::vector<char*> argp;
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argp[0], &files, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(spawned, 0) << "cannot start " << argp[0];
    Start start;
    if (spawned != 0) return start;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    start.wentOn = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    start.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream text;
    text << std::ifstream(out).rdbuf();
    start.output = text.str();
    return start;
}

std::vector<fs::path> entriesOf(const fs::path& root) {
    std::vector<fs::path> all;
    for (const auto& e : fs::recursive_directory_iterator(root)) all.push_back(e.path());
    return all;
}

TEST(OneGamePerFolder, ASecondStartIsRefusedBeforeItTouchesTheFolder) {
    const test::TempDir dir;
    const GameFolder folder(dir.path() / "game");
    // This test's program is the game that runs on the folder.
    GameFolderLock running(folder);
    fs::create_directories(folder.root());
    ASSERT_TRUE(running.tryLock());
    const std::vector<fs::path> before = entriesOf(folder.root());

    const Start second = startGame(folder.root());
    EXPECT_FALSE(second.wentOn) << "the second game went on to write:\n" << second.output;
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("box: Quendara: Quendara is already running"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find(folder.root().string()), std::string::npos) << "it names the folder";
    EXPECT_EQ(entriesOf(folder.root()), before);

    // A question for the program alone is answered while a game runs.
    const Start check = startGame(folder.root(), {"--check-install"});
    EXPECT_FALSE(check.wentOn);
    EXPECT_NE(check.output.find("pictures: "), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find("already running"), std::string::npos) << check.output;
}

TEST(OneGamePerFolder, ALockLeftByAKilledGameIsTakenOver) {
    const test::TempDir dir;
    const GameFolder folder(dir.path() / "game");
    const Start killed = startGame(folder.root());
    ASSERT_TRUE(killed.wentOn) << killed.output;
    ASSERT_TRUE(fs::exists(folder.root() / "quendara.lock")) << "the killed game left its lock";

    const Start next = startGame(folder.root());
    EXPECT_TRUE(next.wentOn) << "the next game did not go on:\n" << next.output;
    EXPECT_EQ(next.output.find("already running"), std::string::npos) << next.output;
}

// A lock no running game holds is taken over whatever the file holds (a
// power cut just after a start leaves it empty); one a running game holds
// is refused whatever it holds.
TEST(OneGamePerFolder, ALockIsTakenOverExactlyWhenNoRunningGameHoldsIt) {
    const struct {
        const char* what;
        std::string text;
        bool held;
    } cases[] = {
        {"an empty lock", "", false},
        {"a lock of no game's writing", "not a lock\n\n", false},
        {"a held lock emptied", "", true},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        const GameFolder folder(dir.path() / "game");
        fs::create_directories(folder.root());
        std::optional<GameFolderLock> running;
        if (c.held) {
            running.emplace(folder);
            ASSERT_TRUE(running->tryLock()) << c.what;
        }
        std::ofstream(folder.root() / "quendara.lock", std::ios::binary | std::ios::trunc) << c.text;

        const Start next = startGame(folder.root());
        EXPECT_EQ(next.wentOn, !c.held) << c.what << ":\n" << next.output;
        EXPECT_EQ(next.output.find("already running") != std::string::npos, c.held) << c.what << ":\n" << next.output;
    }
}

// A lock file that cannot be made is said, with the reason, and the game
// does not run on a folder it cannot lock.
TEST(OneGamePerFolder, ALockThatCannotBeMadeIsSaidAndTheGameDoesNotRun) {
    const struct {
        const char* what;
        std::function<void(const fs::path& root)> arrange;
        const char* reason;
    } cases[] = {
        {"a file where the folder should be",
         [](const fs::path& root) { std::ofstream(root) << "a file where the folder should be"; }, "Not a directory"},
        {"a folder where the lock should be",
         [](const fs::path& root) { fs::create_directories(root / "quendara.lock"); }, "Is a directory"},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        const fs::path root = dir.path() / "game";
        c.arrange(root);

        const Start start = startGame(root);
        EXPECT_FALSE(start.wentOn) << c.what << ":\n" << start.output;
        EXPECT_EQ(start.exitCode, 1) << c.what << ":\n" << start.output;
        EXPECT_NE(start.output.find("box: Quendara: Quendara cannot lock the game folder"), std::string::npos)
            << c.what << ":\n"
            << start.output;
        EXPECT_NE(start.output.find((root / "quendara.lock").string()), std::string::npos) << start.output;
        EXPECT_NE(start.output.find(c.reason), std::string::npos) << c.what << ":\n" << start.output;
        EXPECT_EQ(start.output.find("already running"), std::string::npos) << c.what << ":\n" << start.output;
    }
}

// A read-only folder is one the game cannot run on, whether or not a lock
// file was left in it: said as such, never as a game already running.
TEST(OneGamePerFolder, AReadOnlyFolderIsSaidWithOrWithoutALeftoverLock) {
    const struct {
        const char* what;
        bool leftover;
        bool lockWritable;  // the folder read-only, its leftover lock not
    } cases[] = {
        {"without a lock", false, false},
        {"with a leftover lock", true, false},
        {"with a leftover lock still writable", true, true},
    };
    for (const auto& c : cases) {
        const test::TempDir dir;
        const GameFolder folder(dir.path() / "game");
        fs::create_directories(folder.root());
        const fs::path lockFile = folder.root() / "quendara.lock";
        if (c.leftover) std::ofstream(lockFile) << "";
        const std::string said = test::runWithFolderReadOnly(folder.root(), [&] {
            if (c.lockWritable) fs::permissions(lockFile, fs::perms::owner_write, fs::perm_options::add);
            test::ScriptedPrompts prompts;
            const bool locked = lockGameFolder(folder, prompts) != nullptr;
            const auto texts = prompts.said();
            return (locked ? std::string("locked") : std::string()) + (texts.empty() ? "" : texts.back());
        });
        const char* what = c.what;
        EXPECT_NE(said.find("Quendara cannot lock the game folder"), std::string::npos) << what << ": " << said;
        EXPECT_NE(said.find(folder.root().string()), std::string::npos) << what << ": " << said;
        EXPECT_NE(said.find("Permission denied"), std::string::npos) << what << ": " << said;
        EXPECT_EQ(said.find("already running"), std::string::npos) << what << ": " << said;
    }
}

// Starts at once on a folder with a lock left over: exactly one runs,
// whatever the leftover holds, and the others are told a game runs.
TEST(OneGamePerFolder, OfStartsAtOnceExactlyOneTakesTheFolder) {
    constexpr int kStarts = 5;
    constexpr int kRounds = 150;
    const char* const leftovers[] = {nullptr, "", "12345\nsomehost\nquendara\n"};
    for (const char* leftover : leftovers) {
        for (int round = 0; round < kRounds; ++round) {
            const test::TempDir dir;
            const GameFolder folder(dir.path() / "game");
            fs::create_directories(folder.root());
            if (leftover != nullptr) std::ofstream(folder.root() / "quendara.lock") << leftover;
            std::latch ready(kStarts);
            std::latch tried(kStarts);
            std::array<int, kStarts> won{};
            std::array<std::string, kStarts> problems;
            std::vector<std::thread> starts;
            for (int i = 0; i < kStarts; ++i) {
                starts.emplace_back([&, i] {
                    GameFolderLock lock(folder);
                    ready.arrive_and_wait();
                    won[static_cast<std::size_t>(i)] = lock.tryLock() ? 1 : 0;
                    problems[static_cast<std::size_t>(i)] = lock.problem().toStdString();
                    // Held until every start has tried, as a running game holds it.
                    tried.arrive_and_wait();
                });
            }
            for (std::thread& t : starts) t.join();
            const std::string what = std::string(leftover == nullptr ? "no lock" : "a lock of \"") +
                                     (leftover == nullptr ? "" : leftover) + "\", round " + std::to_string(round);
            ASSERT_EQ(std::accumulate(won.begin(), won.end(), 0), 1) << what;
            for (const std::string& p : problems) ASSERT_EQ(p, "") << what;
        }
    }
}

}  // namespace
