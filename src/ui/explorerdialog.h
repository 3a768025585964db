#pragma once
// The variant explorer's ranked designs in a sortable table. Failed designs
// are greyed and say why; Enter or a double click on a completed design, or
// the button, chooses it and closes the dialog.

#include "calc/explorer.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace mirtal {

class TExplorerDialog : public QDialog {
    Q_OBJECT

public:
    TExplorerDialog(std::vector<ExploredDesign> designs, QWidget* owner);

    // The design chosen, once the dialog has been accepted.
    const ExploredDesign* chosen() const;

private:
    // The design shown in a table row, whatever the sorting.
    const ExploredDesign& designAt(int row) const;
    // The current row's design in full in the line below the table, and
    // whether the button can take it.
    void showCurrent(int row);
    void choose(int row);

    std::vector<ExploredDesign> designs_;
    std::optional<std::size_t> chosen_;
    QTableWidget* table_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QLabel* details_ = nullptr;
};

}  // namespace mirtal
