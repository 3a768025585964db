#pragma once
// How the window tests act as a user does: a window opened on a catalogue with
// every message box it shows recorded, a pick through the list's popup, typing
// one character at a time (Cyrillic included).

#include "ui/form1.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace mirtal::testing {

struct ShownBox {
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon;
};

// A new main window on the catalogue in `folder`, shown and active; every box
// it shows goes to `boxes` instead of waiting for a user.
inline void openWindow(std::unique_ptr<TForm1>& form, std::vector<ShownBox>& boxes, const std::string& folder)
{
    form = std::make_unique<TForm1>();
    form->messages().interceptor = [&boxes](QMessageBox& box) {
        QStringList buttons;
        for (QAbstractButton* button : box.buttons())
            buttons << button->text();
        boxes.push_back({box.windowTitle(), box.text(), buttons, box.icon()});
    };
    QVERIFY(form->FormCreate(folder));
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// Opens the list and clicks the item with the given text.
inline void pickFromPopup(QComboBox& box, const QString& text)
{
    const int index = box.findText(text);
    QVERIFY2(index >= 0, qPrintable(QString("%1 has no item %2").arg(box.objectName(), text)));
    box.showPopup();
    QAbstractItemView* view = box.view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(box.currentIndex(), index);
}

// Opens the list's popup from the keyboard, as Alt+Down does on a focused
// list; returns the popup's view, which has the keys from then on.
inline QAbstractItemView* openPopupByKey(QComboBox& box)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = box.view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        qFatal("the popup of %s did not open", qPrintable(box.objectName()));
    return view;
}

// Replaces the edit's text as typed.
inline void typeInto(QLineEdit& edit, const QString& text)
{
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(ch), {});
}

}  // namespace mirtal::testing
