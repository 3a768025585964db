// What the user does in a soak session, each action with what the model
// expects from it.

#include "soaksession.h"

#include "calc/designchecktext.h"
#include "platform/convert.h"
#include "platform/qt/qttext.h"
#include "ui/about.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace mirtal::soak {

namespace {

// Each entry goes to the edit and to the model alike, so nothing here presumes how it is read. The
// empty string leaves the modelled text empty when it replaces, and unchanged when it is added.
const std::vector<QString> GarbageSpeeds = {"",   "abc", "1,2,3", "-5",   "0",    "1e5000", "31.5", "абв",
                                            "12а", "1 450", "1..5", ",",   "e5",   "+",      "1e",   "0,0",
                                            "-0",  " ",   "1,5e",  "١٢٣", "1450р", "Ⅻ",     "0x10", "1e-5000"};

}  // namespace

// Moves the model's page along with the window's, because verify() compares the two. Actions on
// the input page call this before they look for the focus or a widget.
void SoakSession::showInputPage()
{
    if (model_.page == 0)
        return;
    driver_.clickTab(0);
    model_.page = 0;
    note("  tab 0");
}

// The first list a user filling the form top down still has to pick in; the
// number of speeds again when a list below it has nothing to offer.
std::optional<ListId> SoakSession::listToFill() const
{
    for (ListId id : {ListId::NumbVel, ListId::GeomProg, ListId::Stupen, ListId::Structure})
        if (model_.list(id).selected < 0)
            return model_.list(id).items.empty() ? ListId::NumbVel : id;
    return std::nullopt;
}

// A purposeful session goes for the list still to fill; otherwise that happens half the time, and
// the rest is an even draw over the four lists. The cast relies on their values being 0 to 3. The
// percentage is drawn only when a list is left to fill and the session is not purposeful, so
// reordering the condition changes what a seed replays.
ListId SoakSession::listToPick()
{
    if (const auto id = listToFill(); id && (purposeful_ || random_.percent(50)))
        return *id;
    return static_cast<ListId>(random_.below(4));
}

// Needs a positive count, which pick() makes sure of. In a list of 5 items other than NumbVel the
// first one comes up in 25% + 75% / 5 = 40% of the picks.
int SoakSession::itemToPick(ListId id, int count)
{
    // The first item is where a list opens (for the ratio that is 1,06, which
    // the fallback tooth sum needs).
    if (id != ListId::NumbVel)
        return random_.percent(25) ? 0 : random_.below(count);
    // Mostly the shipped numbers; now and then groups of five pairs, which the
    // warning needs; else any, the malformed ones included.
    const int r = random_.below(100);
    // The extra blocks are appended to the catalogue, so the shipped numbers have the lowest
    // indexes. The minimum keeps the index valid should the list be shorter than that.
    if (r < 65)
        return random_.below(std::min(count, shippedNumbers_));
    // Draws 65 to 87, or 23%, look for "15" by its text; without such an item the search falls
    // through to the draw over the whole list.
    if (r < 88)
        for (int i = 0; i < count; ++i)
            if (model_.numbVel.items[static_cast<std::size_t>(i)] == U"15")
                return i;
    return random_.below(count);
}

// Picks in the popup or by a key. An empty list has no item to choose in a popup, so it gets a key
// press even when byPopup is set.
void SoakSession::pick(bool byPopup)
{
    showInputPage();
    const ListId id = listToPick();
    QComboBox* box = driver_.list(id);
    const ListState& state = model_.list(id);
    const int count = static_cast<int>(state.items.size());
    if (byPopup && count > 0) {
        const int index = itemToPick(id, count);
        note(QString("pick %1 «%2» in the popup").arg(box->objectName(), toQString(state.items[index])));
        driver_.pickByPopup(box, index);
        model_.pick(id, index);
        return;
    }
    // A closed list answers these keys by picking the next, previous, first or
    // last item; with nothing to move to it stays as it is.
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,    Qt::Key_Up,
                            Qt::Key_Home, Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};
    // Repeated keys are weights: Down has three of the nine entries and Up two, the others one
    // each.
    const Qt::Key key = keys[random_.below(static_cast<int>(std::size(keys)))];
    // Predicts where the key leads, starting from the model's selection. With nothing selected
    // (-1) Down gives 0, while Up gives -2, which the range check below drops.
    int index = state.selected;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_PageDown: ++index; break;
    case Qt::Key_Up:
    case Qt::Key_PageUp: --index; break;
    case Qt::Key_Home: index = 0; break;
    default: index = count - 1; break;
    }
    note(QString("key %1 on %2").arg(QKeySequence(key).toString(), box->objectName()));
    // The focus is set without a click, since a click would open the popup and the keys would then
    // move in there.
    box->setFocus(Qt::TabFocusReason);
    driver_.key(box, key);
    // On the last of 4 items Down gives 4, which is out of range, so the model keeps 3. In an
    // empty list neither Home (0) nor End (-1) passes.
    if (index >= 0 && index < count && index != state.selected)
        model_.pick(id, index);
}

// Builds a number in one of several spellings. For a minimum tied to an input of 1000, a draw of
// 80 gives 800; an input of 20 with a draw of 3 gives 0.6, cut to 0 and raised to 1 by the
// maximum.
QString SoakSession::validSpeed(EditId id)
{
    int whole = id == EditId::Vhod ? random_.between(500, 3000) : random_.between(20, 500);
    // A copy, so that turning points into commas for reading leaves the text the model holds as it
    // was typed.
    Text in = model_.in;
    std::replace(in.begin(), in.end(), U'.', U',');
    long double nIn = 0;
    // A minimum tied to the input speed: few steps, where groups of five pairs
    // need the fallback tooth sum, or a range that a design can span.
    if (id == EditId::MinVyh && random_.percent(40) && readsAsSpeed(in) && tryStrToFloat(in, nIn))
        whole = std::max(1, static_cast<int>(nIn * (random_.percent(50) ? random_.between(70, 99)
                                                                         : random_.between(3, 70)) / 100));
    const QString point = random_.percent(50) ? "." : ",";
    // Half the draws give the plain whole number; the others add one or two decimals, surrounding
    // spaces or an exponent.
    switch (random_.below(10)) {
    case 0:
    case 1: return QString("%1%2%3").arg(whole).arg(point).arg(random_.below(10));
    case 2: return QString("%1%2%3").arg(whole).arg(point).arg(random_.below(100), 2, 10, QChar('0'));
    case 3: return QString(" %1 ").arg(whole);
    // The remainder is padded to three digits to keep the value: 1450 becomes "1,450e3" and 45
    // becomes "0,045e3", where an unpadded "0,45e3" would mean 450.
    case 4: return QString("%1%2%3e3").arg(whole / 1000).arg(point).arg(whole % 1000, 3, 10, QChar('0'));
    default: return QString::number(whole);
    }
}

QString SoakSession::garbageSpeed()
{
    if (random_.percent(20)) {
        // Long digit strings: huge but valid speeds, or spoilt by one letter.
        QString digits = QString::number(random_.between(1, 9));
        const int length = random_.percent(80) ? random_.between(20, 60) : random_.between(200, 400);
        while (digits.size() < length)
            digits += QString::number(random_.below(10));
        // The letter may replace any digit, the first included.
        if (random_.percent(30))
            digits[random_.below(static_cast<int>(digits.size()))] = QChar(u'ж');
        return digits;
    }
    return random_.of(GarbageSpeeds);
}

// The flag describes only the text typed now. In 15% of the cases it is added to what the edit
// holds, so two valid speeds such as "1450" and "900" make "1450900", and "1,5" followed by "2,5"
// is no number.
void SoakSession::type(bool valid)
{
    showInputPage();
    EditId id = random_.percent(50) ? EditId::Vhod : EditId::MinVyh;
    // A user who saw the speed message mends the edit that caused it.
    if (purposeful_)
        for (EditId bad : {EditId::MinVyh, EditId::Vhod})
            if (!readsAsSpeed(model_.edit(bad)))
                id = bad;
    const QString text = valid ? validSpeed(id) : garbageSpeed();
    const bool replace = random_.percent(85);
    QLineEdit* edit = driver_.edit(id);
    // Cut to 80 characters because a garbage speed can have up to 400 digits.
    note(QString("%1 «%2» in %3").arg(replace ? "type" : "add", text.left(80), edit->objectName()));
    driver_.type(edit, text, replace);
    // The model follows the same replace or add rule as the driver; verifyInputs() compares the
    // two texts character by character.
    Text& modelled = model_.edit(id);
    modelled = replace ? fromQString(text) : modelled + fromQString(text);
}

void SoakSession::calculate(bool byEnter)
{
    showInputPage();
    if (!byEnter) {
        note("click Расчет");
        driver_.click(driver_.child<QPushButton>("BBtnOK"));
        model_.calculate();
        return;
    }
    // Read after the input page is shown, as the tab click can move the focus, and before the key,
    // whose effect depends on it.
    QWidget* target = driver_.focused();
    const bool keypad = random_.percent(30);
    note(QString("%1 on %2").arg(keypad ? "keypad Enter" : "Return", nameOf(target)));
    driver_.key(target, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    // A focused button answers Enter itself.
    if (target == driver_.child<QPushButton>("BBtnClear"))
        model_.clear();
    else
        model_.calculate();
}

// Esc clears whatever has the focus, so unlike Enter in calculate() it needs no special case for a
// button.
void SoakSession::clear(bool byEsc)
{
    showInputPage();
    if (byEsc) {
        note(QString("Esc on %1").arg(nameOf(driver_.focused())));
        driver_.key(driver_.focused(), Qt::Key_Escape);
    } else {
        note("click Очистить");
        driver_.click(driver_.child<QPushButton>("BBtnClear"));
    }
    model_.clear();
}

// Apart from the page the model is left alone: these keys must neither calculate nor clear here,
// and verify() fails if they do.
void SoakSession::keyOnOtherPage()
{
    if (model_.page == 0) {
        model_.page = random_.between(1, 2);
        driver_.clickTab(model_.page);
        note(QString("  tab %1").arg(model_.page));
    }
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    const Qt::Key key = keys[random_.below(3)];
    note(QString("key %1 on page %2").arg(QKeySequence(key).toString()).arg(model_.page));
    driver_.key(driver_.focused(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

void SoakSession::switchPage()
{
    // The draw may give the page already on show; clicking its tab again is then expected to
    // change nothing.
    model_.page = random_.below(3);
    note(QString("tab %1").arg(model_.page));
    driver_.clickTab(model_.page);
}

void SoakSession::openAbout()
{
    const int closing = random_.below(3);
    // Set up before the box is opened, because the call that opens it returns only once the box is
    // closed; the watcher's timer runs this answer meanwhile. A failed check inside leaves only
    // the lambda, so the watcher still closes the box.
    watcher_.expect([this, closing](QDialog& box) {
        if (!about_)
            about_ = form_->findChild<TAboutBox*>("AboutBox");
        QVERIFY2(&box == about_, "another About box");
        QCOMPARE(box.windowTitle(), QString("О программе"));
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (closing == 0)
            QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        else if (closing == 1)
            driver_.click(box.findChild<QPushButton*>("OKButton"));
        else
            QTest::keyClick(&box, Qt::Key_Escape);
    });
    if (random_.percent(70)) {
        note("menu Помощь → О программе");
        driver_.clickItem(driver_.openMenu("miHelp"), "miAbout");
    } else {
        note("О программе");
        driver_.child<QAction>("miAbout")->trigger();
    }
    QVERIFY2(watcher_.answered(), "the About box did not open");
    QVERIFY(!form_->findChild<TAboutBox*>("AboutBox")->isVisible());
    // Closing hides the box and the next opening shows the same object, so however often it was
    // opened there is exactly one.
    QCOMPARE(form_->findChildren<TAboutBox*>().size(), 1);
}

void SoakSession::print()
{
    // Each attempt, a cancelled one too, gets its own file name, so the existence of the file
    // tells whether this attempt printed.
    const QString path = folder_ + QString("/report%1.pdf").arg(++prints_);
    mirtal::testing::printerOf(*form_).printer().setOutputFormat(QPrinter::PdfFormat);
    mirtal::testing::printerOf(*form_).printer().setOutputFileName(path);
    // Only a result on show (tag 1) leads to the print dialog. Otherwise no answer is set up, and
    // a dialog that opens all the same is recorded as unexpected.
    const bool dialog = model_.tag == 1;
    const bool accept = random_.percent(75);
    if (dialog)
        watcher_.expect([accept](QDialog& shown) {
            QVERIFY2(qobject_cast<QPrintDialog*>(&shown), "not the print dialog");
            if (accept)
                shown.accept();
            else
                shown.reject();
        });
    model_.print();
    const QString answer = dialog ? accept ? ", print" : ", cancel" : "";
    if (random_.percent(60)) {
        note("menu Файл → Печать результатов" + answer);
        driver_.clickItem(driver_.openMenu("miFile"), "miPrint");
    } else {
        note("Печать результатов" + answer);
        driver_.child<QAction>("miPrint")->trigger();
    }
    QCOMPARE(watcher_.answered(), dialog);
    QCOMPARE(QFile::exists(path), dialog && accept);
    if (!dialog || !accept)
        return;
    QCOMPARE(testing::pdfPages(path), 1);
    ++printed_;
    // The report shows the inputs of the result beside it (now and then
    // looked at: reading a PDF takes a process).
    const RunInputs& inputs = model_.result->inputs;
    // Attempts are counted here, not printed reports, so a cancelled fourth attempt goes by
    // without a look at the text. Inputs are trimmed because a speed may have been typed with
    // spaces around it.
    if (prints_ % 4 == 0 && inputs.in.size() < 20 && inputs.min.size() < 20) {
        const QString text = testing::pdfText(path);
        if (!text.isEmpty())
            for (const Text& input : {inputs.in, inputs.min, inputs.decomposition, inputs.variant})
                QVERIFY2(text.contains(toQString(input).trimmed()),
                         qPrintable("the report lacks «" + toQString(input) + "»"));
    }
    QFile::remove(path);
}

void SoakSession::openCheck()
{
    note("menu Сервис → Проверка передач");
    QMenu* menu = driver_.openMenu("miService");
    const bool enabled = driver_.child<QAction>("miCheck")->isEnabled();
    QCOMPARE(enabled, model_.tag == 1);
    if (!enabled) {
        // The menu has to be closed again, as settle() accepts no open popup and no active menu
        // title.
        driver_.closeMenu(menu, random_.percent(50));
        return;
    }
    model_.check();
    const std::optional<DesignCheck> check = checkDesign(model_.result->design);
    const bool byEsc = random_.percent(50);
    // Capturing the check by reference is sound because answered() at the end of this method drops
    // the answer while the check still exists. Without a check no dialog is expected.
    if (check)
        watcher_.expect([this, &check, byEsc](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("Проверка передач"));
            const auto* table = dialog.findChild<QTableWidget*>("CheckTable");
            QVERIFY(table);
            MemoryTable expected(static_cast<int>(CheckColumns.size()), 1);
            fillTable(expected, checkTable(*check));
            // Row 0 of the expected table is its header, which the widget does not count as a row:
            // expected row 1 is row 0 of the dialog.
            QCOMPARE(table->rowCount() + 1, expected.rowCount());
            for (int row = 1; row < expected.rowCount(); ++row)
                for (int col = 0; col < expected.colCount(); ++col)
                    QCOMPARE(cellText(table, row - 1, col), toQString(expected.cell(col, row)));
            if (byEsc) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
                return;
            }
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text() == "Закрыть")
                    driver_.click(button);
        });
    driver_.clickItem(menu, "miCheck");
    QCOMPARE(watcher_.answered(), check.has_value());
}

}  // namespace mirtal::soak
