// Two programs side by side, started in turn on this machine, and the median
// of the ratios of each pair of runs: time and peak memory of B against A.
//
//   mirtal_startup_compare window RUNS A [ARG…] -- B [ARG…]
//       each program shows its window with MIRTAL_FIRST_PAINT set and reports
//       its first paint (see platform/qt/firstpaint.h): the time from the
//       start of the process to that paint, and the peak memory by then.
//   mirtal_startup_compare process RUNS [--stdin FILE] A [ARG…] -- B [ARG…]
//       each program runs to its end, output thrown away: the time from the
//       start to the end, and the peak memory of the whole run.
//
// Prints one line: the label, both medians and the two ratios. A benchmark:
// it asserts nothing about the figures.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Sample {
    double ms = 0;
    double kib = 0;
};

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "mirtal_startup_compare: %s\n", why.c_str());
    std::exit(1);
}

std::vector<char*> argvOf(std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

// One run to the first paint the program reports.
Sample windowRun(std::vector<std::string> command)
{
    int out[2];
    if (pipe(out) != 0)
        fail("no pipe");
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        setenv("MIRTAL_FIRST_PAINT", "1", 1);
        std::vector<char*> argv = argvOf(command);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long paintedNs = 0;
    long kib = 0;
    const std::size_t at = text.find("first-paint ");
    if (at == std::string::npos || std::sscanf(text.c_str() + at, "first-paint %lld %ld", &paintedNs, &kib) != 2)
        fail(command[0] + " reported no first paint (is there a display?)");
    return {static_cast<double>(paintedNs - start) / 1e6, static_cast<double>(kib)};
}

// One run to the end, its output thrown away.
Sample processRun(std::vector<std::string> command, const std::string& input)
{
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_RDWR);
        const int in = input.empty() ? devnull : open(input.c_str(), O_RDONLY);
        dup2(in, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::vector<char*> argv = argvOf(command);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long end = nowNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127)
        fail(command[0] + " did not run");
    return {static_cast<double>(end - start) / 1e6, static_cast<double>(usage.ru_maxrss)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        fail("usage: mirtal_startup_compare window|process RUNS [--stdin FILE] A [ARG…] -- B [ARG…]");
    const std::string mode = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    int i = 3;
    std::string input;
    if (std::strcmp(argv[i], "--stdin") == 0 && i + 1 < argc) {
        input = argv[i + 1];
        i += 2;
    }
    std::vector<std::string> a, b;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        a.emplace_back(argv[i]);
    for (++i; i < argc; ++i)
        b.emplace_back(argv[i]);
    if (a.empty() || b.empty() || (mode != "window" && mode != "process"))
        fail("two programs are needed, separated by --");
    // Both programs get one private runtime folder, so neither warns of its lack.
    char runtime[] = "/tmp/mirtal-startup-XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime))
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    auto run = [&](const std::vector<std::string>& command) {
        return mode == "window" ? windowRun(command) : processRun(command, input);
    };
    // One of each first: the files the programs load are then in the cache for both.
    run(a);
    run(b);
    std::vector<double> msA, msB, kibA, kibB, timeRatios, memoryRatios;
    for (int r = 0; r < runs; ++r) {
        // Alternating which goes first keeps a drift of the machine from favouring one.
        Sample sa, sb;
        if (r % 2 == 0) {
            sa = run(a);
            sb = run(b);
        } else {
            sb = run(b);
            sa = run(a);
        }
        msA.push_back(sa.ms), msB.push_back(sb.ms), kibA.push_back(sa.kib), kibB.push_back(sb.kib);
        timeRatios.push_back(sb.ms / sa.ms);
        memoryRatios.push_back(sb.kib / sa.kib);
    }
    if (std::strcmp(std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "", runtime) == 0)
        rmdir(runtime);
    std::printf("%s runs=%d a_ms=%.2f b_ms=%.2f time_ratio=%.3f a_mib=%.1f b_mib=%.1f memory_ratio=%.3f\n",
                mode.c_str(), runs, median(msA), median(msB), median(timeRatios), median(kibA) / 1024,
                median(kibB) / 1024, median(memoryRatios));
    return 0;
}
