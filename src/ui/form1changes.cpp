// What tells the user that the design on the page is not saved: the title,
// kept up to date as the page changes, and the question before it is left.

#include "form1.h"

#include "platform/language.h"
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

Text TForm1::saveChangesQuestion() const
{
    if (designPath_.isEmpty())
        return TR("Window", "Сохранить изменения?");
    return format(TR("Window", "Сохранить изменения в файле %1?"),
                  quoted(fromQString(QFileInfo(designPath_).fileName())));
}

}  // namespace mirtal
