/*
 * Makes the kinds of obstacle that a save may meet at its path, each by a function that throws if
 * the system refuses, and can bind a process run as root to file modes. Without that, root would
 * write straight through the read-only file.
 */
#include "support/InTheWay.h"

#include <fstream>
#include <linux/capability.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tide {
namespace {

void Check(bool worked, const char* what)
{
    if (!worked)
        throw std::runtime_error(what);
}

} // namespace

const std::array<InTheWay, 4> ThingsInTheWay = {{
    {"a file that the game may not write",
     [](const std::string& path, const std::string&) {
         // The stream is closed at the end of this statement, so the text is in the file before
         // its mode changes.
         std::ofstream(path) << "left by another user";
         Check(chmod(path.c_str(), 0444) == 0, "chmod");
     }},
    {"a hard link to the player's file",
     [](const std::string& path, const std::string& players) {
         Check(link(players.c_str(), path.c_str()) == 0, "link");
     }},
    {"a symbolic link to the player's file",
     [](const std::string& path, const std::string& players) {
         Check(symlink(players.c_str(), path.c_str()) == 0, "symlink");
     }},
    {"a pipe", [](const std::string& path, const std::string&) { Check(mkfifo(path.c_str(), 0644) == 0, "mkfifo"); }},
}};

void WriteOnlyAsModesAllow()
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    // Reads the present rights first, so that setting them again changes one bit only. A pid of 0
    // means the caller.
    Check(syscall(SYS_capget, &header, rights) == 0, "capget");
    rights[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    Check(syscall(SYS_capset, &header, rights) == 0, "capset");
}

} // namespace tide
