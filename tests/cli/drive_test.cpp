// mirtal-calc with the whole drive: the motor, the belt, a two-speed motor
// and a structural formula; what is refused as an unusable option (exit 2)
// or as no synthesis (exit 1), the JSON's drive, formula and coincident
// speeds, the text's lines, the design file and the batch line.

#include "calc/designfile.h"
#include "cli/cli.h"
#include "clirun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mirtal::cli {
namespace {

// Drives the calculator in process with options for the motor, the belt and the structural
// formula, and checks what comes back as exit status, text, JSON or a saved design. The option
// lists below are shared bases: a test appends its own options and the kind of output it wants,
// then passes the list through here. Tests that look into JSON first assert the exit status, then
// pick out the synthesis object. Only the batch test fills the standard input; the others leave it
// empty.
CalcRun run(QStringList arguments, const std::string& input = {})
{
    arguments.prepend("mirtal-calc");
    return runCalc(arguments, input);
}

// Qt gives an empty object for text that is not JSON or has no such key, so a bad output shows up
// as wrong values in the caller and not as a crash here. Callers therefore check the status first.
QJsonObject synthesisOf(const CalcRun& r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object()["synthesis"].toObject();
}

const QStringList Ratio = {"--ratio", "1,26 - универсальные"};
// The number in brackets is the step between a group's gears on the series of speeds. Here the
// groups add 0 to 2, then 0 or 3, then 0 or 5, which makes 12 combinations but only the sums 0 to
// 10. Sum 5 comes up twice, as 2+3+0 and as 0+0+5, so there are 11 speeds and the sixth coincides.
const QStringList Overlapping = QStringList{"--in", "1460", "--min", "100", "--formula", "3(1)·2(3)·2(5)"} + Ratio;
// The motor itself is the first group: 2920/1460 is 2, close to 1.26 to the third power, hence
// step 3 in 2эл(3). There is no --in, because the input speed follows from the motor.
const QStringList TwoSpeed =
    QStringList{"--min", "100", "--formula", "2эл(3)·3(1)·2(6)", "--motor-speeds", "1460,2920"} + Ratio;
// Gives the structure by decomposition and variant instead of a formula, so the belt is tried with
// that way of asking too.
const QStringList Belted = QStringList{"--in",     "1460", "--min",     "31,5",  "--speeds", "18", "--decomposition",
                                       "3x3x2",    "--variant", "1-2-3", "--belt",   "on"} +
                           Ratio;

// The status tells options that cannot be used (ExitUsage) from a request that is understood but
// has no synthesis (ExitFailed). Only a part of the message is kept in says.
struct Refused {
    const char* name;
    QStringList arguments;
    int status;
    const char* says;
    friend void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }
};

class DriveOptions : public testing::TestWithParam<Refused> {};

// Every row gets --synthesize here, so the tables leave it out. The reason is looked for in both
// streams together, so a row does not fix which one carries it.
TEST_P(DriveOptions, AreRefusedWithTheirReason)
{
    const CalcRun r = run(GetParam().arguments + QStringList{"--synthesize"});
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_NE((r.err + r.out).find(GetParam().says), std::string::npos) << r.err << r.out;
}

// FormulaUnread has 8 characters, so place 9 is the end. In FormulaOfFiftyOne the groups 2(1) and
// 9(2) cover 0 to 17, and 4(11) shifts that by 0, 11, 22 and 33, giving 0 to 50: 51 speeds from 72
// combinations. In MotorNotAStandardStep the motor's factor 2 lies between 1.58 and its square,
// about 2.5, so it matches no whole step. In the last row variant 1-3-2 makes the first group
// 3(1), where a motor of factor 2 at ratio 1.26 needs 2(3).
INSTANTIATE_TEST_SUITE_P(
    Refusals, DriveOptions,
    testing::Values(
        Refused{"FormulaUnread", QStringList{"--in", "1460", "--min", "100", "--formula", "3(1)·2(3"} + Ratio, ExitUsage,
                "на месте 9 (конец) ожидается «)»"},
        Refused{"FormulaOfFiftyOne", QStringList{"--in", "1460", "--min", "100", "--formula", "2(1)·4(11)·9(2)"} + Ratio,
                ExitUsage, "даёт 51 скоростей"},
        Refused{"FormulaOtherSpeeds", Overlapping + QStringList{"--speeds", "12"}, ExitUsage,
                "даёт 11 скоростей, а задано число скоростей «12»"},
        Refused{"FormulaWithExplore",
                QStringList{"--explore", "--in", "1460", "--min", "100", "--speeds", "12", "--formula", "3(1)·2(3)·2(6)"} +
                    Ratio,
                ExitUsage, "--explore нельзя сочетать с --formula"},
        Refused{"MotorNotTheInput", TwoSpeed + QStringList{"--in", "1450"}, ExitUsage,
                "частота на входе «1450» не равна большей частоте двухскоростного двигателя 2920"},
        Refused{"MotorSpeedsUnread", Overlapping + QStringList{"--motor-speeds", "1460"}, ExitUsage,
                "параметра --motor-speeds должно быть двумя частотами"},
        Refused{"MotorSpeedsReversed", Overlapping + QStringList{"--motor-speeds", "2920,1460"}, ExitUsage,
                "меньшая первой"},
        Refused{"PowerBeyond", Overlapping + QStringList{"--motor-power", "1000,5"}, ExitUsage, "от 0,1 до 1000 кВт"},
        Refused{"SlipNotANumber", Overlapping + QStringList{"--slip", "x"}, ExitUsage, "параметра --slip должно быть числом"},
        Refused{"BeltYes", Overlapping + QStringList{"--belt", "yes"}, ExitUsage, "параметра --belt должно быть on или off"},
        Refused{"NoPulleyPair", Overlapping + QStringList{"--belt", "on", "--pulley-min", "500", "--pulley-max", "200"},
                ExitUsage, "Ни одна пара шкивов"},
        Refused{"PulleyNotWhole", Overlapping + QStringList{"--pulley-max", "400,5"}, ExitUsage,
                "параметра --pulley-max должно быть целым числом"},
        Refused{"MotorNotAStandardStep",
                QStringList{"--min", "100", "--ratio", "1,58 - простые станки", "--formula", "2эл(2)·2(1)·2(2)",
                            "--motor-speeds", "1460,2920"},
                ExitFailed, "не отстоят на стандартную ступень"},
        Refused{"CatalogueFirstGroupNotTheMotors",
                QStringList{"--in", "2920", "--min", "100", "--speeds", "12", "--decomposition", "3x2x2", "--variant",
                            "1-3-2", "--motor-speeds", "1460,2920"} +
                    Ratio,
                ExitFailed, "а первая группа структуры 3(1)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three runs cover the three drives: a plain motor with an overlapping structure, a two-speed
// motor and a belt.
TEST(Drive, TheJsonGivesTheDriveTheFormulaAndTheCoincidentSpeeds)
{
    const CalcRun overlapping = run(Overlapping + QStringList{"--synthesize", "--json"});
    ASSERT_EQ(overlapping.status, ExitCompleted) << overlapping.err;
    const QJsonObject s = synthesisOf(overlapping);
    EXPECT_EQ(s["formula"].toString(), "11 = 3(1)·2(3)·2(5)");
    const QJsonArray coincident = s["coincident"].toArray();
    ASSERT_EQ(coincident.size(), 1);
    EXPECT_EQ(coincident[0].toObject()["number"].toInt(), 6);
    // Two gear combinations reach the sixth speed, and each has an actual speed of its own, so
    // both are listed.
    EXPECT_EQ(coincident[0].toObject()["actual"].toArray().size(), 2);
    const QJsonObject drive = s["drive"].toObject();
    // No --motor-power was given, so this is the default. The second run gives 11 to show that the
    // option is heeded.
    EXPECT_EQ(drive["motor_power"].toDouble(), 7.5);
    // The speeds are an array even for a motor with one speed, and the belt is null when there is
    // none, so a reader of the JSON finds the same keys in both cases.
    EXPECT_EQ(drive["motor_speeds"].toArray(), QJsonArray{1460});
    EXPECT_TRUE(drive["belt"].isNull());

    const CalcRun twoSpeed = run(TwoSpeed + QStringList{"--synthesize", "--json", "--motor-power", "11"});
    ASSERT_EQ(twoSpeed.status, ExitCompleted) << twoSpeed.err;
    const QJsonObject t = synthesisOf(twoSpeed);
    EXPECT_EQ(t["formula"].toString(), "12 = 2эл(3)·3(1)·2(6)");
    EXPECT_EQ(t["drive"].toObject()["motor_speeds"].toArray(), (QJsonArray{1460, 2920}));
    EXPECT_EQ(t["drive"].toObject()["motor_power"].toDouble(), 11);
    // The groups 2(3), 3(1) and 2(6) reach each sum from 0 to 11 exactly once, so nothing
    // coincides.
    EXPECT_TRUE(t["coincident"].toArray().isEmpty());

    const CalcRun belted = run(Belted + QStringList{"--synthesize", "--json", "--slip", "0.01"});
    ASSERT_EQ(belted.status, ExitCompleted) << belted.err;
    const QJsonObject belt = synthesisOf(belted)["drive"].toObject()["belt"].toObject();
    // QJsonObject returns its keys sorted, so the expected list has to be in alphabetical order.
    EXPECT_EQ(belt.keys(), (QStringList{"d1", "d2", "ratio", "slip"}));
    // Without pulley options the diameters have to stay within the default limits. The pair itself
    // is left open, so another choice inside them would still pass.
    EXPECT_GE(belt["d1"].toInt(), 100);
    EXPECT_LE(belt["d2"].toInt(), 400);
    EXPECT_EQ(belt["slip"].toDouble(), 0.01);
    // The slip takes its share off the driven speed: the ratio is d1·(1 − slip)/d2, with 1 − 0.01
    // = 0.99. For example, 100 and 200 would give 0.495. It is computed from the diameters
    // reported, so the three values must agree.
    EXPECT_DOUBLE_EQ(belt["ratio"].toDouble(), belt["d1"].toInt() * 0.99 / belt["d2"].toInt());
}

TEST(Drive, TheTextSaysWhatDrivesTheBox)
{
    const CalcRun belted = run(Belted + QStringList{"--synthesize"});
    ASSERT_EQ(belted.status, ExitCompleted) << belted.err;
    // The two lines are searched as one text, so the belt's line has to follow the motor's
    // directly. The diameters are left out because the choice of pulleys is not fixed here.
    EXPECT_NE(belted.out.find("Электродвигатель: 7,5 кВт, 1460 об/мин\nРемённая передача: d1/d2 = "), std::string::npos)
        << belted.out;
    // Variant 1-2-3 on 3x3x2 gives the steps 1, then 3 after the first group's three speeds, then
    // 9 after the first two groups' 3·3 speeds.
    EXPECT_NE(belted.out.find("Структура: 18 = 3(1)·3(3)·2(9)\n"), std::string::npos);
    // A formula needs no decomposition: the synthesis alone, no hint of lists left out.
    const CalcRun overlapping = run(Overlapping + QStringList{"--synthesize"});
    ASSERT_EQ(overlapping.status, ExitCompleted) << overlapping.err;
    EXPECT_EQ(overlapping.out.rfind("Синтез передач:", 0), 0u) << overlapping.out;
    EXPECT_TRUE(overlapping.err.empty()) << overlapping.err;
    EXPECT_NE(overlapping.out.find("Перекрытие структуры: несколько сочетаний передач дают n6 (сочетаний: 2)."),
              std::string::npos);
    EXPECT_NE(overlapping.out.find(" / "), std::string::npos);  // n6's two speeds
    const CalcRun twoSpeed = run(TwoSpeed + QStringList{"--synthesize"});
    // The electrical group is named in the motor's line, with the same 2эл(3) as in the formula.
    EXPECT_NE(twoSpeed.out.find("Двухскоростной электродвигатель: 7,5 кВт, 1460/2920 об/мин, электрическая группа 2эл(3)"),
              std::string::npos)
        << twoSpeed.out;
}

// Every new key away from its default goes into the file and back, and the
// file stands for the options.
TEST(Drive, ADesignFileKeepsEveryDriveSetting)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("drive.mirtal");
    // The slip is written with a comma, so the decimal comma is covered on its way into the file
    // as well.
    const QStringList settings = {"--motor-power", "11",     "--motor-speeds", "1460,2920",       "--belt",
                                  "on",            "--slip", "0,015",          "--pulley-min",    "112",
                                  "--pulley-max",  "355",    "--formula",      "2эл(3)·3(1)·2(6)"};
    // --in is left out on purpose: the saved input has to come from the motor's speeds.
    const QStringList inputs = QStringList{"--min", "100"} + Ratio;
    const CalcRun saved = run(inputs + settings + QStringList{"--synthesize", "--save-design", file});
    ASSERT_EQ(saved.status, ExitCompleted) << saved.err;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto read = parseDesignFile(f.readAll().toStdString());
    ASSERT_TRUE(read);
    // The values are in the order of the settings above, without the formula, which is kept beside
    // the drive. The slip is compared exactly, so 0,015 has to be read to the same long double as
    // the literal 0.015L; going through a double would lose digits where long double is wider.
    const DriveSettings expected{11, MotorSpeeds{1460, 2920}, true, 0.015L, 112, 355};
    EXPECT_EQ(read->synthesis.drive, expected);
    EXPECT_EQ(read->synthesis.formula, Text(U"2эл(3)·3(1)·2(6)"));
    EXPECT_EQ(read->inputs.in, U"2920");  // the motor's higher speed
    // The output options are not part of the design, so both runs name them again. The direct run
    // does not save, and the file alone has to give the same JSON.
    const CalcRun fromFile = run({"--design", file, "--synthesize", "--json"});
    const CalcRun fromOptions = run(inputs + settings + QStringList{"--synthesize", "--json"});
    ASSERT_EQ(fromFile.status, ExitCompleted) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromOptions.out);
}

TEST(Drive, ABatchLineTakesTheKeysOfTheSameNames)
{
    // The x in the raw strings is needed because the formula ends in )", which would close a plain
    // raw string. Pieces next to each other join into one line, and the line ends are ordinary
    // literals because a raw string would keep \n as two characters. Each line is a request of its
    // own. The second gives the slip as a string, where a batch line wants a number.
    const CalcRun r = run({"--batch"},
                          R"x({"in": "1460", "min": "100", "ratio": "1,26 - универсальные", "synthesize": true,)x"
                          R"x( "formula": "3(1)·2(3)·2(5)", "belt": true, "constant_pair": false, "slip": 0,)x"
                          R"x( "pulley_min": 112, "pulley_max": 250, "motor_power": 4})x"
                          "\n"
                          R"x({"in": "1460", "min": "100", "ratio": "1,26 - универсальные", "synthesize": true,)x"
                          R"x( "slip": "0,02"})x"
                          "\n");
    // The batch completes although its second line is refused: the error belongs to that line's
    // answer and not to the exit status.
    ASSERT_EQ(r.status, ExitCompleted) << r.err;
    // The first line end separates the two answers. Only the part before it is parsed, and the
    // search for the error starts there, so the message cannot come from the first answer.
    const std::size_t end = r.out.find('\n');
    const QJsonObject s =
        QJsonDocument::fromJson(QByteArray::fromStdString(r.out.substr(0, end))).object()["synthesis"].toObject();
    EXPECT_EQ(s["formula"].toString(), "11 = 3(1)·2(3)·2(5)");
    const QJsonObject drive = s["drive"].toObject();
    EXPECT_EQ(drive["motor_power"].toDouble(), 4);
    EXPECT_GE(drive["belt"].toObject()["d1"].toInt(), 112);
    EXPECT_LE(drive["belt"].toObject()["d2"].toInt(), 250);
    // Zero is a valid slip and must be kept as given, not taken for a missing value.
    EXPECT_EQ(drive["belt"].toObject()["slip"].toDouble(), 0);
    EXPECT_NE(r.out.find("значение «slip» должно быть числом", end), std::string::npos) << r.out;
}

TEST(Drive, TheExplorerSweepsWithATwoSpeedMotor)
{
    // Here the motor meets every structure of 12 speeds in the catalogue, read from the folder the
    // build passes in as MIRTAL_DATA_DIR.
    const CalcRun r = run(QStringList{"--explore", "--min", "100", "--speeds", "12", "--synthesize", "--motor-speeds",
                                      "1460,2920", "--belt", "on", "--motor-power", "5,5", "--json", "--catalogue",
                                      MIRTAL_DATA_DIR} +
                          Ratio);
    ASSERT_EQ(r.status, ExitCompleted) << r.err;
    const QJsonArray designs = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array();
    // Designs that cannot be built stay in the list with a message, so the count is that of all
    // structures tried.
    ASSERT_EQ(designs.size(), 22);
    int built = 0;
    for (const QJsonValue& d : designs) {
        const QJsonObject s = d.toObject()["synthesis"].toObject();
        // A null message means the synthesis succeeded. At ratio 1.26 this motor can only stand
        // for a first group 2(3), so every other structure has to be turned down with a message
        // that names the group, 2эл(3).
        if (s["message"].isNull())
            ++built;
        else
            EXPECT_TRUE(s["message"].toString().contains("2эл(3)")) << s["message"].toString().toStdString();
    }
    // 2x3x2 as 2-1-3 and 2x2x3 as 2-3-1: their first group is 2(3).
    EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace mirtal::cli
