#pragma once
// The main window driven as a user drives it: clicks on tabs, buttons, edits,
// menu items and list popups, keys on the focused control; and the modal
// dialogs those open, answered from a timer while they run.

#include "soakmodel.h"
#include "ui/form1.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <functional>

class QComboBox;
class QDialog;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabBar;
class QTabWidget;

namespace mirtal::soak {

// Watches for modal dialogs while an action runs. One that is expected goes to
// its answer, which must close it; any other is recorded and closed here, so
// an unexpected dialog fails the test instead of hanging it.
class ModalWatcher : public QObject {
    Q_OBJECT

public:
    ModalWatcher();
    void expect(std::function<void(QDialog&)> answer);
    // The expected dialog was answered, and nothing else appeared, since the
    // last call; the expectation is dropped either way.
    bool answered();
    bool expecting() const { return static_cast<bool>(answer_); }
    QStringList unexpected;

private:
    void poll();

    QTimer timer_;
    std::function<void(QDialog&)> answer_;
    bool answered_ = false;
    bool busy_ = false;
};

class WindowDriver {
public:
    explicit WindowDriver(TForm1& form) : form_(form) {}

    template <typename T>
    T* child(const char* name) const
    {
        T* widget = form_.findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    // The control if it is made yet, else nullptr.
    template <typename T>
    T* made(const char* name) const
    {
        return form_.findChild<T*>(name);
    }

    QComboBox* list(ListId id) const;
    QLineEdit* edit(EditId id) const;
    QTabWidget* notebook() const;
    QTabBar* tabs() const;
    QWidget* focused() const;

    void clickTab(int page);
    void click(QWidget* widget);
    void pickByPopup(QComboBox* box, int index);
    void key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Replaces the edit's text, or adds to its end, key by key.
    void type(QLineEdit* edit, const QString& text, bool replace);
    // Opens a menu of the menu bar by a click on its title.
    QMenu* openMenu(const char* menuName);
    void clickItem(QMenu* menu, const char* actionName);
    // Closes the menu without choosing: by a click on its title, or by Esc,
    // and Esc once more to leave the menu bar that the first one returns to.
    void closeMenu(QMenu* menu, bool byEsc);

    // What the diagrams page shows on the screen, and what its paint box
    // draws when rendered on its own.
    QImage diagramsOnScreen() const;
    QImage diagramsRendered() const;

private:
    TForm1& form_;
};

}  // namespace mirtal::soak
