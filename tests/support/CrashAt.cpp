/*
 * Forks the test process, runs the body in the child and reports how the child ended and what it
 * wrote to standard error. When a function is given, the child stops itself before the body, and
 * the parent plants a breakpoint on the function's entry, counts the stops there and delivers
 * SIGSEGV at the chosen one. The child's errors go through a temporary file that both processes
 * have open, which the parent reads after the child has ended.
 */
#include "support/CrashAt.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tide {
namespace {

// The message takes its reason from errno, so nothing that could change errno may come between the
// failing call and this.
void Check(bool worked, const char* what)
{
    if (!worked)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

#if defined(__x86_64__)
/// Lets the traced child run until it ends, as a debugger with one breakpoint would, and turns the `call`th stop there
/// into SIGSEGV. Every other signal is delivered as it came.
int TraceToCall(pid_t child, const void* function, int call)
{
    constexpr long Int3 = 0xCC, LowByte = 0xFF;
    const auto entry = reinterpret_cast<std::uintptr_t>(function);

    int status = 0;
    Check(waitpid(child, &status, 0) == child && WIFSTOPPED(status), "the child did not stop to be traced");
    Check(ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_EXITKILL) == 0, "ptrace");
    // A peek returns the word itself, and -1 can be a valid word, so only errno tells a failure.
    errno = 0;
    const long original = ptrace(PTRACE_PEEKTEXT, child, entry, nullptr);
    Check(errno == 0, "ptrace");
    // The low byte of the word is the first byte at the entry, as x86 is little-endian: a word
    // ending in 55 now ends in CC, and the rest stays.
    const long trapped = (original & ~LowByte) | Int3;
    Check(ptrace(PTRACE_POKETEXT, child, entry, trapped) == 0, "ptrace");

    int calls = 0;
    int signal = 0;
    for (;;) {
        Check(ptrace(PTRACE_CONT, child, nullptr, signal) == 0, "ptrace");
        Check(waitpid(child, &status, 0) == child, "waitpid");
        if (!WIFSTOPPED(status))
            return status;
        signal = WSTOPSIG(status);
        user_regs_struct registers{};
        Check(ptrace(PTRACE_GETREGS, child, nullptr, &registers) == 0, "ptrace");
        // After the trap instruction has run, rip is one byte past the entry. Any other stop goes
        // round the loop, which hands its signal on to the child.
        if (signal != SIGTRAP || registers.rip != entry + 1)
            continue;

        // Back onto the first instruction, as it was.
        registers.rip = entry;
        Check(ptrace(PTRACE_SETREGS, child, nullptr, &registers) == 0, "ptrace");
        Check(ptrace(PTRACE_POKETEXT, child, entry, original) == 0, "ptrace");
        // The breakpoint is not planted again here, so the fault is reported at the untouched
        // first instruction.
        if (++calls == call) {
            signal = SIGSEGV;
            continue;
        }
        // One step runs the restored instruction; only then can the trap go back in to catch the
        // next call.
        Check(ptrace(PTRACE_SINGLESTEP, child, nullptr, nullptr) == 0, "ptrace");
        Check(waitpid(child, &status, 0) == child && WIFSTOPPED(status), "waitpid");
        Check(ptrace(PTRACE_POKETEXT, child, entry, trapped) == 0, "ptrace");
        signal = 0;
    }
}
#else
int TraceToCall(pid_t, const void*, int)
{
    throw std::logic_error("no breakpoints here");
}
#endif

} // namespace

Ending RunToCrash(const std::function<void()>& body, const void* function, int call)
{
    std::FILE* errors = std::tmpfile();
    Check(errors != nullptr, "tmpfile");
    // Output still in the buffers would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    Check(child >= 0, "fork");
    if (child == 0) {
        dup2(fileno(errors), STDERR_FILENO);
        if (function) {
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            // Holds the child until the parent has planted the breakpoint, so that not even the
            // first call is missed.
            raise(SIGSTOP);
        }
        try {
            body();
        } catch (...) {
        }
        // Skips the exit handlers and static destructors, which belong to the test process.
        _exit(EXIT_SUCCESS); // it did not crash
    }

    int status = 0;
    try {
        if (function)
            status = TraceToCall(child, function, call);
        else
            Check(waitpid(child, &status, 0) == child, "waitpid");
    } catch (...) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        throw;
    }

    Ending ending{.crashed = WIFSIGNALED(status) || (Sanitized && WIFEXITED(status) && WEXITSTATUS(status) == 1),
                  .signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0};
    // The child's writes have moved the file position that both processes share.
    std::rewind(errors);
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, errors)) > 0;)
        ending.errors.append(buffer, read);
    std::fclose(errors);
    return ending;
}

} // namespace tide
