/*
 * Checks the object pools and the component that exists once. The pools share two rules: an item
 * that waits is handed out before a new one is made, and it is handed out once, however often it
 * was recycled. Scene objects can also be destroyed while they wait, and such an object must be
 * passed over.
 */
#include "framework/pools/ObjectPool.h"
#include "framework/pools/Pool.h"
#include "framework/pools/RandomGoPool.h"
#include "framework/scene/CoDelegator.h"
#include "framework/tools/Tool.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

class ObjectPoolTest : public EngineTest {
protected:
    // The template stands at 1 2 3, so a position of zero after reuse can come neither from the
    // template nor from the move to 4 5 6.
    ObjectPoolTest() { WriteAsset("Prefab/Test/crate.xml", R"(<object name="crate" at="1 2 3"/>)"); }

    static SceneObject& Crate(SceneObject* parent = nullptr) { return pool().Get("Test", "crate", parent, true); }
    static ObjectPool& pool() { return ObjectPool::Instance(); }
};

TEST_F(ObjectPoolTest, AnObjectComesBackShownAndInPlace)
{
    SceneObject& crate = Crate();
    crate.SetLocalPosition({4, 5, 6});
    pool().Recycle(crate);
    EXPECT_FALSE(crate.IsShown());
    EXPECT_EQ(crate.Path(), "Pool/crate(Clone)");

    SceneObject& ship = SceneObject::Create("ship");
    EXPECT_EQ(&Crate(&ship), &crate);
    EXPECT_TRUE(crate.IsShown());
    EXPECT_EQ(crate.Parent(), &ship);
    EXPECT_EQ(crate.LocalPosition(), Vec3(0));
}

TEST_F(ObjectPoolTest, AnObjectRecycledTwiceIsHandedOutOnce)
{
    SceneObject& crate = Crate();
    pool().Recycle(crate);
    // If the second call queued the crate again, the two Gets below would give the same object to
    // two users.
    pool().Recycle(crate);
    EXPECT_EQ(&Crate(), &crate);
    EXPECT_NE(&Crate(), &crate);
}

TEST_F(ObjectPoolTest, AnObjectDestroyedWithItsParentIsNotHandedOut)
{
    SceneObject& ship = SceneObject::Create("ship");
    pool().Recycle(Crate(&ship), false);
    Tool::RecyclePaticalObj(Crate(&ship), 0.1f);
    ship.Destroy();
    // Waiting 0.2 seconds outlasts the delay of 0.1, so the postponed recycling falls due when the
    // ship and its crate are already destroyed.
    RunFor(0.2f);
    EXPECT_TRUE(Crate().IsShown());
}

TEST_F(ObjectPoolTest, AMissingTemplateIsAnErrorEveryTime)
{
    EXPECT_THROW(pool().Get("barrel", true), Error);
    EXPECT_THROW(pool().Get("barrel", true), Error);
    // Two calls throw but one error is logged: the report is made once, the exception each time.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Prefab/barrel")));
}

TEST_F(ObjectPoolTest, ARandomPoolCopiesOnlyWhenNoLiveObjectWaits)
{
    RandomGoPool rocks({&SceneObject::Create("rock")});
    SceneObject& lost = rocks.Get();
    SceneObject& kept = rocks.Get();
    // The queue holds lost and kept, as the repeated kept is ignored. With lost destroyed, the
    // first Get skips to kept and the second has to make a copy.
    for (SceneObject* rock : {&lost, &kept, &kept})
        rocks.Recycle(*rock);
    lost.Destroy();
    EXPECT_EQ(&rocks.Get(), &kept);
    EXPECT_NE(&rocks.Get(), &kept);
}

TEST(Pool, HandsOutTheOldestFirstAndEachOnce)
{
    Pool<int> pool;
    int* a = pool.Get();
    int* b = pool.Get();
    // The order of recycling counts, not the order of creation: b, then a. The repeated b adds
    // nothing, so the third Get makes a new item.
    for (int* item : {b, a, b})
        pool.Recycle(item);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_NE(pool.Get(), b);
}

using SingletonComponentTest = EngineTest;

TEST_F(SingletonComponentTest, IsMadeOnDemandAndASecondOneGoes)
{
    const CoDelegator& first = CoDelegator::Instance();
    EXPECT_EQ(first.Object().Name(), "CoDelegator");

    const Handle second(SceneObject::Create("second"));
    // Adding a second CoDelegator removes the whole object that carries it, which the Handle shows
    // by turning false.
    second->Add<CoDelegator>();
    EXPECT_FALSE(second);
    EXPECT_EQ(&CoDelegator::Instance(), &first);
}

} // namespace
} // namespace tide
