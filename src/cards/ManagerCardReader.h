// The summed skill effects of the cards at work in each world, kept ready because the simulation asks every frame.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/Enums.h"

#include <array>
#include <span>
#include <vector>

namespace tide {

class ManagerCardReader : public Singleton<ManagerCardReader> {
public:
    static constexpr float StartDelay = 1; ///< seconds from the start of play to `Init`

    /// Until this has run, every effect is 0.
    void Init();

    /// A fraction: 0.125 is 12.5 %. It is 0 for an unknown world and for a skill that is not the department's.
    float GetProfit(int worldID, ManagerCardType type, ManagerCardSkill skill) const;

    void refrshAll(int worldID);
    void refrsh(int worldID, ManagerCardType type);

    /// The skills that count on a card of that department.
    static std::span<const ManagerCardSkill> SkillsOf(ManagerCardType type);

private:
    static constexpr std::size_t TypeCount = static_cast<std::size_t>(ManagerCardType::AutoArea) + 1;
    static constexpr std::size_t SkillCount = static_cast<std::size_t>(ManagerCardSkill::PriceCost) + 1;

    struct WorldManagerCardReader {
        int worldID;
        std::array<std::array<float, SkillCount>, TypeCount> effects;
    };

    void OnMgrCardAssignChange(ManagerCardType type);
    void RefreshEveryWorld();

    std::vector<WorldManagerCardReader> worlds;
};

} // namespace tide
