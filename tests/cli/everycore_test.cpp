// The explorer's sweep on every core answers as the sweep on one: the same
// designs in the same ranked order, however many cores take part.

#include "catalogue/explorecandidates.h"
#include "cli/everycore.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace mirtal::cli {
namespace {

// The cores of this thread (and of the threads it starts) for the life of
// the object: `count` of them, the first ones it may use.
class CoresForThisThread {
public:
    explicit CoresForThisThread(int count)
    {
        sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
            if (CPU_ISSET(cpu, &before_)) {
                CPU_SET(cpu, &some);
                ++taken;
            }
        sched_setaffinity(0, sizeof some, &some);
    }
    ~CoresForThisThread() { sched_setaffinity(0, sizeof before_, &before_); }

private:
    cpu_set_t before_;
};

ExploreRequest sweepOf(const Text& speeds, const Text& ratio, std::optional<SynthesisSettings> synthesis)
{
    Catalogue catalogue;
    EXPECT_FALSE(loadCatalogue(MIRTAL_DATA_DIR, catalogue));
    return {U"1450", U"31,5", speeds, ratio, exploreCandidates(catalogue, speeds).value(), synthesis};
}

TEST(EveryCore, CountsTheCoresThisProcessMayRunOn)
{
    const CoresForThisThread one(1);
    EXPECT_EQ(usableCores(), 1u);
}

struct SweepCase {
    const char* name;
    Text speeds, ratio;
    bool synthesise;
};

class EveryCoreSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(EveryCoreSweep, GivesTheDesignsAndTheRankingOfTheSweepOnOneCore)
{
    const SweepCase& c = GetParam();
    const ExploreRequest request =
        sweepOf(c.speeds, c.ratio, c.synthesise ? std::optional(SynthesisSettings{}) : std::nullopt);
    const std::vector<ExploredDesign> onOne = exploreVariants(request);
    EXPECT_EQ(exploreOnEveryCore(request), onOne);
    const CoresForThisThread two(2);
    EXPECT_EQ(exploreOnEveryCore(request), onOne);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, EveryCoreSweep,
                         ::testing::Values(SweepCase{"Speeds24Synthesised", U"24", U"1,06 - вспомогательное", true},
                                           SweepCase{"Speeds12", U"12", U"1,26 - универсальные", false},
                                           SweepCase{"Speeds4Synthesised", U"4", U"1,78 - простые станки", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirtal::cli
