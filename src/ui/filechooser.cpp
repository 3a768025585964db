#include "filechooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace mirtal {

QString FileChooser::choose(FilePurpose purpose, const QString& proposed)
{
    if (interceptor)
        return interceptor(purpose, proposed);
    const bool opening = purpose == FilePurpose::OpenDesign;
    const bool design = purpose != FilePurpose::ExportTables;
    QFileDialog dialog(parent_);
    dialog.setObjectName(opening ? "OpenDialog1" : design ? "SaveDialog1" : "ExportDialog1");
    dialog.setWindowTitle(opening ? "Открыть проект" : design ? "Сохранить проект" : "Экспорт таблиц");
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(design ? QStringList{"Проекты «Мирталь» (*.mirtal)", "Все файлы (*)"}
                                 : QStringList{"Таблицы CSV (*.csv)", "Все файлы (*)"});
    dialog.setDefaultSuffix(design ? "mirtal" : "csv");
    const QFileInfo start(proposed);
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
