#pragma once
// Calculate as a value: the six input texts in, what the run found out.
// Every front end goes through calculate(): the window's button adapter
// (run.h) shows the result in its controls, the command line and the sweep
// read the values, and writeResultTables() gives the two tables' texts.

#include "calcstate.h"
#include "platform/controls.h"
#include "teeth.h"

#include <optional>
#include <vector>

namespace mirtal {

inline const Text SpeedInputError = U"Ошибка ввода частоты вращения!";
inline const Text ListSelectionError = U"Ошибка! Выберите значение из списка!";
inline const Text RatioLimitError =
    U"Ошибка! Конструкция невозможна!\rНарушено ограничение на передаточноеотношение: 1/4<=i<=2!";

constexpr int SpeedsTableCols = 6;
constexpr int SpeedsTableRows = 4;

// The six inputs; a list left empty (nullopt) has no selection.
struct RunRequest {
    Text in, min;
    std::optional<Text> speeds, ratio, decomposition, variant;
    bool operator==(const RunRequest&) const = default;
};

struct CalcResult {
    bool completed = false;
    std::optional<Text> message;  // the error box the run ended with
    std::optional<Text> error;    // the conversion error of a malformed list item
    std::vector<Text> warnings;   // shown after a completed run
    Text editIn, editMin;         // the edits after normalisation
    // The run got past the input checks: from there on the marker is 0 until
    // the run completes, so a failed design is never shown as a result.
    bool markerCleared = false;
    // The run reached the tooth numbers: the tooth table's rows below the
    // header were emptied and `pairs` written, also when it failed there.
    bool teethWritten = false;
    std::vector<GearPair> pairs;
    std::vector<Extended> speeds;  // of a completed run, lowest first
    Extended inputSpeed = 0;       // nIn, once read
    Extended minSpeed = 0;         // nMin, the requested minimum speed, once read
    Extended Fi = 0;               // once read
    // Steps of Fi from nIn down to the lowest speed, once the step search found
    // them: speed m (from 1) is nominally nIn·Fi^(m - 1 - totalSteps).
    int totalSteps = 0;
};

// A speed edit's text as Calculate writes it back: every point a decimal comma.
Text normalisedSpeedText(Text text);

// Empties every cell of rows `fromRow` and below; the row count stays.
void clearTableRows(StringTable& table, int fromRow);

// A speed text as Calculate reads it: a point taken for the decimal comma,
// then a real above zero (zero or less would keep the step search from ever
// ending).
bool readSpeed(Text text, Extended& value);

// The tooth table's header row, written once when the window is created.
void writeToothTableHeader(StringTable& table);

// One run of Calculate on `state`, which holds the design afterwards as far as
// the run got (the window passes its own).
CalcResult calculate(const RunRequest& request, TCalcState& state);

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

// What the run shows in the two tables: the rows of its pairs (the others
// emptied) once it reached the tooth numbers, and the speeds table once it
// completed; nothing else is touched.
void writeResultTables(const CalcResult& result, StringTable& speedsTable, StringTable& toothTable);

}  // namespace mirtal
