/*
 * Gathers the input for a synthesis, either from a finished design or from a request with a typed
 * formula, and passes it on to be built or weighed. Both routes end in synthesizeProblem, after
 * the two-speed motor, if any, has been worked into the problem. The routes differ in what the
 * motor changes: a design gives up its first gear group to it, while a formula already marks its
 * own electric group. Where input is missing or contradictory, the synthesize functions return a
 * synthesis holding only the basics and a message.
 */
#include "synthesisproblem.h"

#include "drivetext.h"
#include "formula.h"
#include "giventeeth.h"
#include "platform/convert.h"
#include "synthesisplan.h"
#include "synthesistext.h"

#include <algorithm>

namespace mirtal {

namespace {

// A formula names its electric group itself: only the input speed is the motor's.
SynthesisProblem formulaWithDrive(SynthesisProblem problem, const SynthesisSettings& settings)
{
    if (settings.drive.twoSpeed)
        problem.inputSpeed = settings.drive.twoSpeed->high;
    return problem;
}

// Keeps the input speed and target kind of the empty synthesis and replaces only its general
// message with the specific reason.
Synthesis unbuilt(const SynthesisSettings& settings, Extended inputSpeed, const Text& why)
{
    Synthesis none = synthesisWithoutProblem(settings, inputSpeed);
    none.message = why;
    return none;
}

// The speeds and the ratio as Calculate reads them, or nothing.
struct SeriesInputs {
    Extended in = 0, min = 0, ratio = 0;
};

// All three values must be present and readable; one failure gives nothing, without saying which
// it was.
std::optional<SeriesInputs> seriesOf(const RunRequest& request)
{
    const std::optional<Extended> in = readSpeed(request.in), min = readSpeed(request.min);
    if (!in || !min || !request.ratio)
        return std::nullopt;
    Extended ratio = 0;
    if (!tryStrToFloat(ratioNumberText(*request.ratio), ratio))
        return std::nullopt;
    return SeriesInputs{*in, *min, ratio};
}

Synthesis synthesizeFormula(const SeriesInputs& series, const SynthesisSettings& settings,
                            const SynthesisControl& control)
{
    // The problem is built with the typed input speed, and a refusal reports that speed. The
    // motor's high speed replaces it only once the formula has been accepted.
    const OrWhy<SynthesisProblem, Text> problem =
        formulaProblem(series.in, series.min, series.ratio, *settings.formula);
    if (!problem)
        return unbuilt(settings, series.in, problem.why());
    return synthesizeProblem(formulaWithDrive(*problem, settings), settings, control);
}

// Whether every combination of one pair per group makes a speed of its own.
bool reachesEachPositionOnce(const std::vector<GroupShape>& groups)
{
    // After sorting, equal positions are neighbours. Pairs 3 and 2 with characteristics 1 and 2
    // give 0, 1, 2, 2, 3, 4 and fail. Gaps are not looked for here; structureProblem finds those.
    std::vector<int> positions;
    for (const SpeedPath& path : speedPositions(groups))
        positions.push_back(path.position);
    std::sort(positions.begin(), positions.end());
    return std::adjacent_find(positions.begin(), positions.end()) == positions.end();
}

}  // namespace

std::optional<SynthesisProblem> synthesisProblem(const Design& design)
{
    // A design that stopped before its teeth stage gives no problem.
    if (!design.reachedTeeth())
        return std::nullopt;
    SynthesisProblem problem;
    problem.inputSpeed = design.inputSpeed;
    problem.minSpeed = design.minimumSpeed;
    problem.ratio = design.Fi;
    for (const DesignGroup& group : design.groups) {
        // Groups and run split are filled side by side, so the same index means the same group in
        // both.
        problem.groups.push_back({group.size, group.characteristic});
        problem.runSplit.push_back(group.reduction);
    }
    return problem;
}

SynthesisProblem withDrive(SynthesisProblem problem, const SynthesisSettings& settings)
{
    if (!settings.drive.twoSpeed)
        return problem;
    problem.inputSpeed = settings.drive.twoSpeed->high;
    // The motor's two speeds take over the work of the first gear group, so that group leaves the
    // gearing. Its reduction leaves the run split too, or the remaining reductions would be
    // matched with the wrong groups. A problem that already has an electric group keeps its gear
    // groups untouched.
    if (!problem.electric && !problem.groups.empty()) {
        problem.electric = problem.groups.front();
        problem.groups.erase(problem.groups.begin());
        if (!problem.runSplit.empty())
            problem.runSplit.erase(problem.runSplit.begin());
    }
    return problem;
}

OrWhy<SynthesisProblem, Text> formulaProblem(Extended inputSpeed, Extended minSpeed, Extended ratio,
                                             const Text& formula)
{
    const OrWhy<StructuralFormula, Text> read = readFormula(formula);
    if (!read)
        return Refusal{read.why()};
    SynthesisProblem problem;
    problem.inputSpeed = inputSpeed;
    problem.minSpeed = minSpeed;
    problem.ratio = ratio;
    // The electric group is taken out wherever it stands in the formula, and the gear groups keep
    // their order. The run split stays empty, because a formula carries no reductions.
    for (const FormulaGroup& group : read->groups)
        if (group.electric)
            problem.electric = GroupShape{group.pairs, group.characteristic};
        else
            problem.groups.push_back({group.pairs, group.characteristic});
    return problem;
}

std::optional<Text> formulaSpeedsProblem(const RunRequest& request, const Text& formula)
{
    const OrWhy<StructuralFormula, Text> read = readFormula(formula);
    std::int32_t speeds = 0;
    // Speaks up only for a real mismatch. An unreadable formula is left to formulaProblem, which
    // gives its own reason, and a missing or non-numeric count leaves nothing to compare.
    if (!read || !request.speeds || !tryStrToInt(*request.speeds, speeds) || speeds == read->speeds)
        return std::nullopt;
    return formulaSpeedCountProblem(read->speeds, *request.speeds);
}

std::optional<SynthesisProblem> requestSynthesisProblem(const RunRequest& request, const Design& design,
                                                        const SynthesisSettings& settings)
{
    // Gives the problem without any reason for a failure; synthesizeRequest follows the same
    // formula path but turns each failure into a message.
    if (!settings.formula) {
        if (const auto problem = synthesisProblem(design))
            return withDrive(*problem, settings);
        return std::nullopt;
    }
    const std::optional<SeriesInputs> series = seriesOf(request);
    if (!series)
        return std::nullopt;
    OrWhy<SynthesisProblem, Text> problem = formulaProblem(series->in, series->min, series->ratio, *settings.formula);
    if (!problem)
        return std::nullopt;
    return formulaWithDrive(*std::move(problem), settings);
}

Synthesis synthesisWithoutProblem(const SynthesisSettings& settings, Extended inputSpeed)
{
    Synthesis none;
    none.inputSpeed = inputSpeed;
    none.targetKind = settings.targets;
    none.message = SynthesisWithoutTeeth;
    return none;
}

Synthesis synthesizeProblem(const SynthesisProblem& problem, const SynthesisSettings& settings,
                            const SynthesisControl& control)
{
    // Given teeth are weighed as they stand, so the control is used only when teeth have to be
    // searched for. The motor must already be worked into the problem at this point.
    return settings.teeth ? weighGivenTeeth(problem, settings, *settings.teeth) : synthesize(problem, settings, control);
}

Synthesis synthesizeRun(const Design& design, const SynthesisSettings& settings, const SynthesisControl& control)
{
    if (settings.formula) {
        // The stages are compared by order: a formula needs the speeds and the ratio, but not the
        // design's own structure. The speed count is compared only if the design got far enough to
        // have one.
        if (design.reached < RunStage::Ratio)
            return unbuilt(settings, design.inputSpeed, formulaWithoutSeriesProblem());
        if (design.reached >= RunStage::SpeedCount)
            if (const auto formula = readFormula(*settings.formula); formula && formula->speeds != design.speedCount)
                return unbuilt(settings, design.inputSpeed,
                               formulaSpeedCountProblem(formula->speeds, intToText(design.speedCount)));
        return synthesizeFormula({design.inputSpeed, design.minimumSpeed, design.Fi}, settings, control);
    }
    if (const auto problem = synthesisProblem(design)) {
        // A design's structure promises its number of speeds, each once; only
        // a typed formula may overlap.
        if (!reachesEachPositionOnce(problem->groups))
            return unbuilt(settings, design.inputSpeed, speedsNotDistinctProblem(design.speedCount));
        return synthesizeProblem(withDrive(*problem, settings), settings, control);
    }
    return synthesisWithoutProblem(settings, design.inputSpeed);
}

Synthesis synthesizeRequest(const RunRequest& request, const Design& design, const SynthesisSettings& settings,
                            const SynthesisControl& control)
{
    // Without a formula the request adds nothing, and the design alone decides.
    if (!settings.formula)
        return synthesizeRun(design, settings, control);
    // Reads the series from the request itself, so a formula can be synthesized even when the
    // design did not reach its ratio. Only when that reading fails does the message fall back on
    // the design's input speed.
    const std::optional<SeriesInputs> series = seriesOf(request);
    if (!series)
        return unbuilt(settings, design.inputSpeed, formulaWithoutSeriesProblem());
    if (const std::optional<Text> why = formulaSpeedsProblem(request, *settings.formula))
        return unbuilt(settings, series->in, *why);
    return synthesizeFormula(*series, settings, control);
}

}  // namespace mirtal
