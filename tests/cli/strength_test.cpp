/*
 * Runs the calculator's command line through runCalc and checks exit status, output and error text
 * wherever strength sizing can be asked for: after a synthesis, with given teeth, while exploring,
 * in a batch and from a saved design. Most checks start from one twelve-speed box, to which a test
 * appends its own options. Expected figures are either literals worked out beforehand or the
 * result of calling the calculation directly with the same input, so the command line is held to
 * both. Refused settings must end in a usage status and name the reason.
 */
#include "calc/boxsizing.h"
#include "calc/designfile.h"
#include "calc/sizingtext.h"
#include "calc/synthesisproblem.h"
#include "cli/cli.h"
#include "clirun.h"
#include "platform/qt/qttext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace mirtal::cli {
namespace {

// The program's name goes first because an argument list starts with it; input carries the lines
// that --batch reads, and stays empty for the other modes.
CalcRun run(QStringList arguments, const std::string& input = {})
{
    arguments.prepend("mirtal-calc");
    return runCalc(arguments, input);
}

// No teeth are given, so a test must add --synthesize or --teeth before anything can be sized.
const QStringList WorkedExample = {"--in", "1450", "--min", "100", "--speeds", "12", "--ratio",
                                   "1,26 - универсальные", "--decomposition", "3x2x2", "--variant", "1-3-2"};
// Built from WorkedExample during static initialisation, which follows the order of definition
// within a file, so it has to stay below it.
const QStringList Sized = WorkedExample + QStringList{"--synthesize", "--strength"};

// Text that does not parse, or whose top level is an array, gives an empty object; the explore
// test therefore reads its array directly.
QJsonObject jsonOf(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object(); }

TEST(CliStrength, GivesTheSizingObjectInItsDocumentedShape)
{
    const CalcRun result = run(Sized + QStringList{"--json"});
    ASSERT_EQ(result.status, ExitCompleted) << result.err;
    const QJsonObject sizing = jsonOf(result.out)["sizing"].toObject();
    EXPECT_EQ(sizing.keys(), (QStringList{"design_speed", "groups", "message", "shafts", "total_centre_distance",
                                          "warnings"}));
    // Shafts count from the motor at 0, so 5 is the spindle; groups count from the constant pair
    // at 0, so 3 is the last group.
    const QJsonObject shaft = sizing["shafts"][5].toObject();
    EXPECT_EQ(shaft.keys(), (QStringList{"diameter", "name", "power", "speeds", "torque", "torque_speed"}));
    const QJsonObject group = sizing["groups"][3].toObject();
    EXPECT_EQ(group.keys(), (QStringList{"centre_distance", "module", "pairs", "shafts", "sum", "width"}));
    EXPECT_EQ(group["pairs"][0].toObject().keys(),
              (QStringList{"d1", "d2", "da1", "da2", "m_bending", "m_contact", "torque", "z1", "z2"}));
    // Worked from the formulas by hand (an independent script): nр = 100·12,5^(1/3);
    // shaft V at 6,645 kW, 9550·P·(199,41·1258,38/1258,38 … ) carries 273,45 N·m at 199,41 об/мин;
    // group 3 (IV-V) at m = 4: a = 4·112/2, b = ⌈8·4⌉; the total 107 + 88,75 + 169,5 + 224.
    EXPECT_NEAR(sizing["design_speed"].toDouble(), 232.07944168063892, 1e-9);
    EXPECT_EQ(shaft["name"].toString(), "V");
    // The hand figure is rounded to two decimals, hence a tolerance of half the last digit.
    EXPECT_NEAR(shaft["torque"].toDouble(), 273.45, 0.005);
    EXPECT_EQ(shaft["diameter"].toDouble(), 45);
    EXPECT_EQ(shaft["speeds"].toArray().size(), 12);
    EXPECT_EQ(group["shafts"].toString(), "IV-V");
    EXPECT_EQ(group["module"].toDouble(), 4);
    EXPECT_EQ(group["centre_distance"].toDouble(), 224);
    EXPECT_EQ(group["width"].toInt(), 32);
    EXPECT_EQ(sizing["total_centre_distance"].toDouble(), 589.25);
    EXPECT_TRUE(sizing["message"].isNull());
    EXPECT_TRUE(sizing["warnings"].toArray().isEmpty());
    // Without --strength there is none.
    EXPECT_FALSE(jsonOf(run(WorkedExample + QStringList{"--synthesize", "--json"}).out).contains("sizing"));
}

TEST(CliStrength, PrintsBothTablesAfterTheSynthesis)
{
    const CalcRun result = run(Sized);
    ASSERT_EQ(result.status, ExitCompleted) << result.err;
    // The same six inputs as WorkedExample, in the order speed in, lowest speed, number of speeds,
    // ratio, decomposition, variant. A change to one list must be made in the other, or the
    // expected text describes a different box.
    const Synthesis synthesis = synthesizeRun(calculate({U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"),
                                                         Text(U"3x2x2"), Text(U"1-3-2")}),
                                              {});
    const std::string expected = toUtf8(strengthText(sizeSynthesis(synthesis, {}), {}));
    // Must stop the test when the output is too short: the subtraction below is unsigned and would
    // wrap, and substr would then throw.
    ASSERT_GE(result.out.size(), expected.size());
    // Only the tail is compared, since the synthesis is printed before the tables.
    EXPECT_EQ(result.out.substr(result.out.size() - expected.size()), expected);
    // The comparison above uses the same strengthText on its expected side, so these literals pin
    // the layout itself. The row agrees with its own figures: 23 + 89 = 112 teeth, and 4·112/2 =
    // 224.
    EXPECT_NE(result.out.find("IV-V    4      112  224    32     23  89  72,84"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Сумма межосевых расстояний: 589,25 мм\n"), std::string::npos);
}

TEST(CliStrength, SizesTheTeethGiven)
{
    // Semicolons separate the groups and commas the pairs within one; the constant pair comes
    // first. Given teeth replace the synthesis, so --strength is accepted here without
    // --synthesize.
    const CalcRun result = run(WorkedExample + QStringList{"--teeth", "50/53; 46/44, 51/39, 56/34; 18/72, 45/45; "
                                                                      "18/72, 30/60",
                                                           "--strength", "--json"});
    ASSERT_EQ(result.status, ExitCompleted) << result.err;
    // 103 + 112,5 + 135 + 180: the constant pair at 2, the groups at 2,5, 3 and 4.
    EXPECT_EQ(jsonOf(result.out)["sizing"].toObject()["total_centre_distance"].toDouble(), 530.5);
}

struct SettingCase {
    // Not owned: the text must outlive the case, since the test's name and its printed form are
    // both read from it later.
    const char* name;
    QStringList arguments;
    int status;
    const char* said;  // a part of the message; nullptr when it runs
    // Found by GoogleTest through the argument's type, so a failure shows the case's name instead
    // of its raw bytes.
    friend void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }
};

class StrengthSettingsOnTheCommandLine : public ::testing::TestWithParam<SettingCase> {};

TEST_P(StrengthSettingsOnTheCommandLine, AreTakenWithinTheirRangesAndRefusedOutside)
{
    const CalcRun result = run(Sized + GetParam().arguments + QStringList{"--json"});
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    // A value at the end of its range must do more than parse: the box has to be sized with it,
    // which a null message shows. A missing "sizing" object fails too, because an undefined value
    // is not null.
    if (GetParam().said)
        EXPECT_NE(result.err.find(GetParam().said), std::string::npos) << result.err;
    else
        EXPECT_TRUE(jsonOf(result.out)["sizing"].toObject()["message"].isNull()) << result.out;
}

// Each number at both ends of its range and just beyond them.
std::vector<SettingCase> rangeCases()
{
    struct Range {
        const char* option;
        const char *below, *lowest, *highest, *above;
        const char* range;
    };
    // Decimal commas and points are mixed on purpose of coverage: "0,8" and "0.8" must both be
    // accepted.
    const Range ranges[] = {
        {"--eta-belt", "0,799", "0,8", "1", "1.001", "от 0,8 до 1"},
        {"--eta-gear", "0.799", "0.8", "1", "1,001", "от 0,8 до 1"},
        {"--eta-bearings", "0,799", "0,8", "1", "1,001", "от 0,8 до 1"},
        {"--psi", "3,99", "4", "16", "16,01", "от 4 до 16"},
        {"--kf", "0,99", "1", "3", "3,01", "от 1 до 3"},
        {"--kh", "0,99", "1", "3", "3,01", "от 1 до 3"},
        {"--tau", "9,99", "10", "40", "40,01", "от 10 до 40"},
        {"--least-module", "0,99", "1", "20", "20,01", "от 1 до 20"},
    };
    std::vector<SettingCase> cases;
    // The cases keep bare pointers into these strings, so the vector is static to outlive the
    // call. The reserve below matters as much: a short string may hold its characters inside
    // itself, and growth would move it and leave earlier pointers dangling. Eight options at four
    // ends use 32 of the 64 places per call; adding many rows means raising the number.
    static std::vector<std::string> names;
    names.reserve(64);
    for (const Range& r : ranges)
        for (const auto& [end, value, status] : {std::tuple{"Below", r.below, ExitUsage}, std::tuple{"Lowest", r.lowest, ExitCompleted},
                                                 std::tuple{"Highest", r.highest, ExitCompleted},
                                                 std::tuple{"Above", r.above, ExitUsage}}) {
            // Skips the leading dashes and drops the inner ones, because a parameterised test's
            // name may hold only letters, digits and underscores: "--eta-belt" at its lower end
            // becomes "etabeltLowest".
            std::string name = std::string(r.option + 2) + end;
            std::erase(name, '-');
            names.push_back(name);
            cases.push_back({names.back().c_str(), {r.option, value}, status, status == ExitUsage ? r.range : nullptr});
        }
    // The typed stresses, with the other one well inside its range.
    const SettingCase stresses[] = {
        {"SigmaHBelow", {"--sigma-h", "99,9", "--sigma-f", "300"}, ExitUsage, "от 100 до 2000"},
        {"SigmaHLowest", {"--sigma-h", "100", "--sigma-f", "300"}, ExitCompleted, nullptr},
        {"SigmaHHighest", {"--sigma-h", "2000", "--sigma-f", "300"}, ExitCompleted, nullptr},
        {"SigmaHAbove", {"--sigma-h", "2000,1", "--sigma-f", "300"}, ExitUsage, "от 100 до 2000"},
        {"SigmaFBelow", {"--sigma-h", "800", "--sigma-f", "49,9"}, ExitUsage, "от 50 до 1000"},
        {"SigmaFLowest", {"--sigma-h", "800", "--sigma-f", "50"}, ExitCompleted, nullptr},
        {"SigmaFHighest", {"--sigma-h", "800", "--sigma-f", "1000"}, ExitCompleted, nullptr},
        {"SigmaFAbove", {"--sigma-h", "800", "--sigma-f", "1000,1"}, ExitUsage, "от 50 до 1000"},
    };
    cases.insert(cases.end(), std::begin(stresses), std::end(stresses));
    // Refusals that no numeric range explains: text that is not a number, an unknown choice, and
    // options that exclude or require one another. A preset and typed stresses are alternatives,
    // and the two stresses come only as a pair.
    const SettingCase others[] = {
        {"NotANumber", {"--psi", "восемь"}, ExitUsage, "параметра --psi должно быть числом"},
        {"DesignSpeedQuarter", {"--design-speed", "quarter"}, ExitCompleted, nullptr},
        {"DesignSpeedUnknown", {"--design-speed", "half"}, ExitUsage, "third или quarter"},
        {"ModuleRowsBoth", {"--module-rows", "1,2"}, ExitCompleted, nullptr},
        {"ModuleRowsUnknown", {"--module-rows", "2"}, ExitUsage, "1 или 1,2"},
        {"MaterialPreset", {"--material", "20x-case-hardened"}, ExitCompleted, nullptr},
        {"MaterialUnknown", {"--material", "typed"}, ExitUsage, "40x-improved, 40x-induction или 20x-case-hardened"},
        {"MaterialWithStress", {"--material", "40x-induction", "--sigma-h", "800"}, ExitUsage,
         "параметр --material нельзя сочетать с --sigma-h"},
        {"OneStressAlone", {"--sigma-h", "800"}, ExitUsage, "параметр --sigma-h задаётся только вместе с --sigma-f"},
    };
    cases.insert(cases.end(), std::begin(others), std::end(others));
    return cases;
}

// The names must be unique across the three lists, as GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Ranges, StrengthSettingsOnTheCommandLine, ::testing::ValuesIn(rangeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliStrength, IsReadOnlyWhereSomethingSizes)
{
    // What a setting depends on differs by mode. A single design needs --strength or --save-design
    // beside --psi, while --explore needs only --synthesize, since ranking by centre distance
    // sizes without --strength.
    for (const auto& [args, said] :
         {std::pair{WorkedExample + QStringList{"--strength"}, "параметр --strength задаётся только вместе с --synthesize "
                                                               "или --teeth"},
          std::pair{WorkedExample + QStringList{"--synthesize", "--psi", "10"},
                    "параметр --psi задаётся только вместе с --strength или --save-design"},
          std::pair{QStringList{"--explore", "--in", "1450", "--psi", "10"},
                    "параметр --psi задаётся только вместе с --synthesize"},
          std::pair{QStringList{"--explore", "--in", "1450", "--synthesize", "--rank", "smallest"},
                    "deviation или centres"}}) {
        const CalcRun result = run(args);
        EXPECT_EQ(result.status, ExitUsage) << said;
        EXPECT_NE(result.err.find(said), std::string::npos) << result.err;
    }
}

TEST(CliStrength, ExploresRankedByTheCentreDistances)
{
    const CalcRun result = run({"--explore", "--catalogue", MIRTAL_DATA_DIR, "--in", "1450", "--min", "100", "--speeds",
                                "12", "--ratio", "1,26 - универсальные", "--synthesize", "--rank", "centres", "--json"});
    ASSERT_EQ(result.status, ExitCompleted) << result.err;
    const QJsonArray designs = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
    ASSERT_EQ(designs.size(), 22);
    double last = 0;
    for (const QJsonValue& design : designs) {
        const double total = design["synthesis"]["total_centre_distance"].toDouble();
        // Equal totals may follow one another. A null total reads as 0, so a design left unsized
        // after a sized one would fail here.
        EXPECT_GE(total, last);
        last = total;
    }
    EXPECT_EQ(designs[0]["decomposition"].toString(), "4x3");
    // Two groups instead of three make a smaller box than the 589.25 of the 3x2x2 example.
    EXPECT_EQ(designs[0]["synthesis"]["total_centre_distance"].toDouble(), 454.5);
    // A smaller ψm makes wider modules, and a bigger box: the settings reach every design.
    const CalcRun narrow = run({"--explore", "--catalogue", MIRTAL_DATA_DIR, "--in", "1450", "--min", "100",
                                "--speeds", "12", "--ratio", "1,26 - универсальные", "--synthesize", "--rank",
                                "centres", "--psi", "4", "--json"});
    const QJsonArray narrowDesigns = QJsonDocument::fromJson(QByteArray::fromStdString(narrow.out)).array();
    ASSERT_EQ(narrowDesigns.size(), 22);
    // The ranking puts the smallest box first, so comparing the first entries compares the best of
    // each run.
    EXPECT_GT(narrowDesigns[0]["synthesis"]["total_centre_distance"].toDouble(), 454.5);
}

TEST(CliStrength, ABatchLineSizesWithItsKeys)
{
    // The first line spells out settings that give the same 589.25 as none at all; the second has
    // "psi" without "strength"; the third puts an efficiency of 0.79 below the lowest 0.8. The
    // line breaks are ordinary literals because a raw one would keep the backslash.
    const std::string lines =
        R"({"in": "1450", "min": "100", "speeds": "12", "ratio": "1,26 - универсальные", "decomposition": "3x2x2", )"
        R"("variant": "1-3-2", "synthesize": true, "strength": true, "psi": 8, "material": "40x-improved"})"
        "\n"
        R"({"in": "1450", "min": "100", "speeds": "12", "ratio": "1,26 - универсальные", "decomposition": "3x2x2", )"
        R"("variant": "1-3-2", "synthesize": true, "psi": 8})"
        "\n"
        R"({"in": "1450", "min": "100", "speeds": "12", "ratio": "1,26 - универсальные", "decomposition": "3x2x2", )"
        R"("variant": "1-3-2", "synthesize": true, "strength": true, "eta_gear": 0.79})"
        "\n";
    const CalcRun result = run({"--batch"}, lines);
    // A refused line does not fail the batch: its reason comes back in that line's answer, under
    // "usage".
    ASSERT_EQ(result.status, ExitCompleted) << result.err;
    std::vector<QJsonObject> answers;
    std::size_t start = 0;
    // Takes only text closed by a line break, so an unfinished last answer would be missing from
    // the count below.
    for (std::size_t end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1)
        answers.push_back(jsonOf(result.out.substr(start, end - start)));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["sizing"].toObject()["total_centre_distance"].toDouble(), 589.25);
    // The message names the batch key, not the command-line option --psi.
    EXPECT_NE(answers[1]["usage"].toString().indexOf("«psi» задаётся только вместе с «strength»"), -1);
    EXPECT_NE(answers[2]["usage"].toString().indexOf("КПД зубчатой пары"), -1);
}

TEST(CliStrength, SavesTheSettingsInTheDesignFileAndReadsThemBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("box.mirtal");
    // Saving takes the strength settings without --strength, as nothing is sized in this run.
    ASSERT_EQ(run(WorkedExample + QStringList{"--save-design", file, "--psi", "10", "--material", "40x-induction"}).status,
              ExitCompleted);
    const auto read = loadDesignFile(QFile::encodeName(file).toStdString());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->strength.sizing.widthFactor, 10);
    EXPECT_EQ(read->strength.sizing.material, MaterialPreset::Induction40X);
    // No setting is repeated here, so a width factor of 10 and the induction material can come
    // only from the file.
    const CalcRun sized = run({"--design", file, "--synthesize", "--strength", "--json"});
    ASSERT_EQ(sized.status, ExitCompleted) << sized.err;
    StrengthSettings expected;
    expected.sizing.widthFactor = 10;
    expected.sizing.material = MaterialPreset::Induction40X;
    const Synthesis synthesis = synthesizeRun(calculate(read->inputs), read->synthesis);
    // The expected total is narrowed to double because that is what a JSON number is read back as,
    // which allows an exact comparison.
    EXPECT_EQ(jsonOf(sized.out)["sizing"].toObject()["total_centre_distance"].toDouble(),
              static_cast<double>(sizeSynthesis(synthesis, expected).totalCentreDistance));
}

}  // namespace
}  // namespace mirtal::cli
