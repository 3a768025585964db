#pragma once
// The few things the program's commands need of the window's controls, so that
// the same command code drives real widgets, the command-line front end and
// the tests. The window adapts its widgets to these; memorycontrols.h has
// plain in-memory ones.

#include "text.h"

namespace mirtal {

// A one-line edit.
class TextEdit {
public:
    virtual ~TextEdit() = default;
    virtual Text text() const = 0;
    // Shows the new text at once, also while the command goes on.
    virtual void setText(const Text& text) = 0;
};

// A pick-only list. Changing it from the program never runs the handler that
// a pick by the user runs.
class PickList {
public:
    virtual ~PickList() = default;
    virtual int count() const = 0;
    virtual Text item(int index) const = 0;
    virtual void append(const Text& item) = 0;
    virtual void removeAll() = 0;
    // -1 while nothing is selected.
    virtual int selectedIndex() const = 0;
    virtual void selectNone() = 0;

    bool hasSelection() const { return selectedIndex() >= 0; }
    // The selected item, the empty text while nothing is selected.
    Text selectedText() const
    {
        const int index = selectedIndex();
        return index >= 0 && index < count() ? item(index) : Text();
    }
};

// A grid of texts addressed as (column, row), both from 0.
class StringTable {
public:
    virtual ~StringTable() = default;
    virtual int colCount() const = 0;
    virtual int rowCount() const = 0;
    virtual void setRowCount(int rows) = 0;
    virtual Text cell(int col, int row) const = 0;
    // By value: a text made for the cell moves into it.
    virtual void setCell(int col, int row, Text text) = 0;
};

// The grid's rows as the table's rows from `firstRow` on, the row count set
// to end with them.
inline void fillTable(StringTable& table, const TextGrid& grid, int firstRow = 0)
{
    table.setRowCount(firstRow + static_cast<int>(grid.size()));
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t col = 0; col < grid[r].size(); ++col)
            table.setCell(static_cast<int>(col), firstRow + static_cast<int>(r), grid[r][col]);
}

// Where a command's messages go: the modal error box of the window, a record
// in the command-line front end and in tests. Each call returns once the user
// has dismissed the message.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showError(const Text& message) = 0;
    virtual void showWarning(const Text& message) = 0;
};

}  // namespace mirtal
