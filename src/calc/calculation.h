#pragma once
// Calculate as a value: the six input texts in, one Design out (design.h).
// Every front end goes through calculate(): the window shows the design in
// its controls and keeps its record, the command line and the sweep read the
// values.

#include "design.h"
#include "platform/language.h"

#include <optional>
#include <vector>

namespace mirtal {

inline constexpr Phrase SpeedInputError = TR("Calc", "Ошибка ввода частоты вращения!");
inline constexpr Phrase ListSelectionError = TR("Calc", "Ошибка! Выберите значение из списка!");
inline constexpr Phrase RatioLimitError =
    TR("Calc", "Ошибка! Конструкция невозможна!\rНарушено ограничение на передаточноеотношение: 1/4<=i<=2!");

// The six inputs; a list left empty (nullopt) has no selection.
struct RunRequest {
    Text in, min;
    std::optional<Text> speeds, ratio, decomposition, variant;
    bool operator==(const RunRequest&) const = default;
};

// The texts a calculation was made from, as the reports print them: the
// edits after normalisation and the four selected items (a list without a
// selection as the empty text).
struct RunInputs {
    Text in, min, speeds, ratio, decomposition, variant;
    bool operator==(const RunInputs&) const = default;
};
RunInputs inputsShown(const Design& design, const RunRequest& request);

// The number of a ratio list item as Calculate reads it, its first four
// characters: "1,26" of "1,26 - универсальные".
Text ratioNumberText(const Text& item);

// A speed edit's text as Calculate writes it back: the other decimal sign
// made the language's own (in Russian every point a comma).
Text normalisedSpeedText(Text text);

// A speed text as Calculate reads it: a point or a comma the decimal sign,
// then a real above zero (zero or less would keep the step search from ever
// ending).
std::optional<Extended> readSpeed(Text text);

// One run of Calculate, from nothing but the request. A malformed list item
// ends it with `error` set, as the conversion error the window reports.
Design calculate(const RunRequest& request);

// Why a request cannot give what it asks for: a decomposition whose pair
// counts multiply to another number than the number of speeds would calculate
// that other number of speeds. Nothing when the texts are not read that far;
// the run itself then says what is wrong with them.
std::optional<Text> requestProblem(const RunRequest& request);

// The inputs a command needs and the request does not have, named in one
// message, "Ошибка! Для <purpose> укажите: …!"; an edit of blanks only counts
// as missing. Without `designLists` the decomposition and the variant are not
// asked for.
std::optional<Text> missingInputs(const RunRequest& request, const Text& purpose, bool designLists);

}  // namespace mirtal
