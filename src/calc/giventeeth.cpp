/*
 * Reads tooth numbers from text and weighs them as if a synthesis had chosen them. The text is cut
 * at ";" into groups, at "," into pairs and at "/" into the two gears, and the first piece that
 * fails ends the reading with its reason. The teeth then take the place of a search: a plan
 * supplies the targets, each pair gets its power of φ, the speeds are weighed, with each belt on
 * offer if there is a drive belt, and the broken rules are listed.
 */
#include "giventeeth.h"

#include "slidingblocks.h"
#include "synthesisplan.h"
#include "synthesistext.h"

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

bool blank(char32_t c) { return c == U' ' || c == U'\t'; }

Text trimmed(const Text& text)
{
    std::size_t from = 0, to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

// Starts with one empty piece, so the result has one piece more than there are separators and is
// never empty. Empty pieces are kept: "a;;b" gives three, and the caller can name the group that
// is missing.
std::vector<Text> piecesOf(const Text& text, char32_t separator)
{
    std::vector<Text> pieces{Text()};
    for (const char32_t c : text)
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    for (Text& piece : pieces)
        piece = trimmed(piece);
    return pieces;
}

// A count of teeth: decimal digits only; none for anything else.
std::optional<long long> teethCount(const Text& text)
{
    // Nine digits reach at most 999999999, so the value cannot overflow. A longer number counts as
    // unreadable, not as out of range.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    long long value = 0;
    for (const char32_t c : text) {
        if (c < U'0' || c > U'9')
            return std::nullopt;
        value = value * 10 + (c - U'0');
    }
    return value;
}

// Either `pair` is set and `why` is empty, or `pair` is absent and `why` tells the reason.
struct PairReading {
    std::optional<GivenPair> pair;
    Text why;
};

PairReading readPair(const Text& text, int group, int pair)
{
    // Only the first slash divides the pair: "50/53/2" leaves "53/2" for the second gear, which is
    // not all digits and so is refused.
    const std::size_t slash = text.find(U'/');
    if (slash == Text::npos)
        return {std::nullopt, givenPairUnreadableProblem(group, pair, text)};
    const std::optional<long long> z1 = teethCount(trimmed(text.substr(0, slash)));
    const std::optional<long long> z2 = teethCount(trimmed(text.substr(slash + 1)));
    if (!z1 || !z2)
        return {std::nullopt, givenPairUnreadableProblem(group, pair, text)};
    // Refusing zero here keeps the ratio and its logarithm in powerOf defined for teeth read from
    // text, and the upper bound makes the casts to int lossless.
    for (const long long z : {*z1, *z2})
        if (z < 1 || z > MostGivenTeeth)
            return {std::nullopt, givenTeethOutOfRangeProblem(group, pair, z)};
    return {GivenPair{static_cast<int>(*z1), static_cast<int>(*z2)}, {}};
}

// The pairs of one group of the text, `group` 0 for the constant pair.
struct GroupReading {
    std::vector<GivenPair> pairs;
    std::optional<Text> why;
};

GroupReading readGroup(const Text& text, int group, int pairs)
{
    GroupReading reading;
    // Splitting an empty text would still give one empty piece, which would be reported as an
    // unreadable pair instead of an empty group.
    if (text.empty())
        return {{}, givenGroupEmptyProblem(group)};
    const std::vector<Text> pieces = piecesOf(text, U',');
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // A pair is named by its number only where the group has more than one.
        const PairReading pair = readPair(pieces[k], group, pairs > 1 ? static_cast<int>(k) + 1 : 0);
        if (!pair.pair)
            return {{}, pair.why};
        reading.pairs.push_back(*pair.pair);
    }
    // Counted only after every pair has been read, so an unreadable pair is reported before a
    // wrong number of pairs.
    if (static_cast<int>(reading.pairs.size()) != pairs)
        return {{}, givenPairCountProblem(group, reading.pairs.size(), pairs)};
    return reading;
}

// The power of φ nearest a pair's ratio over the phase it carries.
int powerOf(const GivenPair& pair, Extended phase, Extended lnStep)
{
    // The logarithm counts the steps of φ from ratio 1, and rounding picks the nearest whole one.
    // With φ = 1.26 and phase 1, 30/60 gives -0.693 / 0.231, or about -3.
    const Extended steps = std::log(static_cast<Extended>(pair.z1) / pair.z2 / phase) / lnStep;
    return static_cast<int>(std::lround(steps));
}

void noteGearRules(int group, int pair, const GivenPair& teeth, const SynthesisSettings& settings,
                   std::vector<Text>& rules)
{
    if (teeth.z1 < settings.minTeeth)
        rules.push_back(givenUnderMinimumRule(group, pair, U"Z1", teeth.z1, settings.minTeeth));
    if (teeth.z2 < settings.minTeeth)
        rules.push_back(givenUnderMinimumRule(group, pair, U"Z2", teeth.z2, settings.minTeeth));
    if (!ratioAllowed(teeth.z1, teeth.z2, limitsOf(settings.box)))
        rules.push_back(givenRatioOutsideRule(group, pair, teeth.z1, teeth.z2, settings.box));
}

// Every rule of the settings the teeth break, the constant pair first, then
// group by group.
std::vector<Text> brokenRules(const GivenTeeth& teeth, const SynthesisSettings& settings)
{
    std::vector<Text> rules;
    if (teeth.constantPair)
        noteGearRules(0, 0, *teeth.constantPair, settings, rules);
    for (std::size_t g = 0; g < teeth.groups.size(); ++g) {
        const int group = static_cast<int>(g) + 1;
        const std::vector<GivenPair>& pairs = teeth.groups[g];
        // `sums` collects the distinct tooth sums in order of first appearance: 46/44, 51/39 and
        // 56/34 all make 90, so one entry remains and no rule is noted.
        std::vector<int> sums, driving;
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            noteGearRules(group, pairs.size() > 1 ? static_cast<int>(k) + 1 : 0, pairs[k], settings, rules);
            if (std::find(sums.begin(), sums.end(), pairs[k].z1 + pairs[k].z2) == sums.end())
                sums.push_back(pairs[k].z1 + pairs[k].z2);
            driving.push_back(pairs[k].z1);
        }
        if (sums.size() > 1)
            rules.push_back(givenTwoSumsRule(group, sums));
        for (const NarrowBlock& block : narrowTripleBlocks(driving, settings.blockGap))
            rules.push_back(givenBlockGapRule(group, block.pairs, block.smaller, block.larger, settings.blockGap));
    }
    return rules;
}

// The speeds of the teeth, with the belt that suits them best where there is
// one: the pulleys are the synthesis's to choose, also for given teeth.
void weighWithBelt(const SynthesisProblem& problem, const SynthesisPlan& plan, const DriveSettings& drive,
                   Synthesis& s)
{
    if (!drive.belt) {
        weighSpeeds(problem, plan, s);
        return;
    }
    std::optional<Synthesis> best;
    for (const BeltDrive& belt : beltChoices(drive)) {
        s.belt = belt;
        weighSpeeds(problem, plan, s);
        // The strict comparison keeps the earliest of equally good belts. `best` is a full copy
        // because the next belt overwrites `s`.
        if (!best || s.worstDeviationPercent < best->worstDeviationPercent)
            best = s;
    }
    if (best)
        s = std::move(*best);
}

}  // namespace

GivenTeethReading readGivenTeeth(const Text& text, const std::vector<GroupShape>& groups)
{
    if (trimmed(text).empty())
        return {std::nullopt, givenTeethEmptyProblem()};
    const std::vector<Text> pieces = piecesOf(text, U';');
    if (pieces.size() != groups.size() && pieces.size() != groups.size() + 1)
        return {std::nullopt, givenGroupCountProblem(pieces.size(), groups.size())};
    GivenTeeth teeth;
    // 0 or 1 after the check above, and also the offset of the first group: four pieces for three
    // groups give 1, so group g is read from piece g + 1.
    const std::size_t first = pieces.size() - groups.size();
    if (first == 1) {
        const GroupReading constant = readGroup(pieces.front(), 0, 1);
        if (constant.why)
            return {std::nullopt, *constant.why};
        teeth.constantPair = constant.pairs.front();
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        GroupReading group = readGroup(pieces[first + g], static_cast<int>(g) + 1, groups[g].pairs);
        if (group.why)
            return {std::nullopt, *group.why};
        teeth.groups.push_back(std::move(group.pairs));
    }
    return {std::move(teeth), {}};
}

Synthesis weighGivenTeeth(const SynthesisProblem& problem, const SynthesisSettings& settings,
                          const GivenTeeth& teeth)
{
    // Only the plan uses this copy, which drops the chosen split and has a constant pair exactly
    // when the teeth do. The drive and the rules below still come from the caller's settings.
    SynthesisSettings asGiven = settings;
    asGiven.split.reset();
    asGiven.constantPair = teeth.constantPair.has_value();
    SynthesisPlan plan = planSynthesis(problem, asGiven);
    Synthesis s = synthesisOfPlan(problem, asGiven, plan);
    s.given = true;
    if (!plan.targetsReady)
        return s;
    // Teeth read from text already match the structure, but a caller may pass others. The checks
    // keep the indexing of problem.groups in range.
    if (teeth.groups.size() != problem.groups.size()) {
        s.message = givenGroupCountProblem(teeth.groups.size(), problem.groups.size());
        return s;
    }
    for (std::size_t g = 0; g < teeth.groups.size(); ++g)
        if (static_cast<int>(teeth.groups[g].size()) != problem.groups[g].pairs) {
            s.message = givenPairCountProblem(static_cast<int>(g) + 1, teeth.groups[g].size(), problem.groups[g].pairs);
            return s;
        }
    // The teeth make their own split; the plan's splits are only listed.
    s.message.reset();
    s.split.clear();
    if (teeth.constantPair)
        s.constantPair = ConstantPair{teeth.constantPair->z1, teeth.constantPair->z2};
    for (std::size_t g = 0; g < teeth.groups.size(); ++g) {
        // Only the first group can carry the plan's phase; the others are measured against 1.
        const Extended phase = g == 0 && plan.phaseInGroup1 ? plan.phase : 1;
        SynthesisGroup group;
        // The first pair's sum stands for the group; brokenRules reports pairs that differ from
        // it.
        group.sum = teeth.groups[g].front().z1 + teeth.groups[g].front().z2;
        for (const GivenPair& pair : teeth.groups[g])
            group.pairs.push_back({powerOf(pair, phase, plan.lnStep), pair.z1, pair.z2});
        // The split holds the negated power of the first, slowest pair: a power of -3 is stored as
        // 3.
        s.split.push_back(-group.pairs.front().power);
        s.groups.push_back(std::move(group));
    }
    weighWithBelt(problem, plan, settings.drive, s);
    s.brokenRules = brokenRules(teeth, settings);
    return s;
}

Synthesis weighGivenTeeth(const SynthesisProblem& problem, const SynthesisSettings& settings, const Text& text)
{
    const GivenTeethReading reading = readGivenTeeth(text, problem.groups);
    if (reading.teeth)
        return weighGivenTeeth(problem, settings, *reading.teeth);
    // No plan is made for unreadable text, so the fields that identify the problem and the
    // settings are filled in by hand.
    Synthesis s;
    s.inputSpeed = problem.inputSpeed;
    s.targetKind = settings.targets;
    s.objective = settings.objective;
    s.given = true;
    s.message = reading.why;
    return s;
}

}  // namespace mirtal
