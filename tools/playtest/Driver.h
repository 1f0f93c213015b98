// The commands of docs/playtest.md: a line in, a line of JSON out.
#pragma once

#include "playtest/Harness.h"
#include "playtest/Stage.h"

namespace tide::playtest {

class Driver {
public:
    explicit Driver(Settings settings) : harness(std::move(settings)) {}

    /// The reply has no line feed. A command that fails says so in its reply and throws nothing.
    std::string Execute(std::string_view line);

    Harness harness;
    Stage stage;
    bool hasQuit = false;
};

} // namespace tide::playtest
