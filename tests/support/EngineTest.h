// A fixture with a started engine, a captured log and templates written by the test itself.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <utility>

namespace tide {

MATCHER_P2(IsNear, expected, tolerance, "")
{
    return glm::distance(arg, expected) <= tolerance;
}

/// Fails the test if it ends with a logged error that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Tears the engine down and starts it again, with the same test assets.
    void RestartEngine();
    /// Runs frames of `frameTime` until `seconds` have passed.
    static void RunFor(float seconds, float frameTime = 1.f / 60);
    static void RunFrames(int count, float frameTime = 1.f / 60);
    /// Puts a file among the assets for the length of the test.
    void WriteAsset(const std::string& path, std::string_view content);
    /// Writes `xml` as a template of its own and copies it into the scene.
    SceneObject& Instantiate(std::string_view xml);
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    TempFolder assets;
    std::vector<std::string> errors;
    int templateCount = 0;
};

} // namespace tide
