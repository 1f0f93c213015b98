// Six fully upgraded factories, left running.
#include "support/SimulationTest.h"

namespace tide {
namespace {

class Endurance : public SimulationTest, public testing::WithParamInterface<int> {
protected:
    Endurance()
    {
        Start();
        for (auto& [id, factory] : FactoryMgr::Instance().factoryDic)
            UpgradeFully(factory);
    }

    /// Does to an order what a player who looks in now and then would.
    static void Tend(OrderInfo& order)
    {
        if (order.State() == OrderState::Done)
            order.GetReward();
        else if (order.State() == OrderState::OutTime)
            order.AddMinute();
        else
            order.AcceptOrder();
    }

    /// Runs `minutes` with `frame`, and expects every factory to keep selling at a third of its nominal
    /// income or more.
    void ExpectSteadySales(int minutes, const std::function<void(float)>& frame)
    {
        constexpr int SecondsPerLook = 300;
        const int framesPerSecond = GetParam();
        for (int second = 0; second < 60 * minutes; second += SecondsPerLook) {
            for (auto& [id, factory] : FactoryMgr::Instance().factoryDic) {
                Tend(factory.orderInfo);
                CurrencyMgr::Instance().GetInfo(id)->SetGold(0);
            }
            for (int count = 0; count < SecondsPerLook * framesPerSecond; ++count)
                frame(1.f / static_cast<float>(framesPerSecond));

            for (const auto& [id, factory] : FactoryMgr::Instance().factoryDic) {
                ASSERT_GT(Cash(id) / SecondsPerLook, factory.FloorsPerSecondIncome / 3) << id << " at " << second;
                ASSERT_LT(factory.WasterInfos.wasterInfos.size() + factory.wasterPoolInfo.inTrans.size(), 100u);
                ASSERT_LE(factory.WasterInfos.wasterInfoPopCache.size(), 17u);
            }
        }
    }
};

TEST_P(Endurance, AnHourUnseen)
{
    ExpectSteadySales(60, Tick);
}

TEST_P(Endurance, TenMinutesWithOneOnScreen)
{
    ShowScene();
    ExpectSteadySales(10, [](float frameTime) {
        for (auto& [index, collector] : Factory().collectInfoCTR.CollectInfoDic)
            collector.StoreInSee = 1; // in place of the dumping boats
        Play(frameTime, frameTime);
    });
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Endurance, testing::Values(120, 30, 3), testing::PrintToStringParamName());

} // namespace
} // namespace tide
