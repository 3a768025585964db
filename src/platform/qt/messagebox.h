#pragma once
// The program's modal message boxes. A user error: caption "Error", the error
// icon, one button "&Yes", in every language. A malformed list item: the
// report of an uncaught conversion error, under the program's title with an
// OK button. A carriage return in a message breaks the line.

#include "platform/controls.h"

#include <QObject>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace mirtal {

enum class Answer { Yes, No, Cancel };

// A child of the window it shows its boxes over, named "MessageBoxes".
class MessageBoxes : public QObject, public MessageSink {
    Q_OBJECT

public:
    explicit MessageBoxes(QWidget* parent);

    void showError(const Text& message) override;
    void showWarning(const Text& message) override;
    void showConversionError(const Text& message);
    // A note under the program's title with an OK button.
    void showInformation(const Text& message);
    // A question under the program's title with «Да», «Нет» and «Отмена»
    // (Yes, No, Cancel in English); a box closed without a button is Cancel.
    Answer askYesNoCancel(const Text& question);

    // While set, a box is handed to this function, fully prepared, instead of
    // waiting for the user: how tests read and dismiss what the program shows
    // (clicking one of its buttons answers a question).
    std::function<void(QMessageBox&)> interceptor;

private:
    void show(QMessageBox& box);

    QWidget* parent_;
};

// The message as a box shows it: "\r" and "\r\n" become line breaks.
QString boxText(const Text& message);

}  // namespace mirtal
