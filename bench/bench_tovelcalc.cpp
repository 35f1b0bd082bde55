// tovel-calc benchmark: the whole-process time of one run
// ("tovel-calc 5 --example --format json"), beside a minimal Qt Core program
// built in this tree that prints one line, and their ratio; then the time of
// "--batch" over 100 000 cases of mode 5, in csv and in json. It prints
// figures only; it never fails because a machine is slow.
//
// Both programs are looked for next to this one (tovel-calc one folder up).
// Each is started N times (default 30), alternating; the first run of each
// is a warm-up. Output goes to /dev/null.
//
// Usage: bench_tovelcalc [runs] [cases]

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace {

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string directoryOfThisProgram()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    path[length] = '\0';
    const std::string full(path);
    const auto slash = full.rfind('/');
    return slash == std::string::npos ? "." : full.substr(0, slash);
}

struct Timing
{
    double seconds = -1; // spawn to exit; negative when the run failed
    double cpu = 0;      // user and system time of the child
};

// Runs the program to its end with its output thrown away. The processor
// time is reported too: on a shared machine it is the steadier figure.
Timing timedRun(const std::vector<std::string> &command)
{
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = monotonicSeconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const double elapsed = monotonicSeconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto seconds = [](const timeval &t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return {elapsed, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 30;
    const int cases = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
    const std::string here = directoryOfThisProgram();
    const std::string calc = here + "/../tovel-calc";
    const std::string hello = here + "/bench_hello_core";

    std::vector<double> calcTimes;
    std::vector<double> helloTimes;
    for (int i = 0; i < runs; ++i) {
        const double c = timedRun({calc, "5", "--example", "--format", "json"}).seconds;
        const double h = timedRun({hello}).seconds;
        if (c < 0 || h < 0) {
            std::fprintf(stderr, "bench_tovelcalc: a run failed (%s, %s)\n", calc.c_str(),
                         hello.c_str());
            return 1;
        }
        if (i > 0) {
            calcTimes.push_back(c);
            helloTimes.push_back(h);
        }
    }
    const double calcMs = median(calcTimes) * 1000;
    const double helloMs = median(helloTimes) * 1000;
    std::printf("one run, median of %d (whole process, spawn to exit):\n", runs - 1);
    std::printf("  tovel-calc 5 --example --format json  %7.2f ms\n", calcMs);
    std::printf("  minimal Qt Core program, one line     %7.2f ms\n", helloMs);
    std::printf("  ratio                                  %6.2fx  (target at most 1.5x)\n",
                calcMs / helloMs);

    char folder[] = "/tmp/bench_tovelcalc.XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench_tovelcalc: mkdtemp");
        return 1;
    }
    const std::string batch = std::string(folder) + "/cases.csv";
    {
        std::ofstream file(batch);
        file << "PV,NOF,SUP_POTRERO,MSI,CRECIMIENTO,DESCANSO,PERMANENCIA\n";
        for (int i = 0; i < cases; ++i) {
            // Varied figures, so that no two lines are the same.
            file << 300 + i % 400 << ',' << 2 + (i % 70) / 10.0 << ',' << 5 + (i % 1000) / 100.0
                 << ',' << 1000 + i % 2000 << ',' << 5 + i % 20 << ',' << 20 + i % 40 << ','
                 << 1 + i % 4 << '\n';
        }
    }
    std::printf("batch of %d cases of mode 5 (whole process, best of 3):\n", cases);
    for (const char *format : {"csv", "json"}) {
        Timing best;
        for (int i = 0; i < 3; ++i) {
            const Timing t = timedRun({calc, "5", "--batch", batch, "--format", format});
            if (t.seconds < 0) {
                std::fprintf(stderr, "bench_tovelcalc: the batch run failed\n");
                return 1;
            }
            if (best.seconds < 0 || t.seconds < best.seconds)
                best = t;
        }
        std::printf("  --format %-4s  %7.3f s  %9.0f cases/s  (processor %.3f s; target under "
                    "1 s)\n",
                    format, best.seconds, cases / best.seconds, best.cpu);
    }
    std::remove(batch.c_str());
    rmdir(folder);
    return 0;
}
