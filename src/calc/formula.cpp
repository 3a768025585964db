/*
 * Reads a structural formula such as "12 = 3(1)·2(6)·2(3)" into groups, and writes one back as
 * text. Reading has two stages: Reader checks the notation and the stated number of speeds, then
 * structureRuleProblem checks the size of the structure and that its speeds leave no gap. Both
 * stages, and the search for coincident speeds, treat a speed as a position counted from 0, the
 * sum of one step per group. A refusal carries a text made from the input, and the first problem
 * found is the one reported.
 */
#include "formula.h"

#include "calculation.h"
#include "drivetext.h"
#include "platform/language.h"

#include <algorithm>

namespace mirtal {

namespace {

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// The dot, the cross and the letters x a keyboard of either script gives.
bool isSeparator(char32_t c)
{
    return c == U'\u00B7' || c == U'\u22C5' || c == U'\u00D7' || c == U'x' || c == U'X' || c == U'\u0445' ||
           c == U'\u0425' || c == U'*';
}

// Numbers of more digits than this are no pair count nor characteristic.
constexpr std::size_t MostDigits = 4;

// Scans the text once from left to right; at_ is the next character to read and never passes the
// end. It keeps a reference, so the text must outlive the reader, and read() is meant for one
// call, since nothing resets the state.
class Reader {
public:
    explicit Reader(const Text& text) : text_(text) {}

    OrWhy<StructuralFormula, Text> read()
    {
        StructuralFormula formula;
        skipBlanks();
        std::optional<int> stated = statedSpeeds();
        // An empty result means either no stated number or a bad one; only failed_ tells them
        // apart.
        if (failed_)
            return Refusal{why_};
        while (true) {
            readGroup(formula);
            if (failed_)
                return Refusal{why_};
            skipBlanks();
            if (at_ == text_.size())
                break;
            // The separator is optional, so "3(1)2(3)" reads as two groups. After one, the loop
            // demands another group, so a trailing separator is refused.
            if (isSeparator(text_[at_])) {
                ++at_;
                skipBlanks();
            }
        }
        formula.speeds = formulaSpeeds(formula.groups);
        if (stated && *stated != formula.speeds)
            return Refusal{formulaStatedSpeedsProblem(text_, *stated, formula.speeds)};
        return formula;
    }

private:
    void skipBlanks()
    {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }
    void fail(const Text& expected)
    {
        // The first failure wins, with the place where at_ stood at that moment; callers therefore
        // set at_ before calling.
        if (!failed_)
            why_ = formulaPlaceProblem(text_, at_, expected);
        failed_ = true;
    }
    std::optional<int> number(const Text& expected)
    {
        const std::size_t from = at_;
        while (at_ < text_.size() && isDigit(text_[at_]) && at_ - from < MostDigits)
            ++at_;
        // Refuses both no digits and too many: "12345" stops after four digits with one left over.
        // The value so stays at 9999 or below and cannot overflow.
        if (at_ == from || (at_ < text_.size() && isDigit(text_[at_]))) {
            fail(expected);
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t i = from; i < at_; ++i)
            value = value * 10 + static_cast<int>(text_[i] - U'0');
        return value;
    }
    // "12 =" before the groups: a number followed by "=".
    std::optional<int> statedSpeeds()
    {
        // Looks ahead without moving at_, because a leading number with no "=" after it is the
        // pair count of the first group, as in "3(1)".
        std::size_t look = at_;
        while (look < text_.size() && isDigit(text_[look]))
            ++look;
        while (look < text_.size() && isBlank(text_[look]))
            ++look;
        if (look == at_ || look >= text_.size() || text_[look] != U'=')
            return std::nullopt;
        // The look-ahead has found the "=", so after a good number and the blanks at_ stands on
        // it. After a bad one the steps below do no harm, as read() stops at failed_.
        const std::optional<int> speeds = number(formulaExpectedSpeeds());
        skipBlanks();
        ++at_;  // the "="
        skipBlanks();
        return speeds;
    }
    bool take(char32_t c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool takeMarker()
    {
        // No marker begins another, so the order of trial does not matter.
        for (const Text& marker : {Text(U"\u044D\u043B"), Text(U"\u042D\u043B"), Text(U"e"), Text(U"E")})
            if (text_.compare(at_, marker.size(), marker) == 0) {
                at_ += marker.size();
                return true;
            }
        return false;
    }
    void readGroup(StructuralFormula& formula)
    {
        const std::size_t start = at_;
        const std::optional<int> pairs = number(formulaExpectedPairs());
        if (!pairs)
            return;
        if (*pairs < 1 || *pairs > FormulaMostPairs) {
            // Goes back to the first digit, so that the refusal points at the number and not
            // behind it.
            at_ = start;
            return fail(formulaExpectedPairs());
        }
        const bool electric = takeMarker();
        // An electric group has to be the first and have two pairs. A wrong count in first place
        // asks for the right one; anywhere later a gear group is asked for.
        if (electric && (*pairs != 2 || !formula.groups.empty())) {
            at_ = start;
            return fail(formula.groups.empty() ? formulaExpectedElectricPairs() : formulaExpectedGearGroup());
        }
        skipBlanks();
        if (!take(U'('))
            return fail(formulaExpectedOpening());
        skipBlanks();
        const std::size_t characteristicAt = at_;
        const std::optional<int> characteristic = number(formulaExpectedCharacteristic());
        if (!characteristic)
            return;
        if (*characteristic < 1) {
            at_ = characteristicAt;
            return fail(formulaExpectedCharacteristic());
        }
        skipBlanks();
        if (!take(U')'))
            return fail(formulaExpectedClosing());
        formula.groups.push_back({*pairs, *characteristic, electric});
    }

    const Text& text_;
    std::size_t at_ = 0;
    bool failed_ = false;
    Text why_;
};

// Every combination's position, the first group's pair changing fastest.
std::vector<int> positionsOf(const std::vector<FormulaGroup>& groups)
{
    // Each group shifts a copy of the positions so far by every multiple of its characteristic:
    // 3(1)·2(3) goes from {0} to {0, 1, 2} to {0, 1, 2, 3, 4, 5}.
    std::vector<int> positions{0};
    for (const FormulaGroup& group : groups) {
        std::vector<int> next;
        for (int k = 0; k < group.pairs; ++k)
            for (const int p : positions)
                next.push_back(p + k * group.characteristic);
        positions = std::move(next);
    }
    return positions;
}

std::optional<Text> structureRuleProblem(const Text& text, const StructuralFormula& formula)
{
    // The limits come before the positions are built, since that list has one entry per path.
    if (formula.groups.size() > static_cast<std::size_t>(MaxGroups))
        return formulaGroupCountProblem(text);
    long long paths = 1;
    for (const FormulaGroup& group : formula.groups)
        paths *= group.pairs;
    if (formula.speeds > MaxSpeeds)
        return formulaTooManySpeedsProblem(text, formula.speeds);
    if (paths > FormulaMostPaths)
        return formulaTooManyPathsProblem(text, paths);
    // The highest position is the sum of (pairs - 1) · characteristic, one less than the number of
    // speeds, so each index fits.
    std::vector<int> reached(static_cast<std::size_t>(formula.speeds), 0);
    for (const int p : positionsOf(formula.groups))
        ++reached[static_cast<std::size_t>(p)];
    const auto gap = std::find(reached.begin(), reached.end(), 0);
    // 2(1)·2(3) has 5 speeds but reaches only 0, 1, 3 and 4, so position 2 is reported as speed 3.
    // Positions reached twice are accepted here.
    if (gap != reached.end())
        return formulaUnreachedProblem(text, static_cast<int>(gap - reached.begin()) + 1);
    return std::nullopt;
}

}  // namespace

int formulaSpeeds(const std::vector<FormulaGroup>& groups)
{
    // One plus each group's span: 3(1)·2(6)·2(3) gives 1 + 2 + 6 + 3 = 12. The sum is capped
    // before narrowing to int, as Reader calls this before the number of groups is limited.
    long long speeds = 1;
    for (const FormulaGroup& group : groups)
        speeds += static_cast<long long>(group.pairs - 1) * group.characteristic;
    return static_cast<int>(std::min<long long>(speeds, 1 << 30));
}

OrWhy<StructuralFormula, Text> readFormula(const Text& text)
{
    OrWhy<StructuralFormula, Text> read = Reader(text).read();
    if (!read)
        return read;
    if (const std::optional<Text> why = structureRuleProblem(text, *read))
        return Refusal{*why};
    return read;
}

Text formulaText(const StructuralFormula& formula)
{
    std::vector<Text> groups;
    for (const FormulaGroup& group : formula.groups)
        groups.push_back(intToText(group.pairs) + (group.electric ? electricMarker() : Text()) + U"(" +
                         intToText(group.characteristic) + U")");
    return intToText(formula.speeds) + U" = " + joined(groups, U"\u00B7");
}

std::vector<int> coincidentPositions(const std::vector<FormulaGroup>& groups)
{
    std::vector<int> positions = positionsOf(groups);
    std::sort(positions.begin(), positions.end());
    std::vector<int> twice;
    // Sorting has put equal positions side by side, and the check on the last entry lists each
    // once however often it repeats. 3(1)·2(1) sorts to 0, 1, 1, 2, 2, 3 and gives {1, 2}, counted
    // from 0.
    for (std::size_t i = 1; i < positions.size(); ++i)
        if (positions[i] == positions[i - 1] && (twice.empty() || twice.back() != positions[i]))
            twice.push_back(positions[i]);
    return twice;
}

}  // namespace mirtal
