#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace mirtal {

QIcon resourceIcon(const char* path)
{
    QImageReader reader(QString::fromLatin1(path), "png");
    // Told the format, Qt still asks every image plugin whether it reads the
    // file, loading each, unless it is told not to guess.
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

void setUpApplication()
{
    // The name only, never a display name: the desktop would get every
    // window's title with the display name appended ("Error — Мирталь"),
    // and the captions are to be the form's alone.
    QApplication::setApplicationName("Мирталь");
    QApplication::setWindowIcon(resourceIcon(":/mirtal.png"));
}

}  // namespace mirtal
