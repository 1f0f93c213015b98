// The game's command line.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

namespace tide {

struct Options {
    /// A command line that the game does not understand.
    struct Mistake : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    bool help = false;
    bool version = false;
    std::string saveFolder; // empty: the user's data folder

    /// Takes the arguments after the program's name. Throws a `Mistake` at one it does not know.
    static Options Parse(std::span<const char* const> arguments);

    static constexpr const char* Help = "  --save-dir DIR  keep the save in DIR instead of the user's data folder\n"
                                        "  --version       print the version\n"
                                        "  -h, --help      print this text\n";
};

} // namespace tide
