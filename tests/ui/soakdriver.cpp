/*
 * Operates the main window with Qt Test mouse and key events and answers the modal dialogs that
 * open on the way. A modal dialog holds up the code that opened it, so ModalWatcher works from a
 * timer that keeps running in the dialog's own event loop. An action therefore calls expect()
 * first, then opens the dialog, then asks answered(). WindowDriver finds widgets by object name
 * and also takes the pictures of the diagrams that the checks compare.
 */
#include "soakdriver.h"

#include "driver/windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace mirtal::soak {

ModalWatcher::ModalWatcher()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

// Holds one answer for one dialog; a new call replaces an answer not yet used.
void ModalWatcher::expect(std::function<void(QDialog&)> answer)
{
    answer_ = std::move(answer);
    answered_ = false;
}

// Asking also ends the expectation: a second call returns false, and a dialog opening later counts
// as unexpected.
bool ModalWatcher::answered()
{
    const bool result = answered_;
    answer_ = nullptr;
    answered_ = false;
    return result;
}

void ModalWatcher::poll()
{
    // An answer that waits for its dialog spins the event loop, and so this timer.
    if (busy_)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    busy_ = true;
    auto* dialog = qobject_cast<QDialog*>(modal);
    // The flag is set before the answer runs, so a second dialog under the same expectation is
    // recorded as unexpected.
    if (dialog && answer_ && !answered_) {
        answered_ = true;
        answer_(*dialog);
    } else {
        unexpected << QString("%1 «%2»").arg(modal->metaObject()->className(), modal->windowTitle());
    }
    // Whatever the answer did, the dialog must not stay open and block the session.
    if (modal->isVisible()) {
        if (dialog)
            dialog->reject();
        else
            modal->hide();
    }
    busy_ = false;
}

QComboBox* WindowDriver::list(ListId id) const
{
    switch (id) {
    case ListId::NumbVel: return child<QComboBox>("CBNumbVel");
    case ListId::GeomProg: return child<QComboBox>("CBGeomProg");
    case ListId::Stupen: return child<QComboBox>("CBStupen");
    case ListId::Structure: break;
    }
    return child<QComboBox>("CBStructure");
}

QLineEdit* WindowDriver::edit(EditId id) const
{
    return child<QLineEdit>(id == EditId::Vhod ? "EdVhod" : "EdMinVyh");
}

QTabWidget* WindowDriver::notebook() const { return child<QTabWidget>("TabbedNotebook1"); }

QTabBar* WindowDriver::tabs() const { return notebook()->findChild<QTabBar*>(); }

QWidget* WindowDriver::focused() const
{
    // Without a focused widget the keys go to the form itself, so callers never get null.
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : &form_;
}

void WindowDriver::clickTab(int page)
{
    QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(page).center());
}

void WindowDriver::click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void WindowDriver::pickByPopup(QComboBox* box, int index)
{
    QVERIFY2(testing::pickFromPopup(*box, index), qPrintable(box->objectName()));
}

void WindowDriver::key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(target, key, modifiers);
}

void WindowDriver::type(QLineEdit* edit, const QString& text, bool replace)
{
    // The click gives the edit the focus, as a user would before typing.
    click(edit);
    testing::typeInto(*edit, text, replace);
}

QMenu* WindowDriver::openMenu(const char* menuName)
{
    auto* menu = child<QMenu>(menuName);
    QMenuBar* bar = form_.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // As a user looks at the menu before choosing: the popup is shown and active.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(menu)); }();
    return menu;
}

void WindowDriver::clickItem(QMenu* menu, const char* actionName)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(child<QAction>(actionName)).center());
}

void WindowDriver::closeMenu(QMenu* menu, bool byEsc)
{
    QMenuBar* bar = form_.menuBar();
    if (byEsc) {
        // The first Esc closes the popup, the second releases the menu title that stays active in
        // the bar.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
    } else {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    }
}

QImage WindowDriver::diagramsOnScreen() const
{
    const QWidget* box = child<QWidget>("PaintBox1");
    // The grab takes its position relative to the window, not to the paint box's parent.
    const QPoint at = box->mapTo(&form_, QPoint(0, 0));
    return form_.screen()
        ->grabWindow(form_.winId(), at.x(), at.y(), box->width(), box->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage WindowDriver::diagramsRendered() const
{
    // Renders the paint box by itself, so this works while another page is on show. The conversion
    // gives both pictures the pixel format of the expected image.
    return child<QWidget>("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace mirtal::soak
