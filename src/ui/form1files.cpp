// The main window's files: design files opened and saved, the recent files,
// the tables exported as CSV and the report's print preview.

#include "form1.h"

#include "calc/designcheck.h"
#include "calc/designchecktext.h"
#include "platform/csv.h"
#include "platform/language.h"
#include "platform/memorycontrols.h"
#include "platform/qt/qttext.h"
#include "platform/qt/replacingfile.h"
#include "print/report.h"
#include "tablescsv.h"
#include "writereport.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QSettings>
#include <QTableWidget>

namespace mirtal {

namespace {

constexpr const char* RecentFilesKey = "recentFiles";

// QSettings can be neither copied nor moved, so this must keep returning a freshly built object.
// Callers use it as a temporary, and its destructor writes out what setValue changed.
QSettings programSettings() { return QSettings("mirtal", "mirtal"); }

// The list is read from the settings at each call, never cached, so what another window stored is
// seen. Empty entries go before the cut to five, so they take no place from real files.
QStringList recentFiles()
{
    QStringList files = programSettings().value(RecentFilesKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, 5);
}

// A file as the messages name it.
Text shownName(const QString& path) { return fromQString(QDir::toNativeSeparators(path)); }

std::vector<Text> itemsOf(const QComboBox& box)
{
    std::vector<Text> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back(itemAt(box, i));
    return items;
}

// Gives the first item that equals the text exactly, or -1; catalogueProblem turns the -1 into its
// message.
int indexOf(const PickList& list, const Text& item)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i) == item)
            return i;
    return -1;
}

}  // namespace

// createMenu calls this once per part, in the order Design, Preview, Recent, and adds its own
// items in between. Each call appends to miFile, so the order of the calls is the order of the
// menu, and miFile must already exist.
void TForm1::createFileMenuPart(FileMenuPart part)
{
    // The action is taken by reference to the pointer, so the member itself is set and can be used
    // straight after the call.
    auto add = [this](QAction*& action, const char* name, const QString& text) {
        action = miFile->addAction(text);
        action->setObjectName(name);
    };
    switch (part) {
    case FileMenuPart::Design:
        add(miOpen, "miOpen", tr("Открыть…"));
        miOpen->setShortcut(QKeySequence::Open);
        createExamplesMenu();
        add(miSave, "miSave", tr("Сохранить"));
        miSave->setShortcut(QKeySequence::Save);
        add(miSaveAs, "miSaveAs", tr("Сохранить как…"));
        miSaveAs->setShortcut(QKeySequence::SaveAs);
        add(miExportTables, "miExportTables", tr("Экспорт таблиц…"));
        miFile->addSeparator()->setObjectName("N2");
        connect(miOpen, &QAction::triggered, this, [this] { guarded(&TForm1::miOpenClick); });
        connect(miSave, &QAction::triggered, this, [this] { guarded(&TForm1::miSaveClick); });
        connect(miSaveAs, &QAction::triggered, this, [this] { guarded(&TForm1::miSaveAsClick); });
        connect(miExportTables, &QAction::triggered, this, [this] { guarded(&TForm1::miExportTablesClick); });
        break;
    case FileMenuPart::Preview:
        add(miPreview, "miPreview", tr("Предварительный просмотр"));
        connect(miPreview, &QAction::triggered, this, [this] { guarded(&TForm1::miPreviewClick); });
        break;
    case FileMenuPart::Recent:
        for (std::size_t i = 0; i < miRecent.size(); ++i) {
            // The text stays empty here because updateRecentMenu fills it in. The temporary string
            // behind qPrintable lives until add returns, long enough for the name to be set; i = 0
            // gives miRecent1.
            add(miRecent[i], qPrintable(QString("miRecent%1").arg(i + 1)), QString());
            connect(miRecent[i], &QAction::triggered, this,
                    [this, i] { guarded([this, i] { openRecent(static_cast<int>(i)); }); });
        }
        N3 = miFile->addSeparator();
        N3->setObjectName("N3");
        // Another window of the program may have changed the list meanwhile.
        connect(miFile, &QMenu::aboutToShow, this, [this] { updateRecentMenu(); });
        // Must come after the loop and N3: it touches all the recent actions and the separator.
        updateRecentMenu();
        break;
    }
}

// Serves both as what gets written to a file and as what is stored in savedDesign_ after an open
// or a save.
DesignDocument TForm1::currentDesign() const
{
    // The input page alone: the title asks for this as the program starts,
    // before the results page is made.
    auto item = [](const QComboBox* list) {
        // A list without a pick has index -1 and yields no value, which applyDesign later turns
        // back into -1.
        return list->currentIndex() >= 0 ? std::optional(itemAt(*list, list->currentIndex())) : std::nullopt;
    };
    const RunRequest inputs{fromQString(EdVhod->text()), fromQString(EdMinVyh->text()), item(CBNumbVel),
                            item(CBGeomProg),            item(CBStupen),                item(CBStructure)};
    return {inputs, settingsFor(inputs), strengthSettings_};
}

// The flag is set only once openDesignFile has returned, so an exception on the way leaves the
// answer false. Unlike miOpenClick and openRecent, this path does not ask about unsaved changes.
bool TForm1::openDesign(const QString& path)
{
    bool opened = false;
    guarded([&] { opened = openDesignFile(path); });
    return opened;
}

// The question comes before the file dialog. If the user answers it by saving under a new name,
// designPath_ has changed by the time proposedFolder is read, and the dialog starts in that
// folder.
void TForm1::miOpenClick()
{
    if (!mayDiscardChanges())
        return;
    const QString path = fileChooser_.choose(FilePurpose::OpenDesign, proposedFolder());
    if (!path.isEmpty())
        openDesignFile(path);
}

void TForm1::openRecent(int index)
{
    // The list is read anew and may be shorter than the one the menu showed, hence the range check
    // on the index.
    const QStringList files = recentFiles();
    if (index < 0 || index >= files.size())
        return;
    const QString path = files[index];
    // A vanished file is dealt with before the question about unsaved changes, so nobody is asked
    // to give up work for a file that cannot be opened.
    if (!QFileInfo::exists(path)) {
        rememberRecent(path, false);
        messages_.showError(format(TR("Window", "Ошибка! Файла «%1» больше нет.\rОн убран из списка последних файлов."),
                                   shownName(path)));
        return;
    }
    if (mayDiscardChanges())
        openDesignFile(path);
}

// Loading and the catalogue check both come before the first change to the window, so a failure in
// either returns false with the page, designPath_ and the recent list untouched.
bool TForm1::openDesignFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const auto design = loadDesignFile(QFile::encodeName(absolute).toStdString());
    if (!design) {
        messages_.showError(designOpenMessage(shownName(absolute), designFileErrorText(design.why())));
        return false;
    }
    // Every pick is tried on copies of the lists first: a file the lists
    // cannot follow leaves the window as it was.
    if (const std::optional<Text> problem = catalogueProblem(design->inputs)) {
        messages_.showError(designOpenMessage(shownName(absolute), *problem));
        return false;
    }
    applyDesign(design->inputs);
    keepSettings(design->synthesis, design->strength, design->inputs);
    designPath_ = absolute;
    rememberRecent(absolute, true);
    rememberFolder(FilePurpose::SaveDesign, absolute);
    // The calculation has a guard of its own: the design counts as opened even if its calculation
    // fails, and the saved state and the title below are still brought up to date.
    guarded(&TForm1::BBtnOKClick);
    // Calculate writes the edits back normalised; that is no change of the user's.
    savedDesign_ = currentDesign();
    updateTitle();
    return true;
}

// Replays on in-memory lists the cascade that applyDesign later runs on the real ones: the speeds,
// then the decompositions they allow, then the variants of the picked decomposition. No value
// means that each item given was found in its list; otherwise the text names the first one that
// was not.
std::optional<Text> TForm1::catalogueProblem(const RunRequest& inputs) const
{
    MemoryPickList numbers(itemsOf(*CBNumbVel)), ratios(itemsOf(*CBGeomProg)), decompositions(itemsOf(*CBStupen)),
        variants(itemsOf(*CBStructure));
    CatalogueLists lists{numbers, decompositions, variants};
    if (inputs.speeds) {
        const int index = indexOf(numbers, *inputs.speeds);
        if (index < 0)
            return format(TR("Window", "в списке «Число скоростей» нет %1"), quoted(*inputs.speeds));
        numbers.select(index);
        // The qualified name picks the free function, which works on the lists passed to it.
        // Unqualified, the name would find the form's own method, which takes no lists.
        mirtal::CBNumbVelChange(catalogue_, lists);
    } else if (inputs.decomposition) {
        // Refusing a decomposition without speeds here is also what allows *inputs.speeds to be
        // read in the message further down.
        return format(TR("Window", "разложение %1 задано без числа скоростей"), quoted(*inputs.decomposition));
    }
    // The ratio takes no part in the cascade, so it is looked up directly in the copied list.
    if (inputs.ratio && indexOf(ratios, *inputs.ratio) < 0)
        return format(TR("Window", "в списке показателей прогрессии нет %1"), quoted(*inputs.ratio));
    if (inputs.decomposition) {
        const int index = indexOf(decompositions, *inputs.decomposition);
        if (index < 0)
            return format(TR("Window", "в каталоге нет разложения %1 для числа скоростей %2"),
                          quoted(*inputs.decomposition), *inputs.speeds);  // an item of the list, found above
        decompositions.select(index);
        mirtal::CBStupenChange(catalogue_, lists);
    } else if (inputs.variant) {
        // As with the speeds above, this ensures that a variant reaching the last check has a
        // decomposition to name in its message.
        return format(TR("Window", "структурный вариант %1 задан без разложения"), quoted(*inputs.variant));
    }
    if (inputs.variant && indexOf(variants, *inputs.variant) < 0)
        return format(TR("Window", "в каталоге нет структурного варианта %1 для разложения %2"),
                      quoted(*inputs.variant), quoted(*inputs.decomposition));
    return std::nullopt;
}

// Expects inputs that catalogueProblem has passed, since a pick that cannot be found is not
// reported here.
void TForm1::applyDesign(const RunRequest& inputs)
{
    // As the user fills the page: the edits, then each list in the order of
    // the cascade, every pick followed by what the pick runs.
    EdVhod->setText(toQString(inputs.in));
    EdMinVyh->setText(toQString(inputs.min));
    auto pick = [](QComboBox* box, const std::optional<Text>& item) {
        box->setCurrentIndex(item ? indexOfItem(*box, *item) : -1);
        return item.has_value();
    };
    // The cascade is connected to activated, which setCurrentIndex does not emit, so it is called
    // by hand. It has to run before the decomposition is picked, or that pick would search the
    // list left from the former number of speeds.
    if (pick(CBNumbVel, inputs.speeds))
        CBNumbVelChange();
    pick(CBGeomProg, inputs.ratio);
    if (pick(CBStupen, inputs.decomposition))
        CBStupenChange();
    pick(CBStructure, inputs.variant);
}

// True means the caller may replace or close the design: nothing was changed, the user declined to
// save, or the save succeeded. Answering Yes and then cancelling the file dialog, or a failed
// write, gives false, so the work stays on the page.
bool TForm1::mayDiscardChanges()
{
    if (!isModified())
        return true;
    switch (messages_.askYesNoCancel(saveChangesQuestion())) {
    case Answer::Yes: return saveDesign();
    case Answer::No: return true;
    case Answer::Cancel: return false;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Whatever goes wrong while asking, the window stays with the user's work.
    bool close = false;
    guarded([&] { close = mayDiscardChanges(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

void TForm1::miSaveClick() { saveDesign(); }

void TForm1::miSaveAsClick() { saveDesignAs(); }

bool TForm1::saveDesign() { return designPath_.isEmpty() ? saveDesignAs() : saveDesignTo(designPath_); }

// An empty path from the chooser means nothing was chosen; it counts as not saved, which also
// stops the action that asked through mayDiscardChanges.
bool TForm1::saveDesignAs()
{
    const QString proposed = designPath_.isEmpty() ? proposedFolder() + "/" + tr("проект") + ".mirtal" : designPath_;
    const QString path = fileChooser_.choose(FilePurpose::SaveDesign, proposed);
    return !path.isEmpty() && saveDesignTo(path);
}

bool TForm1::saveDesignTo(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Taken once and used twice: the design written to the file is the very one that becomes
    // savedDesign_.
    const DesignDocument design = currentDesign();
    // Has to be read before the write, since after a successful one the file exists either way.
    const bool existed = QFileInfo(absolute).exists();
    // A document is saved where its symbolic link points, as editors save.
    const WriteOutcome outcome = replaceFile(absolute, QByteArray::fromStdString(designFileText(design)), LinkTarget::Follow);
    // A failed write leaves before designPath_ and savedDesign_ change, so the design still counts
    // as unsaved and keeps its former file.
    if (!reportWrite(messages_, absolute, outcome, FileFate::Saved, existed))
        return false;
    designPath_ = absolute;
    savedDesign_ = design;
    rememberRecent(absolute, true);
    rememberFolder(FilePurpose::SaveDesign, absolute);
    updateTitle();
    return true;
}

// Removing the path first prevents duplicates and moves a known file to the front: with a, b, c
// stored, keeping b gives b, a, c, while keep = false gives a, c. Paths are compared as plain
// strings, so callers pass them absolute or exactly as stored.
void TForm1::rememberRecent(const QString& path, bool keep)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    if (keep)
        files.prepend(path);
    programSettings().setValue(RecentFilesKey, files.mid(0, static_cast<qsizetype>(miRecent.size())));
    updateRecentMenu();
}

// The actions are made once and then shown or hidden, so their connections stay in place. The
// separator goes with the last of them, so no empty section remains.
void TForm1::updateRecentMenu()
{
    const QStringList files = recentFiles();
    for (std::size_t i = 0; i < miRecent.size(); ++i) {
        const bool used = static_cast<qsizetype>(i) < files.size();
        miRecent[i]->setVisible(used);
        // An ampersand in the path is doubled, or the menu would take it for a shortcut mark. The
        // number is filled in before the path, so a path that contains %1 is not itself filled in.
        if (used)
            miRecent[i]->setText(QString("&%1 %2").arg(i + 1).arg(
                QDir::toNativeSeparators(files[static_cast<qsizetype>(i)]).replace('&', "&&")));
    }
    N3->setVisible(!files.isEmpty());
}

void TForm1::updateTitle()
{
    // The file open and, once the page differs from what was last opened or
    // saved, a mark of the unsaved change.
    const QString changed = isModified() ? "*" : "";
    // The mark sits on the file name, not at the end of the title: a changed a.mirtal shows as
    // "a.mirtal* — Мирталь", a changed design without a file as "Мирталь*".
    setWindowTitle(designPath_.isEmpty() ? tr("Мирталь") + changed
                                         : tr("%1 — Мирталь").arg(QFileInfo(designPath_).fileName() + changed));
}

// The inputs come by value, so the ratio is swapped for its displayed text in a copy and
// calculated_ keeps its own item.
RunInputs TForm1::asShown(RunInputs inputs) const
{
    inputs.ratio = shownItem(*CBGeomProg, inputs.ratio);
    return inputs;
}

QString TForm1::proposedFolder() const
{
    if (!designPath_.isEmpty())
        return QFileInfo(designPath_).absolutePath();
    return lastFolder(FilePurpose::SaveDesign);
}

Text TForm1::tablesCsv() const
{
    if (Tag != 1 || !calculated_)
        return {};
    const Controls c = controls();
    const DesignDocument shown = currentDesign();
    // The tables belong to the last calculation, while the page may have been edited since. The
    // head therefore gets the calculated inputs together with this flag, not the inputs now on the
    // page.
    const bool changed = inputsChanged(calculated_->inputs, shown.inputs);
    Text csv = tablesCsvHead(asShown(calculated_->inputs), changed, shown.synthesis) +
               csvLine({fromQString(Label7->text())}) + csvRows(c.StringGrid1) + U"\r\n" +
               csvLine({fromQString(Label8->text())}) + csvRows(c.StringGrid2);
    // The gear check is a section of its own, added only when checkDesign returns a result. It
    // goes through a table in memory so that csvRows can write it like the two grids.
    if (const std::optional<DesignCheck> check = checkDesign(calculated_->design)) {
        MemoryTable table(static_cast<int>(CheckColumns.size()), 1);
        fillTable(table, checkTable(*check));
        csv += U"\r\n" + csvLine({CheckTitle}) + csvRows(table);
    }
    return csv;
}

void TForm1::miExportTablesClick()
{
    // The same test as in tablesCsv, made before the dialog opens; without it the empty text
    // returned there would be written out as a file.
    if (Tag != 1 || !calculated_) {
        messages_.showError(TR("Window", "Ошибка!\rНет результатов для экспорта!"));
        return;
    }
    // Only the last suffix is dropped: a design file a.b.mirtal proposes a.b.csv.
    const QString name = designPath_.isEmpty() ? tr("результаты") : QFileInfo(designPath_).completeBaseName();
    const QString proposed = lastFolder(FilePurpose::ExportTables) + "/" + name + ".csv";
    const QString path = fileChooser_.choose(FilePurpose::ExportTables, proposed);
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool existed = QFileInfo(absolute).exists();
    if (reportWrite(messages_, absolute, replaceFile(absolute, QByteArray::fromStdString(toUtf8(tablesCsv()))),
                    FileFate::Written, existed))
        rememberFolder(FilePurpose::ExportTables, absolute);
}

void TForm1::miPreviewClick()
{
    if (Tag != 1 || !calculated_) {
        messages_.showError(NothingToPrintError);
        return;
    }
    // The dialog and the connection below last until exec returns, so the form captured by the
    // slot outlives them.
    QPrintPreviewDialog dialog(&printer(), this);
    dialog.setObjectName("PrintPreviewDialog1");
    dialog.setWindowTitle(tr("Предварительный просмотр"));
    // The page is drawn as the print draws it, for the preview and for a
    // print started from it alike.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        // Qt calls this slot whenever the preview needs its pages drawn, possibly many times. An
        // exception must not travel through Qt's event loop to the guard around miPreviewClick, so
        // each drawing has a guard of its own.
        guarded([this, target] {
            if (!printResult(*target))
                messages_.showError(TR("Window", "Ошибка!\rНе удалось начать печать!"));
        });
    });
    dialog.exec();
}

}  // namespace mirtal
