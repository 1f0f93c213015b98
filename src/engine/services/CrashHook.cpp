#include "engine/services/CrashHook.h"

#include "engine/services/LogFile.h"
#include "engine/services/Preferences.h"
#include "engine/services/WholeStep.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace tide {
namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Signal handlers belong to the process, so this state outlives any one run of the game.
struct sigaction earlierActions[std::size(FatalSignals)];
std::atomic<const char*> words = nullptr;
alignas(16) char handlerStack[128 * 1024]; // the crash may be an overflow of the ordinary stack

void OnFatalSignal(int signal)
{
    // Put the earlier handlers back first: a second fault while saving must end the process, not come back here.
    for (size_t i = 0; i < std::size(FatalSignals); ++i)
        sigaction(FatalSignals[i], &earlierActions[i], nullptr);

    if (!WholeStep::UnderWay()) // the values in memory may hold half of a step, and the last flush holds none of it
        Preferences::FlushFromSignal();
    [[maybe_unused]] const auto written = write(STDERR_FILENO, words, std::strlen(words));
    LogFile::ErrorFromSignal(words); // where a bug report finds it
    raise(signal);                   // delivered when this handler returns
}

} // namespace

void InstallCrashHook(const char* lastWords)
{
    if (words.exchange(lastWords))
        return;

    stack_t stack{};
    sigaltstack(nullptr, &stack);
    if (stack.ss_flags & SS_DISABLE) { // a sanitizer brings its own
        stack = {.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
        sigaltstack(&stack, nullptr);
    }

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (size_t i = 0; i < std::size(FatalSignals); ++i)
        sigaction(FatalSignals[i], &action, &earlierActions[i]);
}

} // namespace tide
