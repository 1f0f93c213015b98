/*
 * Joins frames side by side into one picture, and writes a picture as a PNG file.
 */
#include "playtest/Screenshot.h"

#include "engine/core/Log.h"

#include <stb_image_write.h>

namespace tide::playtest {

// Needs at least one frame, since the first gives the size.
Screenshot Screenshot::Row(std::span<const Screenshot> frames)
{
    Screenshot row{frames[0].width * static_cast<int>(frames.size()), frames[0].height};
    const size_t lineBytes = frames[0].width * Channels;
    for (int y = 0; y < row.height; ++y) {
        // Line y of each frame goes in before line y + 1 of any, as the pixels of one wide picture
        // lie.
        for (const Screenshot& frame : frames) {
            const auto line = frame.pixels.begin() + y * lineBytes;
            row.pixels.insert(row.pixels.end(), line, line + lineBytes);
        }
    }
    return row;
}

void Screenshot::SavePng(const std::string& path) const
{
    if (!stbi_write_png(path.c_str(), width, height, Channels, pixels.data(), width * Channels))
        Fail("cannot write {}", path);
}

} // namespace tide::playtest
