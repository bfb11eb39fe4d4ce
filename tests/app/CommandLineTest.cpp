// The game's executable started as a player would: its data folder held by one copy at a time, a folder
// it cannot write, an empty folder name and a window with no display each stop it with a message.
#include "tests/engine/store/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file in a folder with its bytes, to show that a run left the folder as it was.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        files[entry.path().filename().string()] = ReadAll(entry.path());
    return files;
}

struct Launch {
    Launch(std::vector<std::string> args, std::vector<std::string> env = {})
        : Args(std::move(args)), Env(std::move(env)) {}

    std::vector<std::string> Args;
    // "NAME=value" sets a variable, a bare "NAME" removes it.
    std::vector<std::string> Env;
    // Runs the game as an unprivileged user, for whom permission bits hold (the tests may run as root).
    bool Unprivileged = false;
};

// Starts the game's executable with its output in `out`; the process id, or -1.
pid_t Start(const Launch& launch, const fs::path& out) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& change : launch.Env) {
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(name + "="); });
        if (change.find('=') != std::string::npos) env.push_back(change);
    }
    std::vector<std::string> args;
    if (launch.Unprivileged && ::geteuid() == 0)
        args = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    args.emplace_back(STEALTH_EXECUTABLE);
    args.insert(args.end(), launch.Args.begin(), launch.Args.end());

    std::vector<char*> argv, envp;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

// The exit status, or -1 when the process did not exit by itself.
int Wait(pid_t pid) {
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Outcome {
    std::string Output;
    int Status = -1;
};

Outcome RunToExit(const Launch& launch, const TempFolder& scratch) {
    const fs::path out = scratch.Path() / "run.out";
    const int status = Wait(Start(launch, out));
    return {ReadAll(out), status};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Game, ASecondCopyOnTheSameDataFolderStopsAndChangesNothing) {
    TempFolder scratch;
    const fs::path folder = scratch.Path() / "save";
    const Launch first{{"--headless", "--frames", "100000000", "--data-dir", folder.string()}};
    const pid_t holder = Start(first, scratch.Path() / "first.out");
    ASSERT_GT(holder, 0);
    // The first copy has its lock once its process id is in the lock file.
    const std::string pid = std::to_string(holder);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadAll(folder / "stealth.lock") != pid + "\n" && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Held still, so that only the second copy could change the folder while it runs.
    ::kill(holder, SIGSTOP);
    const auto before = Contents(folder);
    const Outcome second =
        RunToExit({{"--headless", "--frames", "10", "--data-dir", folder.string()}}, scratch);
    const auto after = Contents(folder);
    ::kill(holder, SIGCONT);
    ::kill(holder, SIGKILL);
    Wait(holder);

    EXPECT_EQ(second.Status, 1) << second.Output;
    EXPECT_TRUE(Contains(second.Output, "Another copy of the game (process " + pid +
                                            ") is using the data folder " + folder.string()))
        << second.Output;
    EXPECT_FALSE(Contains(second.Output, "frames: ")) << "the second copy played";
    EXPECT_EQ(after, before);
    EXPECT_TRUE(after.contains("stealth.lock"));

    // A copy that was killed leaves its lock file, but not its lock.
    const Outcome next =
        RunToExit({{"--headless", "--frames", "10", "--data-dir", folder.string()}}, scratch);
    EXPECT_EQ(next.Status, 0) << next.Output;
}

TEST(Game, ADataFolderThatCannotBeMadeStopsTheGameBeforeTheWindowOpens) {
    struct Case {
        const char* dataDir; // under the scratch folder, which holds a file "taken"
        const char* message;
    };
    for (const Case c : {Case{"taken", "The data folder {} is not a folder"},
                         Case{"taken/save", "The data folder {} cannot be made (Not a directory)"}}) {
        TempFolder scratch;
        scratch.Write("taken", "a file of the player's");
        const std::string dataDir = (scratch.Path() / c.dataDir).string();
        const Outcome run = RunToExit({{"--headless", "--frames", "10", "--data-dir", dataDir}}, scratch);
        std::string message = c.message;
        message.replace(message.find("{}"), 2, dataDir);
        EXPECT_EQ(run.Status, 1) << c.dataDir << ": " << run.Output;
        EXPECT_TRUE(Contains(run.Output, message)) << run.Output;
        EXPECT_FALSE(Contains(run.Output, "Window ")) << c.dataDir << ": the window opened";
        EXPECT_EQ(scratch.Read("taken"), "a file of the player's");
    }
}

TEST(Game, AReadOnlyDataFolderStopsTheGameBeforeTheWindowOpensAndKeepsTheEarlierSave) {
    if (::geteuid() == 0 && std::system("command -v setpriv > /dev/null 2>&1") != 0)
        GTEST_SKIP()
            << "running as root, and setpriv (util-linux) is missing to run the game as another user";
    TempFolder scratch;
    const fs::path folder = scratch.Path() / "save";
    fs::create_directories(folder);
    std::ofstream(folder / "save.json")
        << R"({"entries": {"qv58gold": {"type": "int", "value": 500}}, "version": 1})";
    const auto before = Contents(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    Launch launch{{"--headless", "--frames", "10", "--data-dir", folder.string()}};
    launch.Unprivileged = true;
    const Outcome run = RunToExit(launch, scratch);
    EXPECT_EQ(run.Status, 1) << run.Output;
    EXPECT_TRUE(Contains(run.Output, "The data folder " + folder.string() + " cannot be written"))
        << run.Output;
    EXPECT_FALSE(Contains(run.Output, "Window ")) << "the window opened";
    EXPECT_EQ(Contents(folder), before);
}

// Refused like a missing one: an empty value must not quietly mean the user's own data folder.
TEST(Game, AnEmptyDataDirIsRefusedLikeAMissingOne) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--frames", "10", "--data-dir", ""},
          std::vector<std::string>{"--headless", "--frames", "10", "--data-dir"}}) {
        TempFolder scratch;
        const fs::path userData = scratch.Path() / "user-data";
        const Outcome run = RunToExit({args, {"XDG_DATA_HOME=" + userData.string()}}, scratch);
        EXPECT_EQ(run.Status, 2) << run.Output;
        EXPECT_TRUE(Contains(run.Output, "usage: stealth")) << run.Output;
        EXPECT_FALSE(fs::exists(userData)) << "the user's data folder was used";
    }
}

// No display is the plain case of no DISPLAY, no WAYLAND_DISPLAY and no driver asked for; a driver the
// user names is taken as asked, even one that draws nowhere.
TEST(Game, AWindowWithNoDisplayStopsAndSaysToUseHeadless) {
    struct Case {
        const char* driver; // SDL_VIDEODRIVER, or a bare name to leave it unset
        int status;
        const char* output;
    };
    for (const Case c : {Case{"SDL_VIDEODRIVER", 1, "use --headless, or scripts/play.sh --xvfb"},
                         Case{"SDL_VIDEODRIVER=dummy", 0, "frames: 30,"}}) {
        TempFolder scratch;
        const fs::path folder = scratch.Path() / "save";
        const Outcome run = RunToExit(
            {{"--frames", "30", "--data-dir", folder.string()}, {"DISPLAY", "WAYLAND_DISPLAY", c.driver}},
            scratch);
        EXPECT_EQ(run.Status, c.status) << c.driver << ": " << run.Output;
        EXPECT_TRUE(Contains(run.Output, c.output)) << c.driver << ": " << run.Output;
        if (c.status != 0) {
            EXPECT_FALSE(fs::exists(folder)) << "the data folder was made";
        }
    }
}

} // namespace
