#include "engine/services/WholeStep.h"

#include "engine/core/Log.h"

#include <atomic>
#include <utility>

namespace tide {
namespace {

// Read by the crash hook, so neither a singleton nor a lock.
std::atomic<int> depth = 0;
static_assert(std::atomic<int>::is_always_lock_free);

std::exception_ptr putOff; // the first error of the steps under way

void LogError(const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& fault) {
        Log::Write(LogLevel::Error, fault.what());
    } catch (...) {
        Log::Write(LogLevel::Error, "A listener failed inside a step with an error of no known kind");
    }
}

} // namespace

WholeStep::WholeStep() noexcept : errorsLeaving(std::uncaught_exceptions())
{
    ++depth;
}

WholeStep::~WholeStep() noexcept(false)
{
    if (--depth > 0 || !putOff)
        return;
    const std::exception_ptr error = std::exchange(putOff, nullptr);
    if (std::uncaught_exceptions() > errorsLeaving)
        LogError(error); // a destructor may not throw a second error while one unwinds the stack
    else
        std::rethrow_exception(error);
}

bool WholeStep::UnderWay() noexcept
{
    return depth > 0;
}

void WholeStep::PutOff(std::exception_ptr error)
{
    if (!putOff)
        putOff = std::move(error);
    else
        LogError(error);
}

} // namespace tide
