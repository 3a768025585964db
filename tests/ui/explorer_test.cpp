/*
 * Tests the dialog that sweeps all designs for four inputs, ranks them and hands the chosen one to
 * the main window. Most tests enter the inputs, open the explorer through the menu with
 * withExplorer() and check its table from inside the modal loop; the window is checked after the
 * dialog has closed. Expected rows come from fixed values or from the same core functions called
 * directly. The tests of progress, stopping and closing build the dialog themselves and hold its
 * worker threads at a Gate, whose counters tell how many designs were begun and finished.
 */
#include "calc/explorertext.h"
#include "platform/qt/qttext.h"
#include "catalogue/explorecandidates.h"
#include "driver/windowdriver.h"
#include "press/session.h"
#include "ui/application.h"
#include "ui/explorerdialog.h"
#include "ui/form1.h"
#include "ui/synthesisdialog.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace mirtal;

namespace {

// These are the texts of list items, picked by label in the window and also passed as the ratio of
// a request made directly, so they must match the list exactly.
const QString Universal = "1,26 - универсальные";
const QString Auxiliary = "1,06 - вспомогательное";
// The synthesis columns follow the explorer's own, so an ExSynthesis… index is added to this one
// to get a table column.
constexpr int SynthesisColumn = ExplorerColumnCount;
constexpr int ColumnCount = ExplorerColumnCount + int(ExplorerSynthesisColumnCount);

// The sweep the window makes of the shipped catalogue from 1450 down to 100.
ExploreRequest shippedRequest(const QString& speeds, const QString& ratio)
{
    Catalogue catalogue;
    // loadCatalogue() returns something true when it fails, hence the test without a negation.
    if (loadCatalogue(MIRTAL_DATA_DIR, catalogue))
        qFatal("the shipped catalogue does not load");
    auto candidates = exploreCandidates(catalogue, speeds.toStdU32String());
    if (!candidates)
        qFatal("no decompositions for %s speeds", qPrintable(speeds));
    // The speeds 1450 and 100 are the ones enterInputs() types, which makes this request
    // comparable with the sweep started from the window.
    return {U"1450", U"100", speeds.toStdU32String(), ratio.toStdU32String(), std::move(*candidates),
            SynthesisSettings{}};
}

// Holds every design at the door until the test lets a number of them in,
// so that a sweep lasts as long as the test wants it to.
struct Gate {
    // The first `allowed` tickets may pass. `entered` counts designs begun, including those
    // waiting at the door, and `left` counts those finished, so entered minus left is the number
    // in hand.
    std::atomic<int> allowed{0};
    std::atomic<int> entered{0};
    std::atomic<int> left{0};

    // No ticket reaches INT_MAX in these tests, so those waiting and those still to come all pass.
    void open() { allowed = INT_MAX; }
};

// The returned function keeps its own share of the gate, so the counters stay valid for a worker
// that is still inside when the test's pointer goes.
TExplorerDialog::DesignExplorer through(const std::shared_ptr<Gate>& gate)
{
    return [gate](const ExploreRequest& request, std::size_t sweepIndex) {
        // The atomic increment gives each design its own number from 0. With allowed = 10, tickets
        // 0 to 9 pass and ticket 10 waits, whichever threads hold them.
        const int ticket = gate->entered++;
        // A waiting worker looks again each millisecond and has no other way out. A test must
        // therefore open the gate before anything waits for the workers to end.
        while (ticket >= gate->allowed)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ExploredDesign design = exploreDesign(request, sweepIndex);
        ++gate->left;
        return design;
    };
}

// How many designs a sweep of `total` works on at once.
int workersFor(int total) { return std::min(std::max(1, QThread::idealThreadCount()), total); }

}  // namespace

// Each slot, and each row of its data, gets a window of its own from init(). Picks, recorded boxes
// and a calculated result therefore do not carry over from one to the next.
class ExplorerTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private:
    QComboBox* list(const char* name) { return child<QComboBox>(name); }

    // The four inputs of the sweep; a decomposition and variant of two groups
    // already chosen, so that a pick of three groups must refill the variants.
    void enterSweepInputs()
    {
        // The order matters: the number of speeds comes before the decomposition, and the
        // decomposition before its variant, because each choice refills the lists that depend on
        // it.
        enterInputs("12", Universal);
        pick("CBStupen", "4x3");
        pick("CBStructure", "2-1");
        // A variant is an order of the groups: two groups have 2 of them, 1-2 and 2-1, and three
        // groups have 3·2·1 = 6, the number expectCalculated() looks for.
        QCOMPARE(list("CBStructure")->count(), 2);
    }

    // Opens the explorer and hands it and its table to `use` once the sweep
    // is done; the dialog is closed afterwards unless `use` chose a design.
    // Returns whether the dialog was seen.
    bool withExplorer(const std::function<void(TExplorerDialog&, QTableWidget&)>& use)
    {
        // Becomes true once the dialog is ready for `use`. The checks inside the timer return from
        // the lambda alone, so this flag is how the calling test learns that it stopped early.
        bool seen = false;
        // Has to be queued before the action is triggered: trigger() does not return while the
        // modal dialog is open, and the timer fires inside the dialog's event loop.
        QTimer::singleShot(0, this, [&] {
            QWidget* widget = nullptr;
            QTRY_VERIFY((widget = QApplication::activeModalWidget()) != nullptr);
            auto* dialog = qobject_cast<TExplorerDialog*>(widget);
            QVERIFY(dialog);
            // Runs on each way out of the lambda, a failed check included. Without it the dialog
            // would stay open and trigger() would never return. After a design is chosen the
            // dialog is already hidden and nothing is left to reject.
            const auto close = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QCOMPARE(dialog->windowTitle(), QString("Подбор варианта"));
            QTRY_VERIFY(!dialog->sweeping());
            auto* table = dialog->findChild<QTableWidget*>("ExplorerTable");
            QVERIFY(table);
            QVERIFY(table->isEnabled());
            seen = true;
            use(*dialog, *table);
        });
        // Returns after the dialog has closed, so whatever the window does with a chosen design
        // can be checked right after withExplorer().
        child<QAction>("miExplore")->trigger();
        return seen;
    }

    void enterInputs(const QString& speeds, const QString& ratio)
    {
        type("EdVhod", "1450");
        type("EdMinVyh", "100");
        pick("CBNumbVel", speeds);
        pick("CBGeomProg", ratio);
    }

    // Gives the four cells in column order: deviation, within tolerance, tooth sum, sum of centre
    // distances. The item of each cell must exist, since its text is read without a check.
    static QStringList synthesisCells(const QTableWidget& table, int row)
    {
        QStringList cells;
        for (int col = SynthesisColumn; col < ColumnCount; ++col)
            cells << table.item(row, col)->text();
        return cells;
    }

    // A row's cells as shown, and a design's as the command-line table has them.
    static QString rowText(const QTableWidget& table, int row)
    {
        // Joined into one string so that a mismatch prints both rows whole. designText() uses the
        // same separator and column order.
        QStringList cells;
        for (int col = 0; col < ColumnCount; ++col)
            cells << table.item(row, col)->text();
        return cells.join('|');
    }

    static QString designText(const ExploredDesign& design, int rank)
    {
        QStringList cells;
        // The rank is passed in because a design does not know its place; callers give row + 1, as
        // ranks start at 1 and rows at 0.
        for (const Text& cell : explorerCells(design, rank))
            cells << QString::fromStdU32String(cell);
        for (const Text& cell : explorerSynthesisCells(design))
            cells << QString::fromStdU32String(cell);
        return cells.join('|');
    }

    // The palette's disabled text colour marks what cannot be used, so tests compare a cell's
    // foreground with it and name no fixed colour.
    static QColor greyed(const QTableWidget& table)
    {
        return table.palette().color(QPalette::Disabled, QPalette::Text);
    }

    // A double click as the platform delivers it: press, release, double click, release.
    // The synthesis dialog a double click opens over the explorer: its inputs
    // line goes to `opened`, then it is closed.
    void closeSynthesisWhenItOpens(QStringList& opened)
    {
        // Call this before the double click. The tests read `opened` right after the click, so the
        // synthesis dialog has to be closed while the click is still being handled.
        QTimer::singleShot(0, this, [this, &opened] {
            TSynthesisDialog* synthesis = nullptr;
            // The explorer is itself the active modal widget until the synthesis opens over it.
            // The cast gives null for it, so the wait goes on until the right dialog is on top.
            QTRY_VERIFY((synthesis = qobject_cast<TSynthesisDialog*>(QApplication::activeModalWidget())));
            opened << synthesis->findChild<QLabel*>("InputsLine")->text();
            QTest::mouseClick(synthesis->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        });
    }

    static void doubleClick(QTableWidget& table, int row, int col)
    {
        // visualItemRect() answers in viewport coordinates, which is why the events go to the
        // viewport and not to the table.
        const QPoint at = table.visualItemRect(table.item(row, col)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, at);
    }

    // Reads from top to bottom in the order now on show, so the result reflects the current
    // sorting.
    static QStringList column(const QTableWidget& table, int col)
    {
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row)
            texts << table.item(row, col)->text();
        return texts;
    }

    // The row holds until the table is next sorted or ranked again; look it up anew after that.
    // Returns -1 when no row has both texts, which the tests' comparisons with a fixed row would
    // catch.
    static int rowOf(const QTableWidget& table, const QString& decomposition, const QString& variant)
    {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.item(row, ExDecomposition)->text() == decomposition &&
                table.item(row, ExVariant)->text() == variant)
                return row;
        return -1;
    }

    // The window shows the design calculated, exactly as the same inputs give it from a fresh start.
    void expectCalculated(const QString& decomposition, const QString& variant)
    {
        QCOMPARE(list("CBStupen")->currentText(), decomposition);
        QCOMPARE(list("CBStructure")->count(), 6);  // the cascade ran for three groups
        QCOMPARE(list("CBStructure")->currentText(), variant);
        QCOMPARE(form->Tag, 1);
        QVERIFY(boxes.empty());
        QCOMPARE(child<QTabWidget>("TabbedNotebook1")->currentIndex(), 1);
        // The first four inputs are fixed here, so this check fits a window filled by
        // enterSweepInputs() and no other sweep.
        const FreshRun fresh = runFresh({U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"),
                                         decomposition.toStdU32String(), variant.toStdU32String()});
        auto* teeth = child<QTableWidget>("StringGrid2");
        // Row 0 of the fresh table is its heading, which the widget keeps outside its rows: fresh
        // row 1 is compared with widget row 0. The two also take their arguments in opposite
        // order, cell(col, row) and item(row, col).
        for (int row = 1; row < fresh.toothTable.rowCount(); ++row)
            for (int col = 0; col < 6; ++col) {
                // A cell never filled has no item and counts as empty text.
                const QTableWidgetItem* item = teeth->item(row - 1, col);
                QCOMPARE(item ? item->text() : QString(), QString::fromStdU32String(fresh.toothTable.cell(col, row)));
            }
        QCOMPARE(child<QTableWidget>("StringGrid1")->item(1, 5)->text(), QString("n12=1,15E3"));
    }

private slots:
    void init()
    {
        // Qt Test calls this before each test slot and data row, and cleanup() after it, also when
        // the test has failed.
        openOnShippedCatalogue();
    }

    void cleanup() { form.reset(); }

    void theServiceMenuOffersTheExplorerAfterTheCheck()
    {
        const QList<QAction*> actions = child<QMenu>("miService")->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->objectName(), QString("miCheck"));
        QCOMPARE(actions[1]->objectName(), QString("miExplore"));
        QCOMPARE(actions[1]->text(), QString("Подбор варианта"));
    }

    // An empty `in` or `speeds` means that the input is left untouched. The first two rows check
    // that the message names exactly what is missing, in the order of the inputs: all four, then
    // the two not given.
    void saysWhichInputIsMissing_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("speeds");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << "" << ""
                                 << "Ошибка! Для подбора варианта укажите: частоту вращения на входе, минимальную "
                                    "частоту вращения на выходе, число скоростей, показатель геометрической "
                                    "прогрессии!";
        QTest::newRow("the minimum and the ratio")
            << "1450" << "12"
            << "Ошибка! Для подбора варианта укажите: минимальную частоту вращения на выходе, показатель "
               "геометрической прогрессии!";
        QTest::newRow("an unreadable speed") << "abc" << "12" << "Ошибка ввода частоты вращения!";
    }

    void saysWhichInputIsMissing()
    {
        QFETCH(QString, in);
        QFETCH(QString, speeds);
        QFETCH(QString, message);
        if (!in.isEmpty())
            type("EdVhod", in);
        if (!speeds.isEmpty())
            pick("CBNumbVel", speeds);
        // The unreadable speed needs the other inputs filled in, or the message about missing ones
        // would be expected instead.
        if (in == "abc") {
            type("EdMinVyh", "100");
            pick("CBGeomProg", "1,26 - универсальные");
        }
        bool dialogShown = false;
        // A guard against the wrong outcome: if the explorer did open, this would run in its event
        // loop, note the fact and close it, so the test would fail instead of hanging.
        QTimer::singleShot(0, this, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogShown = true;
                static_cast<QDialog*>(dialog)->reject();
            }
        });
        child<QAction>("miExplore")->trigger();
        QVERIFY(!dialogShown);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, QString("Error"));
        QCOMPARE(boxes[0].buttons, QStringList{"&Yes"});
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // Reading the inputs changes none of them.
        QCOMPARE(child<QLineEdit>("EdVhod")->text(), in);
        QCOMPARE(form->Tag, 0);
    }

    void listsEveryDesignRankedWithFailedOnesGreyed()
    {
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog& dialog, QTableWidget& table) {
            QCOMPARE(table.rowCount(), 22);
            QCOMPARE(table.columnCount(), ColumnCount);
            QCOMPARE(table.horizontalHeaderItem(ExDeviation)->text(), QString("Откл., %"));
            // Ranked by the synthesis, which builds designs Calculate refuses:
            // the first Calculate completes is 2x2x3 as 1-3-2, third.
            const int completed = rowOf(table, "2x2x3", "1-3-2");
            // Rows count from 0, so 2 is the third place.
            QCOMPARE(completed, 2);
            // The number in brackets is the group's characteristic, found by following the
            // variant. In 1-3-2 the first group comes first with 1, the third group next with 2,
            // as the first has 2 gears, and the second group last with 2·3 = 6.
            QCOMPARE(table.item(completed, ExFormula)->text(), QString("12 = 2(1)·2(6)·3(2)"));
            QCOMPARE(table.item(completed, ExDeviation)->text(), QString("15,23"));
            const int failed = rowOf(table, "4x3", "1-2");
            QCOMPARE(failed, 20);
            QVERIFY(table.item(failed, ExNote)->text().startsWith("Ошибка! Конструкция невозможна! Нарушено"));
            QVERIFY(table.item(failed, ExFormula)->toolTip().contains("1/4<=i<=2"));
            QVERIFY(table.item(failed, ExFormula)->foreground().color() !=
                    table.item(completed, ExFormula)->foreground().color());
            QCOMPARE(table.item(failed, ExFormula)->foreground().color(), greyed(table));
            // A failed design cannot be chosen, neither by the button nor by Enter; a
            // double click opens its synthesis and picks nothing.
            auto* calculate = dialog.findChild<QPushButton*>("ExplorerCalculate");
            // Starting from a design that can be chosen shows the button enabled, so that its
            // being disabled below is a change made by the failed row.
            table.setCurrentCell(completed, ExFormula);
            QVERIFY(calculate->isEnabled());
            QStringList opened;
            closeSynthesisWhenItOpens(opened);
            doubleClick(table, failed, ExDecomposition);
            QCOMPARE(opened.size(), 1);
            QVERIFY(dialog.isVisible());
            // The double click has moved the current row to the failed design, which the details
            // and the Enter key below then refer to.
            QCOMPARE(table.currentRow(), failed);
            QVERIFY(!calculate->isEnabled());
            QCOMPARE(dialog.findChild<QLabel*>("ExplorerDetails")->text(),
                     QString("12 = 4(1)·3(4), 1-2: Ошибка! Конструкция невозможна! Нарушено ограничение на "
                             "передаточноеотношение: 1/4<=i<=2!"));
            QTest::keyClick(&table, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
        }));
        // The dialog was closed without a choice, so the decomposition picked before the sweep is
        // still there and nothing was calculated.
        QCOMPARE(list("CBStupen")->currentText(), QString("4x3"));
        QCOMPARE(form->Tag, 0);
    }

    void showsWhatTheSynthesisBuiltOfEachDesign_data()
    {
        // `row` counts from 0 in the ranked table, `cells` are the four synthesis columns, and
        // `calculated` tells whether Calculate itself completes the design.
        QTest::addColumn<QString>("decomposition");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("calculated");
        // Against the targets 100 … 1250 from the requested 100 (see
        // ExplorerSynthesis in the core's tests for the worked speeds). The
        // first, 3x2x2 as 2-1-3, and the fan are designs Calculate refuses:
        // greyed as such, their synthesis within the limit.
        QTest::newRow("the first") << "3x2x2" << "2-1-3" << 0 << QStringList{"0,61", "да", "409", "590"} << false;
        QTest::newRow("the fan") << "3x2x2" << "1-2-3" << 4 << QStringList{"0,72", "да", "403", "589,75"} << false;
        // Shows the same deviation and tooth sum as the fan above it; of the four cells only the
        // sum of centre distances differs, 589,25 against 589,75.
        QTest::newRow("the worked example") << "3x2x2" << "1-3-2" << 5 << QStringList{"0,72", "да", "403", "589,25"} << true;
    }

    void showsWhatTheSynthesisBuiltOfEachDesign()
    {
        QFETCH(QString, decomposition);
        QFETCH(QString, variant);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        QFETCH(bool, calculated);
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog&, QTableWidget& table) {
            QStringList titles;
            for (int col = SynthesisColumn; col < ColumnCount; ++col)
                titles << table.horizontalHeaderItem(col)->text();
            QCOMPARE(titles, (QStringList{"Синтез: откл., %", "Синтез: в допуске", "Синтез: сумма Z", "Сумма a, мм"}));
            QCOMPARE(rowOf(table, decomposition, variant), row);
            // Holds because the table has not been sorted by another column yet: row 5 shows rank
            // 6.
            QCOMPARE(table.item(row, ExRank)->text(), QString::number(row + 1));
            QCOMPARE(synthesisCells(table, row), cells);
            QCOMPARE(table.item(row, ExCompleted)->text(), QString(calculated ? "да" : "нет"));
            // Comparing the two truth values checks both directions: a refused design must be
            // grey, and a completed one must not be.
            QCOMPARE(table.item(row, ExFormula)->foreground().color() == greyed(table), !calculated);
            for (int col = SynthesisColumn; col < ColumnCount; ++col) {
                // The grey of a refused design stops at the explorer's own columns. The synthesis
                // built this design, so its cells keep their normal colour and carry no reason in
                // a tooltip.
                QVERIFY(table.item(row, col)->foreground().color() != greyed(table));
                QVERIFY(table.item(row, col)->toolTip().isEmpty());
            }
        }));
    }

    void ranksByWhatTheSynthesisBuilt()
    {
        enterSweepInputs();
        QVERIFY(withExplorer([&](TExplorerDialog& dialog, QTableWidget& table) {
            std::vector<ExploredDesign> byCatalogue = dialog.designs();
            // designs() comes back already ranked. Putting it in sweep order first makes the
            // ranking below start from the catalogue's order, so it cannot pass by merely leaving
            // the list alone.
            std::sort(byCatalogue.begin(), byCatalogue.end(),
                      [](const ExploredDesign& a, const ExploredDesign& b) { return a.sweepIndex < b.sweepIndex; });
            rankSynthesisedDesigns(byCatalogue);
            QCOMPARE(table.rowCount(), int(byCatalogue.size()));
            for (int row = 0; row < table.rowCount(); ++row)
                QCOMPARE(rowText(table, row), designText(byCatalogue[static_cast<std::size_t>(row)], row + 1));
        }));
    }

    void ranksByTheCentreDistancesWhenAsked()
    {
        enterSweepInputs();
        QVERIFY(withExplorer([&](TExplorerDialog& dialog, QTableWidget& table) {
            auto* objective = dialog.findChild<QComboBox*>("ExplorerObjective");
            QCOMPARE(objective->currentText(), QString("наименьшее отклонение"));
            // Index 1 ranks by centre distances and index 0 by deviation. The rows are compared
            // straight after the change, so the table must be ranked anew by the time this call
            // returns.
            objective->setCurrentIndex(1);
            QCOMPARE(objective->currentText(), QString("наименьшие межосевые расстояния"));
            std::vector<ExploredDesign> ranked = dialog.designs();
            std::sort(ranked.begin(), ranked.end(),
                      [](const ExploredDesign& a, const ExploredDesign& b) { return a.sweepIndex < b.sweepIndex; });
            rankByCentreDistances(ranked);
            QCOMPARE(table.rowCount(), int(ranked.size()));
            for (int row = 0; row < table.rowCount(); ++row)
                QCOMPARE(rowText(table, row), designText(ranked[static_cast<std::size_t>(row)], row + 1));
            // 4x3 as 2-1, which Calculate refuses: the smallest box the synthesis builds within the limit.
            QCOMPARE(table.item(0, ExDecomposition)->text(), QString("4x3"));
            QCOMPARE(table.item(0, ExVariant)->text(), QString("2-1"));
            // The sum is well below the 590 of the design that leads by deviation, which is why
            // the two objectives put different designs first.
            QCOMPARE(table.item(0, SynthesisColumn + ExSynthesisCentreDistances)->text(), QString("454,5"));
            objective->setCurrentIndex(0);
            // Going back restores the first order, led again by 3x2x2 as 2-1-3.
            QCOMPARE(table.item(0, ExVariant)->text(), QString("2-1-3"));
        }));
    }

    void aDesignTheSynthesisCannotBuildShowsWhy()
    {
        enterInputs("12", "1,41 - универсальные");
        QVERIFY(withExplorer([&](QDialog& dialog, QTableWidget& table) {
            // Three gears with characteristic 4 span (3 - 1)·4 = 8 steps. The limits 1/4 and 2 are
            // a factor of 8 apart, and at 1,41 a step six steps make about 7,9 while seven make
            // about 11, so 6 is the most that fits.
            const QString reason = "Синтез невозможен: Группа 2 (валы 2-3): её 3 передачи с характеристикой 4 "
                                   "охватывают 8 ступеней, а в пределах 1/4…2 помещается не больше 6.";
            // Both counts cover the whole sweep: 0 + 0 + 22 before the synthesis and 12 + 0 + 10
            // after it, 22 each time.
            QCOMPARE(dialog.findChild<QLabel*>("ExplorerSummary")->text(),
                     QString("Вариантов: 22; все частоты в допуске: 0, с отклонениями сверх допуска: 0, не рассчитаны: "
                             "22. После синтеза все частоты в допуске: 12, с отклонениями сверх допуска: 0, синтез "
                             "невозможен: 10."));
            const int row = rowOf(table, "4x3", "1-2");
            // The 12 designs the synthesis built take rows 0 to 11, so this is the first of the 10
            // it could not build.
            QCOMPARE(row, 12);
            QCOMPARE(synthesisCells(table, row), (QStringList{"—", "—", "—", "—"}));
            for (int col = SynthesisColumn; col < ColumnCount; ++col) {
                QCOMPARE(table.item(row, col)->foreground().color(), greyed(table));
                QCOMPARE(table.item(row, col)->toolTip(), reason);
            }
            table.setCurrentCell(row, ExRank);
            QVERIFY(dialog.findChild<QLabel*>("ExplorerDetails")->text().endsWith(" " + reason));
            // Sorted by the synthesis's deviation, those it built come first.
            table.sortByColumn(SynthesisColumn + ExSynthesisDeviation, Qt::AscendingOrder);
            const QStringList deviations = column(table, SynthesisColumn + ExSynthesisDeviation);
            const auto firstDash = deviations.indexOf("—");
            // Greater than 0 says two things: there are dashes, as indexOf() would give -1 without
            // them, and at least one built design stands before them.
            QVERIFY(firstDash > 0);
            // From the first dash to the end there must be nothing else, so no built design is
            // hidden among those without a value.
            QCOMPARE(deviations.mid(firstDash), QStringList(int(deviations.size() - firstDash), "—"));
        }));
    }

    void theThreadedSweepIsTheSequentialOne_data()
    {
        QTest::addColumn<QString>("speeds");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<int>("designs");
        QTest::newRow("12 at 1,26") << "12" << Universal << 22;
        QTest::newRow("24 at 1,06") << "24" << Auxiliary << 132;
    }

    void theThreadedSweepIsTheSequentialOne()
    {
        QFETCH(QString, speeds);
        QFETCH(QString, ratio);
        QFETCH(int, designs);
        // Runs the same request without the dialog and its threads, as the reference for both rows
        // of data.
        const std::vector<ExploredDesign> sequential = exploreVariants(shippedRequest(speeds, ratio));
        QCOMPARE(int(sequential.size()), designs);
        enterInputs(speeds, ratio);
        QVERIFY(withExplorer([&](TExplorerDialog& dialog, QTableWidget& table) {
            // Checked before the loop, which indexes both lists by the same k.
            QCOMPARE(dialog.designs().size(), sequential.size());
            // Whole designs are compared here, fields the table does not show included; the loop
            // over rows then checks the text on show.
            for (std::size_t k = 0; k < sequential.size(); ++k)
                QVERIFY2(dialog.designs()[k] == sequential[k], qPrintable(QString("rank %1").arg(k + 1)));
            QCOMPARE(table.rowCount(), designs);
            for (int row = 0; row < designs; ++row)
                QCOMPARE(rowText(table, row), designText(sequential[static_cast<std::size_t>(row)], row + 1));
        }));
    }

    void aDoubleClickAsksForTheSynthesisOfTheDesign()
    {
        enterSweepInputs();
        // Declared outside the callback because they are checked after the explorer has closed,
        // and the connected lambda writes to `asked` by reference while it is open.
        std::vector<RunRequest> asked;
        QStringList opened;
        QVERIFY(withExplorer([&](TExplorerDialog& dialog, QTableWidget& table) {
            connect(&dialog, &TExplorerDialog::synthesisRequested, this,
                    [&](const RunRequest& design) { asked.push_back(design); });
            closeSynthesisWhenItOpens(opened);
            doubleClick(table, 0, ExFormula);
            // The fan too, though Calculate refuses it.
            closeSynthesisWhenItOpens(opened);
            // The row is looked up after the first synthesis was closed, and another column is
            // clicked than before: a double click in either opens the design of its row.
            doubleClick(table, rowOf(table, "3x2x2", "1-2-3"), ExVariant);
            QVERIFY(dialog.isVisible());
        }));
        QCOMPARE(asked.size(), 2u);
        QCOMPARE(opened.size(), 2);
        // The line ends with the design's own decomposition and variant, which shows that the
        // dialog opened for the row clicked and not for the window's 4x3 as 2-1.
        QVERIFY2(opened[0].endsWith("разложение 3x2x2, вариант 2-1-3"), qPrintable(opened[0]));
        QVERIFY2(opened[1].endsWith("разложение 3x2x2, вариант 1-2-3"), qPrintable(opened[1]));
        const std::pair<Text, Text> designs[] = {{U"3x2x2", U"2-1-3"}, {U"3x2x2", U"1-2-3"}};
        for (std::size_t k = 0; k < asked.size(); ++k) {
            QCOMPARE(QString::fromStdU32String(asked[k].in + U" " + asked[k].min), QString("1450 100"));
            // Compared as optionals, so a request that left the value out fails as well as one
            // with a wrong value.
            QCOMPARE(asked[k].speeds, std::optional<Text>(U"12"));
            QCOMPARE(asked[k].ratio, std::optional<Text>(Universal.toStdU32String()));
            QCOMPARE(asked[k].decomposition, std::optional<Text>(designs[k].first));
            QCOMPARE(asked[k].variant, std::optional<Text>(designs[k].second));
        }
        // The window is as it was: nothing picked, nothing calculated.
        QCOMPARE(list("CBStupen")->currentText(), QString("4x3"));
        QCOMPARE(list("CBStructure")->currentText(), QString("2-1"));
        QCOMPARE(form->Tag, 0);
        QVERIFY(boxes.empty());
    }

    void enterPicksTheCurrentDesignAndCalculates_data()
    {
        QTest::addColumn<QString>("decomposition");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("row");
        // The rows are places in the ranked table, counted from 0. Both designs are ones Calculate
        // completes, as Enter does nothing on the others.
        QTest::newRow("the worked example") << "3x2x2" << "1-3-2" << 5;
        // The two ranked above it are designs Calculate refuses.
        QTest::newRow("the first calculated") << "2x2x3" << "1-3-2" << 2;
    }

    void enterPicksTheCurrentDesignAndCalculates()
    {
        QFETCH(QString, decomposition);
        QFETCH(QString, variant);
        QFETCH(int, row);
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog&, QTableWidget& table) {
            const int worked = rowOf(table, decomposition, variant);
            QCOMPARE(worked, row);
            table.setCurrentCell(worked, ExFormula);
            // Enter accepts the design and closes the dialog, so withExplorer() has nothing left
            // to reject and the window's calculation is checked once it returns.
            QTest::keyClick(&table, Qt::Key_Return);
        }));
        expectCalculated(decomposition, variant);
    }

    void sortsByEachColumnByValue()
    {
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog&, QTableWidget& table) {
            QHeaderView* header = table.horizontalHeader();
            auto clickHeader = [&](int col) {
                // The section's position is relative to the visible part of the header, so the
                // column must be scrolled into view first. The click goes to the middle of the
                // section, away from the edges where a drag resizes it.
                table.scrollToItem(table.item(0, col));
                const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                                header->height() / 2);
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            };
            clickHeader(ExDeviation);
            QCOMPARE(header->sortIndicatorSection(), int(ExDeviation));
            QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
            // By value: 8,27 before 10,71; the failed designs, without a value, last.
            const QStringList deviations = column(table, ExDeviation);
            // Eight of the 22 designs have a deviation, so the ninth text is the first empty one.
            // Sorted as text, 10,71 would come before 4,26.
            QCOMPARE(deviations.mid(0, 9), (QStringList{"4,26", "8,27", "8,27", "10,71", "11,11", "11,51", "15,23",
                                                        "15,23", ""}));
            // A second click on the same column turns the order round: the 14 designs without a
            // value now fill rows 0 to 13, and the eight values follow from row 14, largest first.
            clickHeader(ExDeviation);
            QCOMPARE(column(table, ExDeviation).mid(14), (QStringList{"15,23", "15,23", "11,51", "11,11", "10,71",
                                                                      "8,27", "8,27", "4,26"}));
            // The synthesis's columns sort as well.
            clickHeader(SynthesisColumn + ExSynthesisTotalSum);
            QCOMPARE(header->sortIndicatorSection(), SynthesisColumn + ExSynthesisTotalSum);
            const QStringList sums = column(table, SynthesisColumn + ExSynthesisTotalSum);
            QCOMPARE(sums.mid(0, 4), (QStringList{"284", "289", "300", "300"}));
            QVERIFY(std::is_sorted(sums.begin(), sums.end(),
                                   [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); }));
            clickHeader(ExVariant);
            QCOMPARE(table.item(0, ExVariant)->text(), QString("1-2"));
            clickHeader(ExRank);
            QStringList ranks;
            for (int rank = 1; rank <= 22; ++rank)
                ranks << QString::number(rank);
            // Numbers again: as text, 10 would stand before 2. Sorting by rank also brings back
            // the order the dialog opened with.
            QCOMPARE(column(table, ExRank), ranks);
            // Whatever the order on show, the row's own design is chosen.
            clickHeader(ExMaxTeeth);
            const int worked = rowOf(table, "3x2x2", "1-3-2");
            table.setCurrentCell(worked, ExRank);
            QTest::keyClick(&table, Qt::Key_Return);
        }));
        expectCalculated("3x2x2", "1-3-2");
    }

    // A sweep held at the door: its progress shows once it lasts, follows the
    // designs done and each row fills in as its design is; «Прервать» takes no
    // design more, and once the designs under way are done the dialog shows
    // them with the rest marked as not calculated, at the size it opened with.
    void aLongSweepShowsItsProgressAndCanBeStopped()
    {
        const auto gate = std::make_shared<Gate>();
        // The sweep starts in the constructor, before the dialog is shown. The gate lets nothing
        // through yet, so the workers wait on their first designs.
        auto dialog = std::make_unique<TExplorerDialog>(shippedRequest("24", Auxiliary), form.get(), through(gate));
        // Declared after `dialog`, so on an early return it is destroyed first and opens the gate
        // before the dialog's destructor has to wait for the workers.
        const auto release = qScopeGuard([gate] { gate->open(); });
        auto* progress = dialog->findChild<QProgressBar*>("ExplorerProgress");
        auto* cancel = dialog->findChild<QPushButton*>("ExplorerCancel");
        auto* table = dialog->findChild<QTableWidget*>("ExplorerTable");
        QVERIFY(progress && cancel && table);
        QVERIFY(dialog->sweeping());
        // Hidden at the start even though the sweep is running: a short sweep should not make the
        // bar flash up.
        QVERIFY(progress->isHidden() && cancel->isHidden());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QSize opened = dialog->size();
        QTRY_VERIFY(progress->isVisible());
        QVERIFY(cancel->isVisible());
        QCOMPARE(progress->maximum(), 132);
        QCOMPARE(progress->value(), 0);
        QVERIFY(!table->isEnabled());
        QVERIFY(!dialog->findChild<QPushButton*>("ExplorerCalculate")->isEnabled());
        // Every design has its row from the start, in catalogue order.
        QCOMPARE(table->rowCount(), 132);
        QCOMPARE(table->item(0, ExNote)->text(), toQString(DesignNotYetExplored));

        // Tickets 0 to 9 pass, which makes exactly ten designs done however many threads there
        // are.
        gate->allowed = 10;
        QTRY_COMPARE(progress->value(), 10);
        // Each worker that finishes takes another design and waits with it. Once ten are done, the
        // ten and one per worker have entered: with 8 workers that is 18.
        const int waiting = std::min(10 + workersFor(132), 132);
        QTRY_COMPARE(gate->entered.load(), waiting);
        // Designs are taken in catalogue order, so the first row is among the ten done, while the
        // last is still untouched.
        QTRY_VERIFY(table->item(0, ExNote)->text() != toQString(DesignNotYetExplored));
        QCOMPARE(table->item(131, ExNote)->text(), toQString(DesignNotYetExplored));
        QCOMPARE(dialog->size(), opened);

        // Comes while the workers are held, so the stop is known before any of them can ask for
        // another design. Opening the gate first would let an unknown number through.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QVERIFY(!cancel->isEnabled());
        gate->open();
        QTRY_VERIFY(!dialog->sweeping());
        QVERIFY(dialog->isVisible());
        QVERIFY(progress->isHidden() && cancel->isHidden());
        // Unchanged since before the stop: no design was taken after it. The next check shows that
        // those under way were finished and not dropped.
        QCOMPARE(gate->entered.load(), waiting);
        QCOMPARE(gate->left.load(), waiting);
        QCOMPARE(dialog->designs().size(), std::size_t(132));
        int explored = 0;
        for (const ExploredDesign& design : dialog->designs())
            if (design.explored)
                ++explored;
            else
                QCOMPARE(design.message, DesignNotExplored);
        // With 8 workers, 18 designs are calculated and the other 114 carry the message that they
        // were not.
        QCOMPARE(explored, waiting);
        // Those not calculated rank last, and say so.
        QCOMPARE(table->item(131, ExNote)->text(), toQString(DesignNotExplored));
        QVERIFY(table->isEnabled());
        QVERIFY(dialog->findChild<QLabel*>("ExplorerSummary")->text().startsWith(
            QString("Перебор прерван: рассчитано %1 из 132.").arg(waiting)));
        QCOMPARE(dialog->size(), opened);
        dialog.reset();

        // The same window then makes an ordinary sweep and calculates from it, so a stopped sweep
        // leaves nothing behind that would get in the way.
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog&, QTableWidget& table) {
            QCOMPARE(table.rowCount(), 22);
            table.setCurrentCell(rowOf(table, "3x2x2", "1-3-2"), ExFormula);
            QTest::keyClick(&table, Qt::Key_Return);
        }));
        expectCalculated("3x2x2", "1-3-2");
    }

    // What a design throws stops the sweep and closes the dialog, for the window to report.
    void aDesignThatThrowsStopsTheSweep()
    {
        TExplorerDialog dialog(shippedRequest("12", Universal), form.get(),
                               [](const ExploreRequest& request, std::size_t sweepIndex) {
                                   // Index 3 lets the sweep get under way first; the throw happens
                                   // on a worker thread and has to reach the test through
                                   // failure().
                                   if (sweepIndex == 3)
                                       throw std::runtime_error("design 3");
                                   return exploreDesign(request, sweepIndex);
                               });
        dialog.show();
        // Nothing here closes the dialog; it has to close itself once the failure is known.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.sweeping());
        // The designs finished before the throw are not offered as if they were a whole sweep.
        QVERIFY(dialog.designs().empty());
        QVERIFY(dialog.failure());
        try {
            // Throwing it again shows that both the type and the text survived the way from the
            // worker thread.
            std::rethrow_exception(dialog.failure());
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString(e.what()), QString("design 3"));
        }
    }

    // Closed by Escape, or gone with the window, while every worker is inside
    // a design: the workers leave when their design is done, and none is left
    // running once the dialog is gone.
    void closingWhileTheSweepRunsIsSafe_data()
    {
        QTest::addColumn<bool>("withTheWindow");
        QTest::newRow("escape") << false;
        QTest::newRow("the window closed") << true;
    }

    void closingWhileTheSweepRunsIsSafe()
    {
        QFETCH(bool, withTheWindow);
        const auto gate = std::make_shared<Gate>();
        // A bare pointer, because the owner differs between the two rows: the form deletes the
        // dialog as its child, or the test deletes it after Escape.
        auto* dialog = new TExplorerDialog(shippedRequest("24", Auxiliary), form.get(), through(gate));
        const auto release = qScopeGuard([gate] { gate->open(); });
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const int waiting = workersFor(132);
        // Waiting for this makes sure that each worker is inside a design when the dialog goes,
        // which is the case under test.
        QTRY_COMPARE(gate->entered.load(), waiting);
        if (withTheWindow) {
            // The window goes while the dialog waits for its workers, which the gate lets go meanwhile.
            std::thread opener([gate] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                gate->open();
            });
            // Blocks this thread until the workers have left, so another thread has to open the
            // gate. The 50 ms give the destruction time to begin first.
            form.reset();
            // A std::thread destroyed while still joinable ends the program.
            opener.join();
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
            // Already false although the workers still stand at the gate: the dialog counts the
            // sweep as over once it is closed.
            QVERIFY(!dialog->sweeping());
            // Must come before the delete, which waits for the workers and would hang with the
            // gate shut.
            gate->open();
            delete dialog;
            // The workers found the gate open but took no further design, so the count is still
            // one per worker.
            QCOMPARE(gate->entered.load(), waiting);
        }
        // Equal counts mean that every design begun was also finished, so no worker is still
        // inside one after the dialog has gone.
        QCOMPARE(gate->left.load(), gate->entered.load());
    }

    void closingChangesNothing()
    {
        enterSweepInputs();
        // Escape is sent once the sweep is done, unlike in the test above; the picks made before
        // the explorer opened must still stand.
        QVERIFY(withExplorer([&](QDialog& dialog, QTableWidget&) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
        QCOMPARE(list("CBStupen")->currentText(), QString("4x3"));
        QCOMPARE(list("CBStructure")->currentText(), QString("2-1"));
        QCOMPARE(form->Tag, 0);
        QVERIFY(boxes.empty());
    }
};

// Supplies main(). The class with Q_OBJECT is defined in this source file, so the moc output has
// to be included after it for the slots to be found.
MIRTAL_WINDOW_TEST_MAIN(ExplorerTest)

#include "explorer_test.moc"
