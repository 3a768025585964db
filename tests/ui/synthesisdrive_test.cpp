// The synthesis dialog's «Привод» and «Структура»: each control changes the
// synthesis exactly as the core computes it for the same settings, a formula
// that cannot be read is refused with the place and what was expected, a
// formula's own number of speeds, the ranges, and the design file's round
// trip through the window.

#include "calc/drivetext.h"
#include "calc/formula.h"
#include "calc/sizingtext.h"
#include "calc/strengthkeys.h"
#include "driver/windowdriver.h"
#include "synthesistest.h"
#include "ui/filechooser.h"
#include "ui/form1.h"
#include "ui/resulttable.h"
#include "windowtest.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>

using namespace mirtal;
using namespace mirtal::testing;

namespace {

// Every character as a key of its own: keyClicks would turn Cyrillic to Latin-1.
void typeText(QWidget& widget, const QString& text)
{
    widget.setFocus();
    // Ctrl+A and Backspace empty the field first, so the typed text replaces the old value instead
    // of being added to it.
    QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Backspace);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(ch), {});
    // Return ends the edit, so the widget reports the value as finished although the focus has not
    // moved.
    QTest::keyClick(&widget, Qt::Key_Return);
}

// "BeltCheck; SlipSpin=0,01; StructureList=1; FormulaEdit=3(1)·2(3)·2(6)":
// a check box clicked, a number or a formula typed, a list's item chosen.
void apply(TSynthesisDialog& dialog, const QString& steps)
{
    // Steps run from left to right, and a later one may rely on an earlier one: BeltCheck comes
    // before SlipSpin. Empty parts are skipped, so an empty string does nothing at all. A value
    // cannot hold ';' or '=', since both are separators.
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        // Trimming drops the space after each ';', which would otherwise become part of the object
        // name. Only a check box may stand without '=': the other branches read parts[1].
        const QStringList parts = step.trimmed().split('=');
        const QByteArray name = parts[0].toUtf8();
        QWidget* widget = dialog.findChild<QWidget*>(name.constData());
        if (!widget)
            qFatal("no control %s", name.constData());
        // The click lands 4 pixels from the left edge, at mid-height, where the indicator is; the
        // middle of a stretched box may lie outside the area that reacts. A click toggles, so
        // naming a box that is already checked would clear it.
        if (auto* check = qobject_cast<QCheckBox*>(widget))
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            list->setCurrentIndex(parts[1].toInt());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            typeText(*spin, parts[1]);
        else
            typeText(*widget, parts[1]);
    }
}

// Puts a line break between the lines and none after the last, so the result can be compared with
// a label's whole text.
QString joinedLines(const std::vector<Text>& lines)
{
    QStringList texts;
    for (const Text& line : lines)
        texts << toQString(line);
    return texts.join('\n');
}

// 12 = 2(3)·3(1)·2(6): the two-speed motor takes the first group.
const RunRequest TwoSpeedDesign{U"2920", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"2x3x2"),
                                Text(U"2-1-3")};

}  // namespace

// Most tests here build the dialog directly on the window and compare it with the core run on the
// same settings; the ones about design files reach it through the window itself with
// withSynthesis.
class SynthesisDriveTest : public mirtal::testing::WindowTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // The path handed back whenever the window asks for a file. It is read at the moment of
    // asking, so a test sets it after init and before triggering the action.
    QString chosen;

private slots:
    // Qt Test runs this before every test function and again before every data row, so no row sees
    // the window, the folder or the stored settings of another.
    void init()
    {
        // Cleared before the window opens, so that it cannot start from values stored by an
        // earlier run.
        QSettings("mirtal", "mirtal").clear();
        folder = std::make_unique<QTemporaryDir>();
        openOnShippedCatalogue();
        fileChooserOf(*form).interceptor = [this](FilePurpose, const QString&) { return chosen; };
    }
    void cleanup() { form.reset(); }

    // After the steps, each row lists the whole drive expected, not just what was changed. The
    // untouched values are the defaults: 7.5 kW, slip 0.02, pulleys from 100 to 400.
    void eachControlSynthesisesAsTheCore_data()
    {
        QTest::addColumn<bool>("twoSpeedDesign");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("lowSpeed");  // 0: one speed
        QTest::addColumn<bool>("belt");
        QTest::addColumn<double>("slip");
        QTest::addColumn<int>("pulleyMin");
        QTest::addColumn<int>("pulleyMax");
        QTest::addColumn<QString>("formula");  // empty: the window's structure

        QTest::newRow("motor power") << false << "MotorPowerSpin=11" << 11.0 << 0.0 << false << 0.02 << 100 << 400 << "";
        QTest::newRow("belt") << false << "BeltCheck" << 7.5 << 0.0 << true << 0.02 << 100 << 400 << "";
        QTest::newRow("belt, its slip and pulleys")
            << false << "BeltCheck; SlipSpin=0,01; PulleyMinSpin=125; PulleyMaxSpin=355" << 7.5 << 0.0 << true << 0.01
            << 125 << 355 << "";
        // The two speeds stand in the ratio 2920 / 1460 = 2, which is 1.26 cubed; that is why the
        // motor's group has the characteristic 3 in this design.
        QTest::newRow("two-speed motor 1460/2920")
            << true << "TwoSpeedCheck; LowSpeedSpin=1460" << 7.5 << 1460.0 << false << 0.02 << 100 << 400 << "";
        QTest::newRow("formula") << false << "StructureList=1; FormulaEdit=3(1)·2(3)·2(6)" << 7.5 << 0.0 << false
                                 << 0.02 << 100 << 400 << "3(1)·2(3)·2(6)";
        QTest::newRow("two-speed motor in a formula, a belt")
            << true << "TwoSpeedCheck; LowSpeedSpin=1460; BeltCheck; StructureList=1; FormulaEdit=2эл(3)·3(1)·2(6)"
            << 7.5 << 1460.0 << true << 0.02 << 100 << 400 << "2эл(3)·3(1)·2(6)";
        // The formula is typed and read before the list goes back to 0, so the row fails if the
        // settings go on holding it.
        QTest::newRow("formula back to the window's")
            << false << "StructureList=1; FormulaEdit=3(1)·2(3)·2(6); StructureList=0" << 7.5 << 0.0 << false << 0.02
            << 100 << 400 << "";
    }

    void eachControlSynthesisesAsTheCore()
    {
        QFETCH(bool, twoSpeedDesign);
        QFETCH(QString, steps);
        QFETCH(double, power);
        QFETCH(double, lowSpeed);
        QFETCH(bool, belt);
        QFETCH(double, slip);
        QFETCH(int, pulleyMin);
        QFETCH(int, pulleyMax);
        QFETCH(QString, formula);
        const RunRequest& request = twoSpeedDesign ? TwoSpeedDesign : WorkedExample;
        SynthesisSettings expected;
        // A double cannot hold a fraction such as 0.02 exactly, so the row's numbers pass through
        // decimalValue before they are compared with what the dialog read from text.
        expected.drive.motorPower = decimalValue(power);
        // Without a low speed twoSpeed stays unset. The 2920 is the input speed of TwoSpeedDesign,
        // so a row with a low speed must also ask for that design.
        if (lowSpeed > 0)
            expected.drive.twoSpeed = MotorSpeeds{decimalValue(lowSpeed), 2920};
        expected.drive.belt = belt;
        expected.drive.slip = decimalValue(slip);
        expected.drive.pulleyMin = pulleyMin;
        expected.drive.pulleyMax = pulleyMax;
        if (!formula.isEmpty())
            expected.formula = fromQString(formula);

        // The dialog is on the stack with the window as its parent. It must be gone before the
        // window is, or the window would delete it as a child; here it ends with the test, before
        // cleanup.
        TSynthesisDialog dialog(request, form.get());
        dialog.show();
        apply(dialog, steps);
        // The settings are checked before any result, so a control that failed to reach them shows
        // up here and not as a puzzling difference between two syntheses.
        QCOMPARE(dialog.settings(), expected);
        // The power is held twice, for the drive and for the strength calculation; one spin box
        // has to change both.
        QCOMPARE(dialog.strengthSettings().motorPower, expected.drive.motorPower);
        const Synthesis core = coreSynthesis(request, expected);
        QVERIFY2(core.built(), core.message ? toUtf8(*core.message).c_str() : "");
        expectShowsOnceDone(dialog, core);
        QCOMPARE(shown<QLabel>(dialog, "DriveLines")->text(), joinedLines(driveLines(core)));
        // The box is sized at the drive's power.
        QTRY_VERIFY(dialog.sizing().sized());
        // Sized with the dialog's own strength settings, so a difference in the grids comes from
        // the synthesis or the sizing and not from other inputs.
        const Sizing sized = sizeSynthesis(core, dialog.strengthSettings());
        QVERIFY(shaftGrid(dialog.sizing()) == shaftGrid(sized));
        QVERIFY(groupGrid(dialog.sizing()) == groupGrid(sized));
    }

    void anOverlappingFormulaHasItsOwnNumberOfSpeedsAndShadesTheSpeedReachedTwice()
    {
        TSynthesisDialog dialog(WorkedExample, form.get());
        dialog.show();
        apply(dialog, "StructureList=1; FormulaEdit=3(1)·2(3)·2(5)");
        SynthesisSettings settings;
        settings.formula = U"3(1)·2(3)·2(5)";
        RunRequest withoutSpeeds = WorkedExample;
        // With the number of speeds removed, the core has to take it from the formula. The
        // calculation passed beside it is still that of the full example.
        withoutSpeeds.speeds.reset();
        const Synthesis core = synthesizeRequest(withoutSpeeds, calculate(WorkedExample), settings);
        QCOMPARE(core.speeds.size(), std::size_t{11});
        // 1 + 2·1 + 1·3 + 1·5 = 11: position 6 is 0 + 1·6 … and 1 + 5, made twice.
        QCOMPARE(core.coincident, std::vector<int>{6});
        expectShowsOnceDone(dialog, core);
        QCOMPARE(shown<QLabel>(dialog, "FormulaSpeedsLine")->text(),
                 QString("Структурная формула даёт 11 скоростей; число скоростей окна (12) не используется."));
        QVERIFY(shown<QLabel>(dialog, "FormulaSpeedsLine")->isVisible());
        auto* speeds = shown<QTableWidget>(dialog, "SpeedsTable");
        // Row 5 is position 6, as rows count from zero. The colour for a speed beyond the limit
        // wins over the one for a coincident speed, so the expected shade depends on the result.
        const QColor shade = core.speeds[5].withinLimit ? TResultTable::Coincident : TResultTable::BeyondLimit;
        QCOMPARE(speeds->item(5, 0)->background().color(), shade);
        QCOMPARE(speeds->item(5, 0)->toolTip(), toQString(*coincidentLine(core)));
        // Position 5 is offset 4, made only as 1 + 3, so it must carry no remark.
        QVERIFY(speeds->item(4, 0)->toolTip().isEmpty());
        // 3(1)·2(3)·2(6) is the window's 12 again: nothing to say.
        apply(dialog, "FormulaEdit=3(1)·2(3)·2(6)");
        // The new synthesis may arrive after the typing returns, hence the wait. The label is
        // looked at only once the 12 speeds are there.
        QTRY_COMPARE(dialog.synthesis().speeds.size(), std::size_t{12});
        QVERIFY(!shown<QLabel>(dialog, "FormulaSpeedsLine")->isVisible());
    }

    void aFormulaThatCannotBeReadSaysWhereAndWhatWasExpected_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("unclosed") << "3(1)·2(";
        QTest::newRow("letter for a group") << "3(1)·a(3)";
        QTest::newRow("no characteristic") << "3·2(3)";
        // The offsets made are 0, 1, 2 and 4, 5, 6: nothing gives 3. The text is well formed, yet
        // the formula is refused.
        QTest::newRow("a position unreached") << "3(1)·2(4)";
    }

    // The rows hold no messages: the expected one comes from calling readFormula on the same text,
    // so the test checks that the dialog passes on the core's reason unchanged.
    void aFormulaThatCannotBeReadSaysWhereAndWhatWasExpected()
    {
        QFETCH(QString, typed);
        const OrWhy<StructuralFormula, Text> read = readFormula(fromQString(typed));
        // Guards the row itself: why() below has a meaning only for a formula that was refused.
        QVERIFY(!read);
        TSynthesisDialog dialog(WorkedExample, form.get());
        dialog.show();
        // Kept from before the typing, to show later that the refused formula left the synthesis
        // alone.
        const Synthesis before = dialog.synthesis();
        apply(dialog, "StructureList=1; FormulaEdit=" + typed);
        auto* note = shown<QLabel>(dialog, "SettingsNote");
        QCOMPARE(note->text(), toQString(read.why()));
        QVERIFY(note->isVisible());
        // The structure before stays in use, and so does its synthesis.
        QCOMPARE(dialog.settings().formula, std::optional<Text>());
        QCOMPARE(dialog.synthesis().split, before.split);
        // The next formula read is taken, and the note goes.
        apply(dialog, "FormulaEdit=3(1)·2(3)·2(6)");
        QCOMPARE(dialog.settings().formula, std::optional<Text>(U"3(1)·2(3)·2(6)"));
        QVERIFY(!note->isVisible());
    }

    // Rows come in pairs: a limit that must be taken and a value just past it that must be
    // refused. A refusal names the field, the value typed, the range and the value kept, the last
    // with the box's own decimals, such as 7,50 or 0,020.
    void eachRangeTakesItsEndsAndSaysWhatItRefuses_data()
    {
        QTest::addColumn<QString>("turnOn");  // the check box that offers the setting
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");  // empty: taken

        QTest::newRow("power at its least") << "" << "MotorPowerSpin" << "0,1" << "";
        QTest::newRow("power below") << "" << "MotorPowerSpin" << "0,09"
                                     << "Мощность двигателя, кВт: 0,09 — вне пределов от 0,1 до 1000; оставлено 7,50.";
        QTest::newRow("power at its most") << "" << "MotorPowerSpin" << "1000" << "";
        QTest::newRow("power above") << "" << "MotorPowerSpin" << "1000,01"
                                     << "Мощность двигателя, кВт: 1000,01 — вне пределов от 0,1 до 1000; оставлено 7,50.";
        QTest::newRow("no slip") << "BeltCheck" << "SlipSpin" << "0" << "";
        QTest::newRow("slip below") << "BeltCheck" << "SlipSpin" << "-0,001"
                                    << "скольжение: -0,001 — вне пределов от 0 до 0,05; оставлено 0,020.";
        QTest::newRow("slip at its most") << "BeltCheck" << "SlipSpin" << "0,05" << "";
        QTest::newRow("slip above") << "BeltCheck" << "SlipSpin" << "0,051"
                                    << "скольжение: 0,051 — вне пределов от 0 до 0,05; оставлено 0,020.";
        QTest::newRow("d1 the least pulley") << "BeltCheck" << "PulleyMinSpin" << "63" << "";
        QTest::newRow("d1 below") << "BeltCheck" << "PulleyMinSpin" << "62"
                                  << "d1 не менее, мм: 62 — вне пределов от 63 до 1000; оставлено 100.";
        QTest::newRow("d2 the largest pulley") << "BeltCheck" << "PulleyMaxSpin" << "1000" << "";
        QTest::newRow("d2 above") << "BeltCheck" << "PulleyMaxSpin" << "1001"
                                  << "d2 не более, мм: 1001 — вне пределов от 63 до 1000; оставлено 400.";
        QTest::newRow("low speed 1") << "TwoSpeedCheck" << "LowSpeedSpin" << "1" << "";
        QTest::newRow("low speed 0") << "TwoSpeedCheck" << "LowSpeedSpin" << "0"
                                     << "меньшая частота, об/мин: 0 — вне пределов от 1 до 1449; оставлено 725.";
        // This upper limit is not fixed: it is one below the example's input speed, 1450 - 1 =
        // 1449.
        QTest::newRow("low speed just below the input") << "TwoSpeedCheck" << "LowSpeedSpin" << "1449" << "";
        QTest::newRow("low speed the input's") << "TwoSpeedCheck" << "LowSpeedSpin" << "1450"
                                               << "меньшая частота, об/мин: 1450 — вне пределов от 1 до 1449; оставлено 725.";
    }

    void eachRangeTakesItsEndsAndSaysWhatItRefuses()
    {
        QFETCH(QString, turnOn);
        QFETCH(QString, spin);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        TSynthesisDialog dialog(WorkedExample, form.get());
        dialog.show();
        apply(dialog, turnOn);
        // Taken after the check box is clicked, so that the comparison below sees only what the
        // spin box did.
        const SynthesisSettings before = dialog.settings();
        apply(dialog, spin + "=" + typed);
        auto* shownNote = shown<QLabel>(dialog, "SettingsNote");
        if (!note.isEmpty()) {
            QTRY_VERIFY(shownNote->isVisible());
            QCOMPARE(shownNote->text(), note);
            QCOMPARE(dialog.settings(), before);
            // A refused value has nothing more to check; what follows is for values taken.
            return;
        }
        QVERIFY(!shownNote->isVisible());
        const DriveSettings& drive = dialog.settings().drive;
        // Finds the setting behind each spin box by the box's name, with whole and fractional
        // values brought to one type. A missing two-speed motor gives 0, which no row expects to
        // be taken.
        const std::map<QString, Extended> taken{{"MotorPowerSpin", drive.motorPower},
                                                {"SlipSpin", drive.slip},
                                                {"PulleyMinSpin", drive.pulleyMin},
                                                {"PulleyMaxSpin", drive.pulleyMax},
                                                {"LowSpeedSpin", drive.twoSpeed ? drive.twoSpeed->low : 0}};
        // The rows are typed with a decimal comma, so the Russian locale is needed to read "0,05"
        // as 0.05.
        QCOMPARE(taken.at(spin), decimalValue(QLocale(QLocale::Russian).toDouble(typed)));
    }

    void theDriveAndTheFormulaAreKeptInTheDesignFileThroughTheWindow()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            apply(dialog, "MotorPowerSpin=11; TwoSpeedCheck; LowSpeedSpin=725; BeltCheck; SlipSpin=0,015; "
                          "PulleyMinSpin=112; PulleyMaxSpin=355; StructureList=1; FormulaEdit=2эл(3)·3(1)·2(6)");
        }));
        // Set before the action is triggered, because the stubbed chooser answers with it at once.
        chosen = folder->filePath("drive.mirtal");
        child<QAction>("miSaveAs")->trigger();
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is parsed here without the window, so a value lost in saving is told apart from
        // one lost in opening.
        const auto saved = parseDesignFile(file.readAll().toStdString());
        QVERIFY(saved);
        DriveSettings drive;
        drive.motorPower = 11;
        // Only 725 was typed; the higher speed, 1450, is the input speed of the worked example.
        drive.twoSpeed = MotorSpeeds{725, 1450};
        drive.belt = true;
        drive.slip = 0.015L;
        drive.pulleyMin = 112;
        drive.pulleyMax = 355;
        QCOMPARE(saved->synthesis.drive, drive);
        QCOMPARE(saved->synthesis.formula, std::optional<Text>(U"2эл(3)·3(1)·2(6)"));
        QCOMPARE(saved->strength.motorPower, 11.0L);

        // Opened again by a window just started, the dialog shows them as they were.
        form.reset();
        // The old window is destroyed first, so whatever the new one shows must have come from the
        // file. The folder outlives both, as init does not run again within a test.
        openOnShippedCatalogue();
        QVERIFY(form->openDesign(chosen));
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QCOMPARE(dialog.settings(), saved->synthesis);
            // The settings may be right while the controls still show defaults, so each control is
            // read as well.
            QCOMPARE(in<QAbstractSpinBox>(dialog, "MotorPowerSpin")->text(), QString("11,00"));
            QVERIFY(in<QCheckBox>(dialog, "TwoSpeedCheck")->isChecked());
            QCOMPARE(in<QAbstractSpinBox>(dialog, "LowSpeedSpin")->text(), QString("725"));
            QVERIFY(in<QCheckBox>(dialog, "BeltCheck")->isChecked());
            QCOMPARE(in<QAbstractSpinBox>(dialog, "SlipSpin")->text(), QString("0,015"));
            QCOMPARE(in<QAbstractSpinBox>(dialog, "PulleyMinSpin")->text(), QString("112"));
            QCOMPARE(in<QAbstractSpinBox>(dialog, "PulleyMaxSpin")->text(), QString("355"));
            QCOMPARE(in<QComboBox>(dialog, "StructureList")->currentIndex(), 1);
            QCOMPARE(in<QLineEdit>(dialog, "FormulaEdit")->text(), QString("2эл(3)·3(1)·2(6)"));
        }));
    }

    void aFileWithThePowerInTheSizingAloneDrivesTheMotorAtIt()
    {
        // As the window wrote it before the drive had a power of its own.
        DesignDocument design{WorkedExample, {}, {}};
        // Differs from the default 7.5, and the drive's own power is left untouched, so an 11
        // found in the drive can only have come from the sizing.
        design.strength.motorPower = 11;
        const QString path = folder->filePath("old.mirtal");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(designFileText(design)));
        // Closing writes out what is still buffered; the window reads the file straight after.
        out.close();
        QVERIFY(form->openDesign(path));
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QCOMPARE(dialog.settings().drive.motorPower, 11.0L);
            QCOMPARE(dialog.strengthSettings().motorPower, 11.0L);
        }));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included below, after
// the class.
MIRTAL_WINDOW_TEST_MAIN(SynthesisDriveTest)

#include "synthesisdrive_test.moc"
