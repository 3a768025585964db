#pragma once
// A design file (.mirtal): the six inputs as the window shows them and the
// synthesis settings, as UTF-8 JSON, so a design can be kept, passed on and
// opened again by the window or by mirtal-calc --design.
//
//   {"format": "mirtal-design", "version": 1,
//    "inputs": {"in": "1450", "min": "100", "speeds": "12",
//               "ratio": "1,26 - универсальные", "decomposition": "3x2x2", "variant": "1-3-2"},
//    "synthesis": {"zmin": 18, "max_sum": 120, "targets": "standard",
//                  "constant_pair": true, "box": "speed", "split": "auto",
//                  "objective": "deviation", "block_gap": 4, "teeth": null,
//                  "motor_power": 7.5, "motor_speeds": null, "belt": false, "slip": 0.02,
//                  "pulley_min": 100, "pulley_max": 400, "formula": null},
//    "strength": {"motor_power": 7.5, … strengthkeys.h}}
//
// A list without a selection is null. The synthesis keys and values are those
// of a batch line; a file without "synthesis", or without one of its keys,
// has the default there; so has one without "strength" or one of its keys. Keys the program does not know are passed over.
// Reading checks everything it can without the catalogue; whether the lists
// offer the items is for whoever picks them.

#include "boxsizing.h"
#include "calculation.h"
#include "platform/json.h"
#include "platform/orwhy.h"
#include "synthesis.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirtal {

inline constexpr std::string_view DesignFormat = "mirtal-design";
constexpr int DesignFormatVersion = 1;
inline const Text DesignFileSuffix = U".mirtal";
// As any text file the program reads.
constexpr std::size_t MaxDesignFileBytes = 1 << 20;
// The longest text a one-line edit of the window holds.
constexpr std::size_t MaxDesignTextLength = 32767;

struct DesignDocument {
    RunRequest inputs;
    SynthesisSettings synthesis;
    StrengthSettings strength;
    bool operator==(const DesignDocument&) const = default;
};

enum class DesignFileProblem {
    Missing,       // no file of that name
    Unreadable,    // no permission, an error while reading
    NotAFile,      // a folder, a FIFO, a device: never read, nor waited on
    TooLarge,      // more than MaxDesignFileBytes
    NotJson,       // not a JSON text at all
    NotADesign,    // JSON, but not of this format
    NewerVersion,  // of this format, written by a newer program
    Damaged,       // of this format and version, with a value that cannot be
};

struct DesignFileError {
    DesignFileProblem problem = DesignFileProblem::Damaged;
    Text detail;  // where and what, for NotJson and Damaged
    int version = 0;  // for NewerVersion
};

// The file's text, ending with a line end.
std::string designFileText(const DesignDocument& design);

// The design of a file's bytes, or why it is none.
OrWhy<DesignDocument, DesignFileError> parseDesignFile(std::string_view bytes);

// The design of the file at `path`, read as the catalogue files are: only a
// regular file of at most MaxDesignFileBytes.
OrWhy<DesignDocument, DesignFileError> loadDesignFile(const std::string& path);

// Why the file could not be used, as a clause after the file's name:
// "это не файл проекта «Мирталь»".
Text designFileErrorText(const DesignFileError& error);

// The window's message for a file that could not be opened: the file's name
// and the reason.
Text designOpenMessage(const Text& fileName, const Text& reason);

// The keys of the synthesis settings, in a design file's "synthesis" object
// and in a batch line alike.
extern const std::vector<const char32_t*> SynthesisKeys;

// Those keys of `object` over `settings`, each absent or null keeping what
// it has; why not, naming the key as `prefix` + key.
std::optional<Text> readSynthesisKeys(const json::Value& object, SynthesisSettings& settings, const Text& prefix);

// The synthesis settings' names as the file, the command line and a batch
// line write them.
Text targetsName(SynthesisTargets targets);  // "standard", "nominal"
Text boxName(GearboxKind box);               // "speed", "feed"
Text splitName(const std::optional<std::vector<int>>& split);  // "auto", "0,6,6"
Text objectiveName(SynthesisObjective objective);  // "deviation", "size"
std::optional<SynthesisTargets> targetsFromName(const Text& name);
std::optional<SynthesisObjective> objectiveFromName(const Text& name);
std::optional<GearboxKind> boxFromName(const Text& name);
// "auto" (none: the default split) or whole numbers split by ",", each
// perhaps between blanks, negative ones included; nothing for any other text.
std::optional<std::optional<std::vector<int>>> splitFromName(const Text& text);
// A two-speed motor's speeds as "LOW,HIGH" ("1460,2920"; a point the
// decimal sign, "/" or ";" also between them); nothing for any other text.
std::optional<MotorSpeeds> motorSpeedsFromName(const Text& text);
Text motorSpeedsName(const MotorSpeeds& speeds);  // "1460,2920"

}  // namespace mirtal
