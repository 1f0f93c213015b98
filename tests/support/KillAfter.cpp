/*
 * Forks the test process, runs the body in the child and passes its one double back through a
 * pipe. The child then sleeps until the parent's SIGKILL, so no exit handler runs in it.
 */
#include "support/KillAfter.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tide {
namespace {

void Check(bool worked, const char* what)
{
    if (!worked)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

double KillAfter(const std::function<double()>& body)
{
    int channel[2];
    Check(pipe(channel) == 0, "pipe");
    // The child inherits a copy of the stdio buffers, so text still pending in them could come out
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    Check(child >= 0, "fork");
    if (child == 0) {
        close(channel[0]);
        try {
            const double held = body();
            if (write(channel[1], &held, sizeof held) == sizeof held)
                for (;;)
                    pause(); // until the kill
        } catch (...) {
        }
        _exit(EXIT_FAILURE);
    }

    // While the parent held this write end open, read would never see the end of the pipe if the
    // child ended without writing.
    close(channel[1]);
    double held = 0;
    ssize_t got = 0;
    while ((got = read(channel[0], &held, sizeof held)) < 0 && errno == EINTR) {
    }
    close(channel[0]);
    kill(child, SIGKILL);
    int status = 0;
    Check(waitpid(child, &status, 0) == child, "waitpid");
    if (got != sizeof held)
        throw std::runtime_error("the copy of the game ended before it was killed");
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the copy of the game was not killed");
    return held;
}

} // namespace tide
