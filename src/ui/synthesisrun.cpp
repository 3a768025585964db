#include "synthesisrun.h"

#include "calc/synthesisproblem.h"
#include "synthesisdialogtext.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace mirtal {

namespace {

// An answer within this is taken at once; the window waits no longer.
constexpr std::chrono::milliseconds QuickRun(50);
// A wait shorter than this never shows its progress.
constexpr int ProgressDelayMs = 300;
constexpr int PollMs = 20;

// Nothing thrown may reach the event loop: what went wrong is shown in
// place of the synthesis.
Synthesis failure(const SynthesisSettings& settings, const Text& why)
{
    Synthesis s;
    s.targetKind = settings.targets;
    s.objective = settings.objective;
    s.given = settings.teeth.has_value();
    s.message = format(synthesisui::InternalError, why);
    return s;
}

}  // namespace

// One run: the worker writes the answer once, under the lock; the GUI thread
// reads it after that and joins the worker before letting the job go.
struct TSynthesisRun::Job {
    std::optional<RunRequest> request;  // none: the design's own synthesis
    Design design;
    SynthesisSettings settings;
    StrengthSettings strength;
    std::optional<Synthesis> shown;  // only to be sized: the synthesis on show
    std::atomic<bool> cancel{false};
    std::atomic<double> share{0};
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;  // under the lock
    Synthesis answer;
    Sizing sizing;
    std::thread worker;

    Job(const Design& d, const SynthesisSettings& s, const StrengthSettings& st) : design(d), settings(s), strength(st)
    {
    }

    void run()
    {
        Synthesis s;
        Sizing z;
        try {
            SynthesisControl control;
            control.cancel = &cancel;
            control.progress = [this](double done) { share.store(done, std::memory_order_relaxed); };
            s = shown     ? *shown
                : request ? synthesizeRequest(*request, design, settings, control)
                          : synthesizeRun(design, settings, control);
            z = sizeSynthesis(s, strength);
        } catch (const std::exception& e) {
            s = failure(settings, fromUtf8(e.what()));
            z.message = s.message;
        } catch (...) {
            s = failure(settings, U"?");
            z.message = s.message;
        }
        {
            const std::lock_guard guard(lock);
            answer = std::move(s);
            sizing = std::move(z);
            done = true;
        }
        ended.notify_all();
    }

    bool finished()
    {
        const std::lock_guard guard(lock);
        return done;
    }

    bool finishedWithin(std::chrono::milliseconds wait)
    {
        std::unique_lock guard(lock);
        return ended.wait_for(guard, wait, [this] { return done; });
    }

    void join()
    {
        if (worker.joinable())
            worker.join();
    }
};

TSynthesisRun::TSynthesisRun(QObject* parent) : QObject(parent)
{
    connect(&poll_, &QTimer::timeout, this, &TSynthesisRun::poll);
}

TSynthesisRun::~TSynthesisRun()
{
    // Quietly: whoever listened may be half gone.
    poll_.stop();
    if (current_) {
        current_->cancel = true;
        current_->join();
    }
    for (const auto& job : retired_)
        job->join();
}

void TSynthesisRun::start(const Design& design, const SynthesisSettings& settings, const StrengthSettings& strength)
{
    launch(std::make_unique<Job>(design, settings, strength));
}

void TSynthesisRun::start(const RunRequest& request, const Design& design, const SynthesisSettings& settings,
                          const StrengthSettings& strength)
{
    auto job = std::make_unique<Job>(design, settings, strength);
    job->request = request;
    launch(std::move(job));
}

void TSynthesisRun::resize(const Synthesis& shown, const StrengthSettings& strength)
{
    if (current_ && !current_->shown) {
        auto again = std::make_unique<Job>(current_->design, current_->settings, strength);
        again->request = current_->request;
        launch(std::move(again));
        return;
    }
    auto job = std::make_unique<Job>(Design{}, SynthesisSettings{}, strength);
    job->shown = shown;
    launch(std::move(job));
}

void TSynthesisRun::launch(std::unique_ptr<Job> next)
{
    if (current_) {
        current_->cancel = true;
        retired_.push_back(std::move(current_));
    } else {
        waited_.start();
    }
    reap();
    current_ = std::move(next);
    Job* job = current_.get();
    try {
        job->worker = std::thread([job] { job->run(); });
    } catch (const std::exception& e) {
        // No thread to be had: the answer says so rather than freezing the window.
        job->answer = failure(job->settings, fromUtf8(e.what()));
        job->sizing.message = job->answer.message;
        job->done = true;
    }
    if (job->finishedWithin(QuickRun)) {
        take();
        return;
    }
    poll_.start(PollMs);
}

void TSynthesisRun::stop()
{
    if (current_)
        current_->cancel = true;
}

void TSynthesisRun::abandon()
{
    if (current_) {
        current_->cancel = true;
        retired_.push_back(std::move(current_));
    }
    endWait();
}

void TSynthesisRun::poll()
{
    reap();
    if (!current_)
        return;
    if (current_->finished()) {
        take();
        return;
    }
    if (!lasting_ && waited_.elapsed() >= ProgressDelayMs) {
        lasting_ = true;
        emit lasting(true);
    }
    if (lasting_)
        emit progressed(current_->share.load(std::memory_order_relaxed));
}

void TSynthesisRun::take()
{
    current_->join();
    const Synthesis answer = std::move(current_->answer);
    const Sizing sizing = std::move(current_->sizing);
    const bool onlySized = current_->shown.has_value();
    current_.reset();
    endWait();
    if (!onlySized)
        emit finished(answer);
    // The answer may have asked for another run at once: its sizing will follow it.
    if (!current_)
        emit sized(sizing);
}

void TSynthesisRun::endWait()
{
    poll_.stop();
    if (lasting_) {
        lasting_ = false;
        emit lasting(false);
    }
}

void TSynthesisRun::reap()
{
    std::erase_if(retired_, [](const std::unique_ptr<Job>& job) {
        if (!job->finished())
            return false;
        job->join();
        return true;
    });
}

}  // namespace mirtal
