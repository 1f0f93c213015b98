/*
 * Builds the factories once from the floor table, then ticks them all with one shared speed
 * multiplier. Init has to run first, since it fills the factory map, the current id and the income
 * list that the rest reads. Boost and auto-collect are timers that a bus message starts and Update
 * runs out; both announce their start and their end. A world switch passes through the black
 * screen to EnterWorld, which replaces refWorld and then the current id.
 */
#include "simulation/factory/FactoryMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/windows/BlackWindow.h"

namespace tide {

void FactoryMgr::Init()
{
    OrderedMap<int, std::vector<const RefFloor*>> floorsOfFactory;
    for (const auto& [floorID, row] : RefFloor::Rows())
        floorsOfFactory[row.Factory].push_back(&row);

    SavedInt savedID(CURRENT_FACTORY_ID_KEY, 1);
    // The range assumes that factory ids run from 1 without gaps, so their count is also the
    // highest id.
    savedID.KeepWithin(1, static_cast<int>(floorsOfFactory.size()));
    m_curFactoryID = savedID.Get();
    refWorld = RefWorld::GetRef(CurWorldID());

    for (const auto& [id, floors] : floorsOfFactory) {
        factoryDic.try_emplace(id, id, floors);
        Log::Info("初始化Factoryinfo:{0}", id);
    }
    // Needs all the factories built; until it has run, GetPerSecondIncome throws for every id.
    RefreshIncomes();

    Send::RegisterMsg(SendType::OpenBoost, this, &FactoryMgr::OnOpenBoost);
    Send::RegisterMsg(SendType::OpenAutoCollect, this, &FactoryMgr::OnOpenAutoCollect);
    Send::RegisterMsg(SendType::LVUp, this, &FactoryMgr::RefreshIncomes);
}

void FactoryMgr::Update()
{
    // Read before UpdateBoost, so the tick in which the boost runs out is still a fast one.
    const float mul = BoostOpen ? BoostMul : 1;
    for (auto& [id, factory] : factoryDic)
        factory.Update(mul);
    UpdateBoost();
    UpdateAutoCollect();
}

void FactoryMgr::SetCurFactoryID(int id)
{
    m_curFactoryID = id;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, id);
    Send::SendMsg(SendType::FactoryChange);
}

WorldType FactoryMgr::GetWorldType() const
{
    if (!refWorld)
        Fail("Factory {0} belongs to no world", m_curFactoryID);
    return refWorld->WorldType;
}

FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int id)
{
    FactoryInfo* factory = factoryDic.Find(id);
    if (!factory)
        Log::Error("FactoryInfo is null: {}", id);
    return factory;
}

FactoryInfo& FactoryMgr::RequireCurrentFactory()
{
    FactoryInfo* factory = factoryDic.Find(m_curFactoryID);
    if (!factory)
        Fail("FactoryInfo is null: {0}", m_curFactoryID);
    return *factory;
}

void FactoryMgr::Switch(int worldID)
{
    BlackWindow::OpenBlack([this, worldID] { EnterWorld(worldID); }, /*autoClose=*/true, /*speed=*/1);
}

void FactoryMgr::EnterWorld(int worldID)
{
    const RefWorld* world = RefWorld::GetRef(worldID);
    if (!world)
        return; // the table has logged it, and the screen fades back to the present world

    refWorld = world;
    // Listeners already see the new refWorld here, but CurFactoryID and CurWorldID still give the
    // old values until the next line.
    Send::SendMsg(SendType::WorldChange, world->StartFactory);
    SetCurFactoryID(world->StartFactory);
}

// Rebuilds the whole list on every level-up. GetPerSecondIncome reads entry id - 1, so the map
// must yield the factories in the order 1, 2, 3 and so on.
void FactoryMgr::RefreshIncomes()
{
    FactorysPerSecondIncomes.clear();
    for (auto& [id, factory] : factoryDic) {
        factory.RefreshSecondIncome();
        FactorysPerSecondIncomes.push_back(factory.FloorsPerSecondIncome);
    }
}

void FactoryMgr::UpdateBoost()
{
    if (!BoostOpen)
        return;
    boostTime += Time::Delta();
    if (boostTime >= MAX_BOOST_TIME) {
        BoostOpen = false;
        boostTime = 0;
        Send::SendMsg(SendType::SpeedBoostOpen, false);
    }
}

void FactoryMgr::UpdateAutoCollect()
{
    constexpr float CollectInterval = 1; // seconds
    if (!AutoCollect)
        return;
    collectTime += Time::Delta();
    // Collects at most once a tick. With ticks of 0.4 s it fires at 1.2 s and next at 2.4 s,
    // because the interval counts from the last collection.
    if (collectTime - lastCollectTime >= CollectInterval) {
        lastCollectTime = collectTime;
        TotalCollect();
    }
    if (collectTime >= MAX_COLLEC_TIME) {
        collectTime = lastCollectTime = 0;
        AutoCollect = false;
        Send::SendMsg(SendType::AutoCollectOpen, false);
    }
}

void FactoryMgr::TotalCollect()
{
    for (auto& [id, factory] : factoryDic)
        factory.CollectCoin();
    Send::SendMsg(SendType::FactoryCoinChange, m_curFactoryID);
}

void FactoryMgr::OnOpenBoost()
{
    // Opening a boost that is already running restarts the full 300 seconds; it does not add to
    // them.
    boostTime = 0;
    BoostOpen = true;
    Send::SendMsg(SendType::SpeedBoostOpen, true);
}

void FactoryMgr::OnOpenAutoCollect()
{
    AutoCollect = true;
    collectTime = lastCollectTime = 0;
    // The first collection comes at once, without waiting out the interval.
    TotalCollect();
    Send::SendMsg(SendType::AutoCollectOpen, true);
}

} // namespace tide
