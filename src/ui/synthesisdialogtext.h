/*
 * Keeps the dialog's texts as compile-time constants in Russian and translates each one at the
 * moment it is turned into a QString. The dialog's layout and the drive and structure controls
 * both draw on them, some as labels and some as patterns whose numbered markers the caller fills
 * with arg(). A control built from a text holds the translation of that moment and does not follow
 * a later change of language by itself. The last few are Phrase constants, which take the route of
 * platform/language.h instead.
 */
#pragma once
// The synthesis dialog's own texts, in one place; what the synthesis itself
// says comes from calc/synthesistext.h.

#include "platform/language.h"

#include <QCoreApplication>
#include <QString>

namespace mirtal::synthesisui {

// A text of the dialog, in the language of the program when it is shown.
struct DialogText {
    // Not owned: it must point to a string that lives as long as the program, as a literal does.
    // Copies of the struct share it.
    const char* source;
    // The conversion is implicit, so a constant can be passed wherever a QString is expected. To
    // call arg() or another member, write QString(ui::OutOfRange) first. When no translation is
    // found, translate() gives back the source text.
    operator QString() const { return QCoreApplication::translate("SynthesisDialog", source); }
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's lupdate, which reads
// the source as text. The context must be the one the conversion above looks up; with another, the
// translation would not be found and the Russian text would appear.
inline constexpr DialogText Title{QT_TRANSLATE_NOOP("SynthesisDialog", "Синтез передач")};
inline constexpr DialogText SettingsGroup{QT_TRANSLATE_NOOP("SynthesisDialog", "Настройки синтеза")};
// Has no colon, because the name serves twice: rangeSpin() adds one for the label, and OutOfRange
// puts its own after %1.
inline constexpr DialogText MinTeethName{QT_TRANSLATE_NOOP("SynthesisDialog", "Наименьшее число зубьев")};
inline constexpr DialogText MaxSumName{QT_TRANSLATE_NOOP("SynthesisDialog", "Наибольшая сумма зубьев")};
inline constexpr DialogText BlockGapName{QT_TRANSLATE_NOOP("SynthesisDialog", "Разница зубьев в тройном блоке")};
inline constexpr DialogText ConstantPair{QT_TRANSLATE_NOOP("SynthesisDialog", "Постоянная передача перед первой группой")};
// Brings its own colon, as the layout uses it for the label unchanged.
inline constexpr DialogText Targets{QT_TRANSLATE_NOOP("SynthesisDialog", "Цели:")};
inline constexpr DialogText StandardTargets{QT_TRANSLATE_NOOP("SynthesisDialog", "стандартный ряд")};
inline constexpr DialogText NominalTargets{QT_TRANSLATE_NOOP("SynthesisDialog", "номинальный ряд")};
inline constexpr DialogText Box{QT_TRANSLATE_NOOP("SynthesisDialog", "Коробка:")};
// The limits of the ratios are plain words here and in the next text. Nothing computes them, so a
// change of the limits has to be repeated in both and in their translations.
inline constexpr DialogText SpeedBox{QT_TRANSLATE_NOOP("SynthesisDialog", "скоростей (отношения от 1/4 до 2)")};
inline constexpr DialogText FeedBox{QT_TRANSLATE_NOOP("SynthesisDialog", "подач (отношения от 1/5 до 2,8)")};
inline constexpr DialogText Objective{QT_TRANSLATE_NOOP("SynthesisDialog", "Подбор:")};
inline constexpr DialogText LeastDeviation{QT_TRANSLATE_NOOP("SynthesisDialog", "наименьшее отклонение")};
inline constexpr DialogText LeastSize{QT_TRANSLATE_NOOP("SynthesisDialog", "наименьшая сумма зубьев")};
inline constexpr DialogText Split{QT_TRANSLATE_NOOP("SynthesisDialog", "Распределение редукции:")};
// "Наименьшее число зубьев: 50 — вне пределов от 12 до 40; оставлено 18."
inline constexpr DialogText OutOfRange{QT_TRANSLATE_NOOP("SynthesisDialog", "%1: %2 — вне пределов %3; оставлено %4.")};

inline constexpr DialogText DriveGroup{QT_TRANSLATE_NOOP("SynthesisDialog", "Привод")};
inline constexpr DialogText MotorPowerName{QT_TRANSLATE_NOOP("SynthesisDialog", "Мощность двигателя, кВт")};
inline constexpr DialogText TwoSpeedMotor{QT_TRANSLATE_NOOP("SynthesisDialog", "двухскоростной двигатель")};
inline constexpr DialogText LowSpeedName{QT_TRANSLATE_NOOP("SynthesisDialog", "меньшая частота, об/мин")};
// "Большая частота — частота на входе, 2920 об/мин"
inline constexpr DialogText HighSpeedTip{QT_TRANSLATE_NOOP("SynthesisDialog", "Большая частота — частота на входе, %1 об/мин")};
inline constexpr DialogText Belt{QT_TRANSLATE_NOOP("SynthesisDialog", "ремённая передача")};
inline constexpr DialogText SlipName{QT_TRANSLATE_NOOP("SynthesisDialog", "скольжение")};
inline constexpr DialogText PulleyMinName{QT_TRANSLATE_NOOP("SynthesisDialog", "d1 не менее, мм")};
inline constexpr DialogText PulleyMaxName{QT_TRANSLATE_NOOP("SynthesisDialog", "d2 не более, мм")};
inline constexpr DialogText Structure{QT_TRANSLATE_NOOP("SynthesisDialog", "Структура:")};
inline constexpr DialogText WindowStructure{QT_TRANSLATE_NOOP("SynthesisDialog", "разложение и вариант окна")};
inline constexpr DialogText FormulaStructure{QT_TRANSLATE_NOOP("SynthesisDialog", "структурная формула")};
// The first sample is also the placeholder of the formula field, where it is written out again and
// not translated.
inline constexpr DialogText FormulaTip{QT_TRANSLATE_NOOP("SynthesisDialog", "Группы от двигателя: 3(1)·2(3)·2(6); двухскоростной двигатель первым: 2эл(3)·3(1)·2(6)")};
// "Структурная формула даёт 11 скоростей; число скоростей окна (12) не используется."
inline constexpr DialogText FormulaSpeeds{QT_TRANSLATE_NOOP("SynthesisDialog", "Структурная формула даёт %1 скоростей; число скоростей окна (%2) не используется.")};

inline constexpr DialogText ToothLabel{QT_TRANSLATE_NOOP("SynthesisDialog", "Синтез: числа зубьев")};
inline constexpr DialogText SpeedsLabel{QT_TRANSLATE_NOOP("SynthesisDialog", "Синтез: частоты вращения, об/мин")};
inline constexpr DialogText GivenToothLabel{QT_TRANSLATE_NOOP("SynthesisDialog", "Заданные числа зубьев")};
inline constexpr DialogText GivenSpeedsLabel{QT_TRANSLATE_NOOP("SynthesisDialog", "Частоты вращения при заданных числах зубьев, об/мин")};
inline constexpr DialogText Resynthesize{QT_TRANSLATE_NOOP("SynthesisDialog", "Подобрать заново")};
inline constexpr DialogText ResynthesizeTip{QT_TRANSLATE_NOOP("SynthesisDialog", "Вернуться к синтезу чисел зубьев по настройкам")};
inline constexpr DialogText EditableTip{QT_TRANSLATE_NOOP("SynthesisDialog", "Z1 и Z2 можно изменить: двойной щелчок или F2")};
inline constexpr DialogText GivenRowTip{QT_TRANSLATE_NOOP("SynthesisDialog", "Числа зубьев заданы вручную")};
// "Группа 1 (валы 1-2), передача 2, Z1: «2,5» — не целое число; оставлено 40."
inline constexpr DialogText NotWholeNumber{QT_TRANSLATE_NOOP("SynthesisDialog", "%1, %2: «%3» — не целое число; оставлено %4.")};
// "Группа 1 (валы 1-2), передача 2, Z1: 0 — нужно от 1 до 999; оставлено 40."
inline constexpr DialogText TeethOutOfRange{QT_TRANSLATE_NOOP("SynthesisDialog", "%1, %2: %3 — нужно от 1 до %4; оставлено %5.")};

inline constexpr DialogText UnderWay{QT_TRANSLATE_NOOP("SynthesisDialog", "Идёт синтез передач…")};
inline constexpr DialogText Cancel{QT_TRANSLATE_NOOP("SynthesisDialog", "Прервать")};

inline constexpr DialogText ChartTab{QT_TRANSLATE_NOOP("SynthesisDialog", "График частот")};
inline constexpr DialogText SchemeTab{QT_TRANSLATE_NOOP("SynthesisDialog", "Кинематическая схема")};
inline constexpr DialogText Print{QT_TRANSLATE_NOOP("SynthesisDialog", "Печать…")};
inline constexpr DialogText SavePdf{QT_TRANSLATE_NOOP("SynthesisDialog", "Сохранить PDF…")};
inline constexpr DialogText Close{QT_TRANSLATE_NOOP("SynthesisDialog", "Закрыть")};
// A file name, so a translation must keep to characters that file names allow.
inline constexpr DialogText PdfName{QT_TRANSLATE_NOOP("SynthesisDialog", "синтез.pdf")};
// arg() fills the markers by number, not by place, so a translation may reorder them but has to
// keep all six.
inline constexpr DialogText InputsLine{
    QT_TRANSLATE_NOOP("SynthesisDialog", "Исходные данные: nвх = %1 об/мин, nmin = %2 об/мин, число скоростей %3, φ = %4, разложение %5, вариант %6")};
// The \r belongs to the source text by which the translation is found, so changing it here orphans
// the existing translation.
inline constexpr Phrase PrintFailed = TR("SynthesisDialog", "Ошибка!\rНе удалось начать печать!");
inline constexpr Phrase InternalError = TR("SynthesisDialog", "Внутренняя ошибка программы: %1");
inline constexpr Phrase Purpose = TR("SynthesisDialog", "синтеза передач");

}  // namespace mirtal::synthesisui
