#include "checkdialog.h"

#include "calc/designchecktext.h"
#include "platform/qt/qttext.h"
#include "copyabletable.h"
#include "qtcontrols.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace mirtal {

namespace {

const QColor BeyondLimit(255, 214, 214);

QString findingsText(const DesignCheck& check)
{
    Text text = limitLine(check) + U"\n";
    if (check.tooManyCombinations)
        text += tooManyCombinationsLine(check) + U"\n";
    text += U"\n" + UndercutHeading + U"\n";
    if (check.undercut.empty())
        text += U"  " + NothingFound + U"\n";
    for (const UndercutGear& gear : check.undercut)
        text += U"  " + undercutText(gear) + U"\n";
    text += U"\n" + WideGroupsHeading + U"\n";
    if (check.wideGroups.empty())
        text += U"  " + NothingFound + U"\n";
    for (const WideGroup& group : check.wideGroups)
        text += U"  " + wideGroupText(group) + U"\n";
    return toQString(text).trimmed();
}

}  // namespace

TCheckDialog::TCheckDialog(const DesignCheck& check, QWidget* owner) : QDialog(owner)
{
    setObjectName("CheckDialog");
    setWindowTitle("Проверка передач");
    auto* layout = new QVBoxLayout(this);

    auto* table = new TCopyableTable(this);
    table->setObjectName("CheckTable");
    table->setColumnCount(static_cast<int>(CheckColumns.size()));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TableStringGrid grid(*table, true);
    writeCheckTable(check, grid);
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool beyond = !check.speeds[static_cast<std::size_t>(row)].withinLimit;
        for (int col = 0; col < table->columnCount(); ++col) {
            QTableWidgetItem* item = table->item(row, col);
            item->setTextAlignment(col == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (beyond)
                item->setBackground(BeyondLimit);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Rows as tall as the text, and room for the speeds of an ordinary gearbox.
    const int rowHeight = table->fontMetrics().height() + 4;
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    const int shown = std::min(table->rowCount(), 18);
    table->setMinimumSize(560, table->horizontalHeader()->sizeHint().height() + shown * rowHeight +
                                   2 * table->frameWidth() + 2);
    layout->addWidget(table);

    auto* findings = new QLabel(findingsText(check), this);
    findings->setObjectName("CheckFindings");
    findings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(findings);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText("Закрыть");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace mirtal
