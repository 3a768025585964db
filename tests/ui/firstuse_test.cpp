// The window as its first use meets it: the title that tells an unsaved
// change, the save dialogs that start where a user keeps files, the example
// designs, the CSV that says what it was made from, a design saved through its
// link, the synthesis's spin boxes that say what they take, and the explorer's
// table that Tab leaves.

#include "calc/designfile.h"
#include "driver/windowdriver.h"
#include "ui/form1.h"
#include "ui/synthesisdialog.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace mirtal;

namespace {

// Object names of the four combo boxes, in the order the example rows list their choices: Lists[0]
// is compared with inputs[2], Lists[3] with inputs[5].
const char* const Lists[] = {"CBNumbVel", "CBGeomProg", "CBStupen", "CBStructure"};

const RunRequest WorkedInputs{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                              Text(U"1-3-2")};

// Writes the inputs with the second member value-initialised, so a test that cares only about the
// inputs needs no settings of its own.
QByteArray designBytes(const RunRequest& inputs) { return QByteArray::fromStdString(designFileText({inputs, {}})); }

}  // namespace

// QtTest runs the private slots as tests, calling init and cleanup around each of them, and once
// per row where a slot of the same name ending in _data supplies rows. The plain private functions
// are helpers and are not run on their own.
class FirstUseTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private:
    // Held by pointer so that init can put a new directory in its place; the one replaced is
    // deleted with its contents.
    std::unique_ptr<QTemporaryDir> folder;
    // Read at the moment a dialog is asked for, so it has to be set before the action is
    // triggered. It keeps its value afterwards and answers later dialogs too until it is changed.
    QString chosen;              // what the next file dialog answers
    // Filled in order by the interceptor that init installs; a test that installs its own
    // interceptor leaves this list empty.
    QList<FilePurpose> dialogs;  // the file dialogs asked for

    QString path(const QString& name) const { return folder->filePath(name); }
    void calculate() { QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton); }

    void saveAs(const QString& name)
    {
        chosen = path(name);
        child<QAction>("miSaveAs")->trigger();
    }

    // Returns void because QVERIFY expands to a plain return on failure. The QFile closes as it
    // goes out of scope, so the bytes are in the file before the caller opens it.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened or does not parse gives an empty object. Looking up a key in it
    // then yields an empty string, so the failure shows in the caller's comparison.
    QJsonObject savedJson(const QString& name)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Opens the synthesis from the menu and hands the dialog to `use` while
    // it is shown; «Закрыть» closes it afterwards.

private slots:
    // The settings are cleared before the window opens, so folders and recent files remembered by
    // an earlier test cannot reach this one. The interceptor comes last because it belongs to the
    // window just created.
    void init()
    {
        QSettings("mirtal", "mirtal").clear();
        folder = std::make_unique<QTemporaryDir>();
        chosen.clear();
        dialogs.clear();
        openOnShippedCatalogue();
        // Captures this rather than a copy of the answer, so a test can change chosen between two
        // dialogs. The proposed start path is ignored here.
        mirtal::testing::fileChooserOf(*form).interceptor = [this](FilePurpose purpose, const QString&) {
            dialogs << purpose;
            return chosen;
        };
    }
    void cleanup() { form.reset(); }

    // As an editor saves: into the file the link points at, which keeps its
    // permissions, and the link stays.
    void savingThroughASymbolicLinkWritesWhereItPoints()
    {
        // The target lies in a folder of its own, so the listing at the end shows whatever a save
        // leaves beside it, apart from the link.
        QVERIFY(QDir(folder->path()).mkdir("real"));
        writeFile("real/a.mirtal", designBytes(WorkedInputs));
        // 0640 differs from the 0644 a new file gets under the common umask 022, so a save that
        // replaced the file without carrying its permissions over would show.
        QVERIFY(::chmod(QFile::encodeName(path("real/a.mirtal")).constData(), 0640) == 0);
        // The link holds a relative path, which the system resolves from the link's own folder and
        // not from the working folder.
        QVERIFY(QFile::link("real/a.mirtal", path("a.mirtal")));
        QVERIFY(form->openDesign(path("a.mirtal")));
        type("EdMinVyh", "90");
        // The design already has a file, so the shortcut writes there and needs no answer from a
        // file dialog.
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(boxes.size(), 0u);
        QVERIFY(QFileInfo(path("a.mirtal")).isSymLink());
        QCOMPARE(savedJson("real/a.mirtal")["inputs"].toObject()["min"].toString(), QString("90"));
        // The word struct is needed because the function stat hides the type of the same name.
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(path("real/a.mirtal")).constData(), &info) == 0);
        // st_mode also carries the file type: a regular file with these permissions is 0100640,
        // and the mask 07777 leaves 0640.
        QCOMPARE(info.st_mode & 07777, 0640u);
        // Hidden entries are listed too, so a temporary file with a leading dot left over from the
        // save would fail the comparison.
        QCOMPARE(QDir(path("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.mirtal"});
    }


    // The title marks a change not saved yet, and stops marking it once the
    // page is as saved again.
    void theTitleMarksAnUnsavedChange()
    {
        QCOMPARE(form->windowTitle(), QString("Мирталь"));
        type("EdVhod", "1450");
        // With no file yet the asterisk follows the program's name; once there is a file it
        // follows the file's name.
        QCOMPARE(form->windowTitle(), QString("Мирталь*"));
        enterWorkedExample();
        saveAs("a.mirtal");
        QCOMPARE(form->windowTitle(), QString("a.mirtal — Мирталь"));
        // Picking another variant and then the saved one again shows that the mark comes from
        // comparing with the saved state, not from a flag set by the first edit.
        pick("CBStructure", "2-3-1");
        QCOMPARE(form->windowTitle(), QString("a.mirtal* — Мирталь"));
        pick("CBStructure", "1-3-2");
        QCOMPARE(form->windowTitle(), QString("a.mirtal — Мирталь"));
        type("EdMinVyh", "90");
        QCOMPARE(form->windowTitle(), QString("a.mirtal* — Мирталь"));
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(form->windowTitle(), QString("a.mirtal — Мирталь"));
        // The synthesis settings belong to the design, so changing the least teeth marks the title
        // although no input on the page has changed.
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) { typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 20); }));
        QCOMPARE(form->windowTitle(), QString("a.mirtal* — Мирталь"));
        // Reading the file again brings back the saved state, the least teeth included, and the
        // mark goes without a save.
        QVERIFY(form->openDesign(path("a.mirtal")));
        QCOMPARE(form->windowTitle(), QString("a.mirtal — Мирталь"));
    }


    // Started from the desktop menu the working folder is the read-only data
    // folder: a dialog starts where a file of its kind last went, else at home.
    void everySaveDialogStartsInTheFolderLastUsedForItsKind()
    {
        QStringList proposed;
        // Takes the place of the interceptor from init in order to record the start path of each
        // dialog instead of its purpose.
        mirtal::testing::fileChooserOf(*form).interceptor = [&](FilePurpose, const QString& start) {
            proposed << start;
            return chosen;
        };
        const QString home = QDir::homePath(), before = QDir::currentPath();
        // The working folder is made different from home, so a dialog that started in the current
        // folder would be caught.
        QVERIFY(QDir::setCurrent(MIRTAL_DATA_DIR));
        // The working folder belongs to the whole process. The guard puts it back even when a
        // failed check returns early, so later tests do not inherit it.
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        enterWorkedExample();
        calculate();
        child<QAction>("miExportTables")->trigger();
        child<QAction>("miSaveAs")->trigger();
        QCOMPARE(proposed, (QStringList{home + "/результаты.csv", home + "/проект.mirtal"}));

        QVERIFY(QDir(folder->path()).mkdir("tables"));
        QVERIFY(QDir(folder->path()).mkdir("designs"));
        proposed.clear();
        // The two kinds get different folders, so a single folder remembered for both would give a
        // wrong proposal in the second round.
        chosen = path("tables/t.csv");
        child<QAction>("miExportTables")->trigger();
        chosen = path("designs/a.mirtal");
        child<QAction>("miSaveAs")->trigger();
        chosen.clear();
        child<QAction>("miExportTables")->trigger();
        child<QAction>("miSaveAs")->trigger();
        // The first two entries come from the dialogs that did the saving, and mid(2) drops them.
        // The table went to tables/t.csv, yet tables/a.csv is proposed: the folder is that of the
        // last export, the name that of the design a.mirtal.
        QCOMPARE(proposed.mid(2), (QStringList{path("tables/a.csv"), path("designs/a.mirtal")}));
        QVERIFY(boxes.empty());

        // A folder gone since is no place to start.
        QVERIFY(QDir(path("tables")).removeRecursively());
        proposed.clear();
        child<QAction>("miExportTables")->trigger();
        // Only the folder falls back to home; the name still follows the design.
        QCOMPARE(proposed, QStringList{home + "/a.csv"});
    }


    // The tables stay those of the result on show; the file says so when the
    // page has been changed since, and carries the settings as they are.
    void theCsvSaysWhenThePageChangedSinceTheResult()
    {
        // The values set here each have a line in the expected text below. The largest sum is left
        // alone and has to come out as its default, 120.
        SynthesisSettings settings;
        settings.minTeeth = 20;
        settings.targets = SynthesisTargets::Nominal;
        settings.constantPair = false;
        settings.box = GearboxKind::Feed;
        settings.split = std::vector<int>{5, 4, 3};
        {
            QFile file(path("s.mirtal"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(designFileText(
                {{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"), Text(U"1-3-2")},
                 settings})));
        }
        QVERIFY(form->openDesign(path("s.mirtal")));
        notebook()->setCurrentIndex(0);
        // No calculation follows, so the result on show is still that for 1450. The export has to
        // print 1450 and add the line about the changed page, not print 2000.
        type("EdVhod", "2000");
        chosen = path("t.csv");
        child<QAction>("miExportTables")->trigger();
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString csv = QString::fromUtf8(file.readAll());
        // Cuts off all that precedes the first table. Were its heading absent, indexOf would give
        // -1 and left(-1) the whole text, so the comparison would fail with everything shown.
        const QString head = csv.left(csv.indexOf("Частоты вращения:"));
        QCOMPARE(head, QString("Исходные данные:\r\n"
                               "Входная частота вращения:;1450\r\n"
                               "Минимальная выходная частота вращения:;100\r\n"
                               "Число скоростей:;12\r\n"
                               "Показатель геометрической прогрессии:;1,26 - универсальные\r\n"
                               "Разложение числа скоростей:;3x2x2\r\n"
                               "Структурный вариант:;1-3-2\r\n"
                               "Исходные данные на странице изменены после расчёта: таблицы рассчитаны по данным выше.\r\n"
                               "\r\n"
                               "Настройки синтеза:\r\n"
                               "Наименьшее число зубьев:;20\r\n"
                               "Наибольшая сумма зубьев:;120\r\n"
                               "Цели:;номинальный ряд\r\n"
                               "Постоянная передача:;нет\r\n"
                               "Коробка:;подач\r\n"
                               "Распределение редукции:;5, 4, 3\r\n"
                               "\r\n"));
        // Fields are parted by semicolons because the comma is the decimal sign: 0,3100 stays one
        // field, and this row has six.
        QVERIFY(csv.contains("1-2;0,3100;-5;10;30;40"));
    }

    void theShippedExamplesOpenFromTheFileMenu_data()
    {
        QTest::addColumn<QString>("name");  // the title the file carries
        QTest::addColumn<QStringList>("inputs");  // the edits, then the four lists
        // 1 where the example calculates without a message, 0 where it is refused with one.
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("feed");
        const QString ratio = "1,26 - универсальные";
        QTest::newRow("feed box") << "Коробка подач (12 подач)"
                                  << QStringList{"1450", "63", "12", ratio, "2x3x2", "1-2-3"} << 1 << true;
        QTest::newRow("worked example") << "Пример расчёта (12 скоростей)"
                                        << QStringList{"1450", "100", "12", ratio, "3x2x2", "1-3-2"} << 1 << false;
        // Calculate refuses a group of range φ⁹ > 8 at its ratio limit; the
        // synthesis builds it.
        QTest::newRow("milling box") << "Фрезерный станок (18 скоростей)"
                                     << QStringList{"1450", "31,5", "18", ratio, "3x3x2", "1-2-3"} << 0 << false;
    }

    void theShippedExamplesOpenFromTheFileMenu()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, inputs);
        QFETCH(int, tag);
        QFETCH(bool, feed);
        auto* examples = child<QMenu>("miExamples");
        QStringList titles;
        // The whole list is compared, so a missing, added or reordered entry fails for every row,
        // not only for the example under test.
        for (QAction* action : examples->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{"Пример расчёта (12 скоростей)", "Фрезерный станок (18 скоростей)",
                                      "Коробка подач (12 подач)"}));
        // Stays null when no entry has the title, and the check below then names the title instead
        // of dereferencing null.
        QAction* example = nullptr;
        for (QAction* action : examples->actions())
            if (action->text() == name)
                example = action;
        QVERIFY2(example, qPrintable(name));
        // Opening an example also calculates it: the test presses no button before it looks at the
        // tag and the message boxes.
        example->trigger();
        QCOMPARE(child<QLineEdit>("EdVhod")->text(), inputs[0]);
        QCOMPARE(child<QLineEdit>("EdMinVyh")->text(), inputs[1]);
        for (int list = 0; list < 4; ++list)
            QCOMPARE(child<QComboBox>(Lists[list])->currentText(), inputs[2 + list]);
        QCOMPARE(form->Tag, tag);
        QCOMPARE(boxes.size(), tag == 1 ? 0u : 1u);
        // The refused row is the milling box: 1.26 to the ninth power is about 8.004, just over
        // the limit of 8.
        if (tag != 1)
            QVERIFY(boxes[0].text.contains("Конструкция невозможна"));
        // A new design: not the shipped file, nowhere among the recent files.
        QCOMPARE(form->windowTitle(), QString("Мирталь"));
        QVERIFY(!child<QAction>("miRecent1")->isVisible());
        // Having no file of its own, the example makes the save shortcut ask for one. Exactly one
        // dialog is expected, where a design opened from a file is saved without asking.
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs, QList<FilePurpose>{FilePurpose::SaveDesign});
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            QCOMPARE(dialog.settings().box, feed ? GearboxKind::Feed : GearboxKind::Speed);
        }));
    }

    // The save dialog starts at home, never in the working folder (the data
    // folder when the desktop menu starts the program), and then where a
    // report was last saved.
    void theSaveDialogStartsAtHomeThenWhereTheLastReportWent()
    {
        QSettings("mirtal", "mirtal").clear();
        enterWorkedExample();
        // Hides the member of the same name for the rest of this test, so the report goes into
        // this directory.
        QTemporaryDir folder;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(MIRTAL_DATA_DIR));
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            // Returns the path the save dialog proposes. The timer is queued before the click
            // because the dialog holds the click until it closes; the timer then fires inside the
            // dialog's event loop, reads the path and closes it, and only after that is start
            // returned.
            auto offered = [&] {
                QString start;
                QTimer::singleShot(0, this, [&] {
                    QFileDialog* files = nullptr;
                    // The dialog may not be the active one yet when the timer fires, so the check
                    // is repeated until it is or the time runs out.
                    QTRY_VERIFY((files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr);
                    QCOMPARE(files->objectName(), QString("SavePdfDialog"));
                    // value(0) gives an empty string for an empty list, so a dialog that proposes
                    // nothing fails the comparison instead of reading past the end.
                    start = files->selectedFiles().value(0);
                    // Rejecting saves nothing, so asking for the proposal does not itself change
                    // the remembered folder.
                    files->reject();
                });
                QTest::mouseClick(in<QPushButton>(dialog, "SavePdfButton"), Qt::LeftButton);
                return start;
            };
            QCOMPARE(offered(), QDir::homePath() + "/синтез.pdf");
            // The report is saved under another name than the proposed one. The next proposal
            // keeps the folder and returns to the default name, so only the folder is remembered.
            QVERIFY(dialog.savePdf(folder.filePath("отчёт.pdf")));
            QCOMPARE(offered(), folder.filePath("синтез.pdf"));
        }));
    }

    void aSpinBoxShowsItsRangeAndSaysWhatItDoesNotTake_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("typed");
        // A refused entry leaves the value that stood before, 18, 120 or 4 in these rows; an
        // accepted one replaces it.
        QTest::addColumn<int>("value");  // what the box holds afterwards
        QTest::addColumn<QString>("note");  // empty: nothing said
        QTest::newRow("least teeth below") << "MinTeethSpin" << "11" << 18
                                           << "Наименьшее число зубьев: 11 — вне пределов от 12 до 40; оставлено 18.";
        QTest::newRow("least teeth lowest") << "MinTeethSpin" << "12" << 12 << "";
        QTest::newRow("least teeth highest") << "MinTeethSpin" << "40" << 40 << "";
        // A plain QSpinBox drops a keystroke that would take the number above its maximum, so 41
        // would end up as 4. The note has to quote 41, so this box must let the whole text in and
        // judge it on Return.
        QTest::newRow("least teeth above") << "MinTeethSpin" << "41" << 18
                                           << "Наименьшее число зубьев: 41 — вне пределов от 12 до 40; оставлено 18.";
        QTest::newRow("least teeth far above") << "MinTeethSpin" << "500" << 18
                                               << "Наименьшее число зубьев: 500 — вне пределов от 12 до 40; оставлено 18.";
        // The lower limit of the sum is twice the least teeth: with 18 it is 36, so 35 is the
        // nearest value refused and 36 the smallest accepted.
        QTest::newRow("sum below twice the teeth") << "MaxSumSpin" << "35" << 120
                                                   << "Наибольшая сумма зубьев: 35 — вне пределов от 36 до 200; оставлено 120.";
        QTest::newRow("sum twice the teeth") << "MaxSumSpin" << "36" << 36 << "";
        QTest::newRow("sum highest") << "MaxSumSpin" << "200" << 200 << "";
        QTest::newRow("sum above") << "MaxSumSpin" << "201" << 120
                                   << "Наибольшая сумма зубьев: 201 — вне пределов от 36 до 200; оставлено 120.";
        QTest::newRow("sum negative") << "MaxSumSpin" << "-5" << 120
                                      << "Наибольшая сумма зубьев: -5 — вне пределов от 36 до 200; оставлено 120.";
        QTest::newRow("gap below") << "BlockGapSpin" << "-1" << 4
                                   << "Разница зубьев в тройном блоке: -1 — вне пределов от 0 до 10; оставлено 4.";
        QTest::newRow("gap lowest") << "BlockGapSpin" << "0" << 0 << "";
        QTest::newRow("gap highest") << "BlockGapSpin" << "10" << 10 << "";
        QTest::newRow("gap above") << "BlockGapSpin" << "11" << 4
                                   << "Разница зубьев в тройном блоке: 11 — вне пределов от 0 до 10; оставлено 4.";
    }

    void aSpinBoxShowsItsRangeAndSaysWhatItDoesNotTake()
    {
        QFETCH(QString, spin);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, note);
        enterWorkedExample();
        QVERIFY(withSynthesis([&](TSynthesisDialog& dialog) {
            // The labels are checked before anything is typed, while the least teeth is still 18,
            // which makes the sum's lower limit 36 in every row.
            QCOMPARE(in<QLabel>(dialog, "MinTeethRange")->text(), QString("от 12 до 40"));
            QCOMPARE(in<QLabel>(dialog, "MaxSumRange")->text(), QString("от 36 до 200"));
            QCOMPARE(in<QLabel>(dialog, "BlockGapRange")->text(), QString("от 0 до 10"));
            auto* box = in<QSpinBox>(dialog, qPrintable(spin));
            box->setFocus();
            // Selects the old number so that the typed one replaces it; otherwise the digits would
            // join those already there.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->value(), value);
            auto* shown = in<QLabel>(dialog, "SettingsNote");
            if (note.isEmpty()) {
                // The absence of a note cannot be waited for, so the event loop gets a short while
                // in which a late note would appear.
                QTest::qWait(20);
                QVERIFY(shown->isHidden());
            } else {
                // The note may come only after control returns to the event loop, hence the
                // repeated check. The box itself must then show the kept value again, not the
                // refused text.
                QTRY_VERIFY(shown->isVisible());
                QCOMPARE(shown->text(), note);
                QCOMPARE(box->text(), QString::number(value));
            }
            // The sum's range follows the least teeth.
            typeNumber(*in<QSpinBox>(dialog, "MinTeethSpin"), 20);
            QCOMPARE(in<QLabel>(dialog, "MaxSumRange")->text(), QString("от 40 до 200"));
            QVERIFY(shown->isHidden());
        }));
    }

    // The explorer's 22 designs of 12 columns as the window's tables: Tab
    // goes on to the buttons, the arrows from design to design.
    void tabLeavesTheExplorersTable()
    {
        type("EdVhod", "1450");
        type("EdMinVyh", "100");
        pick("CBNumbVel", "12");
        pick("CBGeomProg", "1,26 - универсальные");
        // Set at the very end of the timer's function. A failed check in there returns from that
        // function alone, so the test looks at this flag to know that all the steps were gone
        // through.
        bool seen = false;
        // Queued before the menu action because the explorer is modal and the action does not
        // return until it closes.
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = nullptr;
            QTRY_VERIFY((dialog = QApplication::activeModalWidget()) != nullptr);
            // Closes the explorer on every way out, failed checks included; left open, it would
            // keep the menu action from returning and the test would hang.
            const auto close = qScopeGuard([dialog] { static_cast<QDialog*>(dialog)->reject(); });
            // Key presses and focus changes count only in an active window, so the keyboard part
            // waits for it.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            auto* table = dialog->findChild<QTableWidget*>("ExplorerTable");
            QVERIFY(table);
            // The table may be filled after the dialog appears, so the test waits until it is
            // enabled and complete before touching a cell.
            QTRY_VERIFY(table->isEnabled() && table->rowCount() == 22);
            table->setFocus();
            table->setCurrentCell(0, 0);
            QTest::keyClick(table, Qt::Key_Down);
            QCOMPARE(table->currentRow(), 1);
            // By default Tab in a QTableWidget moves to the next cell, which would mean stepping
            // through 22 x 12 = 264 cells to reach the buttons. One press has to take the focus
            // out of the table.
            QTest::keyClick(table, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != table);
            seen = true;
        });
        child<QAction>("miExplore")->trigger();
        QVERIFY(seen);
    }
};

// QtTest finds the slots through the class's meta-object. As the class is defined in a source file
// and not in a header, the moc output has to be included after it.
MIRTAL_WINDOW_TEST_MAIN(FirstUseTest)

#include "firstuse_test.moc"
