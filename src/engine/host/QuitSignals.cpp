#include "engine/host/QuitSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tide::QuitSignals {
namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1};

// Set in a signal handler, so nothing else may happen there: the first signal that came, or 0.
std::atomic<int> come = 0;
static_assert(std::atomic<int>::is_always_lock_free);

void OnSignal(int signal)
{
    int none = 0;
    come.compare_exchange_strong(none, signal);
}

/// Set in the copy of `RunApart`, as the signal that it gets when the game ends.
constexpr int GameEnded = SIGUSR2;

/// Ends the copy's whole group, and so the processes that the task started too, such as a box's own process, which a
/// death signal of their own would not reach.
void OnGameEnded(int)
{
    kill(0, SIGKILL);
}

/// Ends the game by the signal, as its default action does, with the signal mask as it was before the wait.
[[noreturn]] void EndBy(int signal, const sigset_t& mask)
{
    std::signal(signal, SIG_DFL);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    raise(signal);
    _exit(128 + signal); // should the starter have blocked it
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
    // A file past the size limit then fails to grow with EFBIG, as on a full disk, and the game plays on.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool HaveCome()
{
    return come != 0;
}

void RunApart(const std::function<void()>& task)
{
    sigset_t waited;
    sigemptyset(&waited);
    sigaddset(&waited, SIGCHLD);
    for (const int signal : Signals) {
        struct sigaction present {};
        if (sigaction(signal, nullptr, &present) == 0 && present.sa_handler == OnSignal)
            sigaddset(&waited, signal);
    }
    // A starter may have left SIGCHLD ignored, which is handed on across exec; the system would then reap the copy,
    // and the box's own process inside it, out of sight of any wait.
    struct sigaction childDefault {};
    struct sigaction childBefore {};
    childDefault.sa_handler = SIG_DFL;
    sigemptyset(&childDefault.sa_mask);
    sigaction(SIGCHLD, &childDefault, &childBefore);
    // Blocked before the copy is made, so that a signal which comes meanwhile waits to be taken below.
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &waited, &before);
    const pid_t game = getpid();
    const pid_t apart = come ? -1 : (std::fflush(nullptr), fork());
    if (apart == 0) {
        setpgid(0, 0); // what the task starts belongs to its group, and ends with it
        struct sigaction ended {};
        ended.sa_handler = OnGameEnded;
        sigemptyset(&ended.sa_mask);
        sigaction(GameEnded, &ended, nullptr);
        prctl(PR_SET_PDEATHSIG, GameEnded);
        if (getppid() != game) // it ended before the death signal was set
            kill(0, SIGKILL);
        sigset_t mask = before;
        sigdelset(&mask, GameEnded);
        pthread_sigmask(SIG_SETMASK, &mask, nullptr);
        task();
        _exit(EXIT_SUCCESS);
    }
    if (apart < 0) {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        sigaction(SIGCHLD, &childBefore, nullptr);
        return;
    }
    setpgid(apart, apart); // in case the copy has not run yet

    for (;;) {
        // A signal that another thread took is seen through `come` within a tick.
        constexpr timespec Tick{.tv_sec = 0, .tv_nsec = 100'000'000};
        const int taken = sigtimedwait(&waited, nullptr, &Tick);
        if (const pid_t ended = waitpid(apart, nullptr, WNOHANG); ended == apart || (ended < 0 && errno == ECHILD))
            break;
        const int signal = taken > 0 && taken != SIGCHLD ? taken : come.load();
        if (signal != 0) {
            kill(-apart, SIGKILL);
            waitpid(apart, nullptr, 0);
            EndBy(signal, before);
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    sigaction(SIGCHLD, &childBefore, nullptr);
}

} // namespace tide::QuitSignals
