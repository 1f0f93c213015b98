#include "support/GameTest.h"
#include "views/scene/FactoryViewMgr.h"

#include <map>
#include <set>

namespace tide {
namespace {

class WorkerViewTest : public GameTest {
protected:
    /// Keeps the belt full, and expects every product to leave its worker's hands just where it appears on the line.
    /// Returns how many workers handed one over.
    std::size_t WatchHandOvers()
    {
        constexpr float WatchTime = 25;    // seconds
        constexpr float Tolerance = 0.75f; // units: a third of a product
        std::map<const WorkerInfo*, Vec3> inHand;
        std::set<const WorkerInfo*> done;
        for (float time = 0; time < WatchTime; time += playtest::Harness::FrameTime) {
            Factory().WasterInfos.AddOrimaterial();
            game.Frame();
            for (auto& [id, floor] : FactoryViewMgr::Instance().RequireCurrent().floorViewDic) {
                auto view = floor.workerViews.begin();
                for (const WorkerInfo& worker : floor.floorInfo.workerInfos) {
                    if (const SceneObject* product = ProductIn(*(*view++)->model)) {
                        inHand[&worker] = product->Position();
                    } else if (const auto released = inHand.extract(&worker)) {
                        const float place = worker.refJXB.ProductPos.at(static_cast<std::size_t>(worker.Index));
                        const Vec3 onLine = floor.floorInfo.Spline.EvaluateByProcess(place).position;
                        EXPECT_LT(glm::distance(released.mapped(), onLine), Tolerance)
                            << "floor " << id << ", slot " << worker.Index;
                        done.insert(&worker);
                    }
                }
            }
        }
        return done.size();
    }

    static const SceneObject* ProductIn(const SceneObject& model)
    {
        const SceneObject* product = nullptr;
        model.Visit([&](const SceneObject& part) {
            if (part.Name().starts_with("waste0"))
                product = &part;
        });
        return product;
    }
};

TEST_F(WorkerViewTest, FiguresAndArmsPutTheirProductsDownWhereTheLineTakesThemUp)
{
    constexpr std::size_t Slots = 17;
    StartPlaying();
    Raise(LVProfitType::UnlockFloor, FactoryInfo::MAX_FLOOR_COUNT);
    EXPECT_EQ(WatchHandOvers(), Slots);

    // The arms take over whatever the figures hold at this moment, and throw the product of that round.
    UpgradeFully();
    EXPECT_EQ(WatchHandOvers(), Slots);
    EXPECT_EQ(CountShown("worker1*"), 0);
}

} // namespace
} // namespace tide
