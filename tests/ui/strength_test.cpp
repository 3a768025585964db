/*
 * Compares the strength tab of the synthesis dialog with sizings computed directly by
 * sizeSynthesis for the same request, teeth and settings. A sizing may reach the dialog some time
 * after it opens or a setting changes, so the tests wait with QTRY macros before they read the
 * tables. Each test gets its own window from init(), which matters because the window hands its
 * strength settings on to the next dialog.
 */
#include "calc/boxsizing.h"
#include "calc/sizingtext.h"
#include "driver/windowdriver.h"
#include "synthesistest.h"
#include "windowtest.h"

#include <QDoubleSpinBox>
#include <QTabWidget>

using namespace mirtal;
using namespace mirtal::testing;

namespace {

std::vector<QStringList> gridTable(const SizingGrid& grid)
{
    std::vector<QStringList> rows;
    for (const std::vector<Text>& row : grid) {
        QStringList cells;
        for (const Text& cell : row)
            cells << toQString(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The value typed as a user types it, taken by Enter.
void typeValue(QDoubleSpinBox& spin, const QString& text)
{
    spin.setFocus();
    // Selecting all first makes the typed text replace the old value; without it the digits would
    // be inserted into it.
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&spin, text);
    QTest::keyClick(&spin, Qt::Key_Return);
}

// Semicolons part the groups and commas the pairs. The constant pair has 103 teeth and each pair
// of a group 90, so a group's centre distance is 45 times its module: 45·2,5 = 112,5.
const Text WorkedTeeth = U"50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60";

}  // namespace

class StrengthTest : public mirtal::testing::WindowTest {
    Q_OBJECT

    // The page's two tables against the core's grids of the same sizing.
    static void expectTables(TSynthesisDialog& dialog, const Sizing& sizing)
    {
        // A failing comparison leaves only this helper; the test that called it goes on but is
        // still marked as failed.
        QCOMPARE(shownTable(*in<QTableWidget>(dialog, "ShaftTable")), gridTable(shaftGrid(sizing)));
        QCOMPARE(shownTable(*in<QTableWidget>(dialog, "GroupTable")), gridTable(groupGrid(sizing)));
    }

private slots:
    void init() { openOnShippedCatalogue(); }
    void cleanup() { form.reset(); }

    void theTabShowsTheCoreSizingOfTheSynthesis()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            auto* drawings = in<QTabWidget>(dialog, "Drawings");
            QCOMPARE(drawings->tabText(2), QString("Расчёт на прочность"));
            // Default settings here mean that the dialog's starting values are checked along with
            // its arithmetic.
            const Sizing core = sizeSynthesis(coreSynthesis(WorkedExample, {}), StrengthSettings{});
            QTRY_VERIFY(dialog.sizing().sized());
            expectTables(dialog, core);
            QCOMPARE(in<QLabel>(dialog, "SizingTotal")->text(), toQString(totalCentreDistanceLine(core)));
            QCOMPARE(in<QDoubleSpinBox>(dialog, "MotorPowerSpin")->text(), QString("7,50"));
            // The preset's stresses shown, not to be edited: (2·270 + 70)/1,1 and 1,8·270/1,75.
            for (const auto& [name, shown] : {std::pair{"ContactStressSpin", "554,5"}, std::pair{"BendingStressSpin", "277,7"}}) {
                // 610/1,1 = 554,54… and 486/1,75 = 277,71…, both shown to one decimal.
                QCOMPARE(in<QDoubleSpinBox>(dialog, name)->text(), QString(shown));
                QVERIFY(!in<QDoubleSpinBox>(dialog, name)->isEnabled());
            }
            // The dialog must fit the smallest screen the window fits.
            QVERIFY(dialog.minimumSizeHint().width() <= 1024);
            QVERIFY(dialog.minimumSizeHint().height() <= 768);
        }));
    }

    void aChangedSettingSizesTheSameSynthesisAgain()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            in<QTabWidget>(dialog, "Drawings")->setCurrentIndex(2);
            QTRY_VERIFY(dialog.sizing().sized());
            const Synthesis synthesis = coreSynthesis(WorkedExample, {});
            StrengthSettings expected;
            typeValue(*in<QDoubleSpinBox>(dialog, "WidthFactorSpin"), "10");
            expected.sizing.widthFactor = 10;
            typeValue(*in<QDoubleSpinBox>(dialog, "MotorPowerSpin"), "11");
            expected.motorPower = 11;
            // Comes before the stresses: while a preset is chosen their boxes are disabled and
            // take no typing.
            QVERIFY(pickFromPopup(*in<QComboBox>(dialog, "MaterialList"), "свои допускаемые напряжения"));
            QVERIFY(in<QDoubleSpinBox>(dialog, "ContactStressSpin")->isEnabled());
            typeValue(*in<QDoubleSpinBox>(dialog, "ContactStressSpin"), "800");
            typeValue(*in<QDoubleSpinBox>(dialog, "BendingStressSpin"), "310,5");
            expected.sizing.material = MaterialPreset::Typed;
            expected.sizing.typedContactStress = 800;
            // 310.5 has an exact binary form, so the spin box's double and this long double
            // compare equal.
            expected.sizing.typedBendingStress = 310.5L;
            QCOMPARE(dialog.strengthSettings(), expected);
            const Sizing core = sizeSynthesis(synthesis, expected);
            // The earlier sizing may still stand, so the wait is for the table itself and not for
            // sized(), which may be true already.
            QTRY_COMPARE(shownTable(*in<QTableWidget>(dialog, "GroupTable")), gridTable(groupGrid(core)));
            expectTables(dialog, core);
        }));
        // The window keeps them for the next synthesis.
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QCOMPARE(dialog.strengthSettings().sizing.widthFactor, 10.0L);
            QCOMPARE(in<QDoubleSpinBox>(dialog, "ContactStressSpin")->text(), QString("800,0"));
        }));
    }

    void theTeethTypedAreSized()
    {
        // Built without the window's menu, as the teeth typed are given to the constructor.
        TSynthesisDialog dialog(WorkedExample, form.get(), withTeeth(WorkedTeeth));
        QTRY_VERIFY(dialog.sizing().sized());
        expectTables(dialog, sizeSynthesis(coreSynthesis(WorkedExample, withTeeth(WorkedTeeth)), StrengthSettings{}));
        // 103 + 112,5 + 135 + 180: the constant pair at 2, the groups at 2,5, 3 and 4.
        QCOMPARE(in<QLabel>(dialog, "SizingTotal")->text(), QString("Сумма межосевых расстояний: 530,5 мм"));
    }
};

MIRTAL_WINDOW_TEST_MAIN(StrengthTest)

#include "strength_test.moc"
