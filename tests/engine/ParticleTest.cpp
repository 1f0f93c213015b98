/*
 * Builds effects from template text, runs them in quarter-second frames and checks the particles
 * that are left. Make returns the component of a newly instantiated object, and RunFrames then
 * moves time on, so counts and positions can be worked out by hand. Positions are read through
 * PoseOf, which takes the object's own placement into account for local particles.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/Trail.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

#include <set>

namespace tide {
namespace {

constexpr float Quarter = 0.25f; // a frame time that adds up exactly

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& Make(const std::string& attributes)
    {
        return Instantiate("<object><particles " + attributes + "/></object>").Require<ParticleSystem>();
    }
    // Needs at least one living particle, as it takes the first without looking.
    static Vec3 FirstPosition(const ParticleSystem& system) { return system.PoseOf(system.Particles()[0]).position; }
};

TEST_F(ParticleTest, EmitsWhatTheTemplateAsksFor)
{
    // Counts are for 8 frames of 0.25 s. With a life of 0.55 the particles aged 0 to 0.5 in steps
    // of 0.1 are left, which makes 6. A duration of 0.625 ends between two frames and gives 6.25,
    // so 6. A delay of 1.5 leaves half a second, so 5. The burst list adds 3 + 1 in each round,
    // and two rounds make 8.
    const struct {
        const char* attributes;
        size_t afterTwoSeconds;
        bool playing;
    } cases[] = {
        {R"(rate="10" life="9")", 20, true},
        {R"(rate="10" life="0.55")", 6, true},
        {R"(rate="10" life="9" max="7")", 7, true},
        {R"(rate="10" life="9" loop="false" duration="0.625")", 6, false},
        {R"(rate="10" life="9" delay="1.5")", 5, true},
        {R"(burst="0:3, 0.5:1" life="9")", 8, true},
        {R"(burst="5" life="9" autoplay="false")", 0, false},
    };
    for (const auto& effect : cases) {
        const ParticleSystem& system = Make(effect.attributes);
        RunFrames(8, Quarter);
        EXPECT_EQ(system.Particles().size(), effect.afterTwoSeconds) << effect.attributes;
        EXPECT_EQ(system.IsPlaying(), effect.playing) << effect.attributes;
    }
}

TEST_F(ParticleTest, PrewarmFillsUpToALimitSetAfterTheEffectWasTaken)
{
    ParticleSystem& field = Make(R"(rate="5" life="20" prewarm="true")");
    field.maxParticles = 40;
    RunFrames(1);
    ASSERT_EQ(field.Particles().size(), 40u);
    // One frame has run, yet the ages lie more than 10 s apart: the field looks long in use
    // instead of newly born. Unlimited, rate 5 and life 20 would hold 100.
    EXPECT_GT(field.Particles().front().age - field.Particles().back().age, 10);
}

TEST_F(ParticleTest, StopReachesChildrenAndLetsParticlesFinishWhileHidingRemovesThem)
{
    SceneObject& effect =
        Instantiate(R"(<object><particles/><object name="child"><particles rate="8" life="9"/></object></object>)");
    ParticleSystem& child = effect.At<ParticleSystem>("child");
    RunFrames(2, Quarter);
    effect.Require<ParticleSystem>().Stop();
    // Half a second at rate 8 gave 4 particles. This one ends within the next two frames, and as
    // nothing new is emitted 3 remain.
    child.Particles()[0].remainingLifetime = 0.1f;
    RunFrames(2, Quarter);
    EXPECT_EQ(child.Particles().size(), 3u);

    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_TRUE(child.Particles().empty());
    EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticleTest, FliesFallsSlowsAndGathers)
{
    // Gravity gives -10 / 2 = -5 however time is cut into frames. Drag slows in proportion to
    // speed, so the flight approaches 20 / 10 = 2. A radial speed of -2 takes 5 to 3, but takes 1
    // to 0 and not through to -1.
    const std::pair<std::string, Vec3> afterOneSecond[] = {
        {R"(velocity="2 0 0" gravity="10")", {2, -5, 0}},
        {R"(velocity="20 0 0" drag="10")", {2, 0, 0}},
        {R"(offset="0 0 5" radial="-2")", {0, 0, 3}},
        {R"(offset="0 0 1" radial="-2")", {0, 0, 0}}, // stops at the centre
    };
    for (const auto& [attributes, position] : afterOneSecond) {
        ParticleSystem& system = Make(attributes + R"( life="9")");
        system.Emit(1);
        RunFrames(4, Quarter);
        EXPECT_THAT(FirstPosition(system), IsNear(position, 1e-3f)) << attributes;
    }
}

TEST_F(ParticleTest, OnlyLocalParticlesAreCarriedAlong)
{
    for (const bool local : {false, true}) {
        ParticleSystem& system = Make(local ? R"(space="local")" : "");
        system.Object().SetPosition({1, 0, 0});
        system.Emit(1);
        system.Object().SetPosition({9, 0, 0});
        // No frame runs between the moves, so the difference comes from PoseOf alone.
        EXPECT_EQ(FirstPosition(system).x, local ? 9 : 1);
    }
}

TEST_F(ParticleTest, EveryEffectOfTheLibraryEmits)
{
    SceneObject& shelf = Instantiate(R"(
        <template>
          <import template="parts/effects"/>
          <object name="shelf">
            <object><smoke/></object> <object><dust/></object> <object><flames/></object>
            <object><drips/></object> <object><wake/></object> <object><ripples/></object>
            <object><boostRings/></object> <object><sparkles/></object> <object><flotsam/></object>
            <object><fallingJunk/></object> <object><poof/></object> <object><splash/></object>
            <object><coinBurst/></object> <object><celebration/></object> <object><boostTrail/></object>
          </object>
        </template>)");
    const std::vector<ParticleSystem*> systems = shelf.GetAllInChildren<ParticleSystem>();
    std::set<const ParticleSystem*> seen;
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames(1, Quarter);
        // Looked at after every frame, as a short effect may be over by the last one. A system
        // counts once it has shown a particle of some size less than 50 from the origin.
        for (const ParticleSystem* system : systems)
            for (const Particle& particle : system->Particles())
                if (const ParticlePose pose = system->PoseOf(particle);
                    pose.size > 0 && glm::length(pose.position) < 50)
                    seen.insert(system);
    }
    EXPECT_EQ(seen.size(), systems.size());
}

TEST_F(ParticleTest, LeavesTheGamesChanceAlone)
{
    Random::Seed(7);
    const float undisturbed = Random::Value();
    Random::Seed(7);
    Make(R"(area="5" size="1 2")").Emit(10);
    EXPECT_EQ(Random::Value(), undisturbed);
}

TEST_F(ParticleTest, TrailFollowsItsObjectAndFadesBehindIt)
{
    SceneObject& car = Instantiate(R"(<object><trail time="0.6"/></object>)");
    for (int step = 1; step <= 8; ++step) {
        car.SetPosition({float(step), 0, 0});
        RunFrames(1, Quarter);
    }
    const auto points = car.Require<Trail>().Points();
    // The last points have ages 0.5, 0.25 and 0 at x 6, 7 and 8; the one at 5 is 0.75 old, past
    // the 0.6 allowed.
    EXPECT_EQ(points.front().position.x, 6);
    EXPECT_EQ(points.back().position.x, 8);
}

} // namespace
} // namespace tide
