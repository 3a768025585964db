#include "application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>

namespace mirtal {

QIcon resourceIcon(const char* path)
{
    QImageReader reader(QString::fromLatin1(path), "bmp");
    // Told the format, Qt still asks every image plugin whether it reads the
    // file, loading each, unless it is told not to guess.
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

namespace {

// The platform's style in all but one icon: a menu bar asks for the icon of
// the button it shows when its menus do not fit, on every start, and Qt reads
// that PNG only after loading every image plugin to ask whether it is theirs.
// The bar never overflows here; its button gets an icon read directly.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return resourceIcon(":/more.bmp");
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void setUpApplication()
{
    QApplication::setStyle(new ProgramStyle);
    // The name only, never a display name: the desktop would get every
    // window's title with the display name appended ("Error — Мирталь"),
    // and the captions are to be the form's alone. The name is the
    // language's, so is made once the language is set.
    QApplication::setApplicationName(QCoreApplication::translate("Application", "Мирталь"));
    QApplication::setWindowIcon(resourceIcon(":/mirtal.bmp"));
}

}  // namespace mirtal
