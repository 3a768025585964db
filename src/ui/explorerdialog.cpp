#include "explorerdialog.h"

#include "calc/explorertext.h"
#include "platform/qt/qttext.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace mirtal {

namespace {

constexpr int DesignRole = Qt::UserRole;
constexpr int SortKeyRole = Qt::UserRole + 1;
// The note column shows the start of a reason; the line below the table the
// whole of the current row's.
constexpr int MaxNoteWidth = 150;
constexpr int RowsShown = 16;

// Numeric columns sort by their value, not their text; a cell without a value
// sorts after every number.
class ExplorerItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(SortKeyRole), theirs = other.data(SortKeyRole);
        if (mine.isValid() || theirs.isValid())
            return keyOf(mine) < keyOf(theirs);
        return QTableWidgetItem::operator<(other);
    }

private:
    static double keyOf(const QVariant& key)
    {
        return key.isValid() ? key.toDouble() : std::numeric_limits<double>::infinity();
    }
};

// Enter chooses the current row here, instead of reaching the dialog's buttons.
class DesignTable : public QTableWidget {
    Q_OBJECT

public:
    DesignTable(QWidget* parent, std::function<void(int)> choose) : QTableWidget(parent), choose_(std::move(choose)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (currentRow() >= 0)
                choose_(currentRow());
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    std::function<void(int)> choose_;
};

std::optional<double> sortKey(const ExploredDesign& design, int rank, int column)
{
    switch (column) {
    case ExRank: return rank;
    case ExGears:
        if (design.gears > 0)
            return design.gears;
        break;
    case ExMaxTeeth:
        if (design.completed)
            return design.maxTeeth;
        break;
    case ExDeviation:
        if (design.worstDeviationPercent)
            return static_cast<double>(*design.worstDeviationPercent);
        break;
    case ExUndercut:
        if (design.completed)
            return design.undercut;
        break;
    default: break;
    }
    return std::nullopt;
}

bool numeric(int column)
{
    return column == ExRank || column == ExGears || column == ExMaxTeeth || column == ExDeviation ||
           column == ExUndercut;
}

const char* const Hint =
    "Двойной щелчок или Enter по рассчитанному варианту переносит его разложение и структурный вариант "
    "в исходные данные и выполняет расчёт. Серым показаны варианты, которые рассчитать нельзя, с причиной; "
    "«*» — сумма зубьев группы взята вне допуска. Щелчок по заголовку сортирует таблицу.";

}  // namespace

TExplorerDialog::TExplorerDialog(std::vector<ExploredDesign> designs, QWidget* owner)
    : QDialog(owner), designs_(std::move(designs))
{
    setObjectName("ExplorerDialog");
    setWindowTitle(toQString(ExplorerTitle));
    auto* layout = new QVBoxLayout(this);

    auto* summary = new QLabel(toQString(explorerSummary(designs_)), this);
    summary->setObjectName("ExplorerSummary");
    layout->addWidget(summary);

    table_ = new DesignTable(this, [this](int row) { choose(row); });
    table_->setObjectName("ExplorerTable");
    table_->setColumnCount(ExplorerColumnCount);
    table_->setRowCount(static_cast<int>(designs_.size()));
    for (int col = 0; col < ExplorerColumnCount; ++col)
        table_->setHorizontalHeaderItem(col, new QTableWidgetItem(toQString(ExplorerColumns[static_cast<std::size_t>(col)])));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);

    const QColor greyed = palette().color(QPalette::Disabled, QPalette::Text);
    for (std::size_t k = 0; k < designs_.size(); ++k) {
        const ExploredDesign& design = designs_[k];
        const int row = static_cast<int>(k);
        const auto cells = explorerCells(design, row + 1);
        const QString reason = toQString(cells[ExNote]);
        for (int col = 0; col < ExplorerColumnCount; ++col) {
            auto* item = new ExplorerItem(toQString(cells[static_cast<std::size_t>(col)]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (const auto key = sortKey(design, row + 1, col))
                item->setData(SortKeyRole, *key);
            if (numeric(col))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!design.completed) {
                item->setForeground(greyed);
                item->setToolTip(reason);
            } else if (col == ExNote && !reason.isEmpty()) {
                item->setToolTip(reason);
            }
            table_->setItem(row, col, item);
        }
        table_->item(row, ExRank)->setData(DesignRole, static_cast<int>(k));
    }
    table_->setSortingEnabled(true);
    table_->sortByColumn(ExRank, Qt::AscendingOrder);

    table_->resizeColumnsToContents();
    table_->setColumnWidth(ExNote, std::min(table_->columnWidth(ExNote), MaxNoteWidth));
    table_->horizontalHeader()->setStretchLastSection(true);
    const int rowHeight = table_->fontMetrics().height() + 4;
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    int width = 2 * table_->frameWidth() + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (int col = 0; col < ExplorerColumnCount; ++col)
        width += table_->columnWidth(col);
    // Room for every column where the screen allows; beyond that the table scrolls.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    const int shown = std::min(table_->rowCount(), RowsShown);
    table_->setMinimumSize(width, table_->horizontalHeader()->sizeHint().height() + shown * rowHeight +
                                      2 * table_->frameWidth() + 2);
    layout->addWidget(table_);

    details_ = new QLabel(this);
    details_->setObjectName("ExplorerDetails");
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(details_);

    auto* hint = new QLabel(Hint, this);
    hint->setObjectName("ExplorerHint");
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* buttons = new QDialogButtonBox(this);
    calculate_ = buttons->addButton("Рассчитать", QDialogButtonBox::AcceptRole);
    calculate_->setObjectName("ExplorerCalculate");
    buttons->addButton("Закрыть", QDialogButtonBox::RejectRole)->setObjectName("ExplorerClose");
    connect(calculate_, &QPushButton::clicked, this, [this] { choose(table_->currentRow()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { choose(row); });
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { showCurrent(row); });
    if (table_->rowCount() > 0)
        table_->setCurrentCell(0, ExRank);
    showCurrent(table_->currentRow());
    table_->setFocus();
}

const ExploredDesign* TExplorerDialog::chosen() const { return chosen_ ? &designs_[*chosen_] : nullptr; }

const ExploredDesign& TExplorerDialog::designAt(int row) const
{
    return designs_.at(static_cast<std::size_t>(table_->item(row, ExRank)->data(DesignRole).toInt()));
}

void TExplorerDialog::showCurrent(int row)
{
    calculate_->setEnabled(row >= 0 && designAt(row).completed);
    if (row < 0) {
        details_->clear();
        return;
    }
    const QString name = table_->item(row, ExFormula)->text().isEmpty() ? table_->item(row, ExDecomposition)->text()
                                                                         : table_->item(row, ExFormula)->text();
    const QString note = table_->item(row, ExNote)->text();
    details_->setText(name + ", " + table_->item(row, ExVariant)->text() + ": " +
                      (!designAt(row).completed ? note
                       : note.isEmpty()         ? QString("рассчитан.")
                                                : "рассчитан. " + note));
}

void TExplorerDialog::choose(int row)
{
    if (row < 0 || row >= table_->rowCount() || !designAt(row).completed)
        return;
    chosen_ = static_cast<std::size_t>(table_->item(row, ExRank)->data(DesignRole).toInt());
    accept();
}

}  // namespace mirtal

#include "explorerdialog.moc"
