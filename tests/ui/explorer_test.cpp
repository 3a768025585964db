#include "driver/windowdriver.h"
#include "calc/explorertext.h"
#include "calc/freshrun.h"
#include "ui/application.h"
#include "ui/form1.h"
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
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using namespace mirtal;

class ExplorerTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private:
    QComboBox* list(const char* name) { return child<QComboBox>(name); }

    // The four inputs of the sweep; a decomposition and variant of two groups
    // already chosen, so that a pick of three groups must refill the variants.
    void enterSweepInputs()
    {
        type("EdVhod", "1450");
        type("EdMinVyh", "100");
        pick("CBNumbVel", "12");
        pick("CBGeomProg", "1,26 - универсальные");
        pick("CBStupen", "4x3");
        pick("CBStructure", "2-1");
        QCOMPARE(list("CBStructure")->count(), 2);
    }

    // Opens the explorer and hands its table to `use` while it is shown; the
    // dialog is closed afterwards unless `use` chose a design. Returns whether
    // the dialog was seen.
    bool withExplorer(const std::function<void(QDialog&, QTableWidget&)>& use)
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* widget = nullptr;
            QTRY_VERIFY((widget = QApplication::activeModalWidget()) != nullptr);
            auto* dialog = qobject_cast<QDialog*>(widget);
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QCOMPARE(dialog->windowTitle(), QString("Подбор варианта"));
            auto* table = dialog->findChild<QTableWidget*>("ExplorerTable");
            QVERIFY(table);
            seen = true;
            use(*dialog, *table);
        });
        child<QAction>("miExplore")->trigger();
        return seen;
    }

    // A double click as the platform delivers it: press, release, double click, release.
    static void doubleClick(QTableWidget& table, int row, int col)
    {
        const QPoint at = table.visualItemRect(table.item(row, col)).center();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, at);
    }

    static QStringList column(const QTableWidget& table, int col)
    {
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row)
            texts << table.item(row, col)->text();
        return texts;
    }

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
        const FreshRun fresh = runFresh({U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"),
                                         decomposition.toStdU32String(), variant.toStdU32String()});
        auto* teeth = child<QTableWidget>("StringGrid2");
        for (int row = 1; row < fresh.toothTable.rowCount(); ++row)
            for (int col = 0; col < 6; ++col) {
                const QTableWidgetItem* item = teeth->item(row - 1, col);
                QCOMPARE(item ? item->text() : QString(), QString::fromStdU32String(fresh.toothTable.cell(col, row)));
            }
        QCOMPARE(child<QTableWidget>("StringGrid1")->item(1, 5)->text(), QString("n12=1,15E3"));
    }

private slots:
    void init()
    {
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
        if (in == "abc") {
            type("EdMinVyh", "100");
            pick("CBGeomProg", "1,26 - универсальные");
        }
        bool dialogShown = false;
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
            QCOMPARE(table.columnCount(), int(ExplorerColumnCount));
            QCOMPARE(table.horizontalHeaderItem(ExDeviation)->text(), QString("Откл., %"));
            QCOMPARE(table.item(0, ExFormula)->text(), QString("12 = 2(6)·2(1)·3(2)"));
            QCOMPARE(table.item(0, ExDeviation)->text(), QString("4,26"));
            const int failed = rowOf(table, "4x3", "1-2");
            QCOMPARE(failed, 8);
            QVERIFY(table.item(failed, ExNote)->text().startsWith("Ошибка! Конструкция невозможна! Нарушено"));
            QVERIFY(table.item(failed, ExFormula)->toolTip().contains("1/4<=i<=2"));
            QVERIFY(table.item(failed, ExFormula)->foreground().color() != table.item(0, ExFormula)->foreground().color());
            QCOMPARE(table.item(failed, ExFormula)->foreground().color(),
                     table.palette().color(QPalette::Disabled, QPalette::Text));
            // A failed design cannot be chosen, neither by a double click nor by the button.
            auto* calculate = dialog.findChild<QPushButton*>("ExplorerCalculate");
            QVERIFY(calculate->isEnabled());
            doubleClick(table, failed, ExDecomposition);
            QVERIFY(dialog.isVisible());
            QCOMPARE(table.currentRow(), failed);
            QVERIFY(!calculate->isEnabled());
            QCOMPARE(dialog.findChild<QLabel*>("ExplorerDetails")->text(),
                     QString("12 = 4(1)·3(4), 1-2: Ошибка! Конструкция невозможна! Нарушено ограничение на "
                             "передаточноеотношение: 1/4<=i<=2!"));
            QTest::keyClick(&table, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
        }));
        QCOMPARE(list("CBStupen")->currentText(), QString("4x3"));
        QCOMPARE(form->Tag, 0);
    }

    void aDoubleClickPicksTheDesignAndCalculates()
    {
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog&, QTableWidget& table) {
            doubleClick(table, 0, ExFormula);
        }));
        expectCalculated("2x2x3", "3-1-2");
    }

    void enterPicksTheCurrentDesignAndCalculates()
    {
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog&, QTableWidget& table) {
            const int worked = rowOf(table, "3x2x2", "1-3-2");
            QCOMPARE(worked, 4);
            table.setCurrentCell(worked, ExFormula);
            QTest::keyClick(&table, Qt::Key_Return);
        }));
        expectCalculated("3x2x2", "1-3-2");
    }

    void sortsByEachColumnByValue()
    {
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog&, QTableWidget& table) {
            QHeaderView* header = table.horizontalHeader();
            auto clickHeader = [&](int col) {
                const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                                header->height() / 2);
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            };
            clickHeader(ExDeviation);
            QCOMPARE(header->sortIndicatorSection(), int(ExDeviation));
            QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
            // By value: 8,27 before 10,71; the failed designs, without a value, last.
            const QStringList deviations = column(table, ExDeviation);
            QCOMPARE(deviations.mid(0, 9), (QStringList{"4,26", "8,27", "8,27", "10,71", "11,11", "11,51", "15,23",
                                                        "15,23", ""}));
            clickHeader(ExDeviation);
            QCOMPARE(column(table, ExDeviation).mid(14), (QStringList{"15,23", "15,23", "11,51", "11,11", "10,71",
                                                                      "8,27", "8,27", "4,26"}));
            clickHeader(ExVariant);
            QCOMPARE(table.item(0, ExVariant)->text(), QString("1-2"));
            clickHeader(ExRank);
            QStringList ranks;
            for (int rank = 1; rank <= 22; ++rank)
                ranks << QString::number(rank);
            QCOMPARE(column(table, ExRank), ranks);
            // Whatever the order on show, the row's own design is chosen.
            clickHeader(ExMaxTeeth);
            const int worked = rowOf(table, "3x2x2", "1-3-2");
            table.setCurrentCell(worked, ExRank);
            QTest::keyClick(&table, Qt::Key_Return);
        }));
        expectCalculated("3x2x2", "1-3-2");
    }

    void closingChangesNothing()
    {
        enterSweepInputs();
        QVERIFY(withExplorer([&](QDialog& dialog, QTableWidget&) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
        QCOMPARE(list("CBStupen")->currentText(), QString("4x3"));
        QCOMPARE(list("CBStructure")->currentText(), QString("2-1"));
        QCOMPARE(form->Tag, 0);
        QVERIFY(boxes.empty());
    }
};

MIRTAL_WINDOW_TEST_MAIN(ExplorerTest)

#include "explorer_test.moc"
