#pragma once
// «Сохранить отчёт…» of the synthesis dialog: the design report of the
// synthesis on show, chosen as a PDF or an OpenDocument text by the file's
// extension, written whole or not at all, a failure said in a box naming the
// file.

#include "print/designchapter.h"

#include <QObject>
#include <QString>

#include <functional>

class QDialogButtonBox;
class QPushButton;
class QWidget;

namespace mirtal {

class FileChooser;
class MessageBoxes;

class DesignReportSaver : public QObject {
    Q_OBJECT

public:
    // `report` gives the report of what is on show at the moment it is asked.
    DesignReportSaver(QWidget* parent, MessageBoxes& messages, std::function<DesignReport()> report);

    // The button, in `buttons`, that asks for a file and saves the report there.
    QPushButton* addButton(QDialogButtonBox* buttons);
    // True when written.
    bool save(const QString& fileName);

private:
    void saveClick();

    QWidget* parent_;
    MessageBoxes& messages_;
    std::function<DesignReport()> report_;
    FileChooser* chooser_;
};

}  // namespace mirtal
