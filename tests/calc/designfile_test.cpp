/*
 * Tests the design file from both sides: the text written for a document, and what
 * `parseDesignFile` makes of good, old and damaged texts. A reading gives either a document or an
 * error with its problem, a detail and, for a newer format, the version. Most damaged files are
 * made by changing one place of a valid one, so that the change alone explains the refusal. The
 * last tests cover loading from a path and the text form of a split.
 */
#include "calc/designfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace mirtal {
namespace {

// The two empty braces leave the synthesis and strength settings at their defaults, so the tests
// that use this design also depend on those defaults.
const DesignDocument WorkedExample{
    {U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"), Text(U"1-3-2")}, {}, {}};

TEST(DesignFile, IsWrittenInItsDocumentedForm)
{
    // The whole text is compared: key order, indentation, decimal points, the null of an unset
    // value and the line end after the last brace. A changed default changes this text as well,
    // and so do the replacements made by `with`, which look for pieces of it.
    EXPECT_EQ(designFileText(WorkedExample), R"({
  "format": "mirtal-design",
  "version": 1,
  "inputs": {
    "in": "1450",
    "min": "100",
    "speeds": "12",
    "ratio": "1,26 - универсальные",
    "decomposition": "3x2x2",
    "variant": "1-3-2"
  },
  "synthesis": {
    "zmin": 18,
    "max_sum": 120,
    "targets": "standard",
    "constant_pair": true,
    "box": "speed",
    "split": "auto",
    "objective": "deviation",
    "block_gap": 4,
    "teeth": null,
    "motor_power": 7.5,
    "motor_speeds": null,
    "belt": false,
    "slip": 0.02,
    "pulley_min": 100,
    "pulley_max": 400,
    "formula": null
  },
  "strength": {
    "motor_power": 7.5,
    "eta_belt": 0.96,
    "eta_gear": 0.98,
    "eta_bearings": 0.99,
    "design_speed": "third",
    "psi": 8,
    "kf": 1.4,
    "kh": 1.3,
    "material": "40x-improved",
    "sigma_h": null,
    "sigma_f": null,
    "tau": 20,
    "least_module": 1.5,
    "module_rows": "1"
  }
}
)");
}

TEST(DesignFile, ReadsBackEveryInputAndSetting)
{
    // The inputs hold what is easily lost on the way: quotation marks inside a text, Cyrillic
    // letters, and an empty text beside lists with no choice, which must come back as empty and as
    // absent and not as one another.
    DesignDocument design{
        {U"31.5 \"об/мин\"", U"", std::nullopt, Text(U"1,78 - простые станки"), std::nullopt, std::nullopt},
        {20, 150, SynthesisTargets::Nominal, false, GearboxKind::Feed, std::vector<int>{-1, 6, 7},
         SynthesisObjective::Size, 0, Text(U"50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60"), DriveSettings{},
         std::nullopt},
        {}};
    // Every strength setting away from its default, the decimals among them.
    design.strength = {11.25L,
                       {0.95L, 0.97L, 0.995L, DesignSpeedRule::Quarter, 10, 1.25L, 1.15L, MaterialPreset::Typed, 812.5L,
                        310.4L, 27.5L, 2.25L, ModuleRows::FirstAndSecond}};
    // The first design has typed stresses and the worked example the default material, so this
    // copy adds the remaining named material of the three used here.
    DesignDocument preset = WorkedExample;
    preset.strength.sizing.material = MaterialPreset::CaseHardened20X;
    preset.strength.sizing.moduleRows = ModuleRows::FirstAndSecond;
    for (const DesignDocument& written : {design, WorkedExample, preset}) {
        const auto read = parseDesignFile(designFileText(written));
        ASSERT_TRUE(read) << toUtf8(designFileErrorText(read.why()));
        EXPECT_EQ(*read, written);
    }
}

// Every key of the drive and the formula away from its default, and back.
TEST(DesignFile, ReadsBackTheDriveAndTheFormula)
{
    DesignDocument design = WorkedExample;
    design.inputs.in = U"2920";
    // Power, the two motor speeds, the belt switched on, its slip and the pulley limits. The input
    // speed set above is the higher of the two motor speeds.
    design.synthesis.drive = {11.5L, MotorSpeeds{1460, 2920}, true, 0.015L, 112, 355};
    design.synthesis.formula = U"2эл(3)·3(1)·2(6)";
    const auto read = parseDesignFile(designFileText(design));
    ASSERT_TRUE(read) << toUtf8(designFileErrorText(read.why()));
    EXPECT_EQ(*read, design);
    // Pins the layout of the pair as well: an array with one speed on a line, where an ordinary
    // motor has null.
    EXPECT_NE(designFileText(design).find(R"("motor_speeds": [
      1460,
      2920
    ])"),
              std::string::npos)
        << designFileText(design);
}

// A file written before the drive has none of its keys: the defaults.
TEST(DesignFile, AnOlderFileHasTheDefaultDrive)
{
    const auto read = parseDesignFile(R"({"format": "mirtal-design", "version": 1,
        "inputs": {"in": "1450", "min": "100", "speeds": "12", "ratio": "1,26 - универсальные",
                   "decomposition": "3x2x2", "variant": "1-3-2"},
        "synthesis": {"zmin": 18, "max_sum": 120, "targets": "standard", "constant_pair": true,
                      "box": "speed", "split": "auto", "objective": "deviation", "block_gap": 4, "teeth": null}})");
    ASSERT_TRUE(read);
    // A missing key is no damage: the drive falls back to its defaults as a whole, and the formula
    // stays unset.
    EXPECT_EQ(read->synthesis.drive, DriveSettings{});
    EXPECT_FALSE(read->synthesis.formula);
}

struct DamagedDrive {
    const char* name;
    // The complete JSON object put in as the file's synthesis section; keys it leaves out take
    // their defaults.
    const char* synthesis;
    // A piece the error's detail must contain: the key, the allowed range or the value refused.
    const char32_t* says;
    friend void PrintTo(const DamagedDrive& c, std::ostream* os) { *os << c.name; }
};

class DamagedDriveKeys : public ::testing::TestWithParam<DamagedDrive> {};

TEST_P(DamagedDriveKeys, AreRefusedNamingTheKey)
{
    // The inputs are valid and the same for all rows, so a refusal can come only from the
    // synthesis object.
    const std::string file = std::string(R"({"format": "mirtal-design", "version": 1,
        "inputs": {"in": "1450", "min": "100", "speeds": "12", "ratio": "1,26 - универсальные",
                   "decomposition": "3x2x2", "variant": "1-3-2"}, "synthesis": )") +
                             GetParam().synthesis + "}";
    const auto read = parseDesignFile(file);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.why().problem, DesignFileProblem::Damaged);
    EXPECT_NE(read.why().detail.find(GetParam().says), Text::npos) << toUtf8(read.why().detail);
}

// Two sorts of damage are covered: a value of the wrong JSON type, and one of the right type that
// breaks a range or a pair's order. The belt is switched on in the rows for slip and pulley pair.
// The unfinished formula has eight characters, so place 9 is just past its end; the count is in
// characters, since the dot alone takes two bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Drive, DamagedDriveKeys,
    ::testing::Values(DamagedDrive{"PowerText", R"({"motor_power": "7,5"})", U"synthesis.motor_power"},
                      DamagedDrive{"PowerAboveRange", R"({"motor_power": 1000.5})", U"1000 кВт"},
                      DamagedDrive{"SpeedsOne", R"({"motor_speeds": [1460]})", U"synthesis.motor_speeds"},
                      DamagedDrive{"SpeedsReversed", R"({"motor_speeds": [2920, 1460]})", U"«2920/1460»"},
                      DamagedDrive{"BeltOn", R"({"belt": "on"})", U"synthesis.belt"},
                      DamagedDrive{"SlipAbove", R"({"belt": true, "slip": 0.051})", U"от 0 до 0,05"},
                      DamagedDrive{"PulleyFraction", R"({"pulley_min": 100.5})", U"synthesis.pulley_min"},
                      DamagedDrive{"NoPulleyPair", R"({"belt": true, "pulley_min": 500, "pulley_max": 200})",
                                   U"d1 не меньше 500 мм"},
                      DamagedDrive{"FormulaNumber", R"({"formula": 12})", U"synthesis.formula"},
                      DamagedDrive{"FormulaUnread", R"({"formula": "3(1)·2(3"})", U"на месте 9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFile, TakesTheDefaultsForMissingSettingsAndPassesOverUnknownKeys)
{
    // A null `zmin` counts as a missing one and gives the default. `later` and `note` are keys the
    // reader does not know, at the top level and inside the inputs, and neither may stop it.
    const auto read = parseDesignFile(R"({"format": "mirtal-design", "version": 1, "later": [1],
        "inputs": {"in": "1450", "min": "100", "speeds": "12", "ratio": "1,26 - универсальные",
                   "decomposition": "3x2x2", "variant": "1-3-2", "note": "x"},
        "synthesis": {"zmin": null, "box": "feed"}})");
    ASSERT_TRUE(read) << toUtf8(designFileErrorText(read.why()));
    EXPECT_EQ(read->inputs, WorkedExample.inputs);
    // Defaults with the box alone changed, so the comparison also shows that the other settings
    // were not disturbed by the one that was given.
    SynthesisSettings expected;
    expected.box = GearboxKind::Feed;
    EXPECT_EQ(read->synthesis, expected);
    // A file written before the strength sizing: its defaults.
    EXPECT_EQ(read->strength, StrengthSettings{});
    // The least a file may hold: the two edits as empty texts, the four lists without a choice,
    // and no settings at all. The edits can't be null, which the case EditNull below refuses.
    ASSERT_TRUE(parseDesignFile(R"({"format": "mirtal-design", "version": 1,
        "inputs": {"in": "", "min": "", "speeds": null, "ratio": null, "decomposition": null, "variant": null}})"));
}

struct Broken {
    const char* name;
    std::string text;
    DesignFileProblem problem;
    std::string detail;  // a part of the detail
};

// Prints the name alone. One row's text is longer than the largest file allowed and would
// otherwise flood a failure message.
void PrintTo(const Broken& row, std::ostream* os) { *os << row.name; }

// A valid file with `part` put in place of `was`.
std::string with(const std::string& was, const std::string& part)
{
    // Replaces the first occurrence only. `"motor_power": 7.5` stands in both sections, so its
    // replacement falls in the synthesis and leaves the strength as it was.
    std::string text = designFileText(WorkedExample);
    const std::size_t at = text.find(was);
    // When the piece is not found, the result is a text that is no JSON. A row whose piece has
    // gone out of date then fails with the wrong problem or detail, where the untouched valid file
    // would hide the reason.
    return at == std::string::npos ? "no " + was : text.replace(at, was.size(), part);
}

class DesignFileRefuses : public testing::TestWithParam<Broken> {};

TEST_P(DesignFileRefuses, SayingWhy)
{
    const auto read = parseDesignFile(GetParam().text);
    EXPECT_FALSE(read);
    const DesignFileError& error = read.why();
    EXPECT_EQ(error.problem, GetParam().problem);
    // An empty expected detail is found in any text, so rows with "" check the problem alone.
    EXPECT_NE(toUtf8(error.detail).find(GetParam().detail), std::string::npos) << toUtf8(error.detail);
    EXPECT_FALSE(designFileErrorText(error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    DesignFile, DesignFileRefuses,
    testing::Values(
        Broken{"BadJson", with("\"version\": 1,", "\"version\": 1"), DesignFileProblem::NotJson, "строка 4, позиция 3"},
        Broken{"NotAnObject", "[1, 2]", DesignFileProblem::NotADesign, ""},
        Broken{"OtherFormat", with("mirtal-design", "mirtal-catalogue"), DesignFileProblem::NotADesign, ""},
        Broken{"NoFormat", with("\"format\": \"mirtal-design\",", ""), DesignFileProblem::NotADesign, ""},
        Broken{"NewerVersion", with("\"version\": 1", "\"version\": 2"), DesignFileProblem::NewerVersion, ""},
        Broken{"VersionAsText", with("\"version\": 1", "\"version\": \"1\""), DesignFileProblem::Damaged, "version"},
        Broken{"VersionZero", with("\"version\": 1", "\"version\": 0"), DesignFileProblem::Damaged, "version"},
        Broken{"VersionFraction", with("\"version\": 1", "\"version\": 1.5"), DesignFileProblem::Damaged, "version"},
        Broken{"NoInputs", with("\"inputs\"", "\"input\""), DesignFileProblem::Damaged, "«inputs»"},
        Broken{"EditNull", with("\"1450\"", "null"), DesignFileProblem::Damaged, "«inputs.in» должно быть строкой"},
        Broken{"ListNumber", with("\"12\"", "12"), DesignFileProblem::Damaged, "«inputs.speeds»"},
        Broken{"ListMissing", with("\"variant\"", "\"variants\""), DesignFileProblem::Damaged, "нет значения «inputs.variant»"},
        Broken{"EditTooLong", with("\"1450\"", "\"" + std::string(32768, '1') + "\""), DesignFileProblem::Damaged,
               "32767"},
        Broken{"SynthesisArray", with("\"synthesis\": {", "\"synthesis\": [], \"x\": {"), DesignFileProblem::Damaged,
               "«synthesis»"},
        Broken{"ZminText", with("\"zmin\": 18", "\"zmin\": \"18\""), DesignFileProblem::Damaged, "synthesis.zmin"},
        Broken{"ZminOutOfRange", with("\"zmin\": 18", "\"zmin\": 5"), DesignFileProblem::Damaged, "от 12 до 40"},
        Broken{"UnknownTargets", with("\"standard\"", "\"r20\""), DesignFileProblem::Damaged, "synthesis.targets"},
        Broken{"ConstantPairText", with("true", "\"on\""), DesignFileProblem::Damaged, "synthesis.constant_pair"},
        Broken{"SplitNotNumbers", with("\"auto\"", "\"1,x,6\""), DesignFileProblem::Damaged, "synthesis.split"},
        // The worked example's reduction is 12 steps: a split of 13 is no split of its design.
        Broken{"SplitNotOfTheDesign", with("\"auto\"", "\"5,4,4\""), DesignFileProblem::Damaged, "«5, 4, 4»"},
        Broken{"UnknownObjective", with("\"deviation\"", "\"speed\""), DesignFileProblem::Damaged,
               "synthesis.objective"},
        Broken{"BlockGapOutOfRange", with("\"block_gap\": 4", "\"block_gap\": 11"), DesignFileProblem::Damaged,
               "от 0 до 10"},
        Broken{"TeethNumber", with("\"teeth\": null", "\"teeth\": 5"), DesignFileProblem::Damaged, "synthesis.teeth"},
        Broken{"StrengthArray", with("\"strength\": {", "\"strength\": [], \"x\": {"), DesignFileProblem::Damaged,
               "«strength»"},
        Broken{"EfficiencyText", with("\"eta_gear\": 0.98", "\"eta_gear\": \"0,98\""), DesignFileProblem::Damaged,
               "strength.eta_gear"},
        Broken{"EfficiencyOutOfRange", with("\"eta_gear\": 0.98", "\"eta_gear\": 0.79"), DesignFileProblem::Damaged,
               "КПД зубчатой пары"},
        Broken{"MotorPowerOutOfRange", with("\"motor_power\": 7.5", "\"motor_power\": 0"),
               DesignFileProblem::Damaged, "Мощность двигателя"},
        Broken{"UnknownDesignSpeed", with("\"third\"", "\"half\""), DesignFileProblem::Damaged,
               "strength.design_speed"},
        Broken{"UnknownMaterial", with("\"40x-improved\"", "\"45\""), DesignFileProblem::Damaged,
               "strength.material"},
        Broken{"TypedWithoutStresses", with("\"40x-improved\"", "\"typed\""), DesignFileProblem::Damaged,
               "[σ]H"},
        Broken{"UnknownModuleRows", with("\"module_rows\": \"1\"", "\"module_rows\": \"2\""),
               DesignFileProblem::Damaged, "strength.module_rows"},
        Broken{"TooLarge", with("\"format\"", std::string(MaxDesignFileBytes, ' ') + "\"format\""),
               DesignFileProblem::TooLarge, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFile, AStressGivenWithoutAMaterialTypesIt)
{
    // With no material and both stresses null there is nothing to type, so the default steel
    // stands.
    const auto read = parseDesignFile(with("\"material\": \"40x-improved\",", "") + "");
    ASSERT_TRUE(read) << toUtf8(designFileErrorText(read.why()));
    EXPECT_EQ(read->strength.sizing.material, MaterialPreset::Improved40X);
    // The three lines are replaced in one piece, which needs the exact line breaks and indentation
    // of the written file. Two stresses without a material then mean typed ones; falling back to
    // the default steel would silently ignore the numbers.
    const auto typed = parseDesignFile(
        with("\"material\": \"40x-improved\",\n    \"sigma_h\": null,\n    \"sigma_f\": null",
             "\"sigma_h\": 800,\n    \"sigma_f\": 300"));
    ASSERT_TRUE(typed) << toUtf8(designFileErrorText(typed.why()));
    EXPECT_EQ(typed->strength.sizing.material, MaterialPreset::Typed);
    EXPECT_EQ(typed->strength.sizing.typedContactStress, 800);
    EXPECT_EQ(typed->strength.sizing.typedBendingStress, 300);
}

TEST(DesignFile, NewerVersionIsNamedInTheReason)
{
    const auto read = parseDesignFile(with("\"version\": 1", "\"version\": 3"));
    ASSERT_FALSE(read);
    const DesignFileError& error = read.why();
    // The version is handed over with the refusal, so the message can name it.
    EXPECT_EQ(error.version, 3);
    EXPECT_NE(toUtf8(designFileErrorText(error)).find("версия формата 3"), std::string::npos);
}

TEST(DesignFile, LoadsOnlyARegularFileAndNeverWaitsOnAFifo)
{
    // The process number keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mirtal-design-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "folder");
    const std::string file = (folder / "a.mirtal").string(), fifo = (folder / "fifo").string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(file) << designFileText(WorkedExample);
    // Opening a FIFO for reading normally waits until someone writes. Nobody writes to this one,
    // so a loader that simply opened it would hang the test and not fail it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No problem listed means that the path loads.
    const std::pair<std::string, std::optional<DesignFileProblem>> cases[] = {
        {file, std::nullopt},
        {(folder / "missing.mirtal").string(), DesignFileProblem::Missing},
        {(folder / "folder").string(), DesignFileProblem::NotAFile},
        {fifo, DesignFileProblem::NotAFile},
    };
    for (const auto& [path, problem] : cases) {
        const auto design = loadDesignFile(path);
        EXPECT_EQ(static_cast<bool>(design), !problem) << path;
        if (problem)
            EXPECT_EQ(design.why().problem, *problem) << path;
        else
            EXPECT_EQ(*design, WorkedExample);
    }
    std::filesystem::remove_all(folder);
}

TEST(DesignFile, SplitNamesReadAsTheCommandLineWritesThem)
{
    using Split = std::optional<std::optional<std::vector<int>>>;
    // Two levels of optional tell two things apart: the outer one is empty when the name can't be
    // read, the inner one when it reads as `auto`. The first row is therefore a successful reading
    // with no numbers, while the rows with a bare nullopt are refusals, among them an empty place,
    // two signs, a number too large for int and a capital letter.
    const std::pair<Text, Split> cases[] = {
        {U"auto", std::optional<std::vector<int>>{}},
        {U"0,6,6", std::optional(std::vector<int>{0, 6, 6})},
        {U" 1 , -2 ", std::optional(std::vector<int>{1, -2})},
        {U"+3", std::optional(std::vector<int>{3})},
        {U"", std::nullopt},
        {U"1,,2", std::nullopt},
        {U"x", std::nullopt},
        {U"+-1", std::nullopt},
        {U"99999999999", std::nullopt},
        {U"Auto", std::nullopt},
    };
    for (const auto& [text, split] : cases)
        EXPECT_EQ(splitFromName(text), split) << toUtf8(text);
    // Written without spaces or plus signs, though the reader accepts both.
    EXPECT_EQ(splitName(std::vector<int>{0, -6, 6}), U"0,-6,6");
}

}  // namespace
}  // namespace mirtal
