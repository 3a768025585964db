// A synthesis under control: the work budget ends it with the best choice
// found and says so, always the same one; a caller on another thread can
// cancel it and follow its progress.

#include "calc/synthesis.h"
#include "calc/synthesistext.h"
#include "platform/convert.h"
#include "synthesisproblems.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace mirtal {
namespace {

std::vector<int> teethOf(const Synthesis& s)
{
    std::vector<int> teeth;
    if (s.constantPair)
        teeth = {s.constantPair->z1, s.constantPair->z2};
    for (const SynthesisGroup& group : s.groups)
        for (const SynthesisPair& pair : group.pairs) {
            teeth.push_back(pair.z1);
            teeth.push_back(pair.z2);
        }
    return teeth;
}

TEST(SynthesisBudget, StopsWithTheBestFoundAndSaysSo)
{
    SynthesisControl small;
    small.workBudget = 2000;
    const Synthesis cut = synthesize(workedExample(), {}, small);
    ASSERT_TRUE(cut.built()) << toUtf8(*cut.message);
    EXPECT_FALSE(cut.exact);
    EXPECT_TRUE(searchLimitLine(cut));
    const Synthesis exact = synthesize(workedExample(), {});
    EXPECT_TRUE(exact.exact);
    EXPECT_FALSE(searchLimitLine(exact));
    EXPECT_GE(cut.worstDeviationPercent, exact.worstDeviationPercent);
    for (const SynthesisGroup& group : cut.groups)
        for (const SynthesisPair& pair : group.pairs) {
            EXPECT_EQ(pair.z1 + pair.z2, group.sum);
            EXPECT_GE(std::min(pair.z1, pair.z2), 18);
        }
}

TEST(SynthesisBudget, GivesTheSameAnswerEveryTime)
{
    SynthesisControl small;
    small.workBudget = 50000;
    const Synthesis first = synthesize(workedExample(), {}, small);
    const Synthesis second = synthesize(workedExample(), {}, small);
    ASSERT_TRUE(first.built() && second.built());
    EXPECT_EQ(teethOf(first), teethOf(second));
    EXPECT_EQ(first.worstDeviationPercent, second.worstDeviationPercent);
}

TEST(SynthesisBudget, EndsTheClosestSumOfManyOnePairGroups)
{
    // Five one-pair groups and the constant pair at 1,06: some 10^14 ways to
    // shift both speeds; the budget ends the walk with what it found.
    SynthesisControl control;
    control.workBudget = 2'000'000;
    const Synthesis s = synthesize(problemOf(1450, 100, 1.06L, U"1x1x1x1x1x2", U"1-2-3-4-5-6"), {}, control);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    EXPECT_FALSE(s.exact);
    EXPECT_TRUE(s.withinLimit);
}

TEST(SynthesisCancel, ACancelledSynthesisBuildsNothingAndSaysSo)
{
    std::atomic<bool> cancel = true;
    SynthesisControl control;
    control.cancel = &cancel;
    const Synthesis s = synthesize(workedExample(), {}, control);
    EXPECT_FALSE(s.built());
    EXPECT_TRUE(s.cancelled);
    EXPECT_EQ(s.message, SynthesisCancelled);
}

TEST(SynthesisCancel, AnotherThreadStopsItWhileItRuns)
{
    // The synthesis waits in its first progress report until the flag is set,
    // so the cancel always arrives while it runs.
    std::atomic<bool> cancel = false;
    std::promise<void> started, flagged;
    std::shared_future<void> flagSet = flagged.get_future().share();
    bool first = true;
    SynthesisControl control;
    control.cancel = &cancel;
    control.progress = [&](double) {
        if (!first)
            return;
        first = false;
        started.set_value();
        flagSet.wait();
    };
    Synthesis s;
    std::thread worker([&] { s = synthesize(problemOf(1450, 100, 1.06L, U"1x1x1x1x1x2", U"1-2-3-4-5-6"), {}, control); });
    started.get_future().wait();
    cancel = true;
    flagged.set_value();
    worker.join();
    EXPECT_TRUE(s.cancelled);
    EXPECT_FALSE(s.built());
}

TEST(SynthesisProgress, RisesFromZeroToOneAndNeverBack)
{
    std::vector<double> shown;
    SynthesisControl control;
    control.progress = [&](double share) { shown.push_back(share); };
    SynthesisSettings settings;
    settings.objective = SynthesisObjective::Size;  // two searches one after the other
    const Synthesis s = synthesize(problemOf(1450, 100, 1.06L, U"1x1x1x1x2", U"1-2-3-4-5"), settings, control);
    ASSERT_TRUE(s.built());
    ASSERT_TRUE(s.exact);
    ASSERT_GE(shown.size(), 10u);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_GE(shown[k], 0);
        EXPECT_LE(shown[k], 1);
        if (k > 0) {
            EXPECT_GE(shown[k], shown[k - 1]) << k;
        }
    }
}

}  // namespace
}  // namespace mirtal
