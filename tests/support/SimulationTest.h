// A fixture that runs the factories on the real tables and routes, without views.
#pragma once

#include "simulation/Hooks.h"
#include "simulation/currency/CurrencyMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "support/FrameworkTest.h"

#include <map>

namespace tide {

class SimulationTest : public FrameworkTest {
protected:
    static constexpr float FrameTime = 1.f / 60;

    /// Initialises the simulation's managers from the save as it stands.
    void Start();
    /// Saves as the game does when it is closed, and starts again.
    void SaveAndRestart();

    static FactoryInfo& Factory(int id = 1) { return FactoryMgr::Instance().factoryDic.at(id); }
    static double Cash(int id = 1) { return CurrencyMgr::Instance().GetCoin(id); }
    /// Takes free levels, with all their reactions, up to `level`.
    static void Raise(LVProfitType type, int level, int factoryID = 1);
    static void UpgradeFully(FactoryInfo& factory);
    /// Gives a card effect to every factory.
    void SetSkill(ManagerCardType department, ManagerCardSkill skill, float effect);
    /// Puts the current factory on screen, in a yard with two slots at each stop and a wall south of floor 3.
    SceneObject& ShowScene();

    /// Runs engine frames and ticks the factories in each.
    static void Play(float seconds, float frameTime = FrameTime);
    /// Plays until the condition holds and gives the seconds that took. Fails the test after `limit` seconds.
    static float PlayUntil(const std::function<bool()>& condition, float limit = 300);
    /// Ticks the factories alone, which is much quicker than whole frames.
    static void Tick(float frameTime);

private:
    std::map<std::pair<ManagerCardType, ManagerCardSkill>, float> skills;
};

} // namespace tide
