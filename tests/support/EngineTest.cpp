/*
 * Starts the engine for each test with a temporary folder laid over its assets, and gathers logged
 * errors until the test takes them. The log is captured before the start and released after the
 * shutdown, so errors from both count.
 */
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/templates/Templates.h"

namespace tide {

EngineTest::EngineTest()
{
    Log::SetSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    Engine::Start();
    Assets::AddOverlay(assets.Path());
}

EngineTest::~EngineTest()
{
    Engine::Shutdown();
    // The sink holds `this`, so it must not outlive the fixture.
    Log::SetSink({});
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::RestartEngine()
{
    Engine::Shutdown();
    Engine::Start();
    Assets::AddOverlay(assets.Path());
}

void EngineTest::RunFor(float seconds, float frameTime)
{
    // Rounded, as a quotient such as 59.99 would otherwise lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / frameTime)), frameTime);
}

void EngineTest::RunFrames(int count, float frameTime)
{
    for (int i = 0; i < count; ++i)
        Engine::Frame(frameTime);
}

void EngineTest::WriteAsset(const std::string& path, std::string_view content)
{
    assets.Write(path, std::string(content));
}

SceneObject& EngineTest::Instantiate(std::string_view xml)
{
    // A new number each time, so no template replaces an earlier one.
    const std::string path = fmt::format("test{}", ++templateCount);
    WriteAsset(path + ".xml", xml);
    return Templates::Instantiate(path);
}

} // namespace tide
