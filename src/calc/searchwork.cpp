#include "searchwork.h"

#include <algorithm>

namespace mirtal {

namespace {

// Often enough for a cancel to take effect within a millisecond or so, seldom
// enough to cost nothing.
constexpr std::uint64_t StepsBetweenLooks = 1u << 16;

}  // namespace

void SearchWork::look()
{
    nextLook_ = done_ + StepsBetweenLooks;
    if (done_ >= control_.workBudget)
        spent_ = true;
    if (control_.cancel && control_.cancel->load(std::memory_order_relaxed))
        cancelled_ = true;
    if (control_.progress) {
        // The tree's share restarts when the size is searched after the
        // deviation; what is shown never goes back.
        const double budgetShare = control_.workBudget > 0 ? static_cast<double>(done_) / control_.workBudget : 1.0;
        shown_ = std::clamp(std::max({shown_, shareDone_, budgetShare}), 0.0, 1.0);
        control_.progress(shown_);
    }
}

}  // namespace mirtal
