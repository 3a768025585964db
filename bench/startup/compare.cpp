// Two programs side by side, started in turn on this machine, and the median
// of the ratios of each pair of runs: wall-clock time, CPU time and peak
// memory of B against A.
//
//   mirtal_startup_compare window RUNS A [ARG…] -- B [ARG…]
//       each program shows its window with MIRTAL_FIRST_PAINT set and reports
//       its first paint (see platform/qt/firstpaint.h): the time from the
//       start of the process to that paint, its user and system time by then,
//       and its peak memory by then. B runs once first and A then always gets
//       B's window size as MIRTAL_WINDOW_SIZE=WxH: a bare window opens at the
//       size of the window it is compared with, and the two sizes must agree.
//   mirtal_startup_compare process RUNS [--stdin FILE] A [ARG…] -- B [ARG…]
//       each program runs to its end, output thrown away: the time from the
//       start to the end, its user and system time, the peak memory of the
//       whole run.
//
// Prints one line: the label, the medians, the three ratios, the window size,
// the machine's one-minute load average before and after, and its number of
// cores. Both programs wait alike on a loaded machine, which pulls the
// wall-clock ratio toward 1; the CPU-time ratio does not wait. A benchmark: it
// asserts nothing about the figures.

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
    double cpuMs = 0;
    double kib = 0;
    std::string size;  // of the window, "WxH"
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

double cpuMsOf(const rusage& usage)
{
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One run to the first paint the program reports.
Sample windowRun(std::vector<std::string> command, const std::string& windowSize)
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
        if (!windowSize.empty())
            setenv("MIRTAL_WINDOW_SIZE", windowSize.c_str(), 1);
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
    long long paintedNs = 0, cpuUs = 0;
    long kib = 0;
    int width = 0, height = 0;
    const std::size_t at = text.find("first-paint ");
    if (at == std::string::npos || std::sscanf(text.c_str() + at, "first-paint %lld %ld %lld %dx%d", &paintedNs, &kib,
                                               &cpuUs, &width, &height) != 5)
        fail(command[0] + " reported no first paint (is there a display?)");
    return {static_cast<double>(paintedNs - start) / 1e6, static_cast<double>(cpuUs) / 1e3, static_cast<double>(kib),
            std::to_string(width) + "x" + std::to_string(height)};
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
    return {static_cast<double>(end - start) / 1e6, cpuMsOf(usage), static_cast<double>(usage.ru_maxrss), {}};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double loadAverage()
{
    double load = -1;
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = -1;
        std::fclose(file);
    }
    return load;
}

struct Series {
    std::vector<double> a, b;
    std::vector<double> ratios;  // b / a of each pair

    void add(double valueA, double valueB)
    {
        a.push_back(valueA);
        b.push_back(valueB);
        ratios.push_back(valueB / valueA);
    }
};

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
    const double loadBefore = loadAverage();
    // Both programs get one private runtime folder, so neither warns of its lack.
    char runtime[] = "/tmp/mirtal-startup-XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime))
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    // A window of A opens at the size of B's.
    std::string windowSize;
    auto run = [&](const std::vector<std::string>& command, const std::string& size) {
        return mode == "window" ? windowRun(command, size) : processRun(command, input);
    };
    auto runA = [&] { return run(a, windowSize); };
    auto runB = [&] { return run(b, {}); };
    // One of each first: the files the programs load are then in the cache
    // for both, and A learns B's window size.
    windowSize = runB().size;
    if (runA().size != windowSize)
        fail(a[0] + " opened its window at another size than " + b[0] + "'s " + windowSize);
    Series time, cpu, memory;
    for (int r = 0; r < runs; ++r) {
        // Alternating which goes first keeps a drift of the machine from favouring one.
        Sample sa, sb;
        if (r % 2 == 0) {
            sa = runA();
            sb = runB();
        } else {
            sb = runB();
            sa = runA();
        }
        time.add(sa.ms, sb.ms);
        cpu.add(sa.cpuMs, sb.cpuMs);
        memory.add(sa.kib / 1024, sb.kib / 1024);
    }
    if (std::strcmp(std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "", runtime) == 0)
        rmdir(runtime);
    std::printf("%s runs=%d a_ms=%.2f b_ms=%.2f time_ratio=%.3f a_cpu_ms=%.2f b_cpu_ms=%.2f cpu_ratio=%.3f "
                "a_mib=%.1f b_mib=%.1f memory_ratio=%.3f",
                mode.c_str(), runs, median(time.a), median(time.b), median(time.ratios), median(cpu.a), median(cpu.b),
                median(cpu.ratios), median(memory.a), median(memory.b), median(memory.ratios));
    if (!windowSize.empty())
        std::printf(" size=%s", windowSize.c_str());
    std::printf(" load=%.2f-%.2f cores=%ld\n", loadBefore, loadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    return 0;
}
