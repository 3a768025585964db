/*
 * Runs the kinematic calculation from input texts to a Design. calculate checks the speeds and the
 * lists, then calculateDesign reads the structure, the ratio and the speed count and works out
 * steps, teeth and speeds in that order. Results go from a TCalcState local to the run into the
 * Design, and reached advances with them, so a run that stops early shows how far it got.
 * Malformed list items travel as EConvertError up to calculate. requestProblem and missingInputs
 * examine a request without running it.
 */
#include "calculation.h"

#include "platform/convert.h"
#include "platform/format.h"
#include "platform/language.h"
#include "steps.h"
#include "structure.h"

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

Text groupWarning(const GroupWithoutExactSum& group)
{
    return format(TR("Calc", "Для группы %1 ни одна сумма зубьев от %2 до %3 не укладывается в допуск "
                             "передаточного отношения; взята сумма %4 с наименьшим отклонением %5."),
                  shaftsText(group.group), intToText(MinToothSum), intToText(MaxToothSum), intToText(group.sum),
                  formatFixed(group.deviation, 18, 6));
}

// A GroupCount ParseStructure has not written: it writes 0 to MaxGroups.
constexpr Int16 GroupCountUnwritten = -1;

// The structure as ParseStructure leaves it in the run's own record; a
// failure after the number of groups keeps that number in the design.
void readStructure(const RunRequest& request, TCalcState& state, Design& d)
{
    // The sentinel tells a failure before the group count was written from one after it; a fresh
    // record's 0 could not, being a valid count.
    state.GroupCount = GroupCountUnwritten;
    try {
        ParseStructure(*request.decomposition, *request.variant, state);
    } catch (const EConvertError&) {
        if (state.GroupCount != GroupCountUnwritten) {
            d.groupCount = state.GroupCount;
            d.reached = RunStage::GroupCount;
        }
        throw;
    }
    d.groupCount = state.GroupCount;
    for (int i = 1; i <= state.GroupCount; ++i)
        d.groups.push_back({state.GroupSize[i], state.GroupChar[i], 0});
    d.reached = RunStage::Structure;
}

// Fi and the number of speeds, each read from its list item.
void readSeries(const RunRequest& request, TCalcState& state, Design& d)
{
    state.TotalSteps = 0;
    d.reached = RunStage::StepsCleared;
    state.Fi = strToFloat(ratioNumberText(*request.ratio));
    d.Fi = state.Fi;
    d.reached = RunStage::Ratio;
    // Written as a negation so that a NaN is refused too. The stage is already Ratio, so a refused
    // Fi still reaches the record through recordOver.
    if (!(state.Fi > 1))
        throw EConvertError(
            format(TR("Calc", "Показатель прогрессии %1 должен быть больше 1"), quoted(*request.ratio)));
    const std::int32_t speedCount = strToInt(*request.speeds);
    // The upper bound is the length of TCalcState::Speeds, which recordOver fills with one entry
    // per speed; it also keeps the cast to Int16 exact.
    if (speedCount < 1 || speedCount > MaxSpeeds)
        throw EConvertError(format(TR("Calc", "Число скоростей %1 должно быть от 1 до %2"), quoted(*request.speeds),
                                   intToText(MaxSpeeds)));
    state.SpeedCount = static_cast<Int16>(speedCount);
    d.speedCount = state.SpeedCount;
    d.reached = RunStage::SpeedCount;
}

// The steps, their split, the teeth and the speeds; false where the run ends
// with its message.
bool calculateSeries(TCalcState& state, Design& d)
{
    Extended n = 0;
    const bool counted = stepSearch(d.inputSpeed, d.minimumSpeed, n, state);
    // Stored before counted is tested, so a failed search still leaves its step count.
    d.totalSteps = state.TotalSteps;
    d.reached = RunStage::Steps;
    if (!counted) {
        d.message = SpeedInputError;
        return false;
    }
    // The search leaves n one step below the series: with Fi 1,26 and n = 100 the first speed is
    // 126.
    d.lowestSpeed = n * state.Fi;
    splitReductions(state);
    for (int i = 1; i <= state.GroupCount; ++i)
        d.groups[static_cast<std::size_t>(i - 1)].reduction = state.GroupReduction[i];
    d.reached = RunStage::Reductions;

    state.RatioError = false;
    const GroupArray reductions = state.GroupReduction;
    ToothRows rows = CalcTeeth(reductions, state);
    d.ratioError = state.RatioError;
    // Kept before the limit is tested, so a refused design still has the rows made so far.
    d.pairs = std::move(rows.pairs);
    d.reached = RunStage::Teeth;
    if (state.RatioError) {
        d.message = RatioLimitError;
        return false;
    }

    // Each speed is the previous one times Fi: 100, 126, 158,76 for Fi 1,26. As Fi is above 1, an
    // overflow carries through to the last speed, so testing that one covers the series.
    std::vector<Extended> speeds{d.lowestSpeed};
    for (int k = 2; k <= state.SpeedCount; ++k)
        speeds.push_back(speeds.back() * state.Fi);
    // A speed beyond the extended range is no result to show.
    if (!std::isfinite(speeds.back())) {
        d.message = SpeedInputError;
        return false;
    }
    d.speeds = std::move(speeds);
    d.reached = RunStage::Speeds;
    for (const GroupWithoutExactSum& group : rows.withoutExactSum)
        d.warnings.push_back(groupWarning(group));
    return true;
}

// The run after the input checks, on a record of its own; a malformed list
// item raises EConvertError.
void calculateDesign(const RunRequest& request, Design& d)
{
    TCalcState state;
    readStructure(request, state, d);
    // A count of 0 can come from the parser without an error, so it is refused here, after the
    // stage has become Structure.
    if (state.GroupCount == 0)
        throw EConvertError(format(TR("Calc", "Разложение «%1» не содержит ни одной группы"), *request.decomposition));
    readSeries(request, state, d);
    d.completed = calculateSeries(state, d);
}

}  // namespace

RunInputs inputsShown(const Design& design, const RunRequest& request)
{
    return {design.editIn,
            design.editMin,
            request.speeds.value_or(Text()),
            request.ratio.value_or(Text()),
            request.decomposition.value_or(Text()),
            request.variant.value_or(Text())};
}

Text ratioNumberText(const Text& item) { return item.substr(0, 4); }

Text normalisedSpeedText(Text text)
{
    // Either sign is read; the edit shows the language's own.
    const char32_t other = decimalSign() == U',' ? U'.' : U',';
    std::replace(text.begin(), text.end(), other, decimalSign());
    return text;
}

std::optional<Extended> readSpeed(Text text)
{
    // The conversion reads the decimal comma.
    std::replace(text.begin(), text.end(), U'.', U',');
    Extended value = 0;
    if (tryStrToFloat(text, value) && value > 0)
        return value;
    return std::nullopt;
}

Design calculate(const RunRequest& request)
{
    Design d;
    d.editIn = normalisedSpeedText(request.in);
    d.editMin = normalisedSpeedText(request.min);
    // The minimum is read only once the input speed is good. Either failure gives the same message
    // and leaves the stage at Started, so recordOver changes nothing.
    const std::optional<Extended> nIn = readSpeed(d.editIn), nMin = nIn ? readSpeed(d.editMin) : std::nullopt;
    if (!nIn || !nMin) {
        d.message = SpeedInputError;
        return d;
    }
    if (!request.speeds || !request.ratio || !request.decomposition || !request.variant) {
        d.message = ListSelectionError;
        return d;
    }
    d.inputSpeed = *nIn;
    d.minimumSpeed = *nMin;
    d.reached = RunStage::InputsRead;
    // A throw keeps what d already holds and leaves completed false. Exceptions of other kinds
    // pass on to the caller.
    try {
        calculateDesign(request, d);
    } catch (const EConvertError& e) {
        d.error = e.message();
    }
    return d;
}

std::optional<Text> requestProblem(const RunRequest& request)
{
    if (!request.speeds || !request.decomposition)
        return std::nullopt;
    std::int32_t count = 0;
    const std::optional<long long> speeds = decompositionSpeeds(*request.decomposition);
    // Silent for a count that is unreadable or out of range, which the run itself reports, and for
    // one that agrees. A decomposition giving 12 speeds with 16 selected goes on to the message.
    if (!speeds || !tryStrToInt(*request.speeds, count) || count < 1 || count > MaxSpeeds || *speeds == count)
        return std::nullopt;
    return format(TR("Calc", "Ошибка! Разложение %1 даёт %2 скоростей, а не %3!"), quoted(*request.decomposition),
                  intToText(*speeds), intToText(count));
}

std::optional<Text> missingInputs(const RunRequest& request, const Text& purpose, bool designLists)
{
    // An empty text is blank too, as all_of holds for no characters. Only spaces count: a tab
    // makes the text filled.
    const auto blank = [](const Text& text) {
        return std::all_of(text.begin(), text.end(), [](char32_t c) { return c == U' '; });
    };
    std::vector<Text> missing;
    if (blank(request.in))
        missing.push_back(TR("Calc", "частоту вращения на входе"));
    if (blank(request.min))
        missing.push_back(TR("Calc", "минимальную частоту вращения на выходе"));
    if (!request.speeds)
        missing.push_back(TR("Calc", "число скоростей"));
    if (!request.ratio)
        missing.push_back(TR("Calc", "показатель геометрической прогрессии"));
    if (designLists && !request.decomposition)
        missing.push_back(TR("Calc", "разложение скоростей по ступеням"));
    if (designLists && !request.variant)
        missing.push_back(TR("Calc", "структурный вариант"));
    if (missing.empty())
        return std::nullopt;
    return format(TR("Calc", "Ошибка! Для %1 укажите: %2!"), purpose, joined(missing, U", "));
}

}  // namespace mirtal
