#pragma once
// How a run's result is written: aligned plain text or one JSON object.

#include "calc/boxsizing.h"
#include "calc/synthesis.h"
#include "press/session.h"

#include "jsonwriter.h"

#include <string>

namespace mirtal::cli {

// The synthesis of a run's inputs, with the settings it was made with.
struct SynthesisAnswer {
    SynthesisSettings settings;
    Synthesis synthesis;
    std::optional<StrengthSettings> strength;  // sized with these
    Sizing sizing;                             // when there are some
};

// withCheck adds the design check: a "check" object (null when the run did not
// complete), or its table and findings after the text. A synthesis adds a
// "synthesis" object, or its own section after everything of the run; its
// sizing a "sizing" object, or its section after the synthesis's.
void writeResultJson(JsonWriter& writer, const FreshRun& run, bool withCheck = false,
                     const SynthesisAnswer* synthesis = nullptr);
// The same as a document of its own; indented, it ends with a new line.
std::string resultJson(const FreshRun& run, bool withCheck = false, const SynthesisAnswer* synthesis = nullptr,
                       JsonLayout layout = JsonLayout::Compact);
std::string resultText(const FreshRun& run, bool withCheck = false, const SynthesisAnswer* synthesis = nullptr);

// Columns padded to their widest cell; rows from `first` up to the last one
// that holds anything.
std::string alignedTable(const StringTable& table, int first);
std::string alignedTable(const TextGrid& grid);

// A message of the system as lines of text, each of its breaks a new line.
std::string messageLines(const Text& message);

}  // namespace mirtal::cli
