/*
 * Shares the sweep among threads through one atomic counter. Each index is handed out once and
 * each thread writes only the slots it drew, so the results need no lock; they are read and ranked
 * only after every thread has joined.
 */
#include "everycore.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include <sched.h>

namespace mirtal::cli {

unsigned usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1.
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&cores)));
}

std::vector<ExploredDesign> exploreOnEveryCore(const ExploreRequest& request)
{
    const std::size_t count = exploreDesignCount(request);
    std::vector<ExploredDesign> designs(count);
    std::atomic<std::size_t> next = 0;
    // One slot per thread, and no more threads than designs: 3 designs on 8 cores give 3, no
    // designs give none.
    std::vector<std::exception_ptr> failures(std::min<std::size_t>(usableCores(), count));
    // Each thread takes the next design not yet taken, so a slow design holds
    // up only its own thread.
    auto work = [&](std::exception_ptr& failure) {
        try {
            for (std::size_t i; (i = next++) < count;)
                designs[i] = exploreDesign(request, i);
        } catch (...) {
            failure = std::current_exception();
            // Moving the counter to the end stops the other threads once their current design is
            // done.
            next = count;
        }
    };
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread does the work of slot 0 itself.
    for (std::size_t t = 1; t < failures.size(); ++t)
        threads.emplace_back(work, std::ref(failures[t]));
    if (!failures.empty())
        work(failures[0]);
    for (std::thread& thread : threads)
        thread.join();
    // Rethrown only after the joins, since destroying a joinable thread would terminate the
    // program; with several failures the lowest slot wins.
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    rankExplored(request, designs);
    return designs;
}

}  // namespace mirtal::cli
