/*
 * Writes a design document as JSON text and reads it back, refusing input that does not fit.
 * loadDesignFile fetches the bytes and passes them to parseDesignFile, whose helper readDesign
 * checks size, syntax, format and version before it reads the inputs, the synthesis and the
 * strength settings. The first problem ends the reading and travels in a DesignFileError, which
 * designFileErrorText words for the user. The name functions come in pairs, one for writing a
 * setting and one for reading it, and both directions must change together.
 */
#include "designfile.h"

#include "strengthkeys.h"
#include "synthesisplan.h"
#include "synthesisproblem.h"

#include "platform/json.h"
#include "platform/language.h"
#include "platform/lineloader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace mirtal {

namespace {

using json::Value;

struct InputKey {
    const char32_t* name;
    bool list;  // a list's text may be null
};

// The position in this table is the key number used by inputText and setInputText: 0 and 1 are the
// plain texts, and 2 to 5 index their lists arrays as key - 2. Reordering the rows means
// reordering those arrays as well.
const std::array<InputKey, 6> InputKeys = {{{U"in", false},
                                            {U"min", false},
                                            {U"speeds", true},
                                            {U"ratio", true},
                                            {U"decomposition", true},
                                            {U"variant", true}}};

// The result points into inputs, so it is valid only while that object lives unchanged. Null
// stands for a list that was not given, which designFileText writes as a JSON null.
const Text* inputText(const RunRequest& inputs, std::size_t key)
{
    const std::optional<Text>* lists[] = {&inputs.speeds, &inputs.ratio, &inputs.decomposition, &inputs.variant};
    if (key == 0)
        return &inputs.in;
    if (key == 1)
        return &inputs.min;
    const std::optional<Text>& list = *lists[key - 2];
    return list ? &*list : nullptr;
}

// Only the four lists can hold "not given"; for the first two keys a missing text turns into an
// empty one.
void setInputText(RunRequest& inputs, std::size_t key, std::optional<Text> text)
{
    std::optional<Text>* lists[] = {&inputs.speeds, &inputs.ratio, &inputs.decomposition, &inputs.variant};
    if (key == 0)
        inputs.in = text.value_or(Text());
    else if (key == 1)
        inputs.min = text.value_or(Text());
    else
        *lists[key - 2] = std::move(text);
}

// Returning an empty document lets readDesign fill the error and leave in one statement. The
// helpers that return bool use it just for the error.
std::optional<DesignDocument> damaged(DesignFileError& error, const Text& detail)
{
    error = {DesignFileProblem::Damaged, detail, 0};
    return std::nullopt;
}

// A value the batch would take as a whole number.
std::optional<int> wholeNumber(const Value& value)
{
    if (!value.isNumber())
        return std::nullopt;
    const double number = value.asNumber();
    // Written as a negated comparison so that NaN is refused too. The bound of a million also
    // keeps the cast to int within range. 40.0 is accepted as 40, while 40.5 is not.
    if (!(std::fabs(number) <= 1e6) || number != std::trunc(number))
        return std::nullopt;
    return static_cast<int>(number);
}

// All six keys must be present, even those without a value, which is why designFileText writes
// null for them instead of leaving them out. On failure the request may already hold the keys read
// before the bad one.
bool readInputs(const Value& inputs, RunRequest& request, DesignFileError& error)
{
    for (std::size_t key = 0; key < InputKeys.size(); ++key) {
        const Text name = Text(U"inputs.") + InputKeys[key].name;
        const Value* value = inputs.find(InputKeys[key].name);
        if (!value) {
            damaged(error, format(TR("DesignFile", "нет значения «%1»"), name));
            return false;
        }
        if (value->isNull() && InputKeys[key].list) {
            setInputText(request, key, std::nullopt);
            continue;
        }
        if (!value->isString()) {
            damaged(error, format(InputKeys[key].list ? TR("DesignFile", "значение «%1» должно быть строкой или null")
                                                      : TR("DesignFile", "значение «%1» должно быть строкой"),
                                  name));
            return false;
        }
        if (value->asString().size() > MaxDesignTextLength) {
            damaged(error,
                    format(TR("DesignFile", "значение «%1» длиннее %2 знаков"), name, intToText(MaxDesignTextLength)));
            return false;
        }
        setInputText(request, key, value->asString());
    }
    return true;
}

bool readSynthesis(const Value& synthesis, SynthesisSettings& settings, DesignFileError& error)
{
    // Two stages: first the type and spelling of each key, then whether the settings make sense
    // together.
    if (const std::optional<Text> why = readSynthesisKeys(synthesis, settings, U"synthesis.")) {
        damaged(error, *why);
        return false;
    }
    // Settings the synthesis would refuse are no settings to hand on.
    if (const std::optional<Text> problem = synthesisSettingsProblem(settings)) {
        Text detail = format(TR("DesignFile", "настройки синтеза: %1"), *problem);
        // The closing full stop goes because the detail is set into longer sentences, and
        // designOpenMessage puts its own at the end.
        if (!detail.empty() && detail.back() == U'.')
            detail.pop_back();
        damaged(error, detail);
        return false;
    }
    return true;
}

// Follows the same two stages as readSynthesis, with the strength keys and their own check of the
// finished settings.
bool readStrength(const Value& strength, StrengthSettings& settings, DesignFileError& error)
{
    if (const std::optional<Text> why = readStrengthKeys(strength, settings, U"strength.")) {
        damaged(error, *why);
        return false;
    }
    if (const std::optional<Text> problem = strengthSettingsProblem(settings)) {
        Text detail = format(TR("DesignFile", "настройки расчёта на прочность: %1"), *problem);
        if (!detail.empty() && detail.back() == U'.')
            detail.pop_back();
        damaged(error, detail);
        return false;
    }
    return true;
}

// A split is of its structure: one the design's own synthesis cannot take
// (while the default can) is no split of this design, and why.
std::optional<Text> splitProblem(const DesignDocument& design)
{
    if (!design.synthesis.split)
        return std::nullopt;
    // The problem depends on the calculated run, so inputs and synthesis settings must both have
    // been read by now. If no problem can be set up, the split cannot be judged and is let
    // through.
    const std::optional<SynthesisProblem> problem =
        requestSynthesisProblem(design.inputs, calculate(design.inputs), design.synthesis);
    if (!problem)
        return std::nullopt;
    SynthesisSettings byDefault = design.synthesis;
    byDefault.split.reset();
    std::optional<Text> why = planSynthesis(*problem, design.synthesis).message;
    // The split is blamed only when taking it away makes the plan succeed. If the default fails as
    // well, the cause lies elsewhere and the file still opens.
    if (!why || planSynthesis(*problem, byDefault).message)
        return std::nullopt;
    if (!why->empty() && why->back() == U'.')
        why->pop_back();
    return format(TR("DesignFile", "настройки синтеза: %1"), *why);
}

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// A JSON number as the decimal it was written as: the shortest digits that
// give the double, read as an extended, so 0.02 reads back as the 0,02 typed.
std::optional<Extended> decimalNumber(const Value& value)
{
    if (!value.isNumber() || !std::isfinite(value.asNumber()))
        return std::nullopt;
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value.asNumber());
    Extended number = 0;
    // Assigning the double directly would carry its binary rounding into the wider type; going
    // through the digits gives the extended number nearest to the written decimal.
    std::from_chars(digits, written.ptr, number);
    return number;
}

// Blanks are dropped wherever they stand, so "1 450" reads as 1450. The decimal sign must be a
// point, as from_chars knows no other.
std::optional<Extended> plainNumber(const Text& text)
{
    std::string digits;
    for (const char32_t c : text) {
        if (isBlank(c))
            continue;
        // Checked before the cast to char, which would cut a wider character down to some other
        // one.
        if (c > 0x7F)
            return std::nullopt;
        digits.push_back(static_cast<char>(c));
    }
    Extended number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up, so "720x" fails. The last test is needed because from_chars
    // also accepts "inf" and "nan".
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Takes either the text form, such as "720/1450", or an array of exactly two numbers, such as
// [720, 1450]. Which of the two is larger is not checked here.
std::optional<MotorSpeeds> motorSpeedsOf(const Value& value)
{
    if (value.isString())
        return motorSpeedsFromName(value.asString());
    if (value.kind() != json::Kind::Array || value.items().size() != 2)
        return std::nullopt;
    const std::optional<Extended> low = decimalNumber(value.items()[0]), high = decimalNumber(value.items()[1]);
    if (!low || !high)
        return std::nullopt;
    return MotorSpeeds{*low, *high};
}

// The drive's keys and the formula, each absent or null keeping what it has.
std::optional<Text> readDriveKeys(const Value& object, SynthesisSettings& settings, const Text& prefix)
{
    // Makes an absent key and a null look alike, so in both cases the setting keeps the value it
    // came with.
    auto given = [&](const char32_t* key) -> const Value* {
        const Value* value = object.find(key);
        return value && !value->isNull() ? value : nullptr;
    };
    auto bad = [&](const char32_t* key, const Phrase& expected) -> std::optional<Text> {
        return format(expected, prefix + key);
    };
    DriveSettings& drive = settings.drive;
    // Settings are grouped in one loop by the type of their target, because the pairs of a braced
    // list must share one type. The whole-number settings therefore get a loop of their own below.
    for (const auto& [key, target] : {std::pair{U"motor_power", &drive.motorPower}, std::pair{U"slip", &drive.slip}})
        if (const Value* value = given(key)) {
            const std::optional<Extended> number = decimalNumber(*value);
            if (!number)
                return bad(key, TR("DesignFile", "значение «%1» должно быть числом"));
            *target = *number;
        }
    for (const auto& [key, target] : {std::pair{U"pulley_min", &drive.pulleyMin}, std::pair{U"pulley_max", &drive.pulleyMax}})
        if (const Value* value = given(key)) {
            const std::optional<int> number = wholeNumber(*value);
            if (!number)
                return bad(key, TR("DesignFile", "значение «%1» должно быть целым числом"));
            *target = *number;
        }
    // A null leaves twoSpeed as the caller had it and does not clear it.
    if (const Value* value = object.find(U"motor_speeds"); value && !value->isNull()) {
        const std::optional<MotorSpeeds> speeds = motorSpeedsOf(*value);
        if (!speeds)
            return bad(U"motor_speeds", TR("DesignFile", "значение «%1» должно быть парой частот [LOW, HIGH] или null"));
        drive.twoSpeed = speeds;
    }
    if (const Value* value = given(U"belt")) {
        if (!value->isBool())
            return bad(U"belt", TR("DesignFile", "значение «%1» должно быть true или false"));
        drive.belt = value->asBool();
    }
    if (const Value* value = given(U"formula")) {
        // Just the type and the length are checked here, not whether the text is a valid formula.
        if (!value->isString() || value->asString().size() > MaxDesignTextLength)
            return bad(U"formula", TR("DesignFile", "значение «%1» должно быть строкой структурной формулы или null"));
        settings.formula = value->asString();
    }
    return std::nullopt;
}

}  // namespace

// These are the same sixteen names that designFileText writes and that readSynthesisKeys and
// readDriveKeys look up. A new setting needs its name in this list, in the writer and in a reader.
const std::vector<const char32_t*> SynthesisKeys = {U"zmin",  U"max_sum",   U"targets",   U"constant_pair",
                                                    U"box",   U"split",     U"objective", U"block_gap",
                                                    U"teeth", U"motor_power", U"motor_speeds", U"belt",
                                                    U"slip",  U"pulley_min", U"pulley_max", U"formula"};

// Returns the reason for a refusal, or nullopt when the keys were read. Keys are stored one after
// another, so after a refusal the settings can be partly changed and should be dropped. Names it
// does not look up are passed over without an error.
std::optional<Text> readSynthesisKeys(const json::Value& object, SynthesisSettings& settings, const Text& prefix)
{
    auto given = [&](const char32_t* key) -> const Value* {
        const Value* value = object.find(key);
        return value && !value->isNull() ? value : nullptr;
    };
    // The prefix puts the full path into the message, for example "synthesis.zmin" when the call
    // comes from a design file.
    auto bad = [&](const char32_t* key, const Phrase& expected) -> std::optional<Text> {
        return format(expected, prefix + key);
    };
    for (const auto& [key, target] : {std::pair{U"zmin", &settings.minTeeth}, std::pair{U"max_sum", &settings.maxToothSum},
                                      std::pair{U"block_gap", &settings.blockGap}})
        if (const Value* value = given(key)) {
            const std::optional<int> number = wholeNumber(*value);
            if (!number)
                return bad(key, TR("DesignFile", "значение «%1» должно быть целым числом"));
            *target = *number;
        }
    // The read function returns an empty optional for a word it does not know, and a value that is
    // not a string is treated the same way. The target is assigned only after a successful read.
    auto named = [&](const char32_t* key, const Phrase& expected, auto read, auto& target) -> std::optional<Text> {
        if (const Value* value = given(key)) {
            const auto item = value->isString() ? read(value->asString()) : std::nullopt;
            if (!item)
                return bad(key, expected);
            target = *item;
        }
        return std::nullopt;
    };
    if (auto why = named(U"targets", TR("DesignFile", "значение «%1» должно быть строкой «standard» или «nominal»"),
                         targetsFromName, settings.targets))
        return why;
    if (const Value* value = given(U"constant_pair")) {
        if (!value->isBool())
            return bad(U"constant_pair", TR("DesignFile", "значение «%1» должно быть true или false"));
        settings.constantPair = value->asBool();
    }
    if (auto why = named(U"box", TR("DesignFile", "значение «%1» должно быть строкой «speed» или «feed»"), boxFromName,
                         settings.box))
        return why;
    // Here the value read is itself an optional: "auto" succeeds with an empty one and so clears
    // the split, while a text that cannot be read gives no item at all.
    if (auto why = named(U"split", TR("DesignFile", "значение «%1» должно быть строкой «auto» или «r1,r2,…»"),
                         splitFromName, settings.split))
        return why;
    if (auto why = named(U"objective", TR("DesignFile", "значение «%1» должно быть строкой «deviation» или «size»"),
                         objectiveFromName, settings.objective))
        return why;
    if (const Value* value = given(U"teeth")) {
        if (!value->isString() || value->asString().size() > MaxDesignTextLength)
            return bad(U"teeth", TR("DesignFile", "значение «%1» должно быть строкой чисел зубьев или null"));
        settings.teeth = value->asString();
    }
    return readDriveKeys(object, settings, prefix);
}

// Writes every key, with null for what is not set, so that the result satisfies readInputs.
// Numbers go out as doubles, and decimalNumber restores their decimal form on reading.
std::string designFileText(const DesignDocument& design)
{
    Value inputs = Value::object();
    for (std::size_t key = 0; key < InputKeys.size(); ++key) {
        const Text* text = inputText(design.inputs, key);
        inputs.add(InputKeys[key].name, text ? Value::string(*text) : Value());
    }
    const SynthesisSettings& s = design.synthesis;
    Value synthesis = Value::object();
    synthesis.add(U"zmin", Value::number(s.minTeeth));
    synthesis.add(U"max_sum", Value::number(s.maxToothSum));
    synthesis.add(U"targets", Value::string(targetsName(s.targets)));
    synthesis.add(U"constant_pair", Value::boolean(s.constantPair));
    synthesis.add(U"box", Value::string(boxName(s.box)));
    synthesis.add(U"split", Value::string(splitName(s.split)));
    synthesis.add(U"objective", Value::string(objectiveName(s.objective)));
    synthesis.add(U"block_gap", Value::number(s.blockGap));
    synthesis.add(U"teeth", s.teeth ? Value::string(*s.teeth) : Value());
    synthesis.add(U"motor_power", Value::number(static_cast<double>(s.drive.motorPower)));
    // The low speed comes first, the order in which motorSpeedsOf takes the array apart.
    synthesis.add(U"motor_speeds", s.drive.twoSpeed ? Value::array({Value::number(static_cast<double>(s.drive.twoSpeed->low)),
                                                                   Value::number(static_cast<double>(s.drive.twoSpeed->high))})
                                                    : Value());
    synthesis.add(U"belt", Value::boolean(s.drive.belt));
    synthesis.add(U"slip", Value::number(static_cast<double>(s.drive.slip)));
    synthesis.add(U"pulley_min", Value::number(s.drive.pulleyMin));
    synthesis.add(U"pulley_max", Value::number(s.drive.pulleyMax));
    synthesis.add(U"formula", s.formula ? Value::string(*s.formula) : Value());

    Value file = Value::object();
    // readDesign tests these two before anything else in the document, so their names and meaning
    // have to stay the same in later format versions.
    file.add(U"format", Value::string(fromUtf8(DesignFormat)));
    file.add(U"version", Value::number(DesignFormatVersion));
    file.add(U"inputs", std::move(inputs));
    file.add(U"synthesis", std::move(synthesis));
    file.add(U"strength", strengthObject(design.strength));
    return json::write(file) + "\n";
}

namespace {

// The order of the checks decides which problem is reported. Foreign JSON is called "not a design"
// before its version is looked at, and a newer version is reported before its contents could be
// taken for damage.
std::optional<DesignDocument> readDesign(std::string_view bytes, DesignFileError& error)
{
    // Tested before parsing, so an oversized text costs no parsing work. parseDesignFile can be
    // given bytes that did not come through loadBytes, so the limit is needed here as well.
    if (bytes.size() > MaxDesignFileBytes) {
        error = {DesignFileProblem::TooLarge, {}, 0};
        return std::nullopt;
    }
    json::ParseError parseError;
    const std::optional<Value> document = json::parse(bytes, parseError);
    if (!document) {
        error = {DesignFileProblem::NotJson,
                 mirtal::format(TR("DesignFile", "строка %1, позиция %2: %3"),
                                intToText(static_cast<long long>(parseError.line)),
                                intToText(static_cast<long long>(parseError.column)), parseError.what),
                 0};
        return std::nullopt;
    }
    // A document whose root is an array or a plain value has no keys to look up and ends as
    // NotADesign too.
    const Value* format = document->isObject() ? document->find(U"format") : nullptr;
    if (!format || !format->isString() || format->asString() != fromUtf8(DesignFormat)) {
        error = {DesignFileProblem::NotADesign, {}, 0};
        return std::nullopt;
    }
    const Value* version = document->find(U"version");
    const std::optional<int> number = version ? wholeNumber(*version) : std::nullopt;
    if (!number || *number < 1)
        return damaged(error, TR("DesignFile", "значение «version» должно быть целым числом не меньше 1"));
    // The number is kept in the error, since the message names the version of the file next to the
    // one this program reads.
    if (*number > DesignFormatVersion) {
        error = {DesignFileProblem::NewerVersion, {}, *number};
        return std::nullopt;
    }
    DesignDocument design;
    const Value* inputs = document->find(U"inputs");
    if (!inputs || !inputs->isObject())
        return damaged(error, TR("DesignFile", "значение «inputs» должно быть объектом"));
    if (!readInputs(*inputs, design.inputs, error))
        return std::nullopt;
    const Value* synthesis = document->find(U"synthesis");
    // A missing or null section is no error: the document keeps its default synthesis settings.
    // The strength section below is treated the same way, whereas inputs is required.
    if (synthesis && !synthesis->isNull()) {
        if (!synthesis->isObject())
            return damaged(error, TR("DesignFile", "значение «synthesis» должно быть объектом"));
        if (!readSynthesis(*synthesis, design.synthesis, error))
            return std::nullopt;
    }
    const Value* strength = document->find(U"strength");
    if (strength && !strength->isNull()) {
        if (!strength->isObject())
            return damaged(error, TR("DesignFile", "значение «strength» должно быть объектом"));
        if (!readStrength(*strength, design.strength, error))
            return std::nullopt;
    }
    // Comes last because it runs the calculation and the planning on the inputs and settings read
    // above.
    if (const std::optional<Text> why = splitProblem(design)) {
        damaged(error, *why);
        return std::nullopt;
    }
    return design;
}

}  // namespace

// Turns the pair of optional and error parameter into one result that holds either the document or
// the refusal.
OrWhy<DesignDocument, DesignFileError> parseDesignFile(std::string_view bytes)
{
    DesignFileError error;
    if (std::optional<DesignDocument> design = readDesign(bytes, error))
        return *design;
    return Refusal{error};
}

OrWhy<DesignDocument, DesignFileError> loadDesignFile(const std::string& path)
{
    DesignFileError error;
    LoadFailure why = LoadFailure::Unreadable;
    const std::optional<std::string> bytes = loadBytes(path, &why);
    if (!bytes) {
        switch (why) {
        case LoadFailure::Unreadable:
            // The loader reports a missing file as unreadable too, so a second look at the path
            // tells the two apart for the message.
            error = {fileExists(path) ? DesignFileProblem::Unreadable : DesignFileProblem::Missing, {}, 0};
            break;
        case LoadFailure::NotAFile: error = {DesignFileProblem::NotAFile, {}, 0}; break;
        case LoadFailure::TooLarge: error = {DesignFileProblem::TooLarge, {}, 0}; break;
        }
        return Refusal{error};
    }
    return parseDesignFile(*bytes);
}

// The texts carry no closing full stop, as they are meant to be the reason in designOpenMessage.
// Detail is used for NotJson and Damaged, and version for NewerVersion.
Text designFileErrorText(const DesignFileError& error)
{
    switch (error.problem) {
    case DesignFileProblem::Missing:
        return TR("DesignFile", "такого файла нет");
    case DesignFileProblem::Unreadable:
        return TR("DesignFile", "файл не удаётся прочитать");
    case DesignFileProblem::NotAFile:
        return TR("DesignFile", "это не обычный файл");
    case DesignFileProblem::TooLarge:
        return TR("DesignFile", "файл больше 1 МиБ, файл проекта не бывает таким большим");
    case DesignFileProblem::NotJson:
        return format(TR("DesignFile", "файл повреждён, это не текст JSON (%1)"), error.detail);
    case DesignFileProblem::NotADesign:
        return TR("DesignFile", "это не файл проекта «Мирталь»");
    case DesignFileProblem::NewerVersion:
        return format(TR("DesignFile", "файл записан более новой версией программы (версия формата %1), эта "
                                       "версия читает только версию %2"),
                      intToText(error.version), intToText(DesignFormatVersion));
    case DesignFileProblem::Damaged:
        return format(TR("DesignFile", "файл повреждён: %1"), error.detail);
    }
    // Reached only if the problem holds a value outside the listed ones.
    return {};
}

Text designOpenMessage(const Text& fileName, const Text& reason)
{
    return format(TR("DesignFile", "Ошибка! Файл «%1» не открыт:\r%2."), fileName, reason);
}

// A value other than Nominal is written as "standard". The words must match those in
// targetsFromName, or a saved file would not open again.
Text targetsName(SynthesisTargets targets)
{
    return targets == SynthesisTargets::Nominal ? U"nominal" : U"standard";
}

Text boxName(GearboxKind box) { return box == GearboxKind::Feed ? U"feed" : U"speed"; }

// A split of 3 and 2 becomes "3,2", which splitFromName reads back; no split becomes "auto".
Text splitName(const std::optional<std::vector<int>>& split)
{
    if (!split)
        return U"auto";
    std::vector<Text> parts;
    for (const int r : *split)
        parts.push_back(intToText(r));
    return joined(parts, U",");
}

Text objectiveName(SynthesisObjective objective)
{
    return objective == SynthesisObjective::Size ? U"size" : U"deviation";
}

// Names are compared exactly, so a capital letter or a blank makes them unknown, and the caller
// decides how to report that.
std::optional<SynthesisObjective> objectiveFromName(const Text& name)
{
    if (name == U"deviation")
        return SynthesisObjective::Deviation;
    if (name == U"size")
        return SynthesisObjective::Size;
    return std::nullopt;
}

std::optional<SynthesisTargets> targetsFromName(const Text& name)
{
    if (name == U"standard")
        return SynthesisTargets::Standard;
    if (name == U"nominal")
        return SynthesisTargets::Nominal;
    return std::nullopt;
}

std::optional<GearboxKind> boxFromName(const Text& name)
{
    if (name == U"speed")
        return GearboxKind::Speed;
    if (name == U"feed")
        return GearboxKind::Feed;
    return std::nullopt;
}

// The outer optional tells whether the text could be read, the inner one whether it names a split.
// "auto" gives a filled outer and an empty inner optional, "3, 2" gives the numbers 3 and 2, and
// "3,x" gives nothing. Whether the numbers suit the design is not checked here.
std::optional<std::optional<std::vector<int>>> splitFromName(const Text& text)
{
    if (text == U"auto")
        return std::optional<std::vector<int>>{};
    std::vector<int> split;
    std::size_t start = 0;
    for (;;) {
        // When no comma is left, find returns npos, and the smaller value makes the end of the
        // text close the last piece.
        const std::size_t comma = std::min(text.find(U',', start), text.size());
        std::size_t first = start, last = comma;
        while (first < last && isBlank(text[first]))
            ++first;
        while (last > first && isBlank(text[last - 1]))
            --last;
        std::string digits;
        for (std::size_t i = first; i < last; ++i) {
            if (text[i] > 0x7F)
                return std::nullopt;
            digits.push_back(static_cast<char>(text[i]));
        }
        // from_chars does not accept a plus sign, so a single leading one is removed. It stays in
        // front of a minus, so that "+-3" is refused and not read as -3.
        if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-')
            digits.erase(0, 1);
        int r = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), r);
        // An empty piece fails here, which rules out "3,,2" and a comma at the end. Numbers too
        // large for int fail through ec.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        split.push_back(r);
        // The piece that ends with the text is the last one. After a closing comma the loop goes
        // round once more and meets the empty piece.
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    return std::optional<std::vector<int>>{split};
}

// The first comma, semicolon or slash divides the two speeds. A second one stays in the right half
// and makes plainNumber refuse it, so "720/1450/2900" is not read. Because the comma divides,
// decimals need a point.
std::optional<MotorSpeeds> motorSpeedsFromName(const Text& text)
{
    const std::size_t between = text.find_first_of(U",;/");
    if (between == Text::npos)
        return std::nullopt;
    const std::optional<Extended> low = plainNumber(text.substr(0, between));
    const std::optional<Extended> high = plainNumber(text.substr(between + 1));
    if (!low || !high)
        return std::nullopt;
    return MotorSpeeds{*low, *high};
}

// Writes the shortest digits that give the same double, with a decimal point, so the comma between
// the speeds stays unambiguous for motorSpeedsFromName: 720 and 1450 give "720,1450".
Text motorSpeedsName(const MotorSpeeds& speeds)
{
    auto name = [](Extended speed) {
        char digits[64];
        const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<double>(speed));
        return fromUtf8(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    };
    return name(speeds.low) + U"," + name(speeds.high);
}

}  // namespace mirtal
