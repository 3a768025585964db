/*
 * Builds each message as a local QMessageBox and passes it to show(), which runs it modally or
 * hands it to the interceptor. The box outlives that call, so askYesNoCancel() can read the
 * clicked button from it afterwards. Message texts go through boxText() first.
 */
#include "messagebox.h"

#include "qttext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace mirtal {

QString boxText(const Text& message)
{
    QString text = toQString(message);
    // The pair goes first: with lone returns replaced before it, "\r\n" would become two line
    // breaks instead of one.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

MessageBoxes::MessageBoxes(QWidget* parent) : QObject(parent), parent_(parent) { setObjectName("MessageBoxes"); }

void MessageBoxes::show(QMessageBox& box)
{
    if (interceptor)
        interceptor(box);
    else
        box.exec();
}

void MessageBoxes::showError(const Text& message)
{
    // The error box's caption and button are the same in every language.
    QMessageBox box(QMessageBox::Critical, "Error", boxText(message), QMessageBox::Yes, parent_);
    // The ampersand makes Y the button's shortcut.
    box.button(QMessageBox::Yes)->setText("&Yes");
    show(box);
}

void MessageBoxes::showWarning(const Text& message)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), boxText(message),
                    QMessageBox::Ok, parent_);
    show(box);
}

void MessageBoxes::showInformation(const Text& message)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), boxText(message), QMessageBox::Ok,
                    parent_);
    show(box);
}

void MessageBoxes::showConversionError(const Text& message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), boxText(message),
                    QMessageBox::Ok, parent_);
    show(box);
}

Answer MessageBoxes::askYesNoCancel(const Text& question)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), boxText(question),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    box.button(QMessageBox::Yes)->setText(tr("Да"));
    box.button(QMessageBox::No)->setText(tr("Нет"));
    box.button(QMessageBox::Cancel)->setText(tr("Отмена"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the window then counts as Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    show(box);
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return Answer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return Answer::No;
    // Also reached when an interceptor returns without clicking a button: clickedButton() is then
    // null and equals neither button above.
    return Answer::Cancel;
}

}  // namespace mirtal
