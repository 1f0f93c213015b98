/*
 * Drives the factory simulation for tests, either through whole engine frames or by ticking the
 * factories alone. Start initialises the managers, and the other helpers work on the state these
 * hold. Card effects and the optional scene reach the simulation through SimulationHooks, as
 * functions that look up the fixture's data when they are called.
 */
#include "support/SimulationTest.h"

#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "simulation/factory/FactoryUnlockMgr.h"
#include "simulation/levels/LVMgr.h"
#include "simulation/routes/AstarMgr.h"
#include "simulation/routes/LineMgr.h"
#include "simulation/routes/PosMgr.h"

namespace tide {

void SimulationTest::Start()
{
    AstarMgr::Instance().Init();
    LVMgr::Instance().InitDic();
    LineMgr::Instance().Init();
    PosMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    ProductIncomeMgr::Instance().Init();
    FactoryUnlockMgr::Instance().Init();
}

// The save message has to go out before Restart, because Start reads the managers' state back from
// the save.
void SimulationTest::SaveAndRestart()
{
    Send::SendMsg(SendType::SaveGame);
    Restart();
    Start();
}

// Buys one level at a time, so each step has its own reactions. It does nothing if the level is
// already reached, and it ends only at the target, which must therefore be a level that Upgrade
// can reach.
void SimulationTest::Raise(LVProfitType type, int level, int factoryID)
{
    while (Factory(factoryID).Lv(type) < level)
        Factory(factoryID).Level(type).Upgrade(/*isFree=*/true);
}

void SimulationTest::UpgradeFully(FactoryInfo& factory)
{
    // Counts on the profit types running without gaps from 0 to WorkerDealSpeed; a type added
    // after that one would be left out.
    for (int index = 0; index <= static_cast<int>(LVProfitType::WorkerDealSpeed); ++index) {
        const auto type = static_cast<LVProfitType>(index);
        Raise(type, factory.Level(type).refLv.Max, factory.FactoryID);
    }
}

void SimulationTest::SetSkill(ManagerCardType department, ManagerCardSkill skill, float effect)
{
    skills[{department, skill}] = effect;
    // The hook reads the map at each call, so a later SetSkill takes effect at once. A pair that
    // was never set reads as 0, and the ignored first argument is why the effect holds for every
    // factory.
    SimulationHooks::Instance().skillEffect = [this](int, ManagerCardType type, ManagerCardSkill wanted) {
        return skills[{type, wanted}];
    };
}

SceneObject& SimulationTest::ShowScene()
{
    SceneObject& scene = Instantiate(R"(
        <object name="yard">
          <for as="stop x z" in="CarLoaingPos 126 66; CarLoaingPos_2 186 66; OrderPos_1 154 43; OrderPos_2 182 43">
            <object name="$stop"><repeat count="2" step="7 0 0"><object at="$x 0 $z"/></repeat></object>
          </for>
          <object name="Obs" active="false"><obstacle rect="135 73 165 77" height="4"/></object>
        </object>)");
    // The hooks must be in place before WorldChangeOver is sent, so that whatever reacts to it can
    // already find the scene.
    SimulationHooks& hooks = SimulationHooks::Instance();
    hooks.sceneOnScreen = [&scene] { return &scene; };
    hooks.showObstacles = [&scene](int, bool shown) { scene.At("Obs").SetActive(shown); };
    Send::SendMsg(SendType::WorldChangeOver);
    return scene;
}

void SimulationTest::Play(float seconds, float frameTime)
{
    // Rounds to the nearest count, since the float division may fall just short: 1 second at 1/60
    // is 60 frames, not 59.
    for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) {
        RunFrames(1, frameTime);
        FactoryMgr::Instance().Update();
    }
}

float SimulationTest::PlayUntil(const std::function<bool()>& condition, float limit)
{
    float seconds = 0;
    // The condition is tested before the first frame, so one that already holds gives 0. Time is
    // worked out from the frame count instead of summed, which keeps rounding errors from piling
    // up over long waits.
    for (int frames = 1; !condition(); ++frames) {
        if (seconds > limit) {
            ADD_FAILURE() << "Still waiting after " << limit << " s";
            break;
        }
        Play(FrameTime);
        seconds = static_cast<float>(frames) * FrameTime;
    }
    return seconds;
}

void SimulationTest::Tick(float frameTime)
{
    Time::Advance(frameTime);
    FactoryMgr::Instance().Update();
}

} // namespace tide
