// The synthesis dialog's runs off the GUI thread: an ordinary synthesis shows
// at once, a long one shows the last answer until its own is ready, its
// progress and «Прервать»; a change takes the place of the run under way, and
// closing leaves no thread behind.

#include "synthesistest.h"
#include "windowtest.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace mirtal;
using namespace mirtal::testing;

class SynthesisRunTest : public WindowTest {
    Q_OBJECT

private:
    QTemporaryDir catalogue_;

    // The window on the catalogue of the slow designs, opened on `request` with `settings`.
    void openSlow(const RunRequest& request, const SynthesisSettings& settings)
    {
        restartWithCatalogue(catalogue_, SlowSpeeds, SlowVariants);
        QVERIFY(form->openDesign(designFile(catalogue_, request, settings)));
        boxes.clear();  // what Calculate said of the design
    }

    static bool progressShown(TSynthesisDialog& dialog)
    {
        return shown<QProgressBar>(dialog, "SynthesisProgress")->isVisible() &&
               shown<QPushButton>(dialog, "SynthesisCancel")->isVisible();
    }

private slots:
    void init() { openOnShippedCatalogue(); }
    void cleanup() { form.reset(); }

    // The worked example is answered before the dialog is even shown, exact,
    // without progress.
    void anOrdinarySynthesisShowsAtOnce()
    {
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            const Synthesis expected = coreSynthesis(WorkedExample, {});
            expectShows(dialog, expected);
            typeNumber(*shown<QSpinBox>(dialog, "MaxSumSpin"), 150);
            SynthesisSettings wider;
            wider.maxToothSum = 150;
            expectShows(dialog, coreSynthesis(WorkedExample, wider));
            QVERIFY(!progressShown(dialog));
            QVERIFY(!shown<QLabel>(dialog, "SearchLimit")->isVisible());
        }));
    }

    // 4 speeds as 1x1x1x2x2: the default settings answer in some tens of
    // milliseconds; sums up to 200 take half a second, during which the
    // answer before stays on show, and the report prints it with its own
    // settings.
    void theLastAnswerStaysOnShowUntilTheNextIsReady()
    {
        openSlow(WidestSlowDesign, {});
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            SynthesisSettings settings;
            expectShowsOnceDone(dialog, coreSynthesis(WidestSlowDesign, settings));
            typeNumber(*shown<QSpinBox>(dialog, "MinTeethSpin"), 12);
            settings.minTeeth = 12;
            expectShowsOnceDone(dialog, coreSynthesis(WidestSlowDesign, settings));
            QVERIFY(mirtal::testing::pickFromPopup(*shown<QComboBox>(dialog, "BoxList"), 1));
            settings.box = GearboxKind::Feed;
            const Synthesis before = coreSynthesis(WidestSlowDesign, settings);
            expectShowsOnceDone(dialog, before);

            typeNumber(*shown<QSpinBox>(dialog, "MaxSumSpin"), 200);
            QCOMPARE(dialog.settings(), widestTeeth());
            expectShows(dialog, before);
            QTemporaryDir folder;
            const QString pdf = folder.filePath("report.pdf");
            QVERIFY(dialog.savePdf(pdf));
            const QString printed = pdfText(pdf);
            QVERIFY(printed.contains("Наибольшая сумма зубьев: 120"));
            QVERIFY(!printed.contains("Наибольшая сумма зубьев: 200"));

            expectShowsOnceDone(dialog, coreSynthesis(WidestSlowDesign, widestTeeth()));
            QVERIFY(!progressShown(dialog));
        }));
        QVERIFY(boxes.empty());
    }

    // 2 speeds as 1x1x1x1x2 at the widest teeth searches until its budget is
    // spent: the progress shows and fills, and «Прервать» stops the search.
    void aLongSynthesisShowsItsProgressAndStopsOnCancel()
    {
        openSlow(BudgetDesign, widestTeeth());
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            // The search the dialog started as it opened may be over by now on
            // a busy machine: the same search once more, from here.
            if (!progressShown(dialog)) {
                typeNumber(*shown<QSpinBox>(dialog, "MaxSumSpin"), 199);
                typeNumber(*shown<QSpinBox>(dialog, "MaxSumSpin"), 200);
            }
            QTRY_VERIFY(progressShown(dialog));
            QCOMPARE(shown<QLabel>(dialog, "Verdict")->text(), QString("Идёт синтез передач…"));
            QVERIFY(!shown<QPushButton>(dialog, "PrintButton")->isEnabled());
            QTRY_VERIFY(shown<QProgressBar>(dialog, "SynthesisProgress")->value() > 0);
            QTest::mouseClick(shown<QPushButton>(dialog, "SynthesisCancel"), Qt::LeftButton);
            QTRY_VERIFY(!progressShown(dialog));
            QVERIFY(dialog.synthesis().cancelled);
            QCOMPARE(shown<QLabel>(dialog, "Verdict")->text(), QString("Синтез прерван."));
            QCOMPARE(shown<QTableWidget>(dialog, "ToothTable")->rowCount(), 0);
            QCOMPARE(dialog.settings(), widestTeeth());
        }));
    }

    // Left to its end, the same search says it stopped at its budget, with
    // the best choice the core finds within the same budget.
    void aSearchStoppedAtItsBudgetSaysSo()
    {
        openSlow(BudgetDesign, widestTeeth());
        const Synthesis expected = coreSynthesis(BudgetDesign, widestTeeth());
        QVERIFY(expected.built() && !expected.exact);
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            expectShowsOnceDone(dialog, expected);
            auto* limit = shown<QLabel>(dialog, "SearchLimit");
            QVERIFY(limit->isVisible());
            QCOMPARE(limit->text(), QString("Перебор остановлен по пределу работы: показан лучший найденный вариант, "
                                            "лучший может существовать."));
            QVERIFY(!progressShown(dialog));
        }));
    }

    // Sums up to 60 leave group 4 without teeth at once; the search under way
    // is given up, and its answer never shown.
    void aChangeTakesThePlaceOfTheRunUnderWay()
    {
        openSlow(BudgetDesign, widestTeeth());
        const int before = threadCount();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QVERIFY(threadCount() > before);
            typeNumber(*shown<QSpinBox>(dialog, "MaxSumSpin"), 60);
            SynthesisSettings narrow = widestTeeth();
            narrow.maxToothSum = 60;
            const Synthesis expected = coreSynthesis(BudgetDesign, narrow);
            QVERIFY(!expected.built());
            expectShows(dialog, expected);
            QTRY_COMPARE(threadCount(), before);
            QTest::qWait(100);
            expectShows(dialog, expected);
            QVERIFY(!progressShown(dialog));
        }));
    }

    // Closing while the search runs stops it: no thread is left once the
    // dialog is gone, and the window keeps what was set.
    void closingStopsTheRunAndLeavesNoThread()
    {
        openSlow(BudgetDesign, widestTeeth());
        const int before = threadCount();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QVERIFY(threadCount() > before);
            QVERIFY(!dialog.synthesis().built());
        }));
        QCOMPARE(threadCount(), before);
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) { QCOMPARE(dialog.settings(), widestTeeth()); }));
        QCOMPARE(threadCount(), before);
    }
};

MIRTAL_WINDOW_TEST_MAIN(SynthesisRunTest)

#include "synthesisrun_test.moc"
