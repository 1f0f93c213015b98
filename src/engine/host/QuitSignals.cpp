#include "engine/host/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace tide::QuitSignals {
namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1};

// Set in a signal handler, so nothing else may happen there.
std::atomic<bool> haveCome = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void OnSignal(int /*signal*/)
{
    haveCome = true;
}

} // namespace

void Catch()
{
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART; // a save being written goes on undisturbed
    sigemptyset(&action.sa_mask);
    for (const int signal : Signals) {
        // One that the starter ignores (nohup, a shell's background job) stays ignored. SDL, which would take SIGINT
        // and SIGTERM for its quit event, leaves alone one that has a handler.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_DFL)
            sigaction(signal, &action, nullptr);
    }

    std::signal(SIGPIPE, SIG_IGN);
}

bool HaveCome()
{
    return haveCome;
}

void Release()
{
    for (const int signal : Signals) {
        struct sigaction present {};
        if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == OnSignal)
            std::signal(signal, SIG_DFL);
    }
}

} // namespace tide::QuitSignals
