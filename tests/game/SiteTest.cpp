// The site's moving scenery against the simulation that it illustrates.
#include "engine/geometry/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "simulation/conveyors/GarbageFormLiftInfos.h"
#include "support/GameTest.h"

#include <cmath>

namespace tide {
namespace {

struct SiteTest : GameTest {
    /// In units per second, over a time too short for the belt to start its loop twice.
    double BeltSpeed(std::string_view name)
    {
        constexpr double Seconds = 0.5, LoopLength = 20;
        const auto& belt = playtest::Require(name).Require<MeshRenderer>();
        game.Frame();
        const double before = belt.Scroll();
        game.Run(Seconds);
        return std::fmod(belt.Scroll() - before + LoopLength, LoopLength) / Seconds;
    }
};

TEST_F(SiteTest, BeltsKeepPaceWithWhatRidesThem)
{
    StartPlaying();
    EXPECT_EQ(BeltSpeed("roadlineaoto"), 0);
    Raise(LVProfitType::LiftUnlock, 1);
    EXPECT_NEAR(BeltSpeed("roadlineaoto"), GarbageFormLiftInfos::Speed, 0.1);

    for (const int floors : {1, 5}) {
        Raise(LVProfitType::UnlockFloor, floors);
        for (const char* belt : {"roadline01", "roadline02"})
            EXPECT_NEAR(BeltSpeed(belt) / Factory().Speed(), 1, 0.04) << belt << " with " << floors << " floors";
    }
}

} // namespace
} // namespace tide
