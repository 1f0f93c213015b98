// The playtest driver: the real game, played by commands on standard input. See docs/playtest.md.
#include "engine/core/Assets.h"
#include "playtest/Driver.h"
#include "playtest/Words.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace tide::playtest {
namespace {

constexpr const char* Usage =
    "playtest --save DIR [--assets DIR] [--overlay DIR] [--seed N] [--size 750x1334] [--now UNIX_SECONDS]";

glm::ivec2 ReadSize(std::string text)
{
    // "750x1334" becomes the two words "750 1334". Words only views the text, which therefore has
    // to outlive it.
    std::ranges::replace(text, 'x', ' ');
    Words sides(text);
    // Braces evaluate from left to right, so the width is sure to be read first.
    return {sides.Number<int>("the width"), sides.Number<int>("the height")};
}

Settings ReadOptions(std::span<char*> arguments)
{
    Settings settings;
    // Options come in pairs with their values. A lone last one is turned away before its value
    // would be read past the end, and a repeated option replaces the earlier value.
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view option = arguments[i];
        if (i + 1 == arguments.size())
            Fail("usage: {}", Usage);
        const char* value = arguments[i + 1];

        if (option == "--save")
            settings.saveFolder = value;
        else if (option == "--assets")
            settings.assetFolder = value;
        else if (option == "--overlay")
            settings.overlayFolder = value;
        else if (option == "--seed")
            settings.seed = Words(value).Number<std::uint64_t>(option);
        else if (option == "--size")
            settings.size = ReadSize(value);
        else if (option == "--now")
            settings.now = Words(value).Number<double>(option);
        else
            Fail("unknown option {}; usage: {}", option, Usage);
    }
    settings.echoErrors = true;
    return settings;
}

void Serve(Settings settings)
{
    Driver driver(std::move(settings));
    if (!std::filesystem::is_directory(Assets::Folder()))
        Fail("no assets folder at {}", Assets::Folder());

    // hasQuit is tested before getline, so that quitting does not wait for one more line. Blank
    // lines get no reply, and endl flushes each reply for a program that waits on it through a
    // pipe.
    for (std::string line; !driver.hasQuit && std::getline(std::cin, line);) {
        if (!Words(line).AtEnd())
            std::cout << driver.Execute(line) << std::endl;
    }
    // Reached after a quit and at the end of input alike, but not when an exception leaves the
    // loop.
    driver.harness.Quit();
}

} // namespace
} // namespace tide::playtest

int main(int argc, char** argv)
try {
    tide::playtest::Serve(tide::playtest::ReadOptions({argv + 1, argv + argc}));
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
