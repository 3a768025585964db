/*
 * Drives the form's print, preview, printer setup and check commands through their menu actions
 * and examines what comes of them: the pages and text of a PDF, the message boxes, or the dialog
 * itself. Most tests enter a design and click BBtnOK before giving the command. The dialogs are
 * modal, so trigger() returns only once they close; a zero-delay timer is therefore queued
 * beforehand to find the dialog and answer it. printToFile wraps that sequence for the print
 * dialog, while the preview, setup and check tests queue timers of their own.
 */
#include "driver/windowdriver.h"
#include "support/recordingcanvas.h"
#include "print/report.h"
#include "settings.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/qtcontrols.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace mirtal;

// Printing the result and checking it: what leaves the window besides its pages.
class PrintTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private:
    // Runs the print command with the print dialog answered by `accept`;
    // returns the PDF's path (which exists only when something was printed).
    QString printToFile(bool accept, const QString& folder)
    {
        const QString path = folder + "/report.pdf";
        // The output is turned to a PDF file before the command runs, because the command prints
        // on this same printer object; no real printer is needed.
        mirtal::testing::printerOf(*form).printer().setOutputFormat(QPrinter::PdfFormat);
        mirtal::testing::printerOf(*form).printer().setOutputFileName(path);
        bool dialogSeen = false;
        // Must be queued before trigger(), which blocks in the dialog's own event loop; the timer
        // fires inside that loop. The wait covers a dialog that is not yet up when it fires.
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = nullptr;
            QTRY_VERIFY((dialog = QApplication::activeModalWidget()) != nullptr);
            // The kind of dialog is only noted here and judged after it closes, so a wrong one is
            // still answered and does not leave trigger() waiting.
            dialogSeen = qobject_cast<QPrintDialog*>(dialog) != nullptr;
            if (accept)
                static_cast<QDialog*>(dialog)->accept();
            else
                static_cast<QDialog*>(dialog)->reject();
        });
        child<QAction>("miPrint")->trigger();
        // QVERIFY returns without a value on failure, which a function returning QString cannot
        // do, hence the void lambda. A failure is recorded, but the path is still returned and the
        // caller goes on.
        [&] { QVERIFY(dialogSeen); }();
        return path;
    }

    static QString pdfText(const QString& path) { return testing::pdfText(path, true); }

private slots:
    void init() { openOnShippedCatalogue(); }
    void cleanup() { form.reset(); }

    // Alters the form after calculating, so the text tells whether the report uses the stored
    // inputs or the live fields: 1450 has to appear and 999 must not.
    void printsOnePageWithTheInputsOfTheResultShown()
    {
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        notebook()->setCurrentIndex(0);
        // Changed since the calculation: the report must not print these.
        type("EdVhod", "999");
        pick("CBNumbVel", "4");
        QTemporaryDir folder;
        const QString path = printToFile(true, folder.path());
        QVERIFY(boxes.empty());
        QCOMPARE(testing::pdfPages(path), 1);
        QCOMPARE(mirtal::testing::printerOf(*form).printer().docName(), QString("Мирталь"));
        const QString text = pdfText(path);
        // The page count and document name have been checked by now; only the checks on the text
        // are skipped.
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(text.contains("1450"));
        QVERIFY(!text.contains("999"));
        QVERIFY(text.contains("1-3-2"));
        QVERIFY(text.contains("Числа зубьев для зубчатых колес:"));
        QVERIFY(text.contains("n12=1,15E3"));
    }

    // Draws the report twice, into a PDF and onto a recording, then looks for each recorded string
    // in the PDF's text. This catches letters that look right on paper but copy out as other
    // characters.
    void everyTextOfTheReportCopiesOutOfThePdfAsWritten()
    {
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QTemporaryDir folder;
        const QString text = pdfText(printToFile(true, folder.path()));
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // What the report writes, taken from the same drawing on a recording.
        RecordingCanvas page(300);
        const TableStringGrid speeds(*speedsTable(), false), teeth(*toothTable(), true);
        // The width and height are the real printer's, so whatever in the drawing depends on the
        // page size comes out as it did in the PDF.
        drawReport(page, mirtal::testing::printerOf(*form).printer().width(), mirtal::testing::printerOf(*form).printer().height(), fromUtf8(AuthorCredit),
                   *mirtal::testing::resultInputs(*form), speeds, teeth, mirtal::testing::drawnFrom(CalcState));
        int written = 0;
        for (const CanvasCall& call : page.calls())
            if (call.op == CanvasCall::Op::TextOut) {
                ++written;
                const QString expected = QString::fromStdU32String(call.text);
                QVERIFY2(text.contains(expected), qPrintable(expected));
            }
        // Without a lower bound the test would pass on a recording with no text, since the loop
        // would then compare nothing.
        QVERIFY(written > 60);
    }

    void aCancelledPrintDialogPrintsNothing()
    {
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QTemporaryDir folder;
        QVERIFY(!QFile::exists(printToFile(false, folder.path())));
        QVERIFY(boxes.empty());
    }

    void nothingToPrintAfterClearOrAFailedDesign_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::newRow("after Clear") << true;
        QTest::newRow("after a failed design") << false;
    }

    // Both rows start from a good result and then lose it, so the refusal has to follow the
    // present state and not merely a form that never calculated.
    void nothingToPrintAfterClearOrAFailedDesign()
    {
        QFETCH(bool, clear);
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        notebook()->setCurrentIndex(0);
        if (clear) {
            QTest::mouseClick(child<QPushButton>("BBtnClear"), Qt::LeftButton);
        } else {
            pick("CBGeomProg", "1,78 - простые станки");
            QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
            QCOMPARE(boxes.size(), 1u);
        }
        // The failed design has left a message of its own; emptied so that the count below is of
        // the print command's messages alone.
        boxes.clear();
        // No timer is queued because the command should refuse before any dialog; if one opened,
        // trigger() would wait on it.
        child<QAction>("miPrint")->trigger();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QString("Ошибка!\nНет информации для печати!"));
    }

    // The pairs add up over the groups, 2 + 2 + 2 + 3 = 9, while the speeds multiply, 2 · 2 · 2 ·
    // 3 = 24.
    void aTallToothTablePrintsOnOnePage()
    {
        // 24 speeds at 1,06 as 2x2x2x3 give 9 pairs; the row count only grows,
        // so grow it far beyond a page first.
        enterDesign("1450", "100", "24", "1,06 - вспомогательное", "2x2x2x3", "1-2-3-4");
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(form->Tag, 1);
        toothTable()->setRowCount(120);
        QTemporaryDir folder;
        QCOMPARE(testing::pdfPages(printToFile(true, folder.path())), 1);
    }

    void thePreviewShowsTheReportOnOnePageAndPrintsIt()
    {
        child<QAction>("miPreview")->trigger();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QString("Ошибка!\nНет информации для печати!"));
        // The refusal has to come before a printer is made. Checked here, ahead of the lines below
        // that ask for the printer themselves.
        QVERIFY(!mirtal::testing::printerOf(*form).created());
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        notebook()->setCurrentIndex(0);
        type("EdVhod", "999");
        QTemporaryDir folder;
        const QString path = folder.path() + "/preview.pdf";
        mirtal::testing::printerOf(*form).printer().setOutputFormat(QPrinter::PdfFormat);
        mirtal::testing::printerOf(*form).printer().setOutputFileName(path);
        int pages = 0;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = nullptr;
            QTRY_VERIFY((dialog = QApplication::activeModalWidget()) != nullptr);
            // A failed check returns from the lambda at once; the guard closes the dialog on every
            // way out, or trigger() would never return. It is set only after the dialog is known
            // not to be null.
            const auto close = qScopeGuard([dialog] { static_cast<QDialog*>(dialog)->reject(); });
            QCOMPARE(dialog->objectName(), QString("PrintPreviewDialog1"));
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            QTRY_VERIFY(preview->pageCount() > 0);
            pages = preview->pageCount();
            // What its print button does once the print dialog is accepted.
            preview->print();
        });
        child<QAction>("miPreview")->trigger();
        QCOMPARE(pages, 1);
        // The list was not emptied after the first refusal, so one box means the second preview
        // added none.
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(testing::pdfPages(path), 1);
        const QString text = pdfText(path);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(text.contains("1450"));
        QVERIFY(!text.contains("999"));
    }

    void printerSetupShowsItsDialogOnTheSamePrinter()
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = nullptr;
            QTRY_VERIFY((dialog = QApplication::activeModalWidget()) != nullptr);
            seen = dialog->objectName() == "PrinterSetupDialog1";
            static_cast<QDialog*>(dialog)->reject();
        });
        child<QAction>("miPrintSetup")->trigger();
        QVERIFY(seen);
    }

    void theCheckIsOfferedOnlyForAResult()
    {
        auto* menu = child<QMenu>("miService");
        QCOMPARE(menu->title(), QString("&Сервис"));
        // popup() returns at once, unlike exec(), so the action can be read while the menu is open
        // and no timer is needed.
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        QVERIFY(!child<QAction>("miCheck")->isEnabled());
        menu->hide();
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        QVERIFY(child<QAction>("miCheck")->isEnabled());
        menu->hide();
    }

    void theCheckDialogShowsTheActualSpeedsAndCopiesCells()
    {
        enterWorkedExample();
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = nullptr;
            QTRY_VERIFY((dialog = QApplication::activeModalWidget()) != nullptr);
            const auto close = qScopeGuard([dialog] { static_cast<QDialog*>(dialog)->reject(); });
            QCOMPARE(dialog->windowTitle(), QString("Проверка передач"));
            auto* table = dialog->findChild<QTableWidget*>("CheckTable");
            QVERIFY(table);
            QCOMPARE(table->rowCount(), 12);
            QCOMPARE(table->horizontalHeaderItem(3)->text(), QString("Фактическая"));
            // Speed 1: 1450 · 10/30 · 12/29 · 13/27 = 96,30 against 90,56, beyond ±2,6 %.
            QCOMPARE(table->item(0, 3)->text(), QString("96,30"));
            // 96,30 is about 6,3 % above 90,56, well past the 2,6 % allowed.
            QCOMPARE(table->item(0, 5)->text(), QString("нет"));
            // Compares a failing row with a passing one, so the colours may change as long as they
            // differ.
            QVERIFY(table->item(0, 1)->background() != table->item(4, 1)->background());
            QCOMPARE(table->item(4, 5)->text(), QString("да"));
            const QString findings = dialog->findChild<QLabel*>("CheckFindings")->text();
            QVERIFY(findings.contains("±2,6 %"));
            QVERIFY(findings.contains("Z1 = 10"));
            table->setFocus();
            // Rows 0 to 1 and columns 0 to 3, both ends included: two lines of four cells, with
            // tabs between cells and no line break at the end.
            table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 3), true);
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QString("1\t90,56\t90\t96,30\n2\t114,10\t112\t109,58"));
            // Set last, so it stays false if any check above has left the lambda early.
            seen = true;
        });
        child<QAction>("miCheck")->trigger();
        QVERIFY(seen);
    }

};

MIRTAL_WINDOW_TEST_MAIN(PrintTest)

#include "print_test.moc"
