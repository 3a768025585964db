// The batch of mirtal-calc against the floor of its arithmetic: one batch of
// completing catalogue designs through runCli --batch, and a tight loop over
// the same designs doing only what no answer can do without: the exp/log pair
// of every ratio, the rounding of every tooth sum tried, and the formatting of
// every number the answer shows (the table texts and the JSON numbers).

#include "batchlines.h"
#include "calc/teeth.h"
#include "cli/cli.h"
#include "cli/jsonwriter.h"
#include "platform/format.h"
#include "press/session.h"
#include "shippedcatalogue.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>

namespace mirtal {
namespace {

constexpr std::size_t BatchDesigns = 2000;

const std::vector<std::string>& designLines()
{
    static const std::vector<std::string> lines =
        bench::batchLines(shippedCatalogue(), BatchDesigns, 7, bench::BatchMix::Completing);
    return lines;
}

void BatchOfCompletingDesigns(benchmark::State& state)
{
    std::string input;
    for (const std::string& line : designLines())
        input += line + "\n";
    std::FILE* out = std::fopen("/dev/null", "w");
    const QStringList arguments{"mirtal-calc", "--batch"};
    for (auto _ : state) {
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        if (cli::runCli(arguments, in, out, stderr) != cli::ExitCompleted)
            state.SkipWithError("the batch failed");
        std::fclose(in);
    }
    std::fclose(out);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designLines().size()));
}
BENCHMARK(BatchOfCompletingDesigns)->Unit(benchmark::kMillisecond);

// What the arithmetic of one design starts from, read off a real run.
struct DesignInputs {
    Extended Fi = 0;
    Extended lowest = 0;  // the first speed
    int speeds = 0;
    std::vector<std::vector<Int16>> powers;  // of every pair, by group
};

std::vector<DesignInputs> designInputs()
{
    std::vector<DesignInputs> designs;
    for (const std::string& line : designLines()) {
        // The lines are the generator's own: six string members in a fixed order.
        std::vector<Text> values;
        for (std::size_t at = line.find(":\""); at != std::string::npos; at = line.find(":\"", at + 1)) {
            const std::size_t end = line.find('"', at + 2);
            values.push_back(fromUtf8(line.substr(at + 2, end - at - 2)));
        }
        const FreshRun run = runChecked({values[0], values[1], values[2], values[3], values[4], values[5]});
        DesignInputs d;
        d.Fi = run.design.Fi;
        d.speeds = static_cast<int>(run.design.speeds.size());
        d.lowest = run.design.speeds.front();
        for (const GearPair& pair : run.design.pairs) {
            if (static_cast<std::size_t>(pair.group) > d.powers.size())
                d.powers.emplace_back();
            d.powers.back().push_back(pair.power);
        }
        designs.push_back(d);
    }
    return designs;
}

void appendInt(std::string& out, int value)
{
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void ArithmeticFloorOfTheBatch(benchmark::State& state)
{
    const std::vector<DesignInputs> designs = designInputs();
    std::string out;
    TCalcState calc;
    for (auto _ : state) {
        for (const DesignInputs& d : designs) {
            out.clear();
            calc.Fi = d.Fi;
            for (const std::vector<Int16>& group : d.powers) {
                Extended u[8];
                for (std::size_t k = 0; k < group.size(); ++k)
                    u[k] = Power(d.Fi, group[k]);
                Int16 z1[8], z2[8];
                Int16 S = MinToothSum;
                for (bool fitted = false; !fitted && S <= MaxToothSum; ++S) {
                    fitted = true;
                    for (std::size_t k = 0; k < group.size() && fitted; ++k)
                        fitted = FitTeeth(z1[k], z2[k], S, u[k], calc);
                }
                --S;
                for (std::size_t k = 0; k < group.size(); ++k) {
                    const Text ratio = formatRatio(u[k]);
                    benchmark::DoNotOptimize(ratio.data());
                    cli::appendJsonNumber(out, static_cast<double>(u[k]));
                    for (const int n : {static_cast<int>(group[k]), static_cast<int>(z1[k]), static_cast<int>(z2[k]),
                                        static_cast<int>(S)})
                    {
                        const Text cell = intToText(n);
                        benchmark::DoNotOptimize(cell.data());
                        appendInt(out, n);
                    }
                }
            }
            Extended speed = d.lowest;
            for (int k = 1; k <= d.speeds; ++k, speed *= d.Fi) {
                const Text text = formatSpeed(speed);
                benchmark::DoNotOptimize(text.data());
                cli::appendJsonNumber(out, static_cast<double>(speed));
            }
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designs.size()));
}
BENCHMARK(ArithmeticFloorOfTheBatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirtal

BENCHMARK_MAIN();
