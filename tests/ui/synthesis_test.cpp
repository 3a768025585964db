/*
 * Drives the gear synthesis dialog as a user would and compares what it shows with a synthesis
 * computed directly by the core for the same request and settings. A typical test enters the
 * worked example on the window, opens the dialog through withSynthesis and works on it inside the
 * lambda. Some fixed numbers are checked as well, because agreement with the core says nothing
 * about the core itself. The later tests cover the clipboard, the drawings, the report files, and
 * the settings that travel between window, dialog and design file. init() and cleanup() give each
 * test a window of its own.
 */
#include "calc/designfile.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "driver/windowdriver.h"
#include "platform/qt/qttext.h"
#include "ui/resulttable.h"
#include "ui/synthesisdialog.h"
#include "synthesistest.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using namespace mirtal;
using namespace mirtal::testing;

class SynthesisTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private slots:
    void init() { openOnShippedCatalogue(); }
    void cleanup() { form.reset(); }

    void theServiceMenuOffersTheSynthesisLast()
    {
        const QList<QAction*> actions = child<QMenu>("miService")->actions();
        QStringList names;
        for (const QAction* action : actions)
            names << action->objectName();
        // Must pass before actions[2] is read: a failed comparison returns, so a shorter menu
        // never reaches the index.
        QCOMPARE(names, (QStringList{"miCheck", "miExplore", "miSynthesis"}));
        QCOMPARE(actions[2]->text(), QString("Синтез передач"));
    }

    void theWorkedExampleShowsWhatTheCoreGives()
    {
        enterWorkedExample();
        // A failed check in the lambda returns from the lambda alone, so the code after it still
        // runs with the failure recorded.
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Синтез передач"));
            QVERIFY(dialog.isModal());
            QVERIFY(dialog.minimumSize() != dialog.maximumSize());
            QCOMPARE(in<QLabel>(dialog, "Heading")->text(), QString("Синтез передач"));
            QCOMPARE(in<QLabel>(dialog, "ToothLabel")->text(), QString("Синтез: числа зубьев"));
            QVERIFY(in<QLabel>(dialog, "InputsLine")->text().contains("3x2x2, вариант 1-3-2"));
            QCOMPARE(dialog.settings(), SynthesisSettings());
            // Shows only that dialog and core agree; an error in the core would pass here, which
            // is why fixed values follow.
            expectShows(dialog, coreSynthesis(WorkedExample, {}));

            // The worked values themselves.
            auto* teeth = in<QTableWidget>(dialog, "ToothTable");
            // Row 0 is the constant pair: 54/53 = 1,0189 and 54 + 53 = 107.
            QStringList constant;
            for (int col = 0; col < 5; ++col)
                constant << teeth->item(0, col)->text();
            // Against 100, 125 … 1250 from the requested 100: speed 1 is
            // 1450·54/53·36/35·23/90·23/89 = 100,36.
            QCOMPARE(constant.join(' '), QString("0-1 54 53 1,0189 107"));
            auto* speeds = in<QTableWidget>(dialog, "SpeedsTable");
            QCOMPARE(speeds->rowCount(), 12);
            QCOMPARE(speeds->item(0, 1)->text(), QString("100"));
            QCOMPARE(speeds->item(0, 2)->text(), QString("100,36"));
            QCOMPARE(in<QComboBox>(dialog, "SplitList")->currentText(), QString("0, 6, 6 (по умолчанию)"));
            // The limit fits 10·(1,26 − 1) = 2,6 %, just as the ratio 1,06 goes with ±0,6 % in a
            // later test.
            QCOMPARE(in<QLabel>(dialog, "WorstLine")->text(), QString("Наибольшее отклонение 0,72 % при допустимом ±2,6 %"));
            QCOMPARE(in<QLabel>(dialog, "Verdict")->text(), QString("Все частоты в допуске."));
            auto* drawings = in<QTabWidget>(dialog, "Drawings");
            QCOMPARE(drawings->count(), 3);
            QCOMPARE(drawings->tabText(0), QString("График частот"));
            QCOMPARE(drawings->tabText(1), QString("Кинематическая схема"));
            QCOMPARE(drawings->tabText(2), QString("Расчёт на прочность"));
        }));
        QVERIFY(boxes.empty());
    }

    void everySettingSynthesisesAgainAtOnce()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            auto* splits = in<QComboBox>(dialog, "SplitList");
            auto pickSplit = [&](const QString& text) { QVERIFY(mirtal::testing::pickFromPopup(*splits, text)); };
            auto pickBox = [&](int index) { QVERIFY(mirtal::testing::pickFromPopup(*in<QComboBox>(dialog, "BoxList"), index)); };
            // act does one thing to the dialog and expect makes the same change to the expected
            // settings; what names the step when it fails.
            struct Step {
                const char* what;
                std::function<void()> act;
                std::function<void(SynthesisSettings&)> expect;
            };
            // One after another, so that each setting also meets the ones before it.
            const std::vector<Step> steps = {
                {"least teeth", [&] { typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 20); },
                 [](SynthesisSettings& s) { s.minTeeth = 20; }},
                {"largest sum", [&] { typeNumber(*in<QSpinBox>(dialog, "MaxSumSpin"), 150); },
                 [](SynthesisSettings& s) { s.maxToothSum = 150; }},
                {"targets",
                 [&] { QVERIFY(mirtal::testing::pickFromPopup(*in<QComboBox>(dialog, "TargetsList"), "номинальный ряд")); },
                 [](SynthesisSettings& s) { s.targets = SynthesisTargets::Nominal; }},
                {"constant pair", [&] { QTest::mouseClick(in<QCheckBox>(dialog, "ConstantPairCheck"), Qt::LeftButton); },
                 [](SynthesisSettings& s) { s.constantPair = false; }},
                {"the smallest size",
                 [&] { QVERIFY(pickFromPopup(*in<QComboBox>(dialog, "ObjectiveList"), "наименьшая сумма зубьев")); },
                 [](SynthesisSettings& s) { s.objective = SynthesisObjective::Size; }},
                {"no block gap", [&] { typeNumber(*in<QSpinBox>(dialog, "BlockGapSpin"), 0); },
                 [](SynthesisSettings& s) { s.blockGap = 0; }},
                {"another split", [&] { pickSplit("4, 4, 4"); },
                 [](SynthesisSettings& s) { s.split = std::vector{4, 4, 4}; }},
                {"feed box keeps a split that fits", [&] { pickBox(1); },
                 [](SynthesisSettings& s) { s.box = GearboxKind::Feed; }},
                {"a split of the feed box only", [&] { pickSplit("4, 2, 6"); },
                 [](SynthesisSettings& s) { s.split = std::vector{4, 2, 6}; }},
                {"the speed box cannot keep it", [&] { pickBox(0); },
                 [](SynthesisSettings& s) {
                     // 4, 2, 6 is offered for the feed box alone, so going back drops the choice
                     // and returns to the default, not to the 4, 4, 4 chosen earlier.
                     s.box = GearboxKind::Speed;
                     s.split.reset();
                 }},
                {"another split again", [&] { pickSplit("6, 6, 0"); },
                 [](SynthesisSettings& s) { s.split = std::vector{6, 6, 0}; }},
                {"the default item", [&] { pickSplit("0, 6, 6 (по умолчанию)"); },
                 [](SynthesisSettings& s) { s.split.reset(); }},
            };
            // Kept across the steps, so a setting that a later step loses shows up as a
            // difference.
            SynthesisSettings expected;
            for (const Step& step : steps) {
                step.act();
                step.expect(expected);
                QVERIFY2(dialog.isVisible(), step.what);
                QVERIFY2(dialog.settings() == expected, step.what);
                expectShows(dialog, coreSynthesis(WorkedExample, expected));
                // With no split chosen the list stands on the default, which is then taken from
                // the synthesis.
                const std::vector<int>& split = expected.split ? *expected.split : dialog.synthesis().defaultSplit;
                // Only the beginning is compared, since an item may carry a remark in brackets
                // after the numbers.
                QVERIFY2(splits->currentText().startsWith(toQString(splitText(split))), step.what);
            }
        }));
    }

    void theLeastTeethChangeTheTeeth()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            auto* teeth = in<QTableWidget>(dialog, "ToothTable");
            // Row 0 is the constant pair and rows 1 to 3 the triple group, so row 4 is the first
            // pair of the next group, 23/90.
            QCOMPARE(teeth->item(4, 1)->text(), QString("23"));
            // 23/90 has a gear below 24 teeth: the group takes 24/92 at the sum 116.
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 24);
            QCOMPARE(teeth->item(4, 1)->text(), QString("24"));
            QCOMPARE(teeth->item(4, 2)->text(), QString("92"));
            // The sum column follows the teeth: 24 + 92 = 116, up from 23 + 90 = 113.
            QCOMPARE(teeth->item(4, 4)->text(), QString("116"));
            // No sum below twice the least teeth is offered.
            auto* sums = in<QSpinBox>(dialog, "MaxSumSpin");
            QCOMPARE(sums->minimum(), 48);
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 40);
            // 2·40 = 80 is still under the 120 that is set, so raising the minimum must leave the
            // largest sum alone.
            QCOMPARE(sums->minimum(), 80);
            QCOMPARE(dialog.settings().maxToothSum, 120);
        }));
    }

    void theSplitListHoldsEveryFeasibleSplitWithTheDefaultMarked()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            const Synthesis& s = dialog.synthesis();
            // Comes from an ordinary calculation of the same inputs, apart from the dialog, to
            // know which item earns the remark «как в расчёте».
            const std::vector<int> runSplit = synthesisProblem(calculate(WorkedExample))->runSplit;
            QStringList expected;
            // Built in the order of s.splits, so the order of the list is checked with its texts.
            for (const std::vector<int>& split : s.splits)
                expected << toQString(splitChoiceText(split, s, runSplit));
            const QStringList items = listItems(*in<QComboBox>(dialog, "SplitList"));
            QCOMPARE(items, expected);
            // The expected items come from the dialog's own synthesis, so only this fixed count
            // would catch a split missing from both.
            QCOMPARE(items.size(), 22);
            // filter() returns every item that contains the words, so this also proves that no
            // second item is marked.
            QCOMPARE(items.filter("по умолчанию"), QStringList{"0, 6, 6 (по умолчанию)"});
            QCOMPARE(items.filter("как в расчёте"), QStringList{toQString(splitText(runSplit)) + " (как в расчёте)"});
        }));
    }

    void namesTheMissingInputsAndOpensNoSynthesis_data()
    {
        QTest::addColumn<int>("entered");  // how many inputs of the page, in its order
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << 0
                                 << "Ошибка! Для синтеза передач укажите: частоту вращения на входе, минимальную "
                                    "частоту вращения на выходе, число скоростей, показатель геометрической "
                                    "прогрессии, разложение скоростей по ступеням, структурный вариант!";
        QTest::newRow("the lists below the ratio")
            << 4 << "Ошибка! Для синтеза передач укажите: разложение скоростей по ступеням, структурный вариант!";
        QTest::newRow("the variant") << 5 << "Ошибка! Для синтеза передач укажите: структурный вариант!";
    }

    void namesTheMissingInputsAndOpensNoSynthesis()
    {
        QFETCH(int, entered);
        QFETCH(QString, message);
        // Five entries for six inputs: the structural variant is never entered, so each row lacks
        // at least that one.
        const std::vector<std::function<void()>> inputs = {
            [&] { type("EdVhod", "1450"); },
            [&] { type("EdMinVyh", "100"); },
            [&] { pick("CBNumbVel", "12"); },
            [&] { pick("CBGeomProg", "1,26 - универсальные"); },
            [&] { pick("CBStupen", "3x2x2"); },
        };
        for (int k = 0; k < entered; ++k)
            inputs[static_cast<std::size_t>(k)]();
        bool dialogShown = false;
        // Queued before the trigger: a modal dialog would hold trigger() in its own event loop,
        // where this timer fires and rejects it. The test then fails on dialogShown instead of
        // hanging.
        QTimer::singleShot(0, this, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogShown = true;
                static_cast<QDialog*>(dialog)->reject();
            }
        });
        child<QAction>("miSynthesis")->trigger();
        QVERIFY(!dialogShown);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        // Asking for a synthesis calculates nothing in the window, so no result is marked.
        QCOMPARE(form->Tag, 0);
    }

    void saysWhyNothingCanBeBuilt_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("reason");
        // In 1-3-2 the second group comes last, after 3 and 2 gears, so its characteristic is 3·2
        // = 6. The bounds 1/4 and 2 span a factor of 8: 1,78³ = 5,64 fits and 1,78⁴ = 10,04 does
        // not, hence at most 3 steps.
        QTest::newRow("a group too wide for the ratios")
            << "1450" << "30" << "1,78 - простые станки"
            << "Группа 2 (валы 2-3): её 2 передачи с характеристикой 6 охватывают 6 ступеней, а в пределах 1/4…2 "
               "помещается не больше 3.";
        // A speed that is not a number is entered all the same, so the dialog opens and passes on
        // the calculation's own message.
        QTest::newRow("a run that stops before the teeth")
            << "abc" << "100" << "1,26 - универсальные"
            << "Синтез невозможен: расчёт остановился раньше чисел зубьев.\nОшибка ввода частоты вращения!";
    }

    void saysWhyNothingCanBeBuilt()
    {
        QFETCH(QString, in);
        QFETCH(QString, min);
        QFETCH(QString, ratio);
        QFETCH(QString, reason);
        enterDesign(in, min, "12", ratio, "3x2x2", "1-3-2");
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QVERIFY(!dialog.synthesis().built());
            // this-> is needed because the fetched QString named in hides the inherited helper of
            // that name.
            QCOMPARE(this->in<QLabel>(dialog, "Verdict")->text(), reason);
            QVERIFY(!this->in<QLabel>(dialog, "WorstLine")->isVisible());
            for (const char* name : {"ToothTable", "SpeedsTable"}) {
                QCOMPARE(this->in<QTableWidget>(dialog, name)->rowCount(), 0);
                QCOMPARE(this->in<QTableWidget>(dialog, name)->horizontalHeaderItem(0)->text().isEmpty(), false);
            }
            auto* splits = this->in<QComboBox>(dialog, "SplitList");
            QCOMPARE(splits->count(), 0);
            QVERIFY(!splits->isEnabled());
        }));
        // The reason stands in the dialog; the window adds no box.
        QVERIFY(boxes.empty());
    }

    void settingsThatBuildNothingEmptyTheTablesUntilTheyBuildAgain()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 40);
            // With at least 40 teeth on a gear and a sum of at most 80, 40/40 is the only pair
            // left. Its ratio of 1 cannot serve a group of three different speeds, so nothing is
            // built.
            typeNumber(*in<QSpinBox>(dialog, "MaxSumSpin"), 80);
            QCOMPARE(in<QTableWidget>(dialog, "ToothTable")->rowCount(), 0);
            QCOMPARE(in<QTableWidget>(dialog, "SpeedsTable")->rowCount(), 0);
            QVERIFY(in<QLabel>(dialog, "Verdict")->text().startsWith("Группа 1 (валы 1-2): ни при одной сумме зубьев от 80 до 80"));
            // The splits stay to choose from: they do not depend on the teeth.
            QCOMPARE(in<QComboBox>(dialog, "SplitList")->count(), 22);
            typeNumber(*in<QSpinBox>(dialog, "MaxSumSpin"), 200);
            SynthesisSettings wide;
            wide.minTeeth = 40;
            wide.maxToothSum = 200;
            // The widest sums may outlast the dialog's wait before it goes on
            // (under the sanitizers they do).
            expectShowsOnceDone(dialog, coreSynthesis(WorkedExample, wide));
            QVERIFY(dialog.synthesis().built());
        }));
    }

    void speedsBeyondTheLimitAreShadedAsInTheCheck()
    {
        // At 1,06 (±0,6 %) speeds 1, 2 and 6 of 3x2x2 as 3-1-2 are beyond,
        // speed 2 at 1450·23/26·35/34·23/73·21/83 = 105,26 against 106. (As
        // 1-3-2 its triple block of pairs a step apart keeps no gap of 4.)
        enterDesign("1450", "100", "12", "1,06 - вспомогательное", "3x2x2", "3-1-2");
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            // For speed 2 the deviation is (105,26 − 106)/106 = −0,70 %, past the 0,6 % allowed.
            QCOMPARE(in<QLabel>(dialog, "Verdict")->text(), QString("Отклонения сверх допуска: 3 из 12."));
            auto* speeds = in<QTableWidget>(dialog, "SpeedsTable");
            int shaded = 0;
            for (int row = 0; row < speeds->rowCount(); ++row) {
                const bool beyond = !dialog.synthesis().speeds[static_cast<std::size_t>(row)].withinLimit;
                QCOMPARE(speeds->item(row, 4)->text(), beyond ? QString("нет") : QString("да"));
                // Checked both ways: each cell of a row beyond the limit is shaded, and no cell of
                // the others is.
                for (int col = 0; col < speeds->columnCount(); ++col)
                    QCOMPARE(speeds->item(row, col)->background().color() == TResultTable::BeyondLimit, beyond);
                shaded += beyond;
            }
            // Without this the loop would also pass if no speed were flagged at all.
            QCOMPARE(shaded, 3);
        }));
    }

    void ctrlCCopiesTheHeaderAndTheSelectedCells_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<QTableWidgetSelectionRange>>("ranges");
        QTest::addColumn<QString>("copied");
        using Ranges = QList<QTableWidgetSelectionRange>;
        // A range gives top, left, bottom, right, so {0, 0, 1, 3} is rows 0 and 1 in columns 0 to
        // 3. Tabs part the cells and newlines the rows, with the header first.
        QTest::newRow("teeth") << "ToothTable" << Ranges{{0, 0, 1, 3}}
                               << "Валы\tZ1\tZ2\tПередат. отношение\n0-1\t54\t53\t1,0189\n1-2\t36\t35\t1,0286";
        QTest::newRow("speeds") << "SpeedsTable" << Ranges{{0, 2, 0, 3}} << "Фактическая\tОтклонение, %\n100,36\t0,36";
        // A cell keeps its column when the rows above and below it leave theirs out.
        QTest::newRow("ragged") << "ToothTable" << Ranges{{0, 0, 0, 0}, {1, 2, 1, 2}} << "Валы\tZ2\n0-1\t\n\t35";
    }

    void ctrlCCopiesTheHeaderAndTheSelectedCells()
    {
        QFETCH(QString, table);
        QFETCH(QList<QTableWidgetSelectionRange>, ranges);
        QFETCH(QString, copied);
        enterWorkedExample();
        // Text left by an earlier row must not be mistaken for the copy.
        QApplication::clipboard()->clear();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            auto* shown = in<QTableWidget>(dialog, qPrintable(table));
            shown->setFocus();
            for (const QTableWidgetSelectionRange& range : ranges)
                shown->setRangeSelected(range, true);
            QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), copied);
        }));
    }

    void thePicturesAreDrawnByTheirFunctionsOverTheWholeSurface()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            for (const char* name : {"ChartBox", "SchemeBox"}) {
                auto* box = in<TSynthesisPaintBox>(dialog, name);
                // The dialog must have set a drawing function of its own before the test puts a
                // recorder in its place.
                QVERIFY(box->Drawing);
                std::vector<std::vector<int>> calls;
                box->Drawing = [&](Canvas&, Int16 left, Int16 top, Int16 height, Int16 width, const Synthesis& s) {
                    calls.push_back({left, top, height, width});
                    // Compares addresses: the box must be given the dialog's own synthesis, not a
                    // copy.
                    QCOMPARE(&s, &dialog.synthesis());
                };
                // Renders the widget at once, so the recorder has run when the next line reads
                // calls.
                box->grab();
                // Exactly one call, from the corner 0, 0 over the full size; height comes before
                // width in these arguments.
                QCOMPARE(calls, (std::vector<std::vector<int>>{{0, 0, box->height(), box->width()}}));
            }
            // Nothing is drawn of a synthesis that built nothing.
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 40);
            typeNumber(*in<QSpinBox>(dialog, "MaxSumSpin"), 80);
            bool drawn = false;
            auto* chart = in<TSynthesisPaintBox>(dialog, "ChartBox");
            chart->Drawing = [&](Canvas&, Int16, Int16, Int16, Int16, const Synthesis&) { drawn = true; };
            chart->grab();
            QVERIFY(!drawn);
        }));
    }

    void theReportIsSavedAsAPdfAndPrinted()
    {
        enterWorkedExample();
        QTemporaryDir folder;
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QVERIFY(in<QPushButton>(dialog, "PrintButton")->isEnabled());
            QVERIFY(in<QPushButton>(dialog, "SavePdfButton")->isEnabled());
            const QString saved = folder.filePath("синтез.pdf");
            QVERIFY(dialog.savePdf(saved));
            QPrinter printer(QPrinter::HighResolution);
            // Printing into a PDF needs no device and lets the printed pages be read back like the
            // saved ones.
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString printed = folder.filePath("printed.pdf");
            printer.setOutputFileName(printed);
            QVERIFY(dialog.printOn(printer));
            for (const QString& file : {saved, printed}) {
                QCOMPARE(mirtal::testing::pdfPages(file), 1);
                const QString text = mirtal::testing::pdfText(file);
                for (const char* expected : {"Мирталь — синтез передач", "1,0189", "1258,38", "Все частоты в допуске."})
                    QVERIFY2(text.contains(QString(expected)), expected);
            }
        }));
        QVERIFY(boxes.empty());
    }

    void aReportThatCannotBeWrittenIsNamedAndTheOldFileStays()
    {
        enterWorkedExample();
        QTemporaryDir folder;
        const QString target = folder.filePath("old.pdf");
        QFile old(target);
        // The three bytes show later whether a failed save has touched the file.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            std::vector<mirtal::testing::ShownBox> shown;
            // The dialog reports through its own messages, so they are recorded apart from the
            // window's boxes.
            mirtal::testing::recordBoxes(mirtal::testing::messagesOf(dialog), shown);
            const QString missing = folder.filePath("no such folder/report.pdf");
            QVERIFY(!dialog.savePdf(missing));
            QCOMPARE(shown.size(), std::size_t(1));
            QVERIFY(shown[0].text.contains(missing));
            QVERIFY(!QFile::exists(missing));
            // A folder made read-only keeps its old file whole.
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // Gives the write permission back however the lambda ends, a failed check included;
            // the temporary folder could not be emptied without it.
            const auto writable = qScopeGuard([&] {
                QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            });
            // Permissions do not bind the superuser, for whom the folder stays writable; the case
            // is then left out.
            if (!QFileInfo(folder.path()).isWritable()) {
                QVERIFY(!dialog.savePdf(target));
                QFile kept(target);
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QCOMPARE(kept.readAll(), QByteArray("old"));
            }
        }));
    }

    void nothingBuiltNothingToPrint()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 40);
            typeNumber(*in<QSpinBox>(dialog, "MaxSumSpin"), 80);
            QVERIFY(!dialog.synthesis().built());
            QVERIFY(!in<QPushButton>(dialog, "PrintButton")->isEnabled());
            QVERIFY(!in<QPushButton>(dialog, "SavePdfButton")->isEnabled());
            typeNumber(*in<QSpinBox>(dialog, "MaxSumSpin"), 200);
            QVERIFY(in<QPushButton>(dialog, "PrintButton")->isEnabled());
        }));
    }

    // The settings a design file gives are where the dialog starts; what is
    // set there goes back to the window, which saves it with the design. A
    // split is of its structure: another variant is synthesised with its own
    // default, and the file then keeps none.
    void startsFromTheWindowsSettingsAndHandsBackWhatWasSet()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("s.mirtal");
        SynthesisSettings kept;
        kept.minTeeth = 20;
        kept.targets = SynthesisTargets::Nominal;
        // This is the calculation's split and not the default 0, 6, 6, so a dialog that ignored
        // the file would show a different item.
        kept.split = std::vector<int>{5, 4, 3};
        {
            // The inner block destroys the QFile, which writes out and closes it before the window
            // opens the same path.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(designFileText({WorkedExample, kept})));
        }
        QVERIFY(form->openDesign(file));
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QCOMPARE(in<QSpinBox>(dialog, "MinTeethSpin")->value(), 20);
            QCOMPARE(dialog.settings(), kept);
            expectShows(dialog, coreSynthesis(WorkedExample, kept));
            QCOMPARE(in<QComboBox>(dialog, "SplitList")->currentText(), QString("5, 4, 3 (как в расчёте)"));
            // Changed in the dialog after the file's settings are checked; the file must hold 22
            // once the window saves.
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 22);
        }));
        kept.minTeeth = 22;
        // Saves through the menu and parses what is then on the disk, so each call checks the file
        // and not the window's memory. A file that does not open is parsed as empty text.
        auto saved = [&] {
            child<QAction>("miSave")->trigger();
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? parseDesignFile(in.readAll().toStdString())
                                                : parseDesignFile(std::string_view());
        };
        QCOMPARE(saved()->synthesis, kept);

        pick("CBStructure", "1-2-3");
        RunRequest other = WorkedExample;
        other.variant = Text(U"1-2-3");
        SynthesisSettings defaultSplit = kept;
        // Only the split goes; the 22 teeth and the nominal targets are kept for the other
        // structure.
        defaultSplit.split.reset();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QCOMPARE(dialog.settings(), defaultSplit);
            QVERIFY(in<QComboBox>(dialog, "SplitList")->currentText().endsWith("(по умолчанию)"));
        }));
        QCOMPARE(saved()->synthesis, defaultSplit);
    }

    void leavesTheWindowsResultAlone()
    {
        enterWorkedExample();
        // Puts a finished result on show, which the synthesis must leave as it is.
        QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton);
        QCOMPARE(form->Tag, 1);
        notebook()->setCurrentIndex(0);
        // Another design and an edit as typed, not calculated: the synthesis
        // takes them as they stand, the window keeps the result it shows.
        pick("CBStructure", "3-1-2");
        type("EdVhod", "1400.5");
        // The snapshots come after the new edits, so what they guard against is the synthesis
        // alone.
        const TCalcState state = CalcState;
        const auto inputs = mirtal::testing::resultInputs(*form);
        const auto speeds = shownTable(*speedsTable());
        const auto teeth = shownTable(*toothTable());
        const int page = notebook()->currentIndex();
        // Carries 1400.5 with its dot, as typed; the inputs line of the dialog shows it with a
        // comma.
        const RunRequest request{U"1400.5", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                                 Text(U"3-1-2")};
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QVERIFY(in<QLabel>(dialog, "InputsLine")->text().contains("nвх = 1400,5 об/мин"));
            expectShows(dialog, coreSynthesis(request, {}));
            // Makes the dialog synthesise a second time, so the checks below cover a changed
            // setting too.
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 20);
        }));
        QVERIFY(CalcState == state);
        QCOMPARE(form->Tag, 1);
        QVERIFY(mirtal::testing::resultInputs(*form) == inputs);
        QCOMPARE(shownTable(*speedsTable()), speeds);
        QCOMPARE(shownTable(*toothTable()), teeth);
        // The dot is still there: the synthesis does not rewrite the edit.
        QCOMPARE(child<QLineEdit>("EdVhod")->text(), QString("1400.5"));
        QCOMPARE(notebook()->currentIndex(), page);
        QVERIFY(boxes.empty());
    }
};

MIRTAL_WINDOW_TEST_MAIN(SynthesisTest)

#include "synthesis_test.moc"
