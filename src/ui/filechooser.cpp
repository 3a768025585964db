/*
 * Asks the user for a file and remembers one start folder for each group of file purposes. A
 * purpose selects a settings key and a set of dialog texts, and the chooser runs a single modal
 * dialog built from those texts. Choosing neither reads nor updates the remembered folder: a
 * caller gets it from lastFolder and stores it with rememberFolder once the file has been used.
 * The folders live in the user's settings, so they outlast the program's run.
 */
#include "filechooser.h"

#include <QWidget>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace mirtal {

namespace {

// Opening and saving a design share their folder; the design's key is the
// one the program always kept.
const char* folderKey(FilePurpose purpose)
{
    // Both reports share a key, so saving one moves the start folder of the other. The keys are
    // stored in users' settings: renaming one forgets its folder.
    switch (purpose) {
    case FilePurpose::OpenDesign:
    case FilePurpose::SaveDesign: return "lastFolder";
    case FilePurpose::ExportTables: return "lastFolderTables";
    case FilePurpose::SaveSynthesisReport:
    case FilePurpose::SaveDesignReport: return "lastFolderReports";
    }
    return "lastFolder";
}

struct DialogTexts {
    const char* name;
    QString title;
    QStringList filters;
    const char* suffix;
};

DialogTexts textsOf(FilePurpose purpose)
{
    const QString all = QCoreApplication::translate("FileChooser", "Все файлы (*)");
    const QStringList designs{QCoreApplication::translate("FileChooser", "Проекты «Мирталь» (*.mirtal)"), all};
    switch (purpose) {
    case FilePurpose::OpenDesign:
        return {"OpenDialog1", QCoreApplication::translate("FileChooser", "Открыть проект"), designs, "mirtal"};
    case FilePurpose::SaveDesign:
        return {"SaveDialog1", QCoreApplication::translate("FileChooser", "Сохранить проект"), designs, "mirtal"};
    case FilePurpose::ExportTables:
        return {"ExportDialog1",
                QCoreApplication::translate("FileChooser", "Экспорт таблиц"),
                {QCoreApplication::translate("FileChooser", "Таблицы CSV (*.csv)"), all},
                "csv"};
    case FilePurpose::SaveSynthesisReport:
        return {"SavePdfDialog",
                QCoreApplication::translate("FileChooser", "Сохранить отчёт о синтезе"),
                {QCoreApplication::translate("FileChooser", "Документы PDF (*.pdf)"), all},
                "pdf"};
    case FilePurpose::SaveDesignReport:
        return {"SaveReportDialog",
                QCoreApplication::translate("FileChooser", "Сохранить отчёт о проекте"),
                {QCoreApplication::translate("FileChooser", "Документы PDF (*.pdf)"),
                 QCoreApplication::translate("FileChooser", "Тексты OpenDocument (*.odt)"), all},
                "pdf"};
    }
    return {};
}

}  // namespace

QString lastFolder(FilePurpose purpose)
{
    const QString last = QSettings("mirtal", "mirtal").value(folderKey(purpose)).toString();
    // && binds tighter than ?:, so the remembered folder must pass both tests; one deleted since
    // then gives the home folder.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

void rememberFolder(FilePurpose purpose, const QString& file)
{
    // Expects the path of a file: "/home/u/a.mirtal" stores "/home/u", while passing the folder
    // "/home/u" would store "/home".
    QSettings("mirtal", "mirtal").setValue(folderKey(purpose), QFileInfo(file).absolutePath());
}

FileChooser::FileChooser(QWidget* parent) : QObject(parent), parent_(parent) { setObjectName("FileChooser"); }

QString FileChooser::choose(FilePurpose purpose, const QString& proposed)
{
    // The interceptor's answer is returned as it is, with no dialog made and no suffix added.
    if (interceptor)
        return interceptor(purpose, proposed);
    const bool opening = purpose == FilePurpose::OpenDesign;
    const DialogTexts texts = textsOf(purpose);
    QFileDialog dialog(parent_);
    dialog.setObjectName(texts.name);
    dialog.setWindowTitle(texts.title);
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(texts.filters);
    dialog.setDefaultSuffix(texts.suffix);
    const QFileInfo start(proposed);
    // Asks the file system, so a folder that does not exist counts as a file: "/data/new" starts
    // in "/data" and, when saving, offers the name "new".
    if (start.isDir()) {
        dialog.setDirectory(proposed);
    } else {
        dialog.setDirectory(start.absolutePath());
        if (!opening)
            dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace mirtal
