// Which factories the player has opened. Each is paid for out of the purse of the one before it.
#pragma once

#include "engine/core/Singleton.h"

#include <vector>

namespace tide {

class FactoryUnlockMgr : public Singleton<FactoryUnlockMgr> {
public:
    static constexpr double UnlockPrice = 200000;
    static constexpr const char* UnlockFactorySaveKey = "UnlockFactorySaveKey";

    void Init();

    bool isFactoryUnlock(int FactoryId) const;
    /// The factory before it holds the price.
    bool CanUnlock(int FactoryId) const;
    double GetCost(int /*FactoryId*/) const { return UnlockPrice; }
    /// It is not yet this factory's turn.
    bool isWaitingUnlock(int FactoryId) const;

    /// Takes the price unchecked and gives the factory its first collector and truck. It does not come on screen.
    void UnlockFactory(int FactoryId);

    std::vector<int> UnlockedFactory; ///< in the order they were opened

private:
    void Add(int FactoryId);
};

} // namespace tide
