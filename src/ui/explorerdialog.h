#pragma once
// The variant explorer. It sweeps every design of the request on all cores,
// synthesising each, and shows them in a sortable table ranked by what the
// synthesis built. Designs that Calculate refuses are greyed and say why, and
// so are the synthesis cells of a design it cannot build. Enter or the button
// on a completed design chooses it and closes the dialog; a double click asks
// for the design's synthesis and leaves the dialog open.

#include "calc/calculation.h"
#include "calc/explorer.h"

#include <QDialog>
#include <QThreadPool>
#include <QTimer>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace mirtal {

class TExplorerDialog : public QDialog {
    Q_OBJECT

public:
    // One design of the sweep, explored on a worker thread. Anything but
    // exploreDesign is there for a test that needs a slow sweep.
    using DesignExplorer = std::function<ExploredDesign(const ExploreRequest&, std::size_t sweepIndex)>;

    // Starts the sweep at once. A request without synthesis settings is
    // synthesised with the default ones.
    TExplorerDialog(ExploreRequest request, QWidget* owner, DesignExplorer explorer = exploreDesign);
    // Stops the sweep and waits for the designs under way; no worker outlives the dialog.
    ~TExplorerDialog() override;

    // The design chosen, once the dialog has been accepted.
    const ExploredDesign* chosen() const;
    // Whether the sweep is still running: neither done, nor cancelled, nor
    // failed; a sweep stopped by «Прервать» runs until its designs under way are done.
    bool sweeping() const { return sweeping_; }
    // Every design ranked, once the sweep is done (those a stopped sweep did
    // not explore among them); empty until then.
    const std::vector<ExploredDesign>& designs() const { return designs_; }
    // What a design's exploration threw, which stopped the sweep and closed
    // the dialog; for the owner to report.
    std::exception_ptr failure() const { return failure_; }

    // Closing, whichever way, cancels a sweep still running.
    void done(int result) override;

signals:
    // The sweep's inputs with the decomposition and variant of the design double-clicked.
    void synthesisRequested(const mirtal::RunRequest& design);

private:
    struct Sweep;

    void startSweep(DesignExplorer explorer);
    void cancelSweep();
    // «Прервать»: no design more is taken; the dialog stays and shows what
    // was done once the designs under way are.
    void stopSweep();
    // Runs on the GUI thread while the sweep does: the progress and each
    // design as it is done, and the results once every worker is gone.
    void pollSweep();
    void finishSweep();
    void showDesign(int row, const ExploredDesign& design, int rank);
    void showResults();
    void fitTable();
    // The design shown in a table row, whatever the sorting.
    const ExploredDesign& designAt(int row) const;
    // The current row's design in full in the line below the table, and
    // whether the button can take it.
    void showCurrent(int row);
    void choose(int row);
    void requestSynthesis(int row);
    // The order picked: a sweep under way ranks by it when done, a finished one at once.
    void rankBy(int objective);

    ExploreRequest request_;
    std::shared_ptr<Sweep> sweep_;
    QThreadPool pool_;
    QTimer poll_;
    bool sweeping_ = false;
    std::exception_ptr failure_;
    std::vector<ExploredDesign> designs_;
    std::vector<bool> shown_;  // in catalogue order: the sweep's design is on show
    bool stopped_ = false;     // by «Прервать»
    std::optional<std::size_t> chosen_;
    QLabel* ExplorerSummary = nullptr;
    QComboBox* ExplorerObjective = nullptr;
    QTableWidget* ExplorerTable = nullptr;
    QProgressBar* ExplorerProgress = nullptr;
    QPushButton* ExplorerCancel = nullptr;
    QPushButton* ExplorerCalculate = nullptr;
    QLabel* ExplorerDetails = nullptr;
};

}  // namespace mirtal
