/*
 * Turns the results of checkDesign into text for the user. Numbers pass through formatFixed with a
 * shared digit count, and trimmed removes closing zeros where a short form is wanted.
 * checkSpeedCells builds the cells of one speed and checkTable stacks them under the header, while
 * the remaining functions each word one finding or heading.
 */
#include "designchecktext.h"

#include "platform/language.h"

#include "synthesis.h"

#include "platform/format.h"

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

// Enough significant digits that only `digits` decides the rounding of any
// speed of realistic size.
constexpr int AllDigits = 18;

// Fixed-point text without the zeros at its end (and without the comma, if
// nothing follows it).
Text trimmed(Text text)
{
    // Without a decimal sign the closing zeros carry value, as in 1180, and after an exponent mark
    // they belong to the exponent, so both texts stay as they are.
    if (text.find(decimalSign()) == Text::npos || text.find(U'E') != Text::npos)
        return text;
    // The decimal sign found above stops this loop at the latest: 2,60 becomes 2,6, and 90,0
    // becomes "90," before the sign goes too.
    while (text.back() == U'0')
        text.pop_back();
    if (text.back() == decimalSign())
        text.pop_back();
    return text;
}

}  // namespace

Text checkSpeedText(Extended speed) { return formatFixed(speed, AllDigits, 2); }

Text preferredNumberText(Extended value)
{
    // NaN, which marks a speed without a standard value, fails the first comparison and gets the
    // dash.
    if (!(value > 0) || !std::isfinite(value))
        return NoStandardValue;
    // Preferred numbers have three significant digits.
    const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(value))));
    // One decimal beyond the three digits is written and then trimmed. For 11.2 the logarithm
    // rounds down to 1, so decimals is 1 and "11,20" becomes "11,2"; for 1180 decimals is 0 and
    // "1180,0" becomes "1180".
    return trimmed(formatFixed(value, AllDigits, decimals + 1));
}

Text deviationText(Extended percent) { return formatFixed(percent, AllDigits, 2); }

Text withinLimitText(bool within) { return within ? TR("Check", "да") : TR("Check", "нет"); }

Text shortNumberText(Extended value, int decimals) { return trimmed(formatFixed(value, AllDigits, decimals)); }

Text limitPercentText(Extended percent) { return U"±" + shortNumberText(percent, 2) + U" %"; }

std::array<Text, 6> checkSpeedCells(const CheckedSpeed& speed)
{
    // The order must match CheckColumns, since checkTable puts these cells under that header
    // without any other link between them.
    return {intToText(speed.number),          checkSpeedText(speed.nominal), preferredNumberText(speed.standard),
            checkSpeedText(speed.actual),     deviationText(speed.deviationPercent),
            withinLimitText(speed.withinLimit)};
}

TextGrid checkTable(const DesignCheck& check)
{
    TextGrid grid{{CheckColumns.begin(), CheckColumns.end()}};
    for (const CheckedSpeed& speed : check.speeds) {
        const std::array<Text, 6> cells = checkSpeedCells(speed);
        grid.emplace_back(cells.begin(), cells.end());
    }
    return grid;
}

Text limitLine(const DesignCheck& check)
{
    return format(TR("Check", "Допустимое отклонение: %1"), limitPercentText(check.limitPercent));
}

Text tooManyCombinationsLine(const DesignCheck& check)
{
    return format(TR("Check", "Сочетаний передач %1, больше %2: частоты вращения не проверены."),
                  intToText(check.combinations), intToText(MaxCheckedCombinations));
}

Text undercutText(const UndercutGear& gear)
{
    return format(TR("Check", "валы %1, строка %2, %3 = %4"), gear.shafts, intToText(gear.row), gear.gear,
                  intToText(gear.teeth));
}

Text wideGroupText(const WideGroup& group)
{
    return format(TR("Check", "валы %1: %2"), group.shafts, formatFixed(group.range, AllDigits, 2));
}

}  // namespace mirtal

namespace mirtal {

Text narrowBlocksHeading()
{
    // The number comes from the same constant that checkDesign hands to narrowTripleBlocks, so
    // heading and finding agree when it changes.
    return format(TR("Check", "Тройные блоки с разницей зубьев меньше %1:"), intToText(DefaultBlockGap));
}

Text narrowBlockText(const NarrowTripleBlock& block)
{
    std::vector<Text> pairs;
    for (int pair : block.pairs)
        pairs.push_back(intToText(pair));
    return format(TR("Check", "валы %1, пары %2: Z1 = %3 и %4"), block.shafts, joined(pairs, U", "),
                  intToText(block.smaller), intToText(block.larger));
}

}  // namespace mirtal
