#pragma once
// The design check as the user reads it, in one place for the command-line
// output and the window: the speeds as a table, the other findings as lines.

#include "designcheck.h"
#include "platform/language.h"

#include <array>

namespace mirtal {

inline constexpr Phrase CheckTitle = TR("Check", "Проверка передач:");
inline constexpr std::array<Phrase, 6> CheckColumns = {
    TR("Check", "№"),           TR("Check", "Номинальная"),   TR("Check", "Стандартная"),
    TR("Check", "Фактическая"), TR("Check", "Отклонение, %"), TR("Check", "В допуске")};
inline constexpr Phrase UndercutHeading = TR("Check", "Опасность подрезания зубьев (менее 17 зубьев):");
inline constexpr Phrase WideGroupsHeading = TR("Check", "Диапазон регулирования группы больше 8:");
inline constexpr Phrase NothingFound = TR("Check", "нет");
inline constexpr Phrase CheckUnavailable = TR("Check", "Проверка передач: расчёт не завершён.");
inline const Text NoStandardValue = U"—";

// A speed with two decimals: 90,56.
Text checkSpeedText(Extended speed);
// A preferred number with its own digits only: 90, 11,2, 0,106, 1180; "—"
// for none.
Text preferredNumberText(Extended value);
// A deviation in percent with two decimals: -3,96.
Text deviationText(Extended percent);
Text withinLimitText(bool within);
// At most `decimals` decimals, without zeros at the end: 1450, 2,6, 0,75.
Text shortNumberText(Extended value, int decimals);
// A limit of deviation with its sign and unit: "±2,6 %".
Text limitPercentText(Extended percent);

// The cells of one speed, in the order of CheckColumns.
std::array<Text, 6> checkSpeedCells(const CheckedSpeed& speed);

// The header and one row per speed.
TextGrid checkTable(const DesignCheck& check);

// "Допустимое отклонение: ±2,6 %".
Text limitLine(const DesignCheck& check);
// Why the table is empty although the design has pairs.
Text tooManyCombinationsLine(const DesignCheck& check);
// "валы 1-2, строка 1, Z1 = 10".
Text undercutText(const UndercutGear& gear);
// "валы 2-3: 10,09".
Text wideGroupText(const WideGroup& group);
// "Тройные блоки с разницей зубьев меньше 4:".
Text narrowBlocksHeading();
// "валы 1-2, пары 1, 2, 3: Z1 = 16 и 18".
Text narrowBlockText(const NarrowTripleBlock& block);

}  // namespace mirtal
