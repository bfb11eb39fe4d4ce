// The wall time from launching the game (`--headless --frames 1`, a fresh data folder each time) to its
// first frame: until it reports the frames it ran, before it shuts down. The median over 20 runs;
// limit 0.1 s.
#include "bench/BenchReport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int Runs = 20;
constexpr double LimitSeconds = 0.1;

// Seconds to the first frame of one run; negative when the game did not report it.
double TimeOneStart(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    const std::string dir = folder.string();
    char* argv[] = {const_cast<char*>(STEALTH_EXECUTABLE),
                    const_cast<char*>("--headless"),
                    const_cast<char*>("--frames"),
                    const_cast<char*>("1"),
                    const_cast<char*>("--data-dir"),
                    const_cast<char*>(dir.c_str()),
                    nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, STEALTH_EXECUTABLE, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double seconds = -1;
    if (spawned == 0) {
        // The game prints "frames: 1, ..." once its frames have run.
        std::string seen;
        char buffer[256];
        ssize_t n;
        while (seconds < 0 && (n = read(out[0], buffer, sizeof buffer)) > 0) {
            seen.append(buffer, static_cast<size_t>(n));
            if (seen.find("frames: 1,") != std::string::npos)
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1;
    }
    close(out[0]);
    return seconds;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stealth-startup-bench-" + std::to_string(::getpid()));
    std::vector<double> seconds;
    for (int i = 0; i < Runs; ++i) {
        const double s = TimeOneStart(folder);
        if (s < 0) {
            std::printf("run %d: the game did not report its first frame\n", i + 1);
            std::filesystem::remove_all(folder);
            bench::Report("startup_to_first_frame", NAN, "s", bench::Bound::AtMost, LimitSeconds);
            return 1;
        }
        seconds.push_back(s);
    }
    std::filesystem::remove_all(folder);
    std::sort(seconds.begin(), seconds.end());
    std::printf("start-up to the first frame over %d runs: best %.3f s, median %.3f s, worst %.3f s\n", Runs,
                seconds.front(), seconds[seconds.size() / 2], seconds.back());
    return bench::Report("startup_to_first_frame", seconds[seconds.size() / 2], "s", bench::Bound::AtMost,
                         LimitSeconds)
               ? 0
               : 1;
}
