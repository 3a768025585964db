// The batch of mirtal-calc against its floor, on the same completing
// catalogue designs: the batch through runCli --batch, the floor of its work
// (batchfloor.h: the arithmetic of each design and the answer's bytes written
// with std::to_chars and plain copies), and that arithmetic alone.
//
//   mirtal_batch_bench [--lines FILE] [benchmark options]
//
// The designs are those of FILE (request lines of mirtal_batch_lines, all of
// completing designs), else 2000 generated here. Before anything is timed the
// floor's answers are compared byte for byte with the batch's: a floor that
// writes anything else ends the program with status 1, naming the line.

#include "batchfloor.h"
#include "batchlines.h"
#include "cli/cli.h"
#include "shippedcatalogue.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace mirtal {
namespace {

std::vector<std::string> readLines(const char* fileName)
{
    std::vector<std::string> lines;
    std::ifstream file(fileName);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string input;
    for (const std::string& line : lines)
        input += line + "\n";
    return input;
}

bool runBatch(std::string& input, std::FILE* out)
{
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    const bool completed = cli::runCli({"mirtal-calc", "--batch"}, in, out, stderr) == cli::ExitCompleted;
    std::fclose(in);
    return completed;
}

std::string batchOutput(std::string input)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&bytes, &size);
    runBatch(input, out);
    std::fclose(out);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

void batchOfCompletingDesigns(benchmark::State& state, std::string input, std::size_t designs)
{
    std::FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state)
        if (!runBatch(input, out))
            state.SkipWithError("the batch failed");
    std::fclose(out);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designs));
}

// The answers go where the batch's go, a buffer at a time.
void trueFloorOfTheBatch(benchmark::State& state, const std::vector<bench::FloorDesign>& designs)
{
    std::FILE* out = std::fopen("/dev/null", "w");
    std::string buffer;
    for (auto _ : state) {
        for (const bench::FloorDesign& design : designs) {
            bench::appendFloorAnswer(design, buffer);
            if (buffer.size() >= 1 << 16) {
                std::fwrite(buffer.data(), 1, buffer.size(), out);
                buffer.clear();
            }
        }
        std::fwrite(buffer.data(), 1, buffer.size(), out);
        buffer.clear();
    }
    std::fclose(out);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designs.size()));
}

void arithmeticOfTheBatch(benchmark::State& state, const std::vector<bench::FloorDesign>& designs)
{
    for (auto _ : state)
        for (const bench::FloorDesign& design : designs)
            benchmark::DoNotOptimize(bench::floorArithmetic(design));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designs.size()));
}

}  // namespace
}  // namespace mirtal

int main(int argc, char** argv)
{
    using namespace mirtal;
    std::vector<std::string> lines;
    if (argc > 2 && std::strcmp(argv[1], "--lines") == 0) {
        lines = readLines(argv[2]);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    } else {
        lines = bench::batchLines(shippedCatalogue(), 2000, 7, bench::BatchMix::Completing);
    }
    const std::string input = joinedLines(lines);
    static const std::vector<bench::FloorDesign> designs = bench::floorDesigns(lines);
    if (const auto mismatch = bench::floorMismatch(designs, batchOutput(input))) {
        std::fprintf(stderr, "mirtal_batch_bench: the floor writes line %zu otherwise than the batch:\n%s\n%s\n",
                     mismatch->line, mismatch->floor.c_str(), mismatch->batch.c_str());
        return 1;
    }
    benchmark::RegisterBenchmark("BatchOfCompletingDesigns", batchOfCompletingDesigns, input, lines.size())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TrueFloorOfTheBatch", trueFloorOfTheBatch, designs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ArithmeticOfTheBatch", arithmeticOfTheBatch, designs)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
