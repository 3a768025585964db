/*
 * Connects a dialog's button to the writing of a report file. A click proposes a name in the last
 * folder used and passes the chosen one to save, which picks the format from the name, asks the
 * callback for the report, writes it and reports the outcome through the message boxes.
 */
#include "designreportsaver.h"

#include "filechooser.h"
#include "platform/qt/messagebox.h"
#include "platform/qt/qttext.h"
#include "print/qt/designreportfile.h"
#include "writereport.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QWidget>

namespace mirtal {

// The message boxes are held by reference and must outlive this object; the parent widget owns
// both it and the chooser.
DesignReportSaver::DesignReportSaver(QWidget* parent, MessageBoxes& messages, std::function<DesignReport()> report)
    : QObject(parent), parent_(parent), messages_(messages), report_(std::move(report)),
      chooser_(new FileChooser(parent))
{
    setObjectName("DesignReportSaver");
}

QPushButton* DesignReportSaver::addButton(QDialogButtonBox* buttons)
{
    QPushButton* button =
        buttons->addButton(QCoreApplication::translate("DesignReportSaver", "Сохранить отчёт…"), QDialogButtonBox::ActionRole);
    button->setObjectName("SaveReportButton");
    // Enter elsewhere in the dialog must not press this button, as it could with an auto-default
    // one.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { saveClick(); });
    return button;
}

bool DesignReportSaver::save(const QString& fileName)
{
    const std::optional<DesignReportFormat> format = designReportFormatOf(fileName);
    if (!format) {
        messages_.showError(
            fromQString(QCoreApplication::translate("DesignReportSaver",
                                                    "Ошибка! Отчёт о проекте записывается в файл .pdf или .odt, а не «%1».")
                            .arg(QDir::toNativeSeparators(fileName))));
        return false;
    }
    // Asked before the write, which may itself create the file.
    const bool existed = QFileInfo::exists(fileName);
    if (!reportWrite(messages_, fileName, writeDesignReportFile(fileName, *format, report_()), FileFate::Written,
                     existed))
        return false;
    // A failed write leaves the remembered folder alone.
    rememberFolder(FilePurpose::SaveDesignReport, fileName);
    return true;
}

void DesignReportSaver::saveClick()
{
    const QString proposed = lastFolder(FilePurpose::SaveDesignReport) + "/" +
                             QCoreApplication::translate("DesignReportSaver", "проект.pdf");
    const QString fileName = chooser_->choose(FilePurpose::SaveDesignReport, proposed);
    if (!fileName.isEmpty())
        save(fileName);
}

}  // namespace mirtal
