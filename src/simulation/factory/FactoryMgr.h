// The root of the simulation: builds every factory from the tables, ticks them all, and knows which is on screen.
#pragma once

#include "engine/core/Singleton.h"
#include "simulation/factory/FactoryInfo.h"

namespace tide {

class FactoryMgr : public Singleton<FactoryMgr> {
public:
    static constexpr const char* CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";
    static constexpr int LoopFactoryNum = 3;      // the looks repeat after this many factories
    static constexpr float MAX_BOOST_TIME = 300;  // seconds
    static constexpr float MAX_COLLEC_TIME = 600; // seconds

    void Init();
    void Update();

    int CurFactoryID() const { return m_curFactoryID; }
    /// Saves the id and sends `FactoryChange`. The player's way to another factory is `Switch`.
    void SetCurFactoryID(int id);
    bool IsCurrntChooseFactory(int id) const { return id == m_curFactoryID; }
    int CurWorldID() const { return RefWorld::GetWorldIDByFactoryID(m_curFactoryID); }
    WorldType GetWorldType() const;

    // These log an error and give null when there is no such factory or row.
    FactoryInfo* GetFacotryInfoFromID(int id);
    FactoryInfo* GetCurrentFactory() { return GetFacotryInfoFromID(m_curFactoryID); }
    const RefMap* GetMapFromID(int id) const { return RefMap::GetRef(id); }
    /// For a caller that cannot do without the current factory: throws when there is none.
    FactoryInfo& RequireCurrentFactory();

    /// The nominal income that rewards are scaled by. Throws for an unknown id.
    double GetPerSecondIncome(int id) const { return FactorysPerSecondIncomes.at(static_cast<std::size_t>(id) - 1); }
    double CurPerSecondIncome() const { return GetPerSecondIncome(m_curFactoryID); }

    // Whole seconds left of the auto-collect and of the speed boost.
    int GetCollectTime() const { return static_cast<int>(MAX_COLLEC_TIME - collectTime); }
    int GetBoostTime() const { return static_cast<int>(MAX_BOOST_TIME - boostTime); }

    /// Fades to black, puts the first factory of that world on screen, and fades back.
    void Switch(int worldID);

    float BoostMul = 3; ///< how much faster every factory runs while `BoostOpen`
    bool BoostOpen = false;
    bool AutoCollect = false;
    const RefWorld* refWorld = nullptr; ///< the world on screen
    OrderedMap<int, FactoryInfo> factoryDic;

private:
    void EnterWorld(int worldID);
    void RefreshIncomes();
    void UpdateBoost();
    void UpdateAutoCollect();
    void TotalCollect();

    void OnOpenBoost();
    void OnOpenAutoCollect();

    int m_curFactoryID = 0;
    std::vector<double> FactorysPerSecondIncomes;
    float collectTime = 0;
    float lastCollectTime = 0;
    float boostTime = 0;
};

} // namespace tide
