#pragma once
// The About box: title, version, author, a line on what the program does, and
// two links that hand an Internet-shortcut file of the working directory to
// the desktop's default handler.

#include <QDialog>

class QLabel;
class QPushButton;

namespace mirtal {

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* owner);

    // Opens `fileName` of the working directory with the desktop's default
    // handler; a missing file does nothing. Returns whether a handler started.
    static bool openShortcut(const QString& fileName);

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
