// What another user, an earlier run as root or the player may leave where the game writes its save: nothing that it
// may write through.
#pragma once

#include <array>
#include <string>

namespace tide {

struct InTheWay {
    const char* name;
    /// Makes the thing at `path`. `players` is a file of the player's that it may lead to.
    void (*make)(const std::string& path, const std::string& players);
};

/// A file that the game may not write, a hard link and a symbolic link to the player's file, and a pipe.
extern const std::array<InTheWay, 4> ThingsInTheWay;

/// Takes from this process the right of root to write any file, so that a file's mode binds it as it binds a player.
/// For a copy of the test process alone, as it cannot be given back.
void WriteOnlyAsModesAllow();

} // namespace tide
