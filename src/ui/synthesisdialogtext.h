#pragma once
// The synthesis dialog's own texts, in one place; what the synthesis itself
// says comes from calc/synthesistext.h.

#include "platform/text.h"

namespace mirtal::synthesisui {

inline constexpr const char* Title = "Синтез передач";
inline constexpr const char* SettingsGroup = "Настройки синтеза";
inline constexpr const char* MinTeethName = "Наименьшее число зубьев";
inline constexpr const char* MaxSumName = "Наибольшая сумма зубьев";
inline constexpr const char* BlockGapName = "Разница зубьев в тройном блоке";
inline constexpr const char* ConstantPair = "Постоянная передача перед первой группой";
inline constexpr const char* Targets = "Цели:";
inline constexpr const char* StandardTargets = "стандартный ряд";
inline constexpr const char* NominalTargets = "номинальный ряд";
inline constexpr const char* Box = "Коробка:";
inline constexpr const char* SpeedBox = "скоростей (отношения от 1/4 до 2)";
inline constexpr const char* FeedBox = "подач (отношения от 1/5 до 2,8)";
inline constexpr const char* Objective = "Подбор:";
inline constexpr const char* LeastDeviation = "наименьшее отклонение";
inline constexpr const char* LeastSize = "наименьшая сумма зубьев";
inline constexpr const char* Split = "Распределение редукции:";
// "Наименьшее число зубьев: 50 — вне пределов от 12 до 40; оставлено 18."
inline constexpr const char* OutOfRange = "%1: %2 — вне пределов %3; оставлено %4.";

inline constexpr const char* ToothLabel = "Синтез: числа зубьев";
inline constexpr const char* SpeedsLabel = "Синтез: частоты вращения, об/мин";
inline constexpr const char* GivenToothLabel = "Заданные числа зубьев";
inline constexpr const char* GivenSpeedsLabel = "Частоты вращения при заданных числах зубьев, об/мин";
inline constexpr const char* Resynthesize = "Подобрать заново";
inline constexpr const char* ResynthesizeTip = "Вернуться к синтезу чисел зубьев по настройкам";
inline constexpr const char* EditableTip = "Z1 и Z2 можно изменить: двойной щелчок или F2";
inline constexpr const char* GivenRowTip = "Числа зубьев заданы вручную";
// "Группа 1 (валы 1-2), передача 2, Z1: «2,5» — не целое число; оставлено 40."
inline constexpr const char* NotWholeNumber = "%1, %2: «%3» — не целое число; оставлено %4.";
// "Группа 1 (валы 1-2), передача 2, Z1: 0 — нужно от 1 до 999; оставлено 40."
inline constexpr const char* TeethOutOfRange = "%1, %2: %3 — нужно от 1 до %4; оставлено %5.";

inline constexpr const char* UnderWay = "Идёт синтез передач…";
inline constexpr const char* Cancel = "Прервать";

inline constexpr const char* ChartTab = "График частот";
inline constexpr const char* SchemeTab = "Кинематическая схема";
inline constexpr const char* Print = "Печать…";
inline constexpr const char* SavePdf = "Сохранить PDF…";
inline constexpr const char* Close = "Закрыть";
inline constexpr const char* PdfName = "синтез.pdf";
inline constexpr const char* InputsLine =
    "Исходные данные: nвх = %1 об/мин, nmin = %2 об/мин, число скоростей %3, φ = %4, разложение %5, вариант %6";
inline const Text PrintFailed = U"Ошибка!\rНе удалось начать печать!";
inline const Text InternalErrorPrefix = U"Внутренняя ошибка программы: ";

}  // namespace mirtal::synthesisui
