/*
 * Drives the main window through its widgets, with keys, clicks and menu actions, and checks what
 * the user would then see: tabs, lists, table cells, painted diagrams and message boxes. Before
 * each test the fixture opens a new window on the shipped catalogue; tests that need other
 * catalogue files make their own. Inputs go in order, since the number of speeds fills the
 * decomposition list and the decomposition fills the variant list. The form's Tag tells the
 * outcome: 1 once a calculation has succeeded, 0 at start, after a refused calculation and after a
 * clear. Messages gather in boxes, which stays empty when nothing was reported.
 */
#include "catalogue/catalogue.h"
#include "diagrams/diagrams.h"
#include "driver/windowdriver.h"
#include "platform/qt/qpaintercanvas.h"
#include "press/session.h"
#include "support/recordingcanvas.h"
#include "ui/application.h"
#include "ui/datafolder.h"
#include "ui/form1.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTabBar>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace mirtal;

namespace {

// Draws what a recording holds, call by call, on another canvas.
void replay(const std::vector<CanvasCall>& calls, Canvas& canvas)
{
    // The calls must run in their recorded order: a colour, width or font size applies to what is
    // drawn after it, and a lineTo starts from the point set before it.
    for (const CanvasCall& call : calls)
        switch (call.op) {
        // The colour travels in the same numeric field as a width or an x coordinate, so it is
        // cast back to 32 unsigned bits.
        case CanvasCall::Op::PenColor: canvas.setPenColor(static_cast<std::uint32_t>(call.a)); break;
        case CanvasCall::Op::PenWidth: canvas.setPenWidth(call.a); break;
        case CanvasCall::Op::MoveTo: canvas.moveTo(call.a, call.b); break;
        case CanvasCall::Op::LineTo: canvas.lineTo(call.a, call.b); break;
        case CanvasCall::Op::Ellipse: canvas.ellipse(call.a, call.b, call.c, call.d); break;
        case CanvasCall::Op::FontSize: canvas.setFontSize(call.a); break;
        case CanvasCall::Op::TextOut: canvas.textOut(call.a, call.b, call.text); break;
        }
}

}  // namespace

// Qt Test runs each private slot as a test, except init and cleanup, which it runs around every
// test and every data row, and the slots ending in _data, which supply the rows for the test of
// the same name. A failed QCOMPARE or QVERIFY returns from the function it stands in, so the later
// steps of that test are skipped.
class Form1Test : public mirtal::testing::WindowTest {
    Q_OBJECT

private slots:
    void init() { openOnShippedCatalogue(); }

    // Qt Test calls this after a failed test too, so a half-used window does not reach the next
    // one.
    void cleanup() { form.reset(); }

    void startsWithTheCatalogueAndNothingSelected()
    {
        QCOMPARE(form->windowTitle(), QString("Мирталь"));
        QCOMPARE(notebook()->currentIndex(), 0);
        QCOMPARE(notebook()->tabText(0), QString("Исходные данные"));
        QCOMPARE(notebook()->tabText(1), QString("Графики скоростей"));
        QCOMPARE(notebook()->tabText(2), QString("Результаты расчета"));
        auto* numbers = child<QComboBox>("CBNumbVel");
        QCOMPARE(numbers->count(), 8);
        // Items count from 0, so this is the fifth of the eight speed counts.
        QCOMPARE(numbers->itemText(4), QString("12"));
        for (const char* name : {"CBNumbVel", "CBGeomProg", "CBStupen", "CBStructure"}) {
            // Index -1 is Qt's mark for no selection. The lists are filled or empty at this point,
            // but nothing is picked on the user's behalf.
            QCOMPARE(child<QComboBox>(name)->currentIndex(), -1);
            QVERIFY(!child<QComboBox>(name)->isEditable());
        }
        QCOMPARE(child<QComboBox>("CBGeomProg")->count(), 6);
        QCOMPARE(child<QComboBox>("CBGeomProg")->itemText(4), QString("1,56 - простые станки"));
        QCOMPARE(form->Tag, 0);
        notebook()->setCurrentIndex(2);
        QCOMPARE(toothTable()->horizontalHeaderItem(1)->text(), QString("Передат.отнош."));
        // The captions sit in the horizontal header, which rowCount leaves out: 8 value rows and
        // the header make 9.
        QCOMPARE(toothTable()->rowCount() + 1, 9);
    }

    // The results page makes its captions and tables when it is first shown
    // or a command first writes them, never at start.
    void makesTheResultsPageWhenItIsFirstShown()
    {
        // findChild returns null for a widget that does not exist, so these two lines must come
        // before anything opens the results page.
        QVERIFY(!form->findChild<QTableWidget*>("StringGrid1"));
        QVERIFY(!form->findChild<QLabel*>("Label8"));
        // A child counts as visible just when its window and its page are shown as well, so the
        // window goes up and the tab is switched before the widgets are asked.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        notebook()->setCurrentIndex(2);
        for (const char* name : {"Label7", "StringGrid1", "Label8", "StringGrid2"})
            QVERIFY2(child<QWidget>(name)->isVisible(), name);
        QCOMPARE(toothTable()->horizontalHeaderItem(5)->text(), QString("Сумма Z"));
    }

    // A successful calculation jumps to the diagrams page, index 1, so the results page at index 2
    // has not been opened when its cells are read. The values have to be in the tables all the
    // same, or a user who switches there later would find them blank.
    void makesTheResultsPageForACalculationWithoutShowingIt()
    {
        enterDesign("1450", "100", "12", "1,26 - универсальные", "3x2x2", "1-3-2");
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(notebook()->currentIndex(), 1);
        QCOMPARE(cell(speedsTable(), 0, 0), QString("n1=90,6"));
        QCOMPARE(cell(toothTable(), 0, 3), QString("10"));
    }

    void hasAFixedClientAreaAndTheFormLayout()
    {
        // Each page has the form's page size, whatever Qt's tab bar takes,
        // inside the form's client area below the menu, the notebook's frame
        // taking the difference.
        QCOMPARE(notebook()->size(), QSize(465, 324));
        QCOMPARE(form->centralWidget(), notebook());
        QCOMPARE(notebook()->geometry(), QRect(QPoint(0, form->menuBar()->height()), QSize(465, 324)));
        // A stacked page gets its geometry when it becomes current, so each one is brought to the
        // front before it is measured.
        for (int page = 0; page < 3; ++page) {
            notebook()->setCurrentIndex(page);
            QWidget* shown = notebook()->currentWidget();
            QCOMPARE(shown->size(), QSize(455, 293));
            const QRect inNotebook(shown->mapTo(notebook(), QPoint(0, 0)), shown->size());
            // The rectangle starts at the lower edge of the tab bar, so a page that slid up under
            // the tabs would fall outside it.
            QVERIFY(QRect(QPoint(0, notebook()->tabBar()->height()), notebook()->size()).contains(inNotebook));
            // The frame is split evenly: 465 - 455 leaves 10 pixels, 5 on either side.
            QCOMPARE(inNotebook.left(), (465 - 455) / 2);
        }
        notebook()->setCurrentIndex(0);
        // Equal minimum and maximum sizes are what makes the window fixed; the missing maximize
        // button goes with that.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(child<QLineEdit>("EdVhod")->geometry(), QRect(328, 12, 119, 24));
        QCOMPARE(child<QComboBox>("CBStructure")->geometry(), QRect(326, 194, 121, 24));
        QCOMPARE(child<QPushButton>("BBtnOK")->geometry(), QRect(240, 244, 97, 33));
        QCOMPARE(child<QPushButton>("BBtnOK")->text(), QString("Расчет"));
        QCOMPARE(child<QPushButton>("BBtnClear")->text(), QString("Очистить"));
        QVERIFY(!child<QPushButton>("BBtnOK")->icon().isNull());
        QCOMPARE(speedsTable()->geometry(), QRect(8, 32, 440, 66));
        QCOMPARE(toothTable()->geometry(), QRect(8, 128, 441, 155));
        // The widths add up to 431, which fits the table's 441 without a horizontal scroll of the
        // columns. The user may still drag them, as the Interactive mode below states.
        const int widths[] = {53, 109, 77, 64, 64, 64};
        for (int col = 0; col < 6; ++col)
            QCOMPARE(toothTable()->columnWidth(col), widths[col]);
        QCOMPARE(toothTable()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        QCOMPARE(speedsTable()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(toothTable()->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void everyLabelFitsItsRectangle()
    {
        notebook()->setCurrentIndex(2);  // its captions are made as it shows
        for (QLabel* label : form->findChildren<QLabel*>()) {
            // The text is wrapped at the label's own width, and the result is the space it then
            // needs. Wrapping cannot break a single long word, so the width is compared as well as
            // the height.
            const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap,
                                                                   label->text());
            QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                     qPrintable(label->objectName() + " overflows"));
        }
    }

    void everyListItemAndSpeedFitsItsControl()
    {
        // The decomposition and variant lists depend on earlier picks, so they need these two
        // before there is anything in them to measure. The count check in the loop keeps an
        // unfilled list from passing unmeasured.
        pick("CBNumbVel", "24");
        pick("CBStupen", "3x2x2x2");
        for (const char* name : {"CBNumbVel", "CBGeomProg", "CBStupen", "CBStructure"}) {
            auto* box = child<QComboBox>(name);
            QStyleOptionComboBox option;
            option.initFrom(box);
            // Only the edit field is available for text: the style takes the rest of the box for
            // the arrow and the frame, so comparing with the full width would let clipped items
            // through.
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            QVERIFY(box->count() > 0);
            for (int i = 0; i < box->count(); ++i)
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) <= field.width(),
                         qPrintable(name + QString(": ") + box->itemText(i)));
        }
        // Item views pad a cell's text by the style's focus margin plus one pixel on each side,
        // hence the doubled margin. The sample text is the long case: a two-digit speed number
        // with a value in exponent form.
        const int margin = speedsTable()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        QVERIFY(speedsTable()->fontMetrics().horizontalAdvance("n24=1,15E3") + 2 * margin <=
                speedsTable()->columnWidth(0));
    }

    // The ":/" path reads from the resources compiled into the program, and a missing resource
    // yields a null pixmap, not an error.
    void theIconIsBuiltIn() { QVERIFY(!QPixmap(":/mirtal.png").isNull()); }

    void tabMovesThroughTheInputsInOrder()
    {
        child<QLineEdit>("EdVhod")->setFocus();
        const QStringList order = {"EdMinVyh", "CBNumbVel", "CBGeomProg", "CBStupen", "CBStructure", "BBtnOK",
                                   "BBtnClear"};
        // Focus begins in EdVhod, so the list names what each following Tab reaches. The key goes
        // to whichever widget has the focus at that moment, so one wrong stop fails at its own
        // name.
        for (const QString& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    // The tooth table of the worked example has 40 cells: Tab takes the user
    // past them at once, the arrows from cell to cell.
    void tabLeavesAResultTableAndTheArrowsMoveInsideIt()
    {
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        // A widget on a hidden page cannot take the focus, so the page with both tables has to be
        // current before setFocus.
        notebook()->setCurrentIndex(2);
        for (QTableWidget* table : {toothTable(), speedsTable()}) {
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                table->setFocus();
                // From cell (1, 1) Right leads to (1, 2) and Down to (2, 2). The Tab or Backtab
                // that follows has to move the focus out of the table and leave the current row at
                // 2.
                table->setCurrentCell(1, 1);
                QTest::keyClick(table, Qt::Key_Right);
                QTest::keyClick(table, Qt::Key_Down);
                QCOMPARE(table->currentRow(), 2);
                QCOMPARE(table->currentColumn(), 2);
                QTest::keyClick(table, key);
                QVERIFY2(QApplication::focusWidget() != table, qPrintable(table->objectName()));
                QCOMPARE(table->currentRow(), 2);
            }
        }
    }

    // Each pick refills the next list and leaves it unselected. Three groups give six variants, as
    // many as there are orders of three numbers. Going back to 4 speeds replaces the
    // decompositions, while the variant list keeps its six items and loses just its selection, so
    // an old variant cannot be combined unnoticed with a new speed count.
    void picksFillTheListsInCascade()
    {
        pick("CBNumbVel", "12");
        auto* decompositions = child<QComboBox>("CBStupen");
        QCOMPARE(decompositions->count(), 5);
        QCOMPARE(decompositions->currentIndex(), -1);
        pick("CBStupen", "3x2x2");
        auto* variants = child<QComboBox>("CBStructure");
        QCOMPARE(variants->count(), 6);
        QCOMPARE(variants->currentIndex(), -1);
        pick("CBStructure", "1-3-2");
        pick("CBNumbVel", "4");
        QCOMPARE(decompositions->count(), 2);
        QCOMPARE(variants->count(), 6);
        QCOMPARE(variants->currentIndex(), -1);
    }

    void calculatesTheWorkedExampleEndToEnd()
    {
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QVERIFY(boxes.empty());
        QCOMPARE(form->Tag, 1);
        QCOMPARE(notebook()->currentIndex(), 1);
        // Neighbouring speeds differ by the ratio 1.26. The lowest is 1450 / 1.26^12 = 90.56,
        // shown as 90,6; the next is 114.1, shown as 114,0. Values are rounded to three
        // significant digits, so n12 = 1450 / 1.26 = 1150.8 no longer fits as a plain number and
        // appears as 1,15E3.
        const QStringList row0 = {"n1=90,6", "n2=114,0", "n3=144,0", "n4=181,0", "n5=228,0", "n6=288,0"};
        const QStringList row1 = {"n7=362,0", "n8=457,0", "n9=575,0", "n10=725,0", "n11=913,0", "n12=1,15E3"};
        for (int col = 0; col < 6; ++col) {
            QCOMPARE(cell(speedsTable(), 0, col), row0[col]);
            QCOMPARE(cell(speedsTable(), 1, col), row1[col]);
            // Twelve speeds fill two rows of six, so the third row has to stay blank.
            QCOMPARE(cell(speedsTable(), 2, col), QString());
        }
        // The table holds exactly what the same inputs give from a fresh start.
        const FreshRun fresh = runFresh({U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                                         Text(U"1-3-2")});
        QCOMPARE(toothTable()->rowCount() + 1, fresh.toothTable.rowCount());
        // The table of the fresh run counts the captions as its row 0, while the widget keeps them
        // in a header. Row 1 there is therefore row 0 here, and its cell takes the column first.
        for (int row = 1; row < fresh.toothTable.rowCount(); ++row)
            for (int col = 0; col < 6; ++col)
                QCOMPARE(cell(toothTable(), row - 1, col), QString::fromStdU32String(fresh.toothTable.cell(col, row)));
        // The paint box has to be on screen at its final size before its image is compared.
        QVERIFY(QTest::qWaitForWindowExposed(child<QWidget>("PaintBox1")));
        QCOMPARE(paintBoxImage(), expectedDiagrams(true));
        // Guards the comparison above: if the pictures with and without a result were the same, a
        // window that drew no result would pass it.
        QVERIFY(paintBoxImage() != expectedDiagrams(false));
    }

    void theDiagramsPageFillsItsPage()
    {
        notebook()->setCurrentIndex(1);
        QWidget* box = child<QWidget>("PaintBox1");
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->size(), box->parentWidget()->size());
    }

    void theDiagramsPageShowsTheWorkedExampleAtTheFormSize()
    {
        // The chart's worked example: 1000 down to 890 at 1,06, groups of 3, 2, 2 pairs.
        enterDesign("1000", "890", "12", "1,06 - вспомогательное", "3x2x2", "1-2-3");
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(form->Tag, 1);
        // 1000 / 1.06^2 = 890, so the input lies two steps above the slowest output.
        QCOMPARE(CalcState.TotalSteps, Int16(2));
        // In the order 1-2-3 the first group moves by 1 step, the second by the 3 speeds of the
        // first, and the third by 3 x 2 = 6. The array is read from index 1.
        QCOMPARE((std::vector<int>{CalcState.GroupChar[1], CalcState.GroupChar[2], CalcState.GroupChar[3]}),
                 (std::vector<int>{1, 3, 6}));
        QWidget* box = child<QWidget>("PaintBox1");
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // The coordinates expected below hold for this size alone, so it is settled before they
        // are looked at.
        QCOMPARE(box->size(), QSize(455, 293));

        RecordingCanvas recording;
        // The height comes before the width in this call, the reverse of QSize(455, 293).
        drawDiagramsPage(recording, 293, 455, mirtal::testing::drawnFrom(CalcState));
        const std::vector<CanvasCall>& calls = recording.calls();
        // Finds the given calls as one unbroken run in the recording. A line counts as drawn only
        // if its moveTo stands directly before its lineTo, so the right points in the wrong
        // pairing are not accepted.
        auto drew = [&](const std::vector<CanvasCall>& run) {
            return std::search(calls.begin(), calls.end(), run.begin(), run.end()) != calls.end();
        };
        // The shaft lines of the grid and of the chart, the chart's input dot
        // and its slowest output speed, as the worked example places them.
        for (const int y : {30, 65, 100, 135, 176, 211, 246, 281})
            QVERIFY2(drew({CanvasCall::moveTo(10, y), CanvasCall::lineTo(445, y)}), qPrintable(QString::number(y)));
        // A dot is the circle of radius 2 around its point: this one is centred on (79, 176), on
        // the first shaft line of the chart. The one below is centred on (3, 281), on the last.
        // They lie 76 pixels apart for two steps, so one step takes 38 pixels.
        QVERIFY(drew({CanvasCall::ellipse(77, 174, 81, 178)}));
        QVERIFY(drew({CanvasCall::ellipse(1, 279, 5, 283), CanvasCall::moveTo(3, 246), CanvasCall::lineTo(3, 281)}));

        // The copy is taken for the image's size and format; the fill then wipes its content,
        // leaving the window's background for the calls to be replayed on.
        QImage expected = paintBoxImage();
        expected.fill(box->palette().color(QPalette::Window));
        QPainter painter(&expected);
        QPainterCanvas canvas(painter);
        replay(calls, canvas);
        // The painter is ended before the comparison, so all of its drawing has reached the image.
        painter.end();
        QCOMPARE(paintBoxImage(), expected);
    }

    // The inputs are the same for both key presses, so the page is what decides: on the results
    // page Enter leaves Tag at 0, on the input page it calculates.
    void enterCalculatesOnlyOnTheInputPage()
    {
        enterWorkedExample();
        notebook()->setCurrentIndex(2);
        QTest::keyClick(form.get(), Qt::Key_Return);
        QCOMPARE(form->Tag, 0);
        notebook()->setCurrentIndex(0);
        child<QLineEdit>("EdVhod")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form->Tag, 1);
    }

    // A slip of the key on the diagrams or results page must not cost the user the result: Tag
    // stays 1 on both. The same key then clears once the input page is current.
    void escapeClearsOnlyOnTheInputPage()
    {
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(notebook()->currentIndex(), 1);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(form->Tag, 1);
        notebook()->setCurrentIndex(2);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(form->Tag, 1);
        notebook()->setCurrentIndex(0);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(form->Tag, 0);
        QCOMPARE(child<QLineEdit>("EdVhod")->text(), QString());
    }

    void escapeInAnOpenListClosesItAndKeepsTheInputs_data()
    {
        QTest::addColumn<QString>("list");
        // The row is named after the combo box, so a failure report says which list it was.
        for (const char* name : {"CBNumbVel", "CBGeomProg", "CBStupen", "CBStructure"})
            QTest::newRow(name) << name;
    }

    void escapeInAnOpenListClosesItAndKeepsTheInputs()
    {
        QFETCH(QString, list);
        enterWorkedExample();
        auto* box = child<QComboBox>(qPrintable(list));
        const QString picked = box->currentText();
        QAbstractItemView* view = mirtal::testing::openPopupByKey(*box);
        // The key goes to the popup's view, which takes it to close the list. The form must not
        // see it as well, or it would clear the inputs, and the checks below would find them
        // blank.
        QTest::keyClick(view, Qt::Key_Escape);
        // Closing may need turns of the event loop, so the condition is polled instead of tested
        // once.
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(child<QLineEdit>("EdVhod")->text(), QString("1450"));
        QCOMPARE(child<QLineEdit>("EdMinVyh")->text(), QString("100"));
        const QStringList worked = {"12", "1,26 - универсальные", "3x2x2", "1-3-2"};
        const char* names[] = {"CBNumbVel", "CBGeomProg", "CBStupen", "CBStructure"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(child<QComboBox>(names[i])->currentText(), worked[i]);
        QCOMPARE(box->currentText(), picked);
        // Esc with the list closed clears, as before.
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(child<QLineEdit>("EdVhod")->text(), QString());
    }

    void enterInAnOpenListPicksAndRunsTheCascadeWithoutCalculating_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The keys are stored as int, a type the data table knows already, and turned back into
        // Qt's enums where they are pressed. Qt marks the Enter of the number pad with its own
        // modifier, so that row carries it.
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterInAnOpenListPicksAndRunsTheCascadeWithoutCalculating()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        type("EdVhod", "1450");
        type("EdMinVyh", "100");
        pick("CBGeomProg", "1,26 - универсальные");
        pick("CBNumbVel", "12");
        auto* decompositions = child<QComboBox>("CBStupen");
        // The spy has to exist before the list is opened, or the pick would go uncounted. Exactly
        // one activation means the cascade ran once for the one key press.
        QSignalSpy picks(decompositions, &QComboBox::activated);
        QAbstractItemView* view = mirtal::testing::openPopupByKey(*decompositions);
        const int target = decompositions->findText("3x2x2");
        // The limit of 10 presses keeps the loop finite: if the item cannot be reached, the
        // comparison after it fails and the test does not hang.
        for (int presses = 0; view->currentIndex().row() != target && presses < 10; ++presses)
            QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), target);
        QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(decompositions->currentText(), QString("3x2x2"));
        QCOMPARE(picks.count(), 1);
        QCOMPARE(child<QComboBox>("CBStructure")->count(), 6);
        // Calculate would have complained of the variant list without a selection.
        QVERIFY(boxes.empty());
        QCOMPARE(form->Tag, 0);
        QCOMPARE(notebook()->currentIndex(), 0);
        // Enter with the list closed calculates, as before.
        pick("CBStructure", "1-3-2");
        QTest::keyClick(decompositions, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->Tag, 1);
    }

    // 24 speeds and four groups are chosen to make both tables large: the speeds fill all four
    // rows of six, and the tooth table grows past the 8 rows it starts with. Clear then has to
    // blank each cell and drop the selections, yet keep the row count, the captions and the list
    // items, here 10 decompositions and 24 variants.
    void clearEmptiesInputsAndTablesButKeepsHeaderAndItems()
    {
        enterDesign("1450", "100", "24", "1,06 - вспомогательное", "3x2x2x2", "1-2-3-4");
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(form->Tag, 1);
        const int rows = toothTable()->rowCount();
        // More rows than at start, so the row count compared after the clear shows that the table
        // is not shrunk back.
        QVERIFY(rows >= 9);
        notebook()->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>("BBtnClear"), Qt::LeftButton);
        QCOMPARE(form->Tag, 0);
        QCOMPARE(child<QLineEdit>("EdMinVyh")->text(), QString());
        for (const char* name : {"CBNumbVel", "CBGeomProg", "CBStupen", "CBStructure"})
            QCOMPARE(child<QComboBox>(name)->currentIndex(), -1);
        QCOMPARE(child<QComboBox>("CBStupen")->count(), 10);
        QCOMPARE(child<QComboBox>("CBStructure")->count(), 24);
        QCOMPARE(toothTable()->rowCount(), rows);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < 6; ++col)
                QCOMPARE(cell(toothTable(), row, col), QString());
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 6; ++col)
                QCOMPARE(cell(speedsTable(), row, col), QString());
        QCOMPARE(toothTable()->horizontalHeaderItem(5)->text(), QString("Сумма Z"));
        notebook()->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(child<QWidget>("PaintBox1")));
        QCOMPARE(paintBoxImage(), expectedDiagrams(false));
    }

    void clearBeforeAnyCalculationShowsNothing()
    {
        QTest::mouseClick(child<QPushButton>("BBtnClear"), Qt::LeftButton);
        QVERIFY(boxes.empty());
        QCOMPARE(toothTable()->horizontalHeaderItem(0)->text(), QString("Валы"));
    }

    // Each row spoils one thing: the speed is no number, the ratio is left unpicked, or the ratio
    // is too large. The limit lets ratios span at most 2 / (1/4) = 8 times. Two gear pairs six
    // steps apart span 1.78^6, about 32, but only 1.26^6, about 4, with the ratio of the worked
    // example.
    void showsEachMessageInTheErrorBox_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("speed") << "abc" << "1,26 - универсальные" << "Ошибка ввода частоты вращения!"
                               << "Error";
        QTest::newRow("list") << "1450" << "" << "Ошибка! Выберите значение из списка!" << "Error";
        QTest::newRow("ratio limit") << "1450" << "1,78 - простые станки"
                                     << "Ошибка! Конструкция невозможна!\nНарушено ограничение на "
                                        "передаточноеотношение: 1/4<=i<=2!"
                                     << "Error";
    }

    void showsEachMessageInTheErrorBox()
    {
        QFETCH(QString, in);
        QFETCH(QString, ratio);
        QFETCH(QString, message);
        QFETCH(QString, title);
        type("EdVhod", in);
        type("EdMinVyh", "100");
        pick("CBNumbVel", "12");
        // An empty ratio in the data means that the list is left without a selection, which is
        // what the "list" row is about.
        if (!ratio.isEmpty())
            pick("CBGeomProg", ratio);
        pick("CBStupen", "3x2x2");
        pick("CBStructure", "1-3-2");
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        // One box and no more: the first problem found ends the calculation, leaving the user on
        // the input page.
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, title);
        QCOMPARE(boxes[0].buttons, QStringList{"&Yes"});
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(form->Tag, 0);
        QCOMPARE(notebook()->currentIndex(), 0);
    }

    // The lists are left unpicked, so no result can come of this click. The typed point is turned
    // into the comma even so.
    void normalisesThePointInTheEdit()
    {
        type("EdVhod", "31.5");
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>("EdVhod")->text(), QString("31,5"));
    }

    void printingWithoutAResultShowsItsMessage()
    {
        child<QAction>("miPrint")->trigger();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QString("Ошибка!\nНет информации для печати!"));
        QCOMPARE(boxes[0].title, QString("Error"));
    }

    // Closing is polled for because it may take turns of the event loop. The ampersand in the
    // caption marks the letter that Alt picks, and is not shown.
    void f10ClosesFromAnyPage()
    {
        notebook()->setCurrentIndex(2);
        QCOMPARE(child<QAction>("miExit")->text(), QString("Вы&ход"));
        QTest::keyClick(form.get(), Qt::Key_F10);
        QTRY_VERIFY(!form->isVisible());
    }

    void theMenuHasItsItems()
    {
        QCOMPARE(child<QMenu>("miFile")->title(), QString("&Файл"));
        QCOMPARE(child<QMenu>("miHelp")->title(), QString("&Помощь"));
        QCOMPARE(child<QAction>("miPrint")->text(), QString("Печать результатов"));
        QCOMPARE(child<QAction>("miPrintSetup")->text(), QString("Настройка принтера"));
        QVERIFY(child<QAction>("N1")->isSeparator());
        QCOMPARE(child<QAction>("miAbout")->text(), QString("О программе"));
    }

    void aMissingCatalogueFileEndsTheStartWithItsMessage()
    {
        QTemporaryDir empty;
        // A second window is used, since the fixture's own has already been created with a full
        // catalogue.
        TForm1 other;
        std::vector<QString> texts;
        // The interceptor is set before FormCreate, which raises the message while it runs. A
        // failed comparison in it leaves just the lambda, yet still marks the test as failed.
        mirtal::testing::messagesOf(other).interceptor = [&](QMessageBox& box) {
            texts.push_back(box.text());
            QCOMPARE(box.windowTitle(), QString("Error"));
        };
        QVERIFY(!other.FormCreate(empty.path().toStdString()));
        QCOMPARE(texts, std::vector<QString>{"Нет нескольких файлов!\nОбратитесь к разработчику!"});
        QVERIFY(!other.isVisible());
    }

    // A single catalogue file in the working folder is enough to choose that folder, so that the
    // missing one is reported there and not quietly made up for by the installed pair. Other files
    // do not count. With neither file in either place the installed folder is the answer.
    void theCatalogueComesFromTheWorkingFolderElseTheInstalledOne_data()
    {
        QTest::addColumn<QStringList>("working");  // the files each folder holds
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("fromWorking");
        const QStringList both = {"mirtal.sk", "mirtal.ss"};
        QTest::newRow("both here") << both << both << true;
        QTest::newRow("only mirtal.sk here, to be reported") << QStringList{"mirtal.sk"} << both << true;
        QTest::newRow("only mirtal.ss here, to be reported") << QStringList{"mirtal.ss"} << both << true;
        QTest::newRow("neither here") << QStringList{} << both << false;
        QTest::newRow("only the link files here") << QStringList{"kel.url", "kel_e.url"} << both << false;
        QTest::newRow("neither anywhere, to be reported") << QStringList{} << QStringList{} << false;
    }

    void theCatalogueComesFromTheWorkingFolderElseTheInstalledOne()
    {
        QFETCH(QStringList, working);
        QFETCH(QStringList, installed);
        QFETCH(bool, fromWorking);
        QTemporaryDir here, data;
        // The folders are passed by pointer because a QTemporaryDir cannot be copied. The files
        // stay empty: the choice rests on their names alone.
        for (const auto& [folder, names] : {std::pair{&here, working}, std::pair{&data, installed}})
            for (const QString& name : names) {
                QFile file(folder->filePath(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        QCOMPARE(catalogueFolder(here.path(), data.path()), fromWorking ? here.path() : data.path());
    }

    // Started where neither the working folder nor the installed data folder
    // (none beside a test program) holds a catalogue: the message says where
    // it looked.
    void withoutACatalogueAnywhereTheMessageNamesBothFolders()
    {
        QTemporaryDir empty;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(empty.path()));
        TForm1 window;
        std::vector<mirtal::testing::ShownBox> shown;
        mirtal::testing::recordBoxes(window, shown);
        const bool created = window.FormCreate();
        // The current folder belongs to the whole process, so it is put back before the first
        // check that could return early. Otherwise later tests would run in a folder that is
        // deleted when this one ends.
        QDir::setCurrent(before);
        QVERIFY(!created);
        QCOMPARE(shown.size(), 1u);
        QVERIFY2(shown[0].text.contains("ни в рабочей папке «" + empty.path() + "»"), qPrintable(shown[0].text));
        QVERIFY2(shown[0].text.contains("ни в папке установки программы «"), qPrintable(shown[0].text));
    }

    void aMalformedListItemAfterAResultLeavesNoResultBehind()
    {
        QTemporaryDir folder;
        // In these catalogue texts a key stands between two stars and its items follow: 12 speeds
        // offer 3x2x2 and 3xax2, and three groups offer the variant 1-3-2. The good item gives a
        // result first, so that there is one to lose.
        restartWithCatalogue(folder, "*\n12\n*\n3x2x2\n3xax2\n", "*\n3\n*\n1-3-2\n");
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(form->Tag, 1);
        QVERIFY(mirtal::testing::resultInputs(*form).has_value());
        notebook()->setCurrentIndex(0);
        pick("CBStupen", "3xax2");
        pick("CBStructure", "1-3-2");
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QString("Мирталь"));
        // The failure has to take the earlier result with it, marker and stored inputs alike. If
        // either stayed, the old figures could pass for those of the new inputs.
        QCOMPARE(form->Tag, 0);
        QVERIFY(!mirtal::testing::resultInputs(*form).has_value());
    }

    // Here the malformed item is met by the first calculation. The message has to quote the
    // character that could not be read, and its caption is the program's name, not the "Error" of
    // the input checks.
    void aMalformedListItemIsReportedAndTheMarkerCleared()
    {
        QTemporaryDir folder;
        restartWithCatalogue(folder, "*\n12\n*\n3xax2\n", "*\n3\n*\n1-2-3\n");
        type("EdVhod", "1450");
        type("EdMinVyh", "100");
        pick("CBNumbVel", "12");
        pick("CBGeomProg", "1,26 - универсальные");
        pick("CBStupen", "3xax2");
        pick("CBStructure", "1-2-3");
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QString("Мирталь"));
        QVERIFY(boxes[0].text.contains("«a»"));
        QCOMPARE(form->Tag, 0);
    }
};

// The class has Q_OBJECT in a .cpp file, so its generated meta-object code is included below,
// after the class is complete.
MIRTAL_WINDOW_TEST_MAIN(Form1Test)

#include "form1_test.moc"
