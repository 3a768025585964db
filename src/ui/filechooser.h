#pragma once
// The file dialogs of the main window and its dialogs: which design to open,
// where to save it, where to export the tables or the synthesis report. Each
// kind of file starts in the folder a file of its kind was last opened from
// or written to, else in the home folder: never in the working folder, which
// is the read-only data folder when the desktop menu starts the program.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace mirtal {

enum class FilePurpose { OpenDesign, SaveDesign, ExportTables, SaveSynthesisReport, SaveDesignReport };

// The folder a dialog of this purpose starts in: the last one remembered for
// its kind of file while it still exists, else the home folder.
QString lastFolder(FilePurpose purpose);
// `file` was opened or written: its folder is the one to start in next time.
void rememberFolder(FilePurpose purpose, const QString& file);

// A child of the window whose dialogs it shows, named "FileChooser".
class FileChooser : public QObject {
    Q_OBJECT

public:
    explicit FileChooser(QWidget* parent);

    // The file the user chose, empty when the dialog was cancelled. The dialog
    // starts at `proposed`: a folder, or a file whose name it offers.
    QString choose(FilePurpose purpose, const QString& proposed);

    // While set, asked instead of a dialog: how tests choose files.
    std::function<QString(FilePurpose, const QString& proposed)> interceptor;

private:
    QWidget* parent_;
};

}  // namespace mirtal
