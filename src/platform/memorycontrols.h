#pragma once
// In-memory controls for the command-line front end, the sweep and the tests.

#include "controls.h"

#include <vector>

namespace mirtal {

class MemoryEdit : public TextEdit {
public:
    explicit MemoryEdit(Text text = {}) : text_(std::move(text)) {}
    Text text() const override { return text_; }
    void setText(const Text& text) override { text_ = text; }

private:
    Text text_;
};

class MemoryPickList : public PickList {
public:
    MemoryPickList() = default;
    explicit MemoryPickList(std::vector<Text> items) : items_(std::move(items)) {}
    // A list holding one item, selected: how the front end passes a given text.
    static MemoryPickList withSelected(const Text& item);

    int count() const override { return static_cast<int>(items_.size()); }
    Text item(int index) const override { return items_.at(static_cast<std::size_t>(index)); }
    void append(const Text& item) override { items_.push_back(item); }
    void removeAll() override
    {
        items_.clear();
        selected_ = -1;
    }
    int selectedIndex() const override { return selected_; }
    void selectNone() override { selected_ = -1; }

    // A pick by the user (the caller then runs the list's handler, if any).
    void select(int index);
    const std::vector<Text>& items() const { return items_; }

private:
    std::vector<Text> items_;
    int selected_ = -1;
};

class MemoryTable : public StringTable {
public:
    MemoryTable(int cols, int rows);

    int colCount() const override { return cols_; }
    int rowCount() const override { return rows_; }
    void setRowCount(int rows) override;
    Text cell(int col, int row) const override;
    void setCell(int col, int row, Text text) override;
    // The cell itself, for readers of many cells that need no copy of each.
    const Text& cellText(int col, int row) const { return cells_[index(col, row)]; }

private:
    std::size_t index(int col, int row) const;

    int cols_;
    int rows_;
    std::vector<Text> cells_;
};

// Keeps every message in the order shown.
class RecordingSink : public MessageSink {
public:
    void showError(const Text& message) override { errors.push_back(message); }
    void showWarning(const Text& message) override { warnings.push_back(message); }

    std::vector<Text> errors;
    std::vector<Text> warnings;
};

}  // namespace mirtal
