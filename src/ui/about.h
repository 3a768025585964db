#pragma once
// The About box: title, version, author, a line on what the program does, and
// two links, each opening the address its Internet-shortcut file holds.

#include <QDialog>
#include <QUrl>

#include <optional>

class QLabel;
class QPushButton;

namespace mirtal {

// The address an Internet-shortcut file points at, from the file's bytes: the
// URL= line of its [InternetShortcut] section, when that is an http, https or
// mailto address; nothing otherwise. The file itself is never handed on: the
// desktop would open it as a text.
std::optional<QUrl> shortcutUrl(const QByteArray& bytes);

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner);

    // Opens the address that the shortcut file `fileName` holds (the working
    // folder's, else the installed one) with the desktop; a file that is
    // missing or holds no address the box opens does nothing. Returns the
    // address handed to the desktop.
    static std::optional<QUrl> openShortcut(const QString& fileName);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OKButtonClick();
    void Label1Click();
    void Label2Click();

    QLabel* ProgramIcon = nullptr;
    QLabel *ProductName = nullptr, *Version = nullptr, *Copyright = nullptr, *Comments = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QPushButton* OKButton = nullptr;
};

}  // namespace mirtal
