#include "engine/services/WholeStep.h"

#include <atomic>

namespace tide {
namespace {

// Read by the crash hook, so neither a singleton nor a lock.
std::atomic<int> depth = 0;
static_assert(std::atomic<int>::is_always_lock_free);

} // namespace

WholeStep::WholeStep() noexcept
{
    ++depth;
}

WholeStep::~WholeStep()
{
    --depth;
}

bool WholeStep::UnderWay() noexcept
{
    return depth > 0;
}

} // namespace tide
