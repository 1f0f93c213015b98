/*
 * Checks how the command line is read and how the game's frame is fitted into a window.
 */
#include "engine/host/Options.h"
#include "engine/host/Viewport.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

Options Parse(std::vector<const char*> arguments)
{
    return Options::Parse(arguments);
}

TEST(Options, TakeTheSaveFolderInBothSpellingsAndRefuseTheRest)
{
    EXPECT_EQ(Parse({"--save-dir", "a b"}).saveFolder, "a b");
    EXPECT_EQ(Parse({"--version", "--save-dir=a=b"}).saveFolder, "a=b");
    for (const char* wrong : {"--save-dir", "--save-dir=", "--save-directory", "folder", ""})
        EXPECT_THROW(Parse({wrong}), Options::Mistake) << wrong;
}

TEST(Viewport, FillsAPortraitWindowAndPutsBarsBesideAWideOne)
{
    for (const glm::ivec2& portrait : {glm::ivec2(750, 1334), {1080, 2340}, {1536, 2048}})
        EXPECT_EQ(Viewport::Fit(portrait).frame, portrait);

    const Viewport wide = Viewport::Fit({2000, 1000});
    // A height of 1000 allows a width of 750, leaving bars of 625 on each side. The point's y is
    // turned over: a quarter down from the top is 750 up from the bottom.
    EXPECT_EQ(wide.frame, glm::ivec2(750, 1000));
    EXPECT_EQ(wide.ScreenPoint({0.5f, 0.25f}), Vec2(375, 750));
    EXPECT_FALSE(wide.Contains(wide.ScreenPoint({0.25f, 0.5f})));
}

} // namespace
} // namespace tide
