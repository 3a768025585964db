#pragma once
// The window's widgets as the commands see them.

#include "platform/controls.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace mirtal {

class LineEditControl : public TextEdit {
public:
    explicit LineEditControl(QLineEdit& edit) : edit_(edit) {}
    Text text() const override;
    void setText(const Text& text) override;

private:
    QLineEdit& edit_;
};

// A pick-only combo box. Filling an empty box leaves nothing selected (Qt would
// select the first item), and nothing here emits `activated`, the one signal
// the change handlers listen to. An item shown in the program's language
// keeps its Russian text as its data: that text is the item to the
// calculation and in the design files, whatever the language.
class ComboPickList : public PickList {
public:
    explicit ComboPickList(QComboBox& box) : box_(box) {}
    int count() const override;
    Text item(int index) const override;
    void append(const Text& item) override;
    void removeAll() override;
    int selectedIndex() const override;
    void selectNone() override;

private:
    QComboBox& box_;
};

// The item at `index` as the list gives it: its data, else its text.
Text itemAt(const QComboBox& box, int index);
// The index of the item that is `item` (its data, else its text); -1 for none.
int indexOfItem(const QComboBox& box, const Text& item);
// The text the box shows for `item`, `item` itself where the box has no such item.
Text shownItem(const QComboBox& box, const Text& item);

// A string grid. With `headerRow`, row 0 is the table's horizontal header and
// grid row r is table row r - 1.
class TableStringGrid : public StringTable {
public:
    TableStringGrid(QTableWidget& table, bool headerRow) : table_(table), headerRow_(headerRow) {}
    int colCount() const override;
    int rowCount() const override;
    void setRowCount(int rows) override;
    Text cell(int col, int row) const override;
    void setCell(int col, int row, Text text) override;

private:
    QTableWidget& table_;
    bool headerRow_;
};

}  // namespace mirtal
