/*
 * Starts a program with its output and errors sent to files in a temporary folder, and follows it
 * by its process id until it ends. Waiting is done by polling with a deadline of a minute, so a
 * program that hangs fails a test instead of blocking it. The exit status is stored once the
 * process has been reaped, and the other calls go by that to know whether the id is still its own.
 */
#include "window/Process.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tide {

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds step)
{
    using namespace std::chrono;
    // The condition is asked before the deadline is looked at, so it is tried at least once. The
    // steady clock keeps the minute unaffected by changes of the wall clock.
    for (const auto deadline = steady_clock::now() + 1min; !condition(); std::this_thread::sleep_for(step))
        if (steady_clock::now() > deadline)
            return false;
    return true;
}

Process::Process(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // The array points into the strings of command, which must stay unchanged until the spawn, and
    // ends with the null pointer that exec expects.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (streams.Path() + "/out").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (streams.Path() + "/errors").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // Every signal as on a desktop, although a shell may have started the test with some of them ignored or blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const int error = posix_spawnp(&id, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error)
        throw std::runtime_error("cannot run " + command[0]);
}

Process::~Process()
{
    Signal(SIGTERM);
    if (!ExitStatus())
        Signal(SIGKILL);
}

void Process::Signal(int signal) const
{
    // Once the process has been reaped, the system may give its id to another one, which must not
    // get the signal.
    if (!status)
        kill(id, signal);
}

bool Process::Catches(int signal) const
{
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(std::strlen("SigCgt:")), nullptr, 16) >> (signal - 1) & 1) != 0;
    return false;
}

std::optional<int> Process::ExitStatus()
{
    Eventually([this] {
        // A process can be reaped only once, so a stored status stops further calls to waitpid. An
        // exit with 3 is kept as 3, an end by SIGKILL as -9.
        if (int ended = 0; !status && waitpid(id, &ended, WNOHANG) == id)
            status = WIFEXITED(ended) ? WEXITSTATUS(ended) : -WTERMSIG(ended);
        return status.has_value();
    });
    return status;
}

std::vector<pid_t> Process::HoldingItsStreams() const
{
    namespace fs = std::filesystem;
    // The links under /proc show resolved paths, so these must be resolved too before they are
    // compared.
    const fs::path out = fs::canonical(streams.Path() + "/out"), errors = fs::canonical(streams.Path() + "/errors");
    std::vector<pid_t> holders;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc")) {
        const std::string name = process.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code gone; // a process may end while it is looked at
        for (const fs::directory_entry& file : fs::directory_iterator(process.path() / "fd", gone)) {
            const fs::path target = fs::read_symlink(file.path(), gone);
            if (!gone && (target == out || target == errors)) {
                holders.push_back(std::stoi(name));
                break;
            }
        }
    }
    return holders;
}

} // namespace tide
