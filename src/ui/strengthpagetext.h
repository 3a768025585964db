/*
 * Keeps each text as its untranslated source in a compile-time constant and translates it only
 * when it is turned into a QString. The constants can thus exist before a translator is installed,
 * and each use gets the language then in force.
 */
#pragma once
// The texts of the synthesis dialog's strength page, in one place; what the
// sizing itself says comes from calc/sizingtext.h.

#include <QCoreApplication>
#include <QString>

namespace mirtal::strengthui {

// Converts by itself where a QString is expected; where a QString's own method is called, as with
// Range and arg, the conversion must be written out.
struct PageText {
    const char* source;
    // The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses
    // and the source text is returned.
    operator QString() const { return QCoreApplication::translate("StrengthPage", source); }
};

inline constexpr PageText Tab{QT_TRANSLATE_NOOP("StrengthPage", "Расчёт на прочность")};
inline constexpr PageText SettingsGroup{QT_TRANSLATE_NOOP("StrengthPage", "Настройки расчёта")};
inline constexpr PageText BeltEfficiency{QT_TRANSLATE_NOOP("StrengthPage", "КПД ремённой передачи:")};
inline constexpr PageText GearEfficiency{QT_TRANSLATE_NOOP("StrengthPage", "КПД зубчатой пары:")};
inline constexpr PageText BearingEfficiency{QT_TRANSLATE_NOOP("StrengthPage", "КПД подшипников вала:")};
// Ends in "^" because the list beside it supplies the exponent: with 1/3, t1 = 10 and tZ = 80 it
// reads 10·8^(1/3) = 20.
inline constexpr PageText DesignSpeed{QT_TRANSLATE_NOOP("StrengthPage", "nр = t1·(tZ/t1)^")};
// The adjacent literals join into one string, and that whole string is the key for its
// translation.
inline constexpr PageText DesignSpeedTip{QT_TRANSLATE_NOOP(
    "StrengthPage", "Расчётная частота вращения: от неё и выше передаётся полная мощность, ниже — постоянный момент. "
                    "1/3 — для универсальных и токарных станков")};
inline constexpr PageText WidthFactor{QT_TRANSLATE_NOOP("StrengthPage", "ψm = b/m:")};
inline constexpr PageText BendingLoad{QT_TRANSLATE_NOOP("StrengthPage", "KF:")};
inline constexpr PageText ContactLoad{QT_TRANSLATE_NOOP("StrengthPage", "KH:")};
inline constexpr PageText Material{QT_TRANSLATE_NOOP("StrengthPage", "Материал колёс:")};
// The last item of the material list; choosing it opens the two stress boxes for editing.
inline constexpr PageText TypedMaterial{QT_TRANSLATE_NOOP("StrengthPage", "свои допускаемые напряжения")};
inline constexpr PageText ContactStress{QT_TRANSLATE_NOOP("StrengthPage", "[σ]H, МПа:")};
inline constexpr PageText BendingStress{QT_TRANSLATE_NOOP("StrengthPage", "[σ]F, МПа:")};
inline constexpr PageText ShearStress{QT_TRANSLATE_NOOP("StrengthPage", "[τ] валов, МПа:")};
inline constexpr PageText LeastModule{QT_TRANSLATE_NOOP("StrengthPage", "Наименьший модуль, мм:")};
inline constexpr PageText ModuleRows{QT_TRANSLATE_NOOP("StrengthPage", "Ряды модулей:")};
// This and the next text are the list's items 0 and 1, in the order of the enum's values.
inline constexpr PageText FirstRow{QT_TRANSLATE_NOOP("StrengthPage", "1-й")};
inline constexpr PageText BothRows{QT_TRANSLATE_NOOP("StrengthPage", "1-й и 2-й")};
// "от 0,8 до 1"
inline constexpr PageText Range{QT_TRANSLATE_NOOP("StrengthPage", "от %1 до %2")};
inline constexpr PageText PresetTip{QT_TRANSLATE_NOOP("StrengthPage", "Напряжение выбранного материала")};
inline constexpr PageText Shafts{QT_TRANSLATE_NOOP("StrengthPage", "Валы")};
inline constexpr PageText Groups{QT_TRANSLATE_NOOP("StrengthPage", "Группы передач")};

}  // namespace mirtal::strengthui
