/*
 * Builds the fixed-size About dialog at pixel coordinates and opens the two addresses it offers. A
 * click on a link runs its handler, which names a shortcut file; openShortcut() reads the file,
 * shortcutUrl() takes the address out of it, and the desktop is asked to open that. The text shown
 * on a link comes from the settings constants, not from the shortcut file, so the two have to be
 * kept in step by hand. The moc include at the end is needed because a Q_OBJECT class is defined
 * in this source file.
 */
#include "about.h"

#include "application.h"
#include "datafolder.h"
#include "platform/language.h"
#include "settings.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include <functional>

namespace mirtal {

namespace {

// A label that runs a handler when clicked, as the two links do.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Qt sends the release to the widget that was pressed, even when the pointer has left it; the
    // rect() test lets the user drag off the link to cancel.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The size is in pixels, like the dialog's geometry, so the text keeps its proportion to the fixed
// rectangles.
QFont boldFont(const QFont& base)
{
    QFont f = base;
    f.setPixelSize(11);
    f.setBold(true);
    return f;
}

// The position is relative to `parent`. Text wraps inside the given rectangle but does not enlarge
// it, so a longer translation can be cut off at the bottom.
QLabel* fixedLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                   int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(left, top, width, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(boldFont(parent->font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QLabel* linkLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  std::function<void()> onClick)
{
    auto* label = new LinkLabel(text, parent, std::move(onClick));
    label->setObjectName(name);
    QFont f("Times New Roman");
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(13);
    f.setUnderline(true);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->move(left, top);
    // Must follow setFont(): the label is sized to its text, and that size is also the area that
    // takes clicks.
    label->adjustSize();
    return label;
}

// 65536 bytes; of a longer file only the beginning is read and parsed.
constexpr qint64 MaxShortcutBytes = 64 * 1024;

QString aboutAuthorText()
{
    return QString::fromUtf8(language() == Language::English ? AboutAuthorTextEnglish : AboutAuthorText);
}

}  // namespace

// Reads the INI form of an Internet shortcut. The result is empty when the section or its URL line
// is missing, or when the address is not of an accepted kind.
std::optional<QUrl> shortcutUrl(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in front would keep the first line from starting with '[', and its
    // section would be missed.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The pair goes first, so that it makes one line break and not two; lone carriage returns then
    // end a line as well.
    text.replace("\r\n", "\n").replace('\r', '\n');
    // Set anew by each section header, so a URL line before the first header or under another
    // section is passed over.
    bool inShortcut = false;
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            inShortcut = line.mid(1, line.size() - 2).trimmed().compare("InternetShortcut", Qt::CaseInsensitive) == 0;
            continue;
        }
        // Split at the first '=' alone: "URL=x?a=b" gives the key "URL" and the value "x?a=b". A
        // line without '=' is skipped.
        const qsizetype equals = line.indexOf('=');
        if (!inShortcut || equals < 0 || line.left(equals).trimmed().compare("URL", Qt::CaseInsensitive) != 0)
            continue;
        // The first URL line is the shortcut's address, whether it will do or not.
        const QUrl url(line.mid(equals + 1).trimmed(), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        // A web address needs a host; a mailto address has none, and its recipient is the path.
        // Any other scheme, file included, gives no address.
        const bool web = (scheme == "http" || scheme == "https") && !url.host().isEmpty();
        const bool mail = scheme == "mailto" && !url.path().isEmpty();
        return url.isValid() && (web || mail) ? std::optional(url) : std::nullopt;
    }
    return std::nullopt;
}

// Children are owned by their Qt parents and go with the dialog, so the link handlers may hold
// `this`. Places inside the panel count from its corner: the icon at 8, 8 stands at 16, 16 in the
// dialog, before the frame.
TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner)
{
    setObjectName("AboutBox");
    setWindowTitle(tr("О программе"));
    // A fixed dialog with neither a close box nor a system menu: OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(395, 266);
    QFont dialogFont = font();
    dialogFont.setPixelSize(13);
    setFont(dialogFont);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setGeometry(8, 8, 377, 217);
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Sunken);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setPixmap(QPixmap(":/mirtal.png"));
    ProgramIcon->setScaledContents(true);

    ProductName = fixedLabel(panel, "ProductName", tr("Мирталь"), 88, 16, 240, 24);
    Version = fixedLabel(panel, "Version", tr("Версия номер 1.0"), 88, 48, 240, 13);
    Copyright = fixedLabel(panel, "Copyright", aboutAuthorText(), 8, 80, 361, 40);
    Comments = fixedLabel(panel, "Comments",
                          tr("Программа позволяет расчитывать коробки скоростей (подач), печатать результаты расчета."),
                          8, 160, 361, 49);
    Label1 = linkLabel(panel, "Label1", "e-mail: " + QString::fromUtf8(AuthorEmail), 24, 112,
                       [this] { Label1Click(); });
    Label2 = linkLabel(panel, "Label2", QString::fromUtf8(AuthorWebPage), 24, 136, [this] { Label2Click(); });

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    // Below the panel, which ends at 8 + 217 = 225, and centred: 160 + 73 / 2 is about half of
    // 395.
    OKButton->setGeometry(160, 232, 73, 25);
    OKButton->setIcon(resourceIcon(":/ok.bmp"));
    OKButton->setFont(boldFont(font()));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Enter closes the box at once: OK holds the focus whenever it opens.
    OKButton->setFocus(Qt::ActiveWindowFocusReason);
}

void TAboutBox::OKButtonClick()
{
    hide();
    accept();
}

// Returns the address handed to the desktop, or nothing when the file is missing, unreadable or
// holds no accepted address. The result of openUrl() is not looked at, so a returned address does
// not mean that a program opened it.
std::optional<QUrl> TAboutBox::openShortcut(const QString& fileName)
{
    QFile file(dataFilePath(fileName, QDir::currentPath(), installedDataFolder()));
    // A shortcut is a few lines; anything that is not a small regular file is not one.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto url = shortcutUrl(file.read(MaxShortcutBytes));
    if (url)
        QDesktopServices::openUrl(*url);
    return url;
}

// The result is dropped: when the shortcut yields no address, a click does nothing and shows no
// message.
void TAboutBox::Label1Click() { openShortcut("kel_e.url"); }

void TAboutBox::Label2Click() { openShortcut("kel.url"); }

}  // namespace mirtal

#include "about.moc"
