#pragma once
// The synthesis dialog's runs, off the GUI thread: one run answers at a time.
// Starting another cancels the run under way, whose answer is then never
// reported. A run done within a few tens of milliseconds is reported before
// start() returns, so that an ordinary synthesis shows without a flicker;
// once the dialog has waited longer for an answer, the run says how far it
// got until it is done. No worker outlives the runner. Each run also sizes
// the box it built (calc/boxsizing.h), and a change of the strength settings
// alone sizes the synthesis on show again without synthesising it anew.

#include "calc/boxsizing.h"
#include "calc/calculation.h"
#include "calc/synthesis.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace mirtal {

class TSynthesisRun : public QObject {
    Q_OBJECT

public:
    explicit TSynthesisRun(QObject* parent = nullptr);
    // Cancels every run and waits for them: a cancel takes about a millisecond.
    ~TSynthesisRun() override;

    // The synthesis of the design with the settings (the weighing of their
    // teeth, when they give some), in place of the one under way.
    void start(const Design& design, const SynthesisSettings& settings, const StrengthSettings& strength = {});
    // The same of the request itself (calc/synthesisproblem.h's
    // synthesizeRequest): a formula's synthesis needs no decomposition nor
    // variant, and a request without a number of speeds takes the formula's.
    void start(const RunRequest& request, const Design& design, const SynthesisSettings& settings,
               const StrengthSettings& strength = {});
    // The synthesis on show sized with new strength settings; while a run is
    // under way, that run again with them.
    void resize(const Synthesis& shown, const StrengthSettings& strength);
    // «Прервать»: the run under way stops and reports its cancelled synthesis.
    void stop();
    // Closing: every run cancelled, none reported.
    void abandon();
    bool running() const { return current_ != nullptr; }

signals:
    // The answer to the last start, on the GUI thread.
    void finished(const mirtal::Synthesis& synthesis);
    // The sizing of that synthesis (or of the one on show, after resize()),
    // right after it; none when another start came meanwhile.
    void sized(const mirtal::Sizing& sizing);
    // The dialog has waited long enough to show the progress, or the wait is over.
    void lasting(bool lasting);
    // The share done of the run under way, 0 … 1, while the wait lasts.
    void progressed(double share);

private:
    struct Job;

    void poll();
    void take();
    void launch(std::unique_ptr<Job> job);
    void endWait();
    // The cancelled runs that have ended, joined and let go.
    void reap();

    std::unique_ptr<Job> current_;
    std::vector<std::unique_ptr<Job>> retired_;
    QTimer poll_;
    QElapsedTimer waited_;  // since the first start not yet answered
    bool lasting_ = false;
};

}  // namespace mirtal
