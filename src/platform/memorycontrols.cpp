/*
 * Bounds-checked storage behind the in-memory pick list and table, where table cells lie row after
 * row in one vector.
 */
#include "memorycontrols.h"

#include <stdexcept>

namespace mirtal {

MemoryPickList MemoryPickList::withSelected(const Text& item)
{
    MemoryPickList list({item});
    list.select(0);
    return list;
}

void MemoryPickList::select(int index)
{
    // -1 passes as "no pick"; it is the only index an empty list accepts.
    if (index < -1 || index >= count())
        throw std::out_of_range("pick outside the list");
    selected_ = index;
}

MemoryTable::MemoryTable(int cols, int rows)
    : cols_(cols), rows_(rows),
      cells_(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows))
{
}

void MemoryTable::setRowCount(int rows)
{
    // Storage by rows lets a resize keep the remaining rows in place and add or drop rows at the
    // end.
    rows_ = rows;
    cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows));
}

std::size_t MemoryTable::index(int col, int row) const
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        throw std::out_of_range("cell outside the table");
    // With 3 columns, column 1 of row 2 is cell 2 * 3 + 1 = 7.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
}

Text MemoryTable::cell(int col, int row) const { return cells_[index(col, row)]; }

void MemoryTable::setCell(int col, int row, Text text) { cells_[index(col, row)] = std::move(text); }

}  // namespace mirtal
