#pragma once
// The work of one synthesis, counted in steps of its search: it stops at the
// budget (the same step on every machine, so the same answer) once some
// choice is found, or when the caller cancels, and tells the caller's
// progress callback how far it got.

#include "synthesis.h"

#include <cstdint>

namespace mirtal {

class SearchWork {
public:
    explicit SearchWork(const SynthesisControl& control) : control_(control) {}

    // Counts `steps`; false once the search must stop.
    bool spend(std::uint64_t steps)
    {
        done_ += steps;
        if (done_ >= nextLook_)
            look();
        return !stopped();
    }
    bool stopped() const { return (spent_ && found_) || cancelled_; }
    bool spent() const { return spent_; }
    bool cancelled() const { return cancelled_; }
    // A choice exists: from now on the budget can stop the search.
    void noteFound() { found_ = true; }
    // How much of the search tree is behind, 0 … 1, for the progress shown.
    void setShareDone(double share) { shareDone_ = share; }

private:
    void look();

    const SynthesisControl& control_;
    std::uint64_t done_ = 0;
    std::uint64_t nextLook_ = 0;
    double shareDone_ = 0;
    double shown_ = 0;
    bool spent_ = false;
    bool found_ = false;
    bool cancelled_ = false;
};

}  // namespace mirtal
