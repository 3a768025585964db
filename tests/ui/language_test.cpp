// The window in English, and choosing the language: the menu keeps the choice
// for the next start, the start takes it (else the locale's), and a design
// file stays one file whatever language wrote it.

#include "driver/windowdriver.h"
#include "platform/qt/translation.h"
#include "ui/application.h"
#include "ui/languagechoice.h"
#include "ui/synthesisdialog.h"
#include "windowtest.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QAbstractButton>
#include <QComboBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>

using namespace mirtal;

// The data tables of Qt Test keep their values in QVariant, which has to know these types before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(mirtal::Language)
Q_DECLARE_METATYPE(std::optional<mirtal::Language>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

constexpr Language Russian = Language::Russian;
constexpr Language English = Language::English;

}  // namespace

// The language in use and the stored settings belong to the whole process and not to the window.
// Each test therefore begins with cleared settings and a window started in English, and a test of
// another language restarts the window through startIn.
class LanguageTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private:
    // Lives as long as the test object, so a file saved by one window is still there for the next
    // window to open.
    QTemporaryDir folder;

    // The window as the program starts it in `language`.
    void startIn(Language language)
    {
        // The order matters: the old window goes first, and the language is set before the new one
        // is built, because a window keeps the language it started in.
        form.reset();
        useLanguage(language);
        setUpApplication();
        openOnShippedCatalogue();
    }

    void calculate() { QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton); }

    // Items are picked by the text on show, so the ratio needs its English form here, "1.26 -
    // general-purpose" for "1,26 - универсальные". The other values are written alike in both
    // languages.
    void enterWorkedExampleInEnglish() { enterDesign("1450", "100", "12", "1.26 - general-purpose", "3x2x2", "1-3-2"); }

    void chooseFile(const QString& path)
    {
        // The path is captured by value, since the interceptor is called after this method has
        // returned. It answers in place of the user, whatever the purpose asked for.
        mirtal::testing::fileChooserOf(*form).interceptor = [path](FilePurpose, const QString&) { return path; };
    }

    QString menuTitle(const char* name) { return child<QMenu>(name)->title(); }

private slots:
    void init()
    {
        // A language kept by an earlier test or run would otherwise still be in the settings. The
        // two names must match those under which the window stores its choice.
        QSettings("mirtal", "mirtal").clear();
        startIn(English);
    }

    void cleanup() { form.reset(); }

    // Runs once, after the last test, and leaves the process in Russian, since the tests before it
    // leave English or the language of their row behind.
    void cleanupTestCase()
    {
        useLanguage(Russian);
        setUpApplication();
    }

    // The order of precedence is the language asked for, then the kept one, then the
    // environment's. A kept name counts only if it is known exactly: "de", an empty string and
    // "EN" in capitals are passed over, so "EN" under a Russian locale starts in Russian.
    void startsInTheLanguageAskedElseKeptElseTheEnvironments_data()
    {
        QTest::addColumn<std::optional<Language>>("asked");  // mirtal --lang
        QTest::addColumn<std::optional<QString>>("kept");    // the setting "language"
        QTest::addColumn<Language>("environment");
        QTest::addColumn<Language>("started");
        const std::optional<Language> none;
        // An absent setting and one that holds an empty string are different inputs, which is why
        // the column is an optional.
        const std::optional<QString> absent;
        QTest::newRow("en kept, Russian locale") << none << std::optional<QString>("en") << Russian << English;
        QTest::newRow("en kept, English locale") << none << std::optional<QString>("en") << English << English;
        QTest::newRow("ru kept, Russian locale") << none << std::optional<QString>("ru") << Russian << Russian;
        QTest::newRow("ru kept, English locale") << none << std::optional<QString>("ru") << English << Russian;
        QTest::newRow("nothing kept, Russian locale") << none << absent << Russian << Russian;
        QTest::newRow("nothing kept, English locale") << none << absent << English << English;
        QTest::newRow("unknown kept, Russian locale") << none << std::optional<QString>("de") << Russian << Russian;
        QTest::newRow("unknown kept, English locale") << none << std::optional<QString>("de") << English << English;
        QTest::newRow("empty kept, English locale") << none << std::optional<QString>("") << English << English;
        QTest::newRow("a name is no language, EN") << none << std::optional<QString>("EN") << Russian << Russian;
        QTest::newRow("asked ru over en kept")
            << std::optional(Russian) << std::optional<QString>("en") << English << Russian;
        QTest::newRow("asked en over nothing kept") << std::optional(English) << absent << Russian << English;
    }

    void startsInTheLanguageAskedElseKeptElseTheEnvironments()
    {
        QFETCH(std::optional<Language>, asked);
        QFETCH(std::optional<QString>, kept);
        QFETCH(Language, environment);
        QFETCH(Language, started);
        QCOMPARE(startLanguage(asked, kept, environment), started);
    }

    void theWindowSpeaksEnglish()
    {
        QCOMPARE(form->windowTitle(), QString("Mirtal"));
        // The count of four goes with the four titles below, so a further top-level menu would not
        // slip in untested.
        QCOMPARE(form->menuBar()->actions().size(), 4);
        QCOMPARE(menuTitle("miFile"), QString("&File"));
        QCOMPARE(menuTitle("miView"), QString("&View"));
        QCOMPARE(menuTitle("miService"), QString("&Tools"));
        QCOMPARE(menuTitle("miHelp"), QString("&Help"));
        QCOMPARE(child<QAction>("miSynthesis")->text(), QString("Gear Synthesis"));
        QCOMPARE(notebook()->tabText(0), QString("Input data"));
        QCOMPARE(notebook()->tabText(1), QString("Speed diagrams"));
        QCOMPARE(child<QLabel>("Label1")->text(), QString("Input speed of the speed (feed) box, rpm"));
        QCOMPARE(child<QLabel>("Label4")->text(), QString("Progression ratio φ of the speed (feed) box"));
        QCOMPARE(child<QPushButton>("BBtnOK")->text(), QString("Calculate"));
        auto* ratios = child<QComboBox>("CBGeomProg");
        // The number changes with the words: the English items have a decimal point where the
        // Russian ones have a comma. The first and the last of the six are looked at.
        QCOMPARE(ratios->itemText(0), QString("1.06 - auxiliary"));
        QCOMPARE(ratios->itemText(5), QString("1.78 - simple machines"));
    }

    // Whatever the core's texts in the table, the window's own writes none in Russian.
    void theToothTableHeaderIsEnglish()
    {
        // The results page makes its tables when it is first shown, so the header exists only
        // after this.
        notebook()->setCurrentIndex(2);
        QTableWidget* table = toothTable();
        QStringList header;
        for (int col = 0; col < table->columnCount(); ++col)
            header << table->horizontalHeaderItem(col)->text();
        // The letter ё lies outside the range а-я in Unicode, so both its forms are listed
        // separately.
        QVERIFY2(!header.join(' ').contains(QRegularExpression("[а-яА-ЯёЁ]")), qPrintable(header.join('|')));
    }

    // Every text the synthesis dialog shows, its own and the core's, is English,
    // and the ratio of the inputs' line is written with the point.
    void theSynthesisDialogSpeaksEnglish()
    {
        enterWorkedExampleInEnglish();
        const QRegularExpression cyrillic("[а-яА-ЯёЁ]");
        // A failed check inside the lambda returns from the lambda alone, but Qt Test still
        // records the failure. The outer check covers a dialog that could not be visited at all.
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            // The synthesis may still be running when the dialog opens. The texts are gathered
            // after it is built, because tables read earlier could lack the rows they are meant to
            // be searched for.
            QTRY_VERIFY(dialog.synthesis().built());
            QCOMPARE(dialog.windowTitle(), QString("Gear Synthesis"));
            QVERIFY2(dialog.findChild<QLabel*>("InputsLine")->text().contains("φ = 1.26, decomposition 3x2x2"),
                     qPrintable(dialog.findChild<QLabel*>("InputsLine")->text()));
            // findChildren goes through all levels, so widgets on tabs not in front are searched
            // too. Tooltips are gathered along with the captions, since they are text the user can
            // read as well.
            QStringList shown;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                shown << label->text();
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                shown << button->text() << button->toolTip();
            for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
                shown << group->title();
            for (const QComboBox* list : dialog.findChildren<QComboBox*>())
                for (int k = 0; k < list->count(); ++k)
                    shown << list->itemText(k);
            for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
                for (int k = 0; k < tabs->count(); ++k)
                    shown << tabs->tabText(k);
            for (const QTableWidget* table : dialog.findChildren<QTableWidget*>()) {
                shown << table->toolTip();
                for (int col = 0; col < table->columnCount(); ++col)
                    shown << table->horizontalHeaderItem(col)->text();
                for (int row = 0; row < table->rowCount(); ++row)
                    for (int col = 0; col < table->columnCount(); ++col)
                        shown << table->item(row, col)->text();
            }
            // The texts are checked one at a time, so a failure quotes the very text that is still
            // in Russian.
            for (const QString& text : shown)
                QVERIFY2(!text.contains(cyrillic), qPrintable(text));
        }));
    }

    void aSpeedIsReadWithEitherSignAndShownWithThePoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a point") << "1450.5"
                                 << "1450.5";
        QTest::newRow("a comma") << "1450,5"
                                 << "1450.5";
        QTest::newRow("a whole number") << "1450"
                                        << "1450";
    }

    // The edit is rewritten with the point by the calculation, as the Russian window rewrites it
    // with the comma. All three rows end in the same first speed: 1450 gives 90.56 and 1450.5
    // gives 90.59, and both round to 90.6. A fraction dropped or misread therefore shows in the
    // edit, not in the table.
    void aSpeedIsReadWithEitherSignAndShownWithThePoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        enterWorkedExampleInEnglish();
        type("EdVhod", typed);
        calculate();
        QVERIFY(boxes.empty());
        QCOMPARE(form->Tag, 1);
        QCOMPARE(child<QLineEdit>("EdVhod")->text(), shown);
        // 1450 / 1,26^16 = 90,56…: the worked example's lowest speed.
        QCOMPARE(cell(speedsTable(), 0, 0), QString("n1=90.6"));
    }

    // Nothing has been calculated, so the export is refused. The caption "Error" and the button
    // are the same as in the Russian window; the text is what changes.
    void aMessageIsEnglishUnderTheErrorCaptionOfEveryLanguage()
    {
        child<QAction>("miExportTables")->trigger();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].title, QString("Error"));
        QCOMPARE(boxes[0].buttons, QStringList{"&Yes"});
        QCOMPARE(boxes[0].text, QString("Error!\nThere are no results to export!"));
    }

    void aFailedSaveSaysWhyInEnglish()
    {
        enterWorkedExampleInEnglish();
        // The folder "missing" is not created, so the file cannot be opened for writing. The
        // message has to give the full path and the reason.
        const QString target = folder.filePath("missing/a.mirtal");
        chooseFile(target);
        child<QAction>("miSaveAs")->trigger();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, "Error! The file “" + target + "” was not saved: there is no such folder.");
    }

    void theQuestionBeforeClosingAnswersYesNoCancel()
    {
        type("EdVhod", "1450");
        // The answer is set up before close, which asks its question while it runs. Typing a speed
        // is enough to make the design count as changed, and Cancel has to leave the window open.
        mirtal::testing::answerBoxes(*form, boxes, "Cancel");
        form->close();
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].title, QString("Mirtal"));
        QCOMPARE(boxes[0].text, QString("Save the changes?"));
        QStringList buttons = boxes[0].buttons;
        // The order of the buttons in a message box depends on the platform's style, so they are
        // sorted before they are compared.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Cancel", "No", "Yes"}));
        QVERIFY(form->isVisible());
    }

    // The file keeps the items as they are in Russian, so a design saved in
    // one language opens in the other; the tables and the report show them
    // in the language.
    void aDesignFileIsTheSameInEveryLanguage()
    {
        enterWorkedExampleInEnglish();
        calculate();
        const QString path = folder.filePath("a.mirtal");
        chooseFile(path);
        child<QAction>("miSaveAs")->trigger();
        QVERIFY(boxes.empty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject inputs = QJsonDocument::fromJson(file.readAll()).object()["inputs"].toObject();
        // The same ratio is looked at twice: the file holds the Russian item, while the inputs
        // kept with the result hold the English one the user picked. Storing the shown text
        // instead would leave the Russian window with an item its list does not have.
        QCOMPARE(inputs["ratio"].toString(), QString("1,26 - универсальные"));
        QCOMPARE(mirtal::testing::resultInputs(*form)->ratio, Text(U"1.26 - general-purpose"));

        startIn(Russian);
        QVERIFY(form->openDesign(path));
        QVERIFY(boxes.empty());
        QCOMPARE(child<QComboBox>("CBGeomProg")->currentText(), QString("1,26 - универсальные"));
        // Opening the design also brings its result, without a click on the calculate button.
        QCOMPARE(form->Tag, 1);
    }

    // The example has to find its ratio in a list whose items are now English, and it must
    // calculate without a message.
    void aRussianExampleOpensInEnglish()
    {
        child<QAction>("miExample1")->trigger();
        QVERIFY(boxes.empty());
        QCOMPARE(form->Tag, 1);
        QCOMPARE(child<QComboBox>("CBGeomProg")->currentText(), QString("1.26 - general-purpose"));
    }

    void theLanguageMenuChecksTheLanguageInUse_data()
    {
        QTest::addColumn<Language>("inUse");
        QTest::newRow("Russian") << Russian;
        QTest::newRow("English") << English;
    }

    // Each language is named in itself in either window, so a user who cannot read the current one
    // still finds their own. Only the title of the menu is translated, and just one of the two
    // items is checked.
    void theLanguageMenuChecksTheLanguageInUse()
    {
        QFETCH(Language, inUse);
        startIn(inUse);
        QCOMPARE(menuTitle("miLanguage"), inUse == English ? QString("Language") : QString("Язык"));
        QCOMPARE(child<QAction>("miRussian")->text(), QString("Русский"));
        QCOMPARE(child<QAction>("miEnglish")->text(), QString("English"));
        QCOMPARE(child<QAction>("miRussian")->isChecked(), inUse == Russian);
        QCOMPARE(child<QAction>("miEnglish")->isChecked(), inUse == English);
    }

    // Two rows change the language and two choose the one already in use, which gets a different
    // message: the program stays as it is. Each message is written in both languages, because its
    // reader may know only one of them.
    void aChosenLanguageIsKeptAndSaidToApplyAtTheNextStart_data()
    {
        QTest::addColumn<Language>("inUse");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("said");
        QTest::newRow("English in Russian") << Russian << "miEnglish"
                                            << "en"
                                            << "Выбран английский язык (English): он будет применён при следующем "
                                               "запуске программы.\nEnglish is chosen: it applies the next time the "
                                               "program starts.";
        QTest::newRow("Russian in English") << English << "miRussian"
                                            << "ru"
                                            << "Выбран русский язык: он будет применён при следующем запуске "
                                               "программы.\nRussian (русский) is chosen: it applies the next time "
                                               "the program starts.";
        QTest::newRow("Russian in Russian") << Russian << "miRussian"
                                            << "ru"
                                            << "Программа и дальше будет работать на русском языке.\nThe program "
                                               "stays in Russian.";
        QTest::newRow("English in English") << English << "miEnglish"
                                            << "en"
                                            << "Программа и дальше будет работать на английском языке (English).\n"
                                               "The program stays in English.";
    }

    void aChosenLanguageIsKeptAndSaidToApplyAtTheNextStart()
    {
        QFETCH(Language, inUse);
        QFETCH(QString, item);
        QFETCH(QString, kept);
        QFETCH(QString, said);
        startIn(inUse);
        // Triggering a checkable action flips its mark. The checks further down therefore also
        // show that the marks are set back to the language the window is still using.
        child<QAction>(qPrintable(item))->trigger();
        // The choice is read through a QSettings object of its own, as the next start would read
        // it. It is kept even when it names the language in use.
        QCOMPARE(QSettings("mirtal", "mirtal").value("language").toString(), kept);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].icon, QMessageBox::Information);
        QCOMPARE(boxes[0].text, said);
        // The window goes on in the language it started in.
        QCOMPARE(child<QAction>("miEnglish")->isChecked(), inUse == English);
        QCOMPARE(child<QAction>("miRussian")->isChecked(), inUse == Russian);
        QCOMPARE(child<QPushButton>("BBtnOK")->text(), inUse == English ? QString("Calculate") : QString("Расчет"));
        // The next start takes it, whatever the locale.
        QCOMPARE(startLanguage(std::nullopt, keptLanguageName(), inUse), languageNamed(kept).value());
    }
};

MIRTAL_WINDOW_TEST_MAIN(LanguageTest)

#include "language_test.moc"
