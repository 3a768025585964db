// The window's title as the design stands: the file open and, once the page
// differs from what was last opened or saved, a mark of the unsaved change.

#include "form1.h"

#include "platform/qt/qttext.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace mirtal {

void TForm1::watchForChanges()
{
    for (QLineEdit* edit : {EdVhod, EdMinVyh})
        connect(edit, &QLineEdit::textChanged, this, [this] { updateTitle(); });
    for (QComboBox* list : {CBNumbVel, CBGeomProg, CBStupen, CBStructure})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { updateTitle(); });
}

void TForm1::updateTitle()
{
    const QString changed = isModified() ? "*" : "";
    setWindowTitle(designPath_.isEmpty() ? "Мирталь" + changed
                                         : QFileInfo(designPath_).fileName() + changed + " — Мирталь");
}

Text TForm1::saveChangesQuestion() const
{
    if (designPath_.isEmpty())
        return U"Сохранить изменения?";
    return U"Сохранить изменения в файле " + quoted(fromQString(QFileInfo(designPath_).fileName())) + U"?";
}

}  // namespace mirtal
