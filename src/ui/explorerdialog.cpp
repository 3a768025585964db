/*
 * Runs a DesignExplorer over the designs of a request on a thread pool and shows the results in a
 * sortable table. The constructor builds the widgets and starts the sweep; workers fill slots of a
 * shared Sweep while a timer on the GUI thread copies finished ones into rows. When the last
 * worker has left, the designs move to designs_, are ranked and shown again, and only then can a
 * row be chosen. Closing by choice leaves the design in chosen(), while a double click emits
 * synthesisRequested and keeps the dialog open.
 */
#include "explorerdialog.h"

#include "calc/explorertext.h"
#include "platform/qt/qttext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

namespace mirtal {

namespace {

// Set on the rank cell alone: the design's index in designs_, which still finds the design after
// the user has sorted the rows.
constexpr int DesignRole = Qt::UserRole;
constexpr int SortKeyRole = Qt::UserRole + 1;
// The note column shows the start of a reason; the line below the table the
// whole of the current row's.
constexpr int MaxNoteWidth = 150;
// Bounds the table's minimum height only; further rows are reached by scrolling.
constexpr int RowsShown = 16;
// A sweep shorter than this never shows its progress.
constexpr int ProgressDelayMs = 300;
// Also the longest usual wait between the last worker's end and the ranked table.
constexpr int PollMs = 20;

// The synthesis's columns follow Calculate's, as in the command-line table.
constexpr int SynthesisColumn = ExplorerColumnCount;
constexpr int ColumnCount = SynthesisColumn + int(ExplorerSynthesisColumnCount);

Text columnTitle(int column)
{
    return column < ExplorerColumnCount ? ExplorerColumns[static_cast<std::size_t>(column)]
                                        : ExplorerSynthesisColumns[static_cast<std::size_t>(column - SynthesisColumn)];
}

// Numeric columns sort by their value, not their text; a cell without a value
// sorts after every number.
class ExplorerItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    // As text "12" would come before "9"; by key 9 comes before 12. Where neither cell has a key,
    // as in the text columns, the texts are compared.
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

// Enter chooses the current row here, instead of reaching the dialog's buttons;
// Tab goes on to them, the arrows walk the designs.
class DesignTable : public QTableWidget {
    Q_OBJECT

public:
    DesignTable(QWidget* parent, std::function<void(int)> choose) : QTableWidget(parent), choose_(std::move(choose))
    {
        setTabKeyNavigation(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (currentRow() >= 0)
                choose_(currentRow());
            // Accepted even with no current row, or the key would travel on to the dialog and
            // press its default button.
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    std::function<void(int)> choose_;
};

// Gives the number a cell is sorted by, or nothing for a text column or a figure the design lacks.
// Rank is passed in because it is the design's place in the present order, not a part of the
// design.
std::optional<double> sortKey(const ExploredDesign& design, int rank, int column)
{
    // Null unless the synthesis was built, so the cases below can read its optional figures after
    // testing this one pointer.
    const ExploredSynthesis* synthesis = design.synthesis && design.synthesis->built() ? &*design.synthesis : nullptr;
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
    case SynthesisColumn + ExSynthesisDeviation:
        if (synthesis)
            return static_cast<double>(*synthesis->worstDeviationPercent);
        break;
    case SynthesisColumn + ExSynthesisTotalSum:
        if (synthesis)
            return *synthesis->totalSum;
        break;
    case SynthesisColumn + ExSynthesisCentreDistances:
        // A built synthesis may still lack sizes, so the centre distance needs a further test.
        if (synthesis && synthesis->sized())
            return static_cast<double>(*synthesis->totalCentreDistance);
        break;
    default: break;
    }
    return std::nullopt;
}

// Must name the same columns as sortKey. It is asked apart from the key because a cell without a
// figure is right-aligned too, in line with the numbers around it.
bool numeric(int column)
{
    return column == ExRank || column == ExGears || column == ExMaxTeeth || column == ExDeviation ||
           column == ExUndercut || column == SynthesisColumn + ExSynthesisDeviation ||
           column == SynthesisColumn + ExSynthesisTotalSum || column == SynthesisColumn + ExSynthesisCentreDistances;
}

// Gives nothing both when no synthesis is present and when it was built; otherwise the message
// must be set, as it is read without a test. Line breaks become spaces to keep the reason in one
// line of text.
std::optional<QString> synthesisNotBuilt(const ExploredDesign& design)
{
    if (!design.synthesis || design.synthesis->built())
        return std::nullopt;
    const Text reason = withLineBreaks(*design.synthesis->message, U' ');
    // Some reasons say themselves that the synthesis is impossible: they
    // begin with the title's first word.
    const Text title = SynthesisNotBuiltTitle;
    return toQString(reason.starts_with(title.substr(0, title.find(U' '))) ? reason : title + U" " + reason);
}

// Speaks only of a synthesis that was built but has a sizing message, so for one design this and
// synthesisNotBuilt never both give a text.
std::optional<QString> notSized(const ExploredDesign& design)
{
    if (!design.synthesis || !design.synthesis->built() || !design.synthesis->sizingMessage)
        return std::nullopt;
    return toQString(Text(NotSizedTitle) + U" " + withLineBreaks(*design.synthesis->sizingMessage, U' '));
}

// Calculate's groups as the command line counts them, then the synthesis's, by which the table is ranked.
QString summaryOf(const std::vector<ExploredDesign>& designs)
{
    return toQString(explorerSummary(designs) + synthesisSummary(designs));
}

const char* const Hint = QT_TRANSLATE_NOOP(
    "mirtal::TExplorerDialog",
    "Enter или кнопка «Рассчитать» на рассчитанном варианте переносит его разложение и структурный вариант "
    "в исходные данные и выполняет расчёт; двойной щелчок открывает синтез передач варианта. Варианты "
    "упорядочены по результату синтеза: по наименьшему отклонению или по наименьшей сумме межосевых "
    "расстояний при расчёте на прочность. Серым показаны варианты, которые рассчитать нельзя, с причиной, "
    "и «—» в столбцах синтеза, если синтез невозможен; «*» — сумма зубьев группы взята вне допуска. "
    "Щелчок по заголовку сортирует таблицу.");

}  // namespace

// What the workers share. Each takes the next sweep index until none is
// left or the sweep is cancelled, and writes only that index's slot; the GUI
// thread reads the slots once every worker is gone.
struct TExplorerDialog::Sweep {
    // A copy of the dialog's request: the user can change the objective during the sweep, and that
    // must not touch what the workers read.
    ExploreRequest request;
    DesignExplorer explore;
    std::vector<ExploredDesign> designs;  // in catalogue order
    std::vector<std::atomic<bool>> finished;  // each set once its design is written
    // Ends beyond designs.size() after a full sweep, since each worker takes one index too many
    // before it leaves. Progress is therefore counted in done.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<int> workers{0};
    std::atomic<bool> cancelled{false};
    std::mutex failureLock;
    std::exception_ptr failure;  // the first design that threw; the others are not taken

    void work()
    {
        while (!cancelled.load(std::memory_order_relaxed)) {
            // Atomic addition alone ensures that no two workers get the same index; nothing else
            // is published through it, so relaxed order is enough.
            const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= designs.size())
                break;
            try {
                designs[index] = explore(request, index);
                // The release pairs with the acquire in pollSweep: a GUI thread that sees the flag
                // also sees the whole design written before it.
                finished[index].store(true, std::memory_order_release);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
                // Stops the other workers after their present design. The failed index keeps its
                // finished flag unset, though it is counted in done.
                cancelled = true;
            }
            done.fetch_add(1, std::memory_order_release);
        }
        // The worker's last step on the shared state, reached by cancelled and failed workers as
        // well. Zero tells pollSweep that no slot will be written again.
        workers.fetch_sub(1, std::memory_order_acq_rel);
    }
};

TExplorerDialog::TExplorerDialog(ExploreRequest request, QWidget* owner, DesignExplorer explorer)
    : QDialog(owner), request_(std::move(request))
{
    // Filled in before startSweep copies the request, so the workers and the later ranking use the
    // same synthesis settings.
    if (!request_.synthesis)
        request_.synthesis = SynthesisSettings{};
    setObjectName("ExplorerDialog");
    setWindowTitle(toQString(ExplorerTitle));
    auto* layout = new QVBoxLayout(this);

    ExplorerSummary = new QLabel(this);
    ExplorerSummary->setObjectName("ExplorerSummary");
    ExplorerSummary->setWordWrap(true);
    layout->addWidget(ExplorerSummary);

    auto* objectiveRow = new QHBoxLayout;
    auto* objectiveLabel = new QLabel(tr("По&рядок вариантов:"), this);
    ExplorerObjective = new QComboBox(this);
    ExplorerObjective->setObjectName("ExplorerObjective");
    for (const Phrase& name : ExploreObjectiveNames)
        ExplorerObjective->addItem(toQString(name));
    // The list index is the value of ExploreObjective, so the names must follow the order of the
    // enumeration. Setting it before the connection below keeps rankBy from being called here.
    ExplorerObjective->setCurrentIndex(static_cast<int>(request_.objective));
    objectiveLabel->setBuddy(ExplorerObjective);
    objectiveRow->addWidget(objectiveLabel);
    objectiveRow->addWidget(ExplorerObjective);
    objectiveRow->addStretch(1);
    layout->addLayout(objectiveRow);
    connect(ExplorerObjective, &QComboBox::currentIndexChanged, this, &TExplorerDialog::rankBy);

    ExplorerTable = new DesignTable(this, [this](int row) { choose(row); });
    ExplorerTable->setObjectName("ExplorerTable");
    ExplorerTable->setColumnCount(ColumnCount);
    for (int col = 0; col < ColumnCount; ++col)
        ExplorerTable->setHorizontalHeaderItem(col, new QTableWidgetItem(toQString(columnTitle(col))));
    ExplorerTable->verticalHeader()->hide();
    ExplorerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ExplorerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ExplorerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    ExplorerTable->setWordWrap(false);
    // The note, the longest text, is shown last, so the synthesis's figures stay
    // in view beside Calculate's and only the note is cut by a narrow dialog.
    QHeaderView* header = ExplorerTable->horizontalHeader();
    // Moves the section on screen only. Items, widths and ExNote itself keep the logical column
    // number, so the rest of the code need not know of the move.
    header->moveSection(header->visualIndex(ExNote), ColumnCount - 1);
    header->setStretchLastSection(true);
    ExplorerTable->verticalHeader()->setDefaultSectionSize(ExplorerTable->fontMetrics().height() + 4);
    layout->addWidget(ExplorerTable);

    // Only a sweep that lasts shows how far it got, with a way to stop it.
    auto* progressRow = new QHBoxLayout;
    ExplorerProgress = new QProgressBar(this);
    ExplorerProgress->setObjectName("ExplorerProgress");
    ExplorerProgress->setFormat(tr("%v из %m"));
    ExplorerProgress->hide();
    progressRow->addWidget(ExplorerProgress, 1);
    ExplorerCancel = new QPushButton(tr("Прервать"), this);
    ExplorerCancel->setObjectName("ExplorerCancel");
    ExplorerCancel->hide();
    progressRow->addWidget(ExplorerCancel);
    layout->addLayout(progressRow);

    ExplorerDetails = new QLabel(this);
    ExplorerDetails->setObjectName("ExplorerDetails");
    ExplorerDetails->setWordWrap(true);
    ExplorerDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(ExplorerDetails);

    auto* hint = new QLabel(tr(Hint), this);
    hint->setObjectName("ExplorerHint");
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* buttons = new QDialogButtonBox(this);
    ExplorerCalculate = buttons->addButton(tr("Рассчитать"), QDialogButtonBox::AcceptRole);
    ExplorerCalculate->setObjectName("ExplorerCalculate");
    buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole)->setObjectName("ExplorerClose");
    // The button box's accepted signal is left unconnected: choose closes the dialog itself, and
    // only for a row that can be calculated.
    connect(ExplorerCalculate, &QPushButton::clicked, this, [this] { choose(ExplorerTable->currentRow()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ExplorerCancel, &QPushButton::clicked, this, &TExplorerDialog::stopSweep);
    layout->addWidget(buttons);

    connect(ExplorerTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { requestSynthesis(row); });
    connect(ExplorerTable, &QTableWidget::currentCellChanged, this, [this](int row) { showCurrent(row); });

    // Comes last because it fills the table and sizes the dialog, for which the widgets and the
    // layout must exist.
    startSweep(std::move(explorer));
}

TExplorerDialog::~TExplorerDialog()
{
    cancelSweep();
    // A worker finishes the design it has, a few milliseconds, and takes no other.
    pool_.waitForDone();
}

// Prepares the shared state and a placeholder row for each design, then starts the workers and the
// timer that watches them. Called once, from the constructor: a second call would connect the
// timer again.
void TExplorerDialog::startSweep(DesignExplorer explorer)
{
    sweep_ = std::make_shared<Sweep>();
    sweep_->request = request_;
    sweep_->explore = std::move(explorer);
    const std::size_t count = exploreDesignCount(request_);
    sweep_->designs.resize(count);
    sweep_->finished = std::vector<std::atomic<bool>>(count);
    const int total = static_cast<int>(count);
    // No more workers than designs: with 8 threads, 100 designs get 8 workers and 3 designs get 3.
    // An empty request gets none, and the first poll finishes the sweep.
    const int workers = std::min(std::max(1, QThread::idealThreadCount()), total);
    sweeping_ = true;
    ExplorerSummary->setText(tr("Перебор вариантов: %1…").arg(total));
    // Every design in catalogue order, each filled in as it is done; the
    // dialog takes its size now and keeps it.
    ExplorerTable->setRowCount(total);
    shown_.assign(count, false);
    for (std::size_t k = 0; k < count; ++k)
        showDesign(static_cast<int>(k), unexploredDesign(request_, k, DesignNotYetExplored), static_cast<int>(k) + 1);
    // Until the sweep ends designs_ is empty and the rows carry no DesignRole, so no row may be
    // chosen or looked up.
    ExplorerTable->setEnabled(false);
    ExplorerCalculate->setEnabled(false);
    ExplorerProgress->setRange(0, total);
    ExplorerProgress->setValue(0);
    ExplorerTable->resizeColumnsToContents();
    ExplorerTable->setColumnWidth(ExNote, MaxNoteWidth);
    fitTable();
    adjustSize();

    pool_.setMaxThreadCount(std::max(1, workers));
    // Set before the first start; a quick worker would otherwise count itself out of a number not
    // yet there, and the sweep could seem finished too early.
    sweep_->workers = workers;
    for (int k = 0; k < workers; ++k)
        pool_.start([sweep = sweep_] { sweep->work(); });
    connect(&poll_, &QTimer::timeout, this, &TExplorerDialog::pollSweep);
    poll_.start(PollMs);
    // A sweep that ends within the delay has cleared sweeping_ by then, and the progress row stays
    // hidden. With the dialog as context, the call is dropped if the dialog is gone.
    QTimer::singleShot(ProgressDelayMs, this, [this] {
        if (!sweeping_)
            return;
        ExplorerProgress->show();
        ExplorerCancel->show();
    });
}

// Used when the dialog closes: it asks the workers to stop but does not wait, and with the timer
// stopped no results are shown. Repeated calls do no harm, which matters because both done and the
// destructor make one.
void TExplorerDialog::cancelSweep()
{
    if (sweep_)
        sweep_->cancelled = true;
    poll_.stop();
    sweeping_ = false;
    ExplorerProgress->hide();
    ExplorerCancel->hide();
}

// Unlike cancelSweep, leaves the timer running, so pollSweep still sees the workers out and
// finishSweep shows what was calculated. stopped_ makes showResults say how far the sweep got.
void TExplorerDialog::stopSweep()
{
    sweep_->cancelled = true;
    stopped_ = true;
    ExplorerCancel->setEnabled(false);
}

// Runs on the GUI thread at each tick. It shows newly finished designs, each once thanks to
// shown_, and ends the sweep when no worker is left. A design finished after the scan but before
// the count is read is not lost, as showResults fills the table anew.
void TExplorerDialog::pollSweep()
{
    ExplorerProgress->setValue(static_cast<int>(sweep_->done.load(std::memory_order_acquire)));
    for (std::size_t k = 0; k < shown_.size(); ++k)
        if (!shown_[k] && sweep_->finished[k].load(std::memory_order_acquire)) {
            shown_[k] = true;
            showDesign(static_cast<int>(k), sweep_->designs[k], static_cast<int>(k) + 1);
        }
    if (sweep_->workers.load(std::memory_order_acquire) > 0)
        return;
    pool_.waitForDone();  // the workers have left their loops; this only lets their threads go idle
    {
        const std::lock_guard lock(sweep_->failureLock);
        failure_ = sweep_->failure;
    }
    if (failure_) {
        // Reaches done, which stops the timer, so this branch is not entered again. The exception
        // stays in failure_.
        reject();
        return;
    }
    finishSweep();
}

void TExplorerDialog::finishSweep()
{
    poll_.stop();
    sweeping_ = false;
    ExplorerProgress->hide();
    ExplorerCancel->hide();
    // Moving the slots out is allowed only now, with the workers gone.
    designs_ = std::move(sweep_->designs);
    for (std::size_t k = 0; k < designs_.size(); ++k)
        if (!sweep_->finished[k].load(std::memory_order_acquire))
            designs_[k] = unexploredDesign(request_, k, DesignNotExplored);
    rankExplored(request_, designs_);
    showResults();
}

// Writes all cells of one row, for placeholders and results alike. New items replace the old ones,
// which the table deletes, so data set on an old item, such as DesignRole, has to be set again.
void TExplorerDialog::showDesign(int row, const ExploredDesign& design, int rank)
{
    const QColor greyed = palette().color(QPalette::Disabled, QPalette::Text);
    const auto cells = explorerCells(design, rank);
    const auto synthesisCells = explorerSynthesisCells(design);
    const QString reason = toQString(cells[ExNote]);
    // A placeholder has no outcome yet, so it gets no reason for a missing synthesis.
    const std::optional<QString> notBuilt = design.explored ? synthesisNotBuilt(design) : std::nullopt;
    for (int col = 0; col < ColumnCount; ++col) {
        const bool ofSynthesis = col >= SynthesisColumn;
        const Text& text = ofSynthesis ? synthesisCells[static_cast<std::size_t>(col - SynthesisColumn)]
                                       : cells[static_cast<std::size_t>(col)];
        auto* item = new ExplorerItem(toQString(text));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (const auto key = sortKey(design, rank, col))
            item->setData(SortKeyRole, *key);
        if (numeric(col))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // What Calculate refuses the synthesis may still build, and the other way round.
        if (ofSynthesis) {
            if (notBuilt) {
                item->setForeground(greyed);
                item->setToolTip(*notBuilt);
            } else if (const std::optional<QString> why = notSized(design);
                       why && col == SynthesisColumn + ExSynthesisCentreDistances) {
                item->setForeground(greyed);
                item->setToolTip(*why);
            }
        } else if (!design.completed) {
            item->setForeground(greyed);
            item->setToolTip(reason);
        } else if (col == ExNote && !reason.isEmpty()) {
            item->setToolTip(reason);
        }
        ExplorerTable->setItem(row, col, item);
    }
}

// Fills the table from designs_ in its present order, after the sweep and after each change of
// objective. A sorting the user chose by a header is given up for the new ranking.
void TExplorerDialog::showResults()
{
    const auto explored = std::count_if(designs_.begin(), designs_.end(), [](const auto& d) { return d.explored; });
    QString summary = summaryOf(designs_);
    if (stopped_)
        summary = tr("Перебор прерван: рассчитано %1 из %2. ")
                      .arg(QString::number(explored), QString::number(designs_.size())) +
                  summary;
    ExplorerSummary->setText(summary);
    // With sorting on, setItem could move a row while it is being filled, and its later cells
    // would land in another design's row.
    ExplorerTable->setSortingEnabled(false);
    ExplorerTable->setRowCount(static_cast<int>(designs_.size()));
    for (std::size_t k = 0; k < designs_.size(); ++k) {
        const int row = static_cast<int>(k);
        showDesign(row, designs_[k], row + 1);
        ExplorerTable->item(row, ExRank)->setData(DesignRole, static_cast<int>(k));
    }
    ExplorerTable->setSortingEnabled(true);
    ExplorerTable->sortByColumn(ExRank, Qt::AscendingOrder);
    ExplorerTable->setEnabled(true);
    // The dialog keeps the size it took for the sweep; the columns fit their
    // figures now, and the table scrolls where they need more room.
    ExplorerTable->resizeColumnsToContents();
    ExplorerTable->setColumnWidth(ExNote, std::min(ExplorerTable->columnWidth(ExNote), MaxNoteWidth));

    if (ExplorerTable->rowCount() > 0)
        ExplorerTable->setCurrentCell(0, ExRank);
    // Called directly as well, because the table sends no signal when the current cell stays the
    // same or there is no row at all, and the details must still follow the new order.
    showCurrent(ExplorerTable->currentRow());
    ExplorerTable->setFocus();
}

// Sets the table's minimum size from the present column widths, so it must follow
// resizeColumnsToContents. The extra width leaves room for the frame and a vertical scroll bar.
void TExplorerDialog::fitTable()
{
    const int rowHeight = ExplorerTable->verticalHeader()->defaultSectionSize();
    int width = 2 * ExplorerTable->frameWidth() + ExplorerTable->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (int col = 0; col < ColumnCount; ++col)
        width += ExplorerTable->columnWidth(col);
    // Room for every column where the screen allows; beyond that the table scrolls.
    const QWidget* owner = parentWidget();
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    const int shown = std::min(ExplorerTable->rowCount(), RowsShown);
    ExplorerTable->setMinimumSize(width, ExplorerTable->horizontalHeader()->sizeHint().height() + shown * rowHeight +
                                             2 * ExplorerTable->frameWidth() + 2);
}

// Accepting and rejecting both pass through here, so however the dialog is closed, the sweep is
// told to stop.
void TExplorerDialog::done(int result)
{
    cancelSweep();
    QDialog::done(result);
}

// Null until a design is chosen. The pointer leads into designs_, so it is good only while the
// dialog lives and the designs are not ranked again.
const ExploredDesign* TExplorerDialog::chosen() const { return chosen_ ? &designs_[*chosen_] : nullptr; }

// Goes from the row on screen to the design through the index in its rank cell, since sorting
// parts the two. The row must exist and have been filled by showResults.
const ExploredDesign& TExplorerDialog::designAt(int row) const
{
    return designs_.at(static_cast<std::size_t>(ExplorerTable->item(row, ExRank)->data(DesignRole).toInt()));
}

void TExplorerDialog::showCurrent(int row)
{
    // The row is tested first because designAt may not be asked about row -1, which stands for no
    // current row.
    ExplorerCalculate->setEnabled(row >= 0 && designAt(row).completed);
    if (row < 0) {
        ExplorerDetails->clear();
        return;
    }
    const ExploredDesign& design = designAt(row);
    // A design without a formula is named by its decomposition instead.
    const QString name = ExplorerTable->item(row, ExFormula)->text().isEmpty()
                             ? ExplorerTable->item(row, ExDecomposition)->text()
                             : ExplorerTable->item(row, ExFormula)->text();
    const QString note = ExplorerTable->item(row, ExNote)->text();
    QString details = name + ", " + ExplorerTable->item(row, ExVariant)->text() + ": " +
                      (!design.completed ? note
                       : note.isEmpty()  ? tr("рассчитан.")
                                         : tr("рассчитан. %1").arg(note));
    if (const std::optional<QString> notBuilt = synthesisNotBuilt(design))
        details += " " + *notBuilt;
    else if (const std::optional<QString> why = notSized(design))
        details += " " + *why;
    ExplorerDetails->setText(details);
}

// During the sweep the objective is only noted, and finishSweep ranks by it. Afterwards the
// designs are ranked anew without being calculated again.
void TExplorerDialog::rankBy(int objective)
{
    request_.objective = static_cast<ExploreObjective>(objective);
    if (sweeping_ || designs_.empty())
        return;
    rankExplored(request_, designs_);
    showResults();
}

void TExplorerDialog::choose(int row)
{
    // Enter, the button and no current row all lead here, so the row is checked again. A design
    // that was not completed leaves the dialog open.
    if (row < 0 || row >= ExplorerTable->rowCount() || !designAt(row).completed)
        return;
    // Stored before accept, so that whoever the closing wakes can already read chosen().
    chosen_ = static_cast<std::size_t>(ExplorerTable->item(row, ExRank)->data(DesignRole).toInt());
    accept();
}

// Does not ask whether the design was completed: a variant Calculate refuses may still have a
// synthesis to open. The signal carries copies of the request's values, and the dialog stays as it
// is.
void TExplorerDialog::requestSynthesis(int row)
{
    if (row < 0 || row >= ExplorerTable->rowCount())
        return;
    const ExploredDesign& design = designAt(row);
    // A decomposition without variants has no structure to synthesise.
    if (!design.variant)
        return;
    emit synthesisRequested(
        {request_.in, request_.min, request_.speeds, request_.ratio, design.decomposition, *design.variant});
}

}  // namespace mirtal

#include "explorerdialog.moc"
