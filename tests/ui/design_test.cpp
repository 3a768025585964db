// Design files in the window: saved and opened again, refused whole when they
// cannot be followed, unsaved changes asked about, the recent files; and the
// result tables as they leave the window, copied or exported.

#include "calc/designfile.h"
#include "driver/windowdriver.h"
#include "press/session.h"
#include "ui/form1.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace mirtal;

namespace {

// Object names of the combo boxes whose items and selection windowState records.
const char* const Lists[] = {"CBNumbVel", "CBGeomProg", "CBStupen", "CBStructure"};

// The bytes of a design file with these inputs and default synthesis settings.
QByteArray designBytes(const RunRequest& inputs) { return QByteArray::fromStdString(designFileText({inputs, {}})); }

// The fields go by position: input speed, minimum output speed, number of speeds, ratio,
// decomposition, variant. List values carry the full item text, as in "1,26 - универсальные".
const RunRequest WorkedInputs{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                              Text(U"1-3-2")};

// Copies the worked inputs and replaces one list value through a pointer to member, so a file
// built from the result differs in a single place. With &RunRequest::speeds and "13", the other
// five inputs stay valid; nullopt leaves the value unset.
RunRequest workedWith(std::optional<Text> RunRequest::*list, std::optional<Text> item)
{
    RunRequest inputs = WorkedInputs;
    inputs.*list = std::move(item);
    return inputs;
}

}  // namespace

// Drives the window through its menu actions and keys, with file dialogs answered from the chosen
// field and message boxes recorded in boxes.
class DesignTest : public mirtal::testing::WindowTest {
    Q_OBJECT

private:
    // Held by pointer so that init can put a new, empty folder in its place for each test and data
    // row; the old one is removed with its files.
    std::unique_ptr<QTemporaryDir> folder;
    QString chosen;                   // what the next file dialog answers
    QList<FilePurpose> dialogs;       // the file dialogs asked for

    QString path(const QString& name) const { return folder->filePath(name); }

    // Makes a new window and answers its file dialogs. The interceptor belongs to one window's
    // file chooser, so a test that wants a second window must come through here again. It reads
    // chosen when a dialog is asked for, so a test may set the answer at any time before that.
    void openHere()
    {
        openOnShippedCatalogue();
        mirtal::testing::fileChooserOf(*form).interceptor = [this](FilePurpose purpose, const QString&) {
            dialogs << purpose;
            return chosen;
        };
    }

    void calculate() { QTest::mouseClick(child<QPushButton>("BBtnOK"), Qt::LeftButton); }

    // Goes through the menu like a user and does not check the outcome, so it serves for saves
    // that are meant to fail as well.
    void saveAs(const QString& name)
    {
        chosen = path(name);
        child<QAction>("miSaveAs")->trigger();
    }

    // Replaces what the file held. The file is closed on return, so the program can read all of it
    // afterwards.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Gives an empty object if the file cannot be opened. Lookups in it then yield an empty string
    // or 0, which lets a test expect "" where no file was written.
    QJsonObject savedJson(const QString& name)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Everything a user sees of the window that a file could change.
    QStringList windowState()
    {
        // The title comes first because a round trip changes it: callers that compare across a
        // save drop the first entry.
        QStringList state{form->windowTitle(), child<QLineEdit>("EdVhod")->text(),
                          child<QLineEdit>("EdMinVyh")->text(), QString::number(form->Tag),
                          QString::number(notebook()->currentIndex())};
        for (const char* name : Lists) {
            auto* box = child<QComboBox>(name);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            // All items are recorded along with the index, so a list refilled with other items is
            // noticed even if the same index is selected.
            state << QString("%1 %2: %3").arg(name).arg(box->currentIndex()).arg(items.join('|'));
        }
        for (QTableWidget* table : {speedsTable(), toothTable()})
            for (int row = 0; row < table->rowCount(); ++row)
                for (int col = 0; col < table->columnCount(); ++col)
                    state << QString("%1 %2,%3: %4").arg(table->objectName()).arg(row).arg(col).arg(cell(table, row, col));
        return state;
    }

private slots:
    void init()
    {
        // Settings outlive a window, so they are emptied before one is made; otherwise files from
        // an earlier test could show among the recent ones.
        QSettings("mirtal", "mirtal").clear();
        folder = std::make_unique<QTemporaryDir>();
        chosen.clear();
        dialogs.clear();
        // Comes last, so the window starts with the new folder, no chosen answer and an empty
        // dialog record.
        openHere();
    }

    void cleanup() { form.reset(); }

    // Records the window after a calculation, saves, and compares a second window that has only
    // been given the file. No button is pressed there, so opening alone must bring back the
    // tables, the page on show and the Tag value.
    void aSavedDesignOpensAgainWithTheSameInputsAndTables()
    {
        enterWorkedExample();
        calculate();
        // Taken before the save, so its title has no file name yet; both titles are left out of
        // the comparison below.
        const QStringList shown = windowState();
        saveAs("пример.mirtal");
        QVERIFY(boxes.empty());
        QCOMPARE(dialogs, QList<FilePurpose>{FilePurpose::SaveDesign});
        QCOMPARE(form->windowTitle(), QString("пример.mirtal — Мирталь"));
        // Read by another JSON reader than the program's own.
        const QJsonObject json = savedJson("пример.mirtal");
        QCOMPARE(json["format"].toString(), QString("mirtal-design"));
        QCOMPARE(json["version"].toInt(), 1);
        QCOMPARE(json["inputs"].toObject()["ratio"].toString(), QString("1,26 - универсальные"));
        // The settings are written even though nothing here changed them; 18 is the default for
        // the smallest number of teeth.
        QCOMPARE(json["synthesis"].toObject()["zmin"].toInt(), 18);

        // A new window given the file, as `mirtal FILE` gives it.
        openHere();
        QVERIFY(form->openDesign(path("пример.mirtal")));
        QVERIFY(boxes.empty());
        QStringList reopened = windowState();
        QCOMPARE(reopened.takeFirst(), QString("пример.mirtal — Мирталь"));
        QCOMPARE(reopened, shown.mid(1));
        // The file on show, first among the recent files, and no change since it was opened.
        QCOMPARE(child<QAction>("miRecent1")->text(), "&1 " + QDir::toNativeSeparators(path("пример.mirtal")));
    }

    // The file carries settings unlike the defaults. Changing one input and saving must write that
    // input and leave the settings alone.
    void theSynthesisSettingsOfAFileAreKeptAndSavedBack()
    {
        DesignDocument design{WorkedInputs, {}};
        // Differs from the default 18, so reading 22 back proves that it came from the file.
        design.synthesis.minTeeth = 22;
        design.synthesis.split = std::vector<int>{5, 4, 3};
        writeFile("s.mirtal", QByteArray::fromStdString(designFileText(design)));
        QVERIFY(form->openDesign(path("s.mirtal")));
        type("EdVhod", "2000");
        // The design already has a file, so Ctrl+S must write to it without a dialog.
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogs.isEmpty());
        QCOMPARE(savedJson("s.mirtal")["inputs"].toObject()["in"].toString(), QString("2000"));
        QCOMPARE(savedJson("s.mirtal")["synthesis"].toObject()["zmin"].toInt(), 22);
        // The list 5, 4, 3 is stored in the file as one string with commas.
        QCOMPARE(savedJson("s.mirtal")["synthesis"].toObject()["split"].toString(), QString("5,4,3"));
    }

    void aFailedSaveSaysSoAndKeepsTheFileOpen_data()
    {
        QTest::addColumn<QString>("target");  // under the test's folder
        QTest::addColumn<bool>("existed");
        QTest::addColumn<QString>("why");
        QTest::newRow("no such folder") << "missing/b.mirtal" << false << "нет такой папки";
        QTest::newRow("a folder of that name") << "folder.mirtal" << true << "это папка";
        // Permission bits do not stop root from writing, so for root the save would succeed and
        // the row would fail.
        if (::geteuid() != 0)
            QTest::newRow("no permission") << "readonly/b.mirtal" << false << "нет прав на запись в эту папку";
    }

    // A good save is followed by an edit and a save that must fail. The window then still belongs
    // to a.mirtal and still counts as changed.
    void aFailedSaveSaysSoAndKeepsTheFileOpen()
    {
        QFETCH(QString, target);
        QFETCH(bool, existed);
        QFETCH(QString, why);
        QVERIFY(QDir(folder->path()).mkdir("folder.mirtal"));
        QVERIFY(QDir(folder->path()).mkdir("readonly"));
        QFile::setPermissions(path("readonly"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        enterWorkedExample();
        saveAs("a.mirtal");
        type("EdMinVyh", "90");
        saveAs(target);
        // Write permission comes back before the first check, because a failed check returns from
        // the function at once.
        QFile::setPermissions(path("readonly"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(boxes.size(), 1u);
        // The second sentence is expected only where something of that name was there before: for
        // the folder, but not for the two paths where nothing existed.
        QCOMPARE(boxes[0].text, "Ошибка! Файл «" + path(target) + "» не сохранён: " + why + "." +
                                    (existed ? "\nФайл на диске остался прежним." : ""));
        // The star shows that the edit is still unsaved; a failed save must not clear it or put
        // the new name in the title.
        QCOMPARE(form->windowTitle(), QString("a.mirtal* — Мирталь"));
        QCOMPARE(child<QAction>("miRecent1")->text(), "&1 " + QDir::toNativeSeparators(path("a.mirtal")));
        QVERIFY(QFileInfo(path("folder.mirtal")).isDir());
        // A failed save leaves no partial or temporary file beside the good one.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"a.mirtal"});
    }

    // Most rows damage one valid file in one place, so each refusal has a single cause. The reason
    // column holds only a part of the message.
    void aFileThatCannotBeOpenedLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("kind");  // "file", "folder", "fifo" or "missing"
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray valid = designBytes(WorkedInputs);
        // Forty bytes cut the text off inside its third line. The expected text stops after the
        // line number, so what follows it in the message is left open.
        QTest::newRow("bad JSON") << "file" << valid.left(40) << "файл повреждён, это не текст JSON (строка 3";
        QTest::newRow("not an object") << "file" << QByteArray("[\"mirtal-design\"]")
                                       << "это не файл проекта «Мирталь»";
        // replace() changes the array it is called on, so a copy is taken and the valid bytes stay
        // whole for the next rows.
        QTest::newRow("another format") << "file" << QByteArray(valid).replace("mirtal-design", "mirtal-report")
                                        << "это не файл проекта «Мирталь»";
        QTest::newRow("newer version") << "file" << QByteArray(valid).replace("\"version\": 1", "\"version\": 2")
                                       << "более новой версией программы (версия формата 2)";
        // Takes the quotes away and so turns the string "12" into the number 12: still good JSON,
        // but of the wrong type.
        QTest::newRow("wrong type") << "file" << QByteArray(valid).replace("\"12\"", "12")
                                    << "файл повреждён: значение «inputs.speeds» должно быть строкой или null";
        // From here the files are well formed and it is the lists that refuse them: a value must
        // be among the items offered.
        QTest::newRow("number of speeds not offered")
            << "file" << designBytes(workedWith(&RunRequest::speeds, Text(U"13")))
            << "в списке «Число скоростей» нет «13»";
        // The bare number is not enough; the whole item text has to match.
        QTest::newRow("ratio not offered") << "file" << designBytes(workedWith(&RunRequest::ratio, Text(U"1,26")))
                                           << "в списке показателей прогрессии нет «1,26»";
        // 2x2x2 gives 8 speeds, so it is not among the decompositions for 12.
        QTest::newRow("decomposition not offered")
            << "file" << designBytes(workedWith(&RunRequest::decomposition, Text(U"2x2x2")))
            << "в каталоге нет разложения «2x2x2» для числа скоростей 12";
        QTest::newRow("variant not offered")
            << "file" << designBytes(workedWith(&RunRequest::variant, Text(U"1-2-4")))
            << "в каталоге нет структурного варианта «1-2-4» для разложения «3x2x2»";
        // Decompositions are offered for a given number of speeds, so one that stands alone cannot
        // be looked up.
        QTest::newRow("decomposition without a number of speeds")
            << "file" << designBytes(workedWith(&RunRequest::speeds, std::nullopt))
            << "разложение «3x2x2» задано без числа скоростей";
        // Puts 1048576 blanks after every opening brace. Blanks are allowed there in JSON, so the
        // size alone is the reason to refuse.
        QTest::newRow("too large") << "file" << QByteArray(valid).replace("{", "{" + QByteArray(1 << 20, ' '))
                                   << "файл больше 1 МиБ";
        QTest::newRow("a folder") << "folder" << QByteArray() << "это не обычный файл";
        QTest::newRow("a FIFO") << "fifo" << QByteArray() << "это не обычный файл";
        QTest::newRow("missing") << "missing" << QByteArray() << "такого файла нет";
    }

    // Shows one saved design, tries to open the bad file and compares the whole window before and
    // after. The refusal must therefore come before any field, list or table is touched.
    void aFileThatCannotBeOpenedLeavesTheWindowAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // Another design on show, saved, with lists the file would refill.
        enterDesign("1000", "890", "24", "1,06 - вспомогательное", "2x2x2x3", "1-2-3-4");
        calculate();
        saveAs("shown.mirtal");
        const QStringList before = windowState();
        const QString target = path("other.mirtal");
        // The kind "missing" creates nothing. A FIFO has no writer here, so a plain blocking open
        // for reading would hang: the program has to look at the type of file first.
        if (kind == "file")
            writeFile("other.mirtal", bytes);
        else if (kind == "folder")
            QVERIFY(QDir(folder->path()).mkdir("other.mirtal"));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        // Only the box from the failed opening is to be counted below.
        boxes.clear();
        chosen = target;
        child<QAction>("miOpen")->trigger();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QString("Error"));
        QVERIFY2(boxes[0].text.startsWith("Ошибка! Файл «" + target + "» не открыт:\n"), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(reason), qPrintable(boxes[0].text));
        QCOMPARE(windowState(), before);
        QCOMPARE(form->windowTitle(), QString("shown.mirtal — Мирталь"));
    }

    // The file holds 100 before the change and the window 90 after it, so the last column tells
    // whether the answer led to a save. An empty value there means that no file was made.
    void closingAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<bool>("titled");    // a file was saved before the change
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("saveAs");  // what the save dialog answers, when it comes
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("inFile");  // the minimum speed the file holds afterwards
        QTest::newRow("Да") << true << "Да" << "" << true << "90";
        QTest::newRow("Нет") << true << "Нет" << "" << true << "100";
        QTest::newRow("Отмена") << true << "Отмена" << "" << false << "100";
        QTest::newRow("Да without a file") << false << "Да" << "new.mirtal" << true << "90";
        // Answering yes is not enough to close: without a name nothing is saved, so the window
        // must stay open with its change.
        QTest::newRow("Да, save dialog cancelled") << false << "Да" << "" << false << "";
    }

    // Makes one unsaved change, closes the window with a prepared answer and then checks the
    // question, the dialogs, the window and the file.
    void closingAsksAboutUnsavedChanges()
    {
        QFETCH(bool, titled);
        QFETCH(QString, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closes);
        QFETCH(QString, inFile);
        enterWorkedExample();
        // Written with this-> because the local string saveAs hides the method of that name.
        if (titled)
            this->saveAs("new.mirtal");
        type("EdMinVyh", "90");
        // Forgets the dialog of the first save, so that only one caused by closing is counted.
        dialogs.clear();
        // An empty answer stands for a cancelled dialog. It must not go through path(), which
        // would turn it into the folder's own path.
        chosen = saveAs.isEmpty() ? QString() : path(saveAs);
        // The answer is set up first because the question comes up inside close().
        mirtal::testing::answerBoxes(*form, boxes, answer);
        form->close();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, titled ? QString("Сохранить изменения в файле «new.mirtal»?")
                                       : QString("Сохранить изменения?"));
        QCOMPARE(boxes[0].icon, QMessageBox::Question);
        for (const char* button : {"Да", "Нет", "Отмена"})
            QVERIFY(boxes[0].buttons.contains(button));
        // A save dialog comes only for "Да" on a design without a file. With a file the save goes
        // straight to it, and the other two answers save nothing.
        QCOMPARE(dialogs.size(), titled || answer != "Да" ? 0 : 1);
        QCOMPARE(form->isVisible(), !closes);
        QCOMPARE(child<QLineEdit>("EdMinVyh")->text(), QString("90"));
        QCOMPARE(savedJson("new.mirtal")["inputs"].toObject()["min"].toString(), inFile);
    }

    // Covers both unchanged states: a design just saved, with its calculation, and a new window
    // with nothing entered.
    void anUnchangedWindowClosesWithoutAQuestion()
    {
        enterWorkedExample();
        calculate();
        saveAs("a.mirtal");
        form->close();
        QVERIFY(!form->isVisible());
        openHere();
        form->close();
        QVERIFY(!form->isVisible());
        QVERIFY(boxes.empty());
    }

    // The inputs on show were never saved, so opening must ask about them before it shows the file
    // dialog. "Отмена" ends it there; "Нет" goes on and drops them.
    void openingAnotherFileAsksFirstAndCancelKeepsEverything()
    {
        writeFile("b.mirtal", designBytes(workedWith(&RunRequest::variant, Text(U"2-3-1"))));
        enterWorkedExample();
        calculate();
        const QStringList before = windowState();
        chosen = path("b.mirtal");
        mirtal::testing::answerBoxes(*form, boxes, "Отмена");
        child<QAction>("miOpen")->trigger();
        QCOMPARE(boxes.size(), 1u);
        // No dialog was asked for, which shows that the question comes first.
        QVERIFY(dialogs.isEmpty());
        QCOMPARE(windowState(), before);

        mirtal::testing::answerBoxes(*form, boxes, "Нет");
        child<QAction>("miOpen")->trigger();
        // The boxes add up over both attempts, so the second question makes two.
        QCOMPARE(boxes.size(), 2u);
        QCOMPARE(child<QComboBox>("CBStructure")->currentText(), QString("2-3-1"));
        QCOMPARE(form->windowTitle(), QString("b.mirtal — Мирталь"));
    }

    // Six files are saved for five places, so the oldest, a.mirtal, has to drop out.
    void theFileMenuListsTheLastFiveFilesNewestFirst()
    {
        enterWorkedExample();
        calculate();
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            saveAs(QString(name) + ".mirtal");
        // Looks the action up by number on each call and so also works on a window opened later.
        // The text behind qPrintable lives just until the end of that expression, which is long
        // enough for the lookup.
        auto recent = [this](int n) { return child<QAction>(qPrintable(QString("miRecent%1").arg(n))); };
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(recent(n)->isVisible());
            // The letters stand newest first: n = 1 picks f, n = 2 picks e, and n = 5 picks b.
            QCOMPARE(recent(n)->text(), QString("&%1 %2").arg(n).arg(path(QString("fedcb"[n - 1]) + ".mirtal")));
        }
        QVERIFY(child<QAction>("N3")->isVisible());

        // A file gone since is dropped when picked, with a word why.
        QVERIFY(QFile::remove(path("e.mirtal")));
        // The second entry is e.mirtal, which has just been deleted.
        recent(2)->trigger();
        QCOMPARE(boxes.size(), 1u);
        QVERIFY(boxes[0].text.contains("«" + path("e.mirtal") + "» больше нет"));
        QVERIFY(boxes[0].text.contains("убран из списка последних файлов"));
        QCOMPARE(form->windowTitle(), QString("f.mirtal — Мирталь"));
        // The list shrinks from f, e, d, c, b to f, d, c, b: the fifth place is hidden and d moves
        // up to the second.
        QVERIFY(!recent(5)->isVisible());
        QVERIFY(recent(2)->text().endsWith(path("d.mirtal")));

        // Opening one puts it first; a new window has the same list.
        recent(3)->trigger();
        // The third entry of f, d, c, b was c. Opened, it moves to the front and the list becomes
        // c, f, d, b.
        QCOMPARE(form->windowTitle(), QString("c.mirtal — Мирталь"));
        // The second window can know the list only from what the first one stored.
        openHere();
        QVERIFY(recent(1)->text().endsWith(path("c.mirtal")));
        QVERIFY(recent(2)->text().endsWith(path("f.mirtal")));
        QVERIFY(!recent(5)->isVisible());
    }

    void ctrlASelectsAndCtrlCCopiesEitherTableWithItsHeader()
    {
        enterWorkedExample();
        calculate();
        // A table on a page that is not on show cannot take the focus or the keys sent below.
        notebook()->setCurrentIndex(2);
        // A separate calculation from the same inputs supplies the expected text, so the clipboard
        // is not compared with the cells it was copied from.
        const FreshRun fresh = runFresh({WorkedInputs.in, WorkedInputs.min, WorkedInputs.speeds, WorkedInputs.ratio,
                                         WorkedInputs.decomposition, WorkedInputs.variant});
        // The tooth table's header row is its row 0; the speeds table has none.
        const std::pair<QTableWidget*, const StringTable*> tables[] = {{toothTable(), &fresh.toothTable},
                                                                       {speedsTable(), &fresh.speedsTable}};
        for (const auto& [table, expected] : tables) {
            QStringList lines;
            for (int row = 0; row < expected->rowCount(); ++row) {
                QStringList cells;
                // StringTable takes the column before the row, the other way round from the cell
                // helper used on the widgets.
                for (int col = 0; col < expected->colCount(); ++col)
                    cells << QString::fromStdU32String(expected->cell(col, row));
                lines << cells.join('\t');
            }
            table->setFocus();
            QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(table->selectedItems().size(), table->rowCount() * table->columnCount());
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), lines.join('\n'));
        }
        // The clipboard still holds the speeds table because it came last in the loop; changing
        // the order of the two tables would break this check.
        QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 0), QString("n1=90,6\tn2=114,0\tn3=144,0\t"
                                                                                "n4=181,0\tn5=228,0\tn6=288,0"));
        // A part of the tooth table: the header of its own columns only.
        toothTable()->clearSelection();
        // The range is top, left, bottom, right: rows 1 to 2 and columns 3 to 4. Widget rows do
        // not count the header, so row 1 is the second gear pair, 11 and 29. The earlier selection
        // is cleared first because a range is added to what is already selected.
        toothTable()->setRangeSelected(QTableWidgetSelectionRange(1, 3, 2, 4), true);
        QTest::keyClick(toothTable(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("Z1\tZ2\n11\t29\n13\t27"));
    }

    // Without results the export only says so and does not ask for a file. With results it writes
    // the inputs, the settings, both tables and the check of the speeds.
    void exportsBothTablesAndTheCheckAsCsv()
    {
        child<QAction>("miExportTables")->trigger();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QString("Ошибка!\nНет результатов для экспорта!"));
        QVERIFY(dialogs.isEmpty());

        enterWorkedExample();
        calculate();
        chosen = path("таблицы.csv");
        child<QAction>("miExportTables")->trigger();
        // Still the one box from the first attempt: a successful export shows none.
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(dialogs, QList<FilePurpose>{FilePurpose::ExportTables});
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The actual speeds follow from the teeth above them: speed 1 is 1450 · 10/30 · 12/29 ·
        // 13/27 = 96,30. The deviation is taken from the standard speed, not the nominal one:
        // (96,30 - 90) / 90 gives 7,00 %. Speed 12 appears as 1,15E3 in the table of speeds but as
        // 1150,79 in the check. Numbers have a decimal comma, so cells are separated by
        // semicolons.
        const QString expected = "Исходные данные:\r\n"
                                 "Входная частота вращения:;1450\r\n"
                                 "Минимальная выходная частота вращения:;100\r\n"
                                 "Число скоростей:;12\r\n"
                                 "Показатель геометрической прогрессии:;1,26 - универсальные\r\n"
                                 "Разложение числа скоростей:;3x2x2\r\n"
                                 "Структурный вариант:;1-3-2\r\n"
                                 "\r\n"
                                 "Настройки синтеза:\r\n"
                                 "Наименьшее число зубьев:;18\r\n"
                                 "Наибольшая сумма зубьев:;120\r\n"
                                 "Цели:;стандартный ряд\r\n"
                                 "Постоянная передача:;есть\r\n"
                                 "Коробка:;скоростей\r\n"
                                 "Распределение редукции:;по умолчанию\r\n"
                                 "\r\n"
                                 "Частоты вращения:\r\n"
                                 "n1=90,6;n2=114,0;n3=144,0;n4=181,0;n5=228,0;n6=288,0\r\n"
                                 "n7=362,0;n8=457,0;n9=575,0;n10=725,0;n11=913,0;n12=1,15E3\r\n"
                                 "\r\n"
                                 "Числа зубьев для зубчатых колес:\r\n"
                                 "Валы;Передат.отнош.;Степень fi;Z1;Z2;Сумма Z\r\n"
                                 "1-2;0,3100;-5;10;30;40\r\n"
                                 "1-2;0,4000;-4;11;29;40\r\n"
                                 "1-2;0,5000;-3;13;27;40\r\n"
                                 "2-3;0,4000;-4;12;29;41\r\n"
                                 "2-3;1,6000;2;25;16;41\r\n"
                                 "3-4;0,5000;-3;13;27;40\r\n"
                                 "3-4;1,0000;0;20;20;40\r\n"
                                 "\r\n"
                                 "Проверка передач:\r\n"
                                 "№;Номинальная;Стандартная;Фактическая;Отклонение, %;В допуске\r\n"
                                 "1;90,56;90;96,30;7,00;нет\r\n"
                                 "2;114,10;112;109,58;-2,16;да\r\n"
                                 "3;143,77;140;139,09;-0,65;да\r\n"
                                 "4;181,15;180;200,00;11,11;нет\r\n"
                                 "5;228,25;224;227,59;1,60;да\r\n"
                                 "6;287,59;280;288,89;3,17;нет\r\n"
                                 "7;362,36;355;363,62;2,43;да\r\n"
                                 "8;456,58;450;413,77;-8,05;нет\r\n"
                                 "9;575,29;560;525,23;-6,21;нет\r\n"
                                 "10;724,86;710;755,21;6,37;нет\r\n"
                                 "11;913,33;900;859,38;-4,51;нет\r\n"
                                 "12;1150,79;1120;1090,86;-2,60;нет\r\n";
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);
        // No temporary file is left beside the table.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"таблицы.csv"});
    }
};

MIRTAL_WINDOW_TEST_MAIN(DesignTest)

#include "design_test.moc"
