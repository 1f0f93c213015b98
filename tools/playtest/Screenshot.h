// A drawn frame, or several side by side.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tide::playtest {

struct Screenshot {
    static constexpr int Channels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // RGBA, top row first

    /// The frames must be of one size.
    static Screenshot Row(std::span<const Screenshot> frames);
    void SavePng(const std::string& path) const;
};

} // namespace tide::playtest
