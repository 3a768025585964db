#include "application.h"

#include <QApplication>
#include <QIcon>

namespace mirtal {

void setUpApplication()
{
    // The name only, never a display name: the desktop would get every
    // window's title with the display name appended ("Error — Мирталь"),
    // and the captions are to be the form's alone.
    QApplication::setApplicationName("Мирталь");
    QApplication::setWindowIcon(QIcon(":/mirtal.png"));
}

}  // namespace mirtal
