/*
 * Adapts Qt widgets to the text, pick list and string table interfaces, converting between Text
 * and QString on the way. The adapters hold references and keep no contents of their own, so a
 * widget must outlive its adapter. For combo boxes itemAt defines what an item is, and indexOfItem
 * and shownItem rest on that definition.
 */
#include "qtcontrols.h"

#include "platform/qt/qttext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace mirtal {

Text LineEditControl::text() const { return fromQString(edit_.text()); }

void LineEditControl::setText(const Text& text)
{
    edit_.setText(toQString(text));
    // The normalised text must be visible while the command goes on.
    edit_.repaint();
}

int ComboPickList::count() const { return box_.count(); }

Text itemAt(const QComboBox& box, int index)
{
    // Items added by append carry no data, so their shown text is the item.
    const QVariant data = box.itemData(index);
    return fromQString(data.isValid() ? data.toString() : box.itemText(index));
}

Text ComboPickList::item(int index) const { return itemAt(box_, index); }

void ComboPickList::append(const Text& item)
{
    // In an empty box this is -1; addItem then moves the index to 0, and it is put back to -1.
    const int selected = box_.currentIndex();
    box_.addItem(toQString(item));
    if (box_.currentIndex() != selected)
        box_.setCurrentIndex(selected);
}

void ComboPickList::removeAll() { box_.clear(); }

int ComboPickList::selectedIndex() const { return box_.currentIndex(); }

void ComboPickList::selectNone() { box_.setCurrentIndex(-1); }

// With duplicates the first match is returned.
int indexOfItem(const QComboBox& box, const Text& item)
{
    for (int i = 0; i < box.count(); ++i)
        if (itemAt(box, i) == item)
            return i;
    return -1;
}

Text shownItem(const QComboBox& box, const Text& item)
{
    const int index = indexOfItem(box, item);
    return index >= 0 ? fromQString(box.itemText(index)) : item;
}

int TableStringGrid::colCount() const { return table_.columnCount(); }

int TableStringGrid::rowCount() const { return table_.rowCount() + (headerRow_ ? 1 : 0); }

// The count includes the header: 5 grid rows with a header leave 4 table rows.
void TableStringGrid::setRowCount(int rows) { table_.setRowCount(rows - (headerRow_ ? 1 : 0)); }

Text TableStringGrid::cell(int col, int row) const
{
    // Either lookup gives null for a cell never filled, which reads as empty text.
    const QTableWidgetItem* item = headerRow_ && row == 0 ? table_.horizontalHeaderItem(col)
                                                          : table_.item(row - (headerRow_ ? 1 : 0), col);
    return item ? fromQString(item->text()) : Text();
}

void TableStringGrid::setCell(int col, int row, Text text)
{
    if (headerRow_ && row == 0) {
        table_.setHorizontalHeaderItem(col, new QTableWidgetItem(toQString(text)));
        return;
    }
    const int tableRow = row - (headerRow_ ? 1 : 0);
    QTableWidgetItem* item = table_.item(tableRow, col);
    if (!item) {
        item = new QTableWidgetItem;
        // Leaving out the editable flag makes the cell read-only. An item already there keeps its
        // own flags.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table_.setItem(tableRow, col, item);
    }
    item->setText(toQString(text));
}

}  // namespace mirtal
