// The engineer's own tooth numbers in the synthesis dialog: typed into the
// tooth table, weighed at once as the core weighs them, marked, kept by the
// window with its design, and given up again for the synthesis.

#include "calc/designfile.h"
#include "calc/giventeeth.h"
#include "synthesistest.h"
#include "ui/resulttable.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace mirtal;
using namespace mirtal::testing;

namespace {

// The worked example's synthesis as the tooth table lists it, row by row:
// 0-1 54/53; 1-2 36/35, 40/31, 44/27; 2-3 23/90, 57/56; 3-4 23/89, 38/74.
const Text SynthesisedTeeth = U"54/53; 36/35, 40/31, 44/27; 23/90, 57/56; 23/89, 38/74";

// The table belongs to the dialog, so the pointer is good only while that dialog lives. A missing
// table ends the run through qFatal instead of returning null.
QTableWidget* toothTableOf(TSynthesisDialog& dialog) { return shown<QTableWidget>(dialog, "ToothTable"); }

// A row counts as given only when each of its cells has both the colour and the tooltip, so a
// half-marked row fails. Every cell must hold an item, as item() is dereferenced unchecked.
bool shadedAsGiven(QTableWidget& table, int row)
{
    for (int col = 0; col < table.columnCount(); ++col)
        if (table.item(row, col)->background().color() != TResultTable::Given ||
            table.item(row, col)->toolTip() != "Числа зубьев заданы вручную")
            return false;
    return true;
}

// The rows shaded as given.
QList<int> givenRows(QTableWidget& table)
{
    QList<int> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        if (shadedAsGiven(table, row))
            rows << row;
    return rows;
}

// Builds the label's expected text from the core's own rules: one fixed line when none is broken,
// else the heading with each rule on a line of its own, indented by two spaces and kept in the
// core's order.
QString brokenRulesText(const Synthesis& s)
{
    Text text = s.brokenRules.empty() ? NoRuleBroken : BrokenRulesHeading;
    for (const Text& rule : s.brokenRules)
        text += U"\n  " + rule;
    return toQString(text);
}

// The dialog shows the weighing of the teeth, as given teeth.
void expectWeighs(TSynthesisDialog& dialog, const Text& teeth, const SynthesisSettings& settings = {})
{
    // The teeth travel inside the settings, so the core weighs the same input the dialog should
    // have assembled from its cells.
    const Synthesis expected = coreSynthesis(WorkedExample, withTeeth(teeth, settings));
    // Guards the expectation itself: were the text not accepted as given teeth, the comparisons
    // below would test the wrong thing.
    QVERIFY(expected.built() && expected.given);
    // Waits for the tooth table first, since the weighing may arrive after the edit returns;
    // expectShows compares at once and would fail on the answer before.
    QTRY_COMPARE(shownTable(*toothTableOf(dialog)), coreToothTable(expected));
    expectShows(dialog, expected);
    QVERIFY(dialog.synthesis().given);
    // Compared as text, so the dialog must write the teeth in this very form: semicolons between
    // groups, commas between the gears of a group.
    QCOMPARE(dialog.settings().teeth, std::optional<Text>(teeth));
    QCOMPARE(shown<QLabel>(dialog, "Heading")->text(), QString("Заданные числа зубьев"));
    QCOMPARE(shown<QLabel>(dialog, "ToothLabel")->text(), QString("Заданные числа зубьев"));
    QCOMPARE(shown<QLabel>(dialog, "BrokenRules")->text(), brokenRulesText(expected));
    QVERIFY(shown<QLabel>(dialog, "BrokenRules")->isVisible());
    QVERIFY(shown<QPushButton>(dialog, "ResynthesizeButton")->isEnabled());
}

}  // namespace

// Rows and columns used throughout: row 0 is the constant pair, rows 1-3 are group 1, rows 4-5
// group 2 and rows 6-7 group 3; column 1 holds Z1 and column 2 holds Z2. A failed check inside a
// withSynthesis lambda leaves only that lambda.
class SynthesisTeethTest : public WindowTest {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and each data row, and cleanup after it, so
    // teeth given in one case cannot reach the next.
    void init() { openOnShippedCatalogue(); }
    void cleanup() { form.reset(); }

    // 36/35 made 37/35: speed 1 = 1450·54/53·37/35·23/90·23/89 = 103,14, 3,14 %
    // over 100, beyond ±2,6 %; group 1 has the sums 72 and 71, and its block
    // 37, 40, 44 a gap of 3.
    void anEditedCellIsWeighedAtOnceAndItsRowMarked()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QTableWidget* teeth = toothTableOf(dialog);
            expectShows(dialog, coreSynthesis(WorkedExample, {}));
            // The table lists the teeth of the text, in its order.
            QCOMPARE(coreToothTable(coreSynthesis(WorkedExample, withTeeth(SynthesisedTeeth))),
                     shownTable(*teeth));
            // With no teeth given there is nothing to give up, so the button starts disabled;
            // expectWeighs later requires it enabled.
            QVERIFY(!shown<QPushButton>(dialog, "ResynthesizeButton")->isEnabled());
            QVERIFY(!shown<QLabel>(dialog, "BrokenRules")->isVisible());
            editCell(*teeth, 1, 1, "37");
            expectWeighs(dialog, U"54/53; 37/35, 40/31, 44/27; 23/90, 57/56; 23/89, 38/74");
            auto* speeds = shown<QTableWidget>(dialog, "SpeedsTable");
            // Row 0 is speed 1; column 2 holds the speed obtained and column 3 its deviation in
            // percent.
            QCOMPARE(speeds->item(0, 2)->text(), QString("103,14"));
            QCOMPARE(speeds->item(0, 3)->text(), QString("3,14"));
            QCOMPARE(speeds->item(0, 2)->background().color(), TResultTable::BeyondLimit);
            // Compared whole, to fix the order and wording of the rules. The sums stand in order
            // of appearance, 37+35 = 72 before 40+31 = 71. Of the block's gaps only 40-37 = 3 is
            // named, as 44-40 = 4 meets the least gap.
            QCOMPARE(shown<QLabel>(dialog, "BrokenRules")->text(),
                     QString("Нарушены правила:\n"
                             "  Группа 1 (валы 1-2): у передач разные суммы зубьев (72, 71), а в группе она одна.\n"
                             "  Группа 1 (валы 1-2): в тройном блоке передач 1–3 колёса 37 и 40 различаются на 3, а "
                             "нужно не меньше 4."));
            // The settings now carry the teeth of all rows, yet only the row that was edited is
            // marked.
            QCOMPARE(givenRows(*teeth), QList<int>{1});
        }));
        QVERIFY(boxes.empty());
    }

    // 38/74 made 39/74 breaks the one sum of group 3 (113 and 112); 39/73
    // keeps it, and speed 12 = 1450·54/53·44/27·57/56·39/73 = 1309,19.
    void editsAddUpAndAreMarkedRowByRow()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QTableWidget* teeth = toothTableOf(dialog);
            // Row 7 is 38/74. Changing one wheel of a pair usually breaks the sum for a moment, so
            // this halfway state has to be weighed and shown, not refused.
            editCell(*teeth, 7, 1, "39");
            expectWeighs(dialog, U"54/53; 36/35, 40/31, 44/27; 23/90, 57/56; 23/89, 39/74");
            QVERIFY(shown<QLabel>(dialog, "BrokenRules")->text().contains("(валы 3-4): у передач разные суммы зубьев (112, 113)"));
            // 39+73 = 112 again equals 23+89, so the broken rule must disappear.
            editCell(*teeth, 7, 2, "73");
            expectWeighs(dialog, U"54/53; 36/35, 40/31, 44/27; 23/90, 57/56; 23/89, 39/73");
            QCOMPARE(shown<QLabel>(dialog, "BrokenRules")->text(), QString("Правила не нарушены."));
            QCOMPARE(shown<QTableWidget>(dialog, "SpeedsTable")->item(11, 2)->text(), QString("1309,19"));
            // The constant pair can be edited like the others. The marks add up: row 7, edited
            // twice, is listed once beside row 0.
            editCell(*teeth, 0, 2, "52");
            expectWeighs(dialog, U"54/52; 36/35, 40/31, 44/27; 23/90, 57/56; 23/89, 39/73");
            QCOMPARE(givenRows(*teeth), (QList<int>{0, 7}));
        }));
    }

    void aCellThatIsNoWholeNumberOfTeethIsRefused_data()
    {
        // Each data row names a cell, what is typed there and the note expected; an empty note
        // means the text is not refused.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::newRow("letters") << 1 << 1 << "abc"
                                 << "Группа 1 (валы 1-2), передача 1, Z1: «abc» — не целое число; оставлено 36.";
        QTest::newRow("a fraction") << 1 << 1 << "36,5"
                                    << "Группа 1 (валы 1-2), передача 1, Z1: «36,5» — не целое число; оставлено 36.";
        // editCell clears the cell before typing, so an empty text really submits an empty cell,
        // and the note quotes nothing between its marks.
        QTest::newRow("nothing") << 3 << 2 << ""
                                 << "Группа 1 (валы 1-2), передача 3, Z2: «» — не целое число; оставлено 27.";
        QTest::newRow("the constant pair") << 0 << 2 << "x"
                                           << "Постоянная передача (валы 0-1), Z2: «x» — не целое число; оставлено 53.";
        // Zero and negative numbers do parse as whole numbers, so they get the range note and not
        // the one about the text.
        QTest::newRow("no teeth") << 4 << 1 << "0"
                                  << "Группа 2 (валы 2-3), передача 1, Z1: 0 — нужно от 1 до 999; оставлено 23.";
        QTest::newRow("below one") << 4 << 1 << "-3"
                                   << "Группа 2 (валы 2-3), передача 1, Z1: -3 — нужно от 1 до 999; оставлено 23.";
        QTest::newRow("above 999") << 6 << 2 << "1000"
                                   << "Группа 3 (валы 3-4), передача 1, Z2: 1000 — нужно от 1 до 999; оставлено 89.";
        // Both ends taken, to be weighed.
        QTest::newRow("one tooth") << 4 << 1 << "1" << "";
        QTest::newRow("999 teeth") << 6 << 2 << "999" << "";
        // The same number again is no edit.
        QTest::newRow("the same") << 1 << 1 << " 36 " << "";
    }

    void aCellThatIsNoWholeNumberOfTeethIsRefused()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QTableWidget* teeth = toothTableOf(dialog);
            // Read before the edit, so that a refused cell can be compared with the number it
            // held.
            const QString old = teeth->item(row, col)->text();
            auto* line = shown<QLabel>(dialog, "TeethNote");
            editCell(*teeth, row, col, typed);
            if (note.isEmpty()) {
                QVERIFY(line->isHidden());
                if (typed.trimmed() == old) {
                    // Lets the event loop run before checking that nothing happened; otherwise an
                    // answer still on its way would go unnoticed.
                    QTest::qWait(20);
                    // The typed " 36 " must be shown as "36", without its spaces, and must not
                    // turn the synthesis into given teeth.
                    QCOMPARE(teeth->item(row, col)->text(), old);
                    QVERIFY(!dialog.settings().teeth);
                    return;
                }
                QTRY_VERIFY(dialog.synthesis().given);
                QCOMPARE(teeth->item(row, col)->text(), typed);
                // Both end values upset the sum of their group: 1+90 = 91 against 113, and 23+999
                // = 1022 against 112. Only the heading is checked, as the extreme teeth may break
                // other rules too.
                QVERIFY(shown<QLabel>(dialog, "BrokenRules")->text().startsWith("Нарушены правила:"));
                return;
            }
            QTRY_VERIFY(line->isVisible());
            QCOMPARE(line->text(), note);
            QCOMPARE(teeth->item(row, col)->text(), old);
            QTest::qWait(20);
            QVERIFY(!dialog.settings().teeth);
            QVERIFY(!dialog.synthesis().given);
            expectShows(dialog, coreSynthesis(WorkedExample, {}));
            // The next edit taken clears the line.
            editCell(*teeth, 1, 2, "34");
            QTRY_VERIFY(dialog.synthesis().given);
            QVERIFY(line->isHidden());
        }));
    }

    // The rules follow the settings: at least 24 teeth, 23/90 and 23/89 are
    // below; the settings the teeth make no use of are not offered meanwhile.
    void givenTeethAreWeighedAgainUnderEachSetting()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            editCell(*toothTableOf(dialog), 1, 1, "37");
            const Text teeth = U"54/53; 37/35, 40/31, 44/27; 23/90, 57/56; 23/89, 38/74";
            // The edit must have been taken before the setting changes, so that what follows
            // weighs given teeth and not a new synthesis.
            QTRY_VERIFY(dialog.synthesis().given);
            typeNumber(*shown<QSpinBox>(dialog, "MinTeethSpin"), 24);
            SynthesisSettings settings;
            settings.minTeeth = 24;
            expectWeighs(dialog, teeth, settings);
            QVERIFY(shown<QLabel>(dialog, "BrokenRules")
                        ->text()
                        .contains("Группа 2 (валы 2-3), передача 1: Z1 = 23 меньше наименьшего числа зубьев 24."));
            // With a least gap of 3 the difference 40-37 = 3 is allowed, so the block rule goes.
            // The settings build up: the least of 24 teeth still holds in this second weighing.
            typeNumber(*shown<QSpinBox>(dialog, "BlockGapSpin"), 3);
            settings.blockGap = 3;
            expectWeighs(dialog, teeth, settings);
            QVERIFY(!shown<QLabel>(dialog, "BrokenRules")->text().contains("тройном блоке"));
            // The name goes into QVERIFY2 so that a failure tells which control was wrong.
            for (const char* name : {"MaxSumSpin", "ConstantPairCheck", "ObjectiveList", "SplitList"})
                QVERIFY2(!shown<QWidget>(dialog, name)->isEnabled(), name);
            for (const char* name : {"MinTeethSpin", "BlockGapSpin", "TargetsList", "BoxList"})
                QVERIFY2(shown<QWidget>(dialog, name)->isEnabled(), name);
        }));
    }

    // «Подобрать заново» gives the teeth up: the synthesis of the settings
    // as they stand, unmarked, and every setting offered again.
    void resynthesizingReturnsToTheSynthesis()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            editCell(*toothTableOf(dialog), 5, 2, "55");
            QTRY_VERIFY(dialog.synthesis().given);
            // Changed while the teeth are given, to show that giving them up keeps the other
            // settings.
            typeNumber(*shown<QSpinBox>(dialog, "MinTeethSpin"), 20);
            QTest::mouseClick(shown<QPushButton>(dialog, "ResynthesizeButton"), Qt::LeftButton);
            // These settings hold no teeth, so the comparison proves two things: the teeth are
            // cleared and the 20 stays.
            SynthesisSettings settings;
            settings.minTeeth = 20;
            QCOMPARE(dialog.settings(), settings);
            // No waiting here: the new synthesis has to be on show by the time the click returns.
            expectShows(dialog, coreSynthesis(WorkedExample, settings));
            QVERIFY(!dialog.synthesis().given);
            QCOMPARE(shown<QLabel>(dialog, "Heading")->text(), QString("Синтез передач"));
            QCOMPARE(shown<QLabel>(dialog, "ToothLabel")->text(), QString("Синтез: числа зубьев"));
            QVERIFY(givenRows(*toothTableOf(dialog)).isEmpty());
            QVERIFY(!shown<QLabel>(dialog, "BrokenRules")->isVisible());
            QVERIFY(!shown<QPushButton>(dialog, "ResynthesizeButton")->isEnabled());
            for (const char* name : {"MaxSumSpin", "ConstantPairCheck", "ObjectiveList", "SplitList"})
                QVERIFY2(shown<QWidget>(dialog, name)->isEnabled(), name);
        }));
    }

    // What the dialog hands back carries the teeth: the window saves them
    // with its design, and the dialog opens on them again, every row given.
    void theWindowsDesignFileKeepsTheTeeth()
    {
        // The folder is deleted with this object, so it has to outlive both the saving and the
        // reading back.
        QTemporaryDir folder;
        const QString file = designFile(folder, WorkedExample, {});
        QVERIFY(form->openDesign(file));
        const Text teeth = U"54/53; 36/35, 40/31, 44/27; 23/90, 57/56; 24/88, 38/74";
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QTableWidget* table = toothTableOf(dialog);
            editCell(*table, 6, 1, "24");
            QTRY_VERIFY(dialog.synthesis().given);
            // After the first edit the pair is 24/89 with the sum 113; 88 brings it back to 112,
            // the sum of 38/74.
            editCell(*table, 6, 2, "88");
            expectWeighs(dialog, teeth);
        }));
        // Saved after the dialog has closed, so the teeth can only come from what the window took
        // over from it.
        child<QAction>("miSave")->trigger();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Read back with the core's parser and not through the window, so the file's content is
        // checked by itself.
        const auto design = parseDesignFile(saved.readAll().toStdString());
        QVERIFY(design);
        QCOMPARE(design->synthesis, withTeeth(teeth));

        // The same window opens the dialog a second time, without reloading the file: this checks
        // the settings the window holds.
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QCOMPARE(dialog.settings(), withTeeth(teeth));
            expectWeighs(dialog, teeth);
            // Only row 6 was edited, but teeth that arrive with the settings mark all 8 rows,
            // unlike edits made within one opening of the dialog.
            QCOMPARE(givenRows(*toothTableOf(dialog)).size(), 8);
        }));
    }
};

// The .moc include has to follow the class, because Q_OBJECT stands in a .cpp file and the
// generated code needs the full class definition.
MIRTAL_WINDOW_TEST_MAIN(SynthesisTeethTest)

#include "synthesisteeth_test.moc"
