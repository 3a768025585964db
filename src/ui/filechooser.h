#pragma once
// The file dialogs of the main window: which design to open, where to save
// it, where to export the tables.

#include <QString>

#include <functional>

class QWidget;

namespace mirtal {

enum class FilePurpose { OpenDesign, SaveDesign, ExportTables };

class FileChooser {
public:
    explicit FileChooser(QWidget* parent) : parent_(parent) {}

    // The file the user chose, empty when the dialog was cancelled. The dialog
    // starts at `proposed`: a folder, or a file whose name it offers.
    QString choose(FilePurpose purpose, const QString& proposed);

    // While set, asked instead of a dialog: how tests choose files.
    std::function<QString(FilePurpose, const QString& proposed)> interceptor;

private:
    QWidget* parent_;
};

}  // namespace mirtal
