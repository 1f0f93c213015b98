/*
 * Plays the game through drags, pinches and taps, and checks what they do to the camera, the
 * vehicles, the areas and the buy buttons. The fixture starts play in its constructor, so a test
 * body begins with the scene already up. Taps on scene objects go through one helper that moves
 * the camera first, so a screen position worked out earlier no longer holds afterwards. Outcomes
 * are read from the simulation, from the scene, or through view hooks that record what a tap asked
 * to open.
 */
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "views/Hooks.h"
#include "views/camera/CameraCTR.h"
#include "views/scene/FactoryViewMgr.h"

namespace tide {
namespace {

class PointerTest : public GameTest {
protected:
    PointerTest() { StartPlaying(); }

    /// Brings the object to the middle of the screen, clear of the main screen's controls, and taps it there.
    void LookAndTap(const SceneObject& object)
    {
        const Vec3 forward = Camera::Main()->Object().Forward();
        // The camera is aimed at a point on the ground, so the object's height is followed down
        // the view direction. At height 10 with forward.y at -0.5 the quotient is -20, and the
        // point lies 20 units further along the view, at height 0. The view must not be level, or
        // the division has no finite result.
        const Vec3 ground = object.Position() - forward * (object.Position().y / forward.y);
        game.Look(ground.x, ground.z, 40);
        game.TapAt(playtest::MiddleOf(object));
    }

    // Gives the point in the coordinates that the pointer calls take, for the camera as it stands
    // at the moment of the call.
    static Vec2 OnScreen(Vec3 point) { return playtest::FlipY(Vec2(Camera::Main()->WorldToScreen(point))); }
};

TEST_F(PointerTest, TheGroundFollowsADragUpToTheElasticBounds)
{
    game.Look(40, 80, 60);
    const Vec2 from = OnScreen({40, 0, 80}), to = from + Vec2(120, 90);
    game.Drag(from, to);
    game.Run(1);
    EXPECT_THAT(OnScreen({40, 0, 80}), IsNear(to, 1.f));

    const CameraCTR& camera = CameraCTR::Instance();
    const float eastEdge = camera.N[0].x;
    game.Look(225, 80, 100);
    // Pulling 500 pixels to the left takes the camera east. While the press is held it may pass
    // the edge, by more than 1 but less than EdgeRange; after the release it must be back on the
    // edge within a second.
    game.Press({600, 700});
    game.Move({100, 700});
    game.Run(1);
    EXPECT_GT(camera.Object().Position().x, eastEdge + 1);
    EXPECT_LT(camera.Object().Position().x, eastEdge + camera.EdgeRange);
    game.Release();
    game.Run(1);
    EXPECT_NEAR(camera.Object().Position().x, eastEdge, 0.01f);
}

TEST_F(PointerTest, PinchesZoomWithinTheLimits)
{
    // The second pinch starts from the size that the first one left, so it crosses the whole range
    // from 25 to 100.
    for (const auto& [pixels, size] : {std::pair{3000.f, 25.f}, {-3000.f, 100.f}}) {
        game.Pinch(pixels);
        game.Run(2);
        EXPECT_NEAR(Camera::Main()->size, size, 0.01f);
    }
}

TEST_F(PointerTest, TapsBoostVehiclesAndCollectorsButDragsDoNot)
{
    FactoryView& scene = FactoryViewMgr::Instance().RequireCurrent();
    FactoryViewMgr::Instance().factoryUI->UIGroups.SetActive(false); // a buy button may hover over a parked vehicle
    const GarbageCarView& truck = *scene.garbageCarViewCTR.GarbageCarViews.First();
    LookAndTap(*truck.ItemGo);
    EXPECT_TRUE(truck.carInfo->isBoost());
    game.Frame();
    EXPECT_TRUE(truck.ItemGo->At("Trails/Trail (2)").IsShown());

    const ProductCarView& forklift = *scene.productCarViewCTR.ProductCarViews.First();
    LookAndTap(*forklift.ItemGo);
    EXPECT_TRUE(forklift.carInfo->isBoost());

    const SeaGarbageCollectInfo& collector = Factory().collectInfoCTR.CollectInfoDic.at(0);
    game.Look(18, 24, 40);
    const Vec2 middle = playtest::MiddleOf(*scene.collectorViewDic.at(0).itemObj);
    // The drag starts on the collector itself, so only its length tells it from a tap: on a screen
    // 750 pixels wide, 50 pixels.
    game.Drag(middle, middle + Vec2(Screen::Width() / 15, 0));
    EXPECT_LE(collector.BoostTimer, 0);
    LookAndTap(*scene.collectorViewDic.at(0).itemObj);
    EXPECT_GT(collector.BoostTimer, 1.9f);
}

TEST_F(PointerTest, EachAreaOpensItsUpgradesButTheLiftsOnlyOnceBought)
{
    std::vector<AutoAreaUpgradeType> opened;
    ViewHooks::Instance().openAreaUpgrade = [&](AutoAreaUpgradeType area) { opened.push_back(area); };
    FactoryView& scene = FactoryViewMgr::Instance().RequireCurrent();
    // The lifts' area is tapped first, while it is not bought, and must add nothing; its entry
    // comes last in the list, from the tap after the purchase.
    for (const SceneObject* area : {&scene.Auto, &scene.pier, &scene.factory, &scene.office})
        LookAndTap(*area);
    Raise(LVProfitType::LiftUnlock, 1);
    LookAndTap(scene.Auto);

    using enum AutoAreaUpgradeType;
    EXPECT_THAT(opened, testing::ElementsAre(Pier, Factory, Bank, Auto));
}

TEST_F(PointerTest, EveryBuyButtonTakesItsPriceAndOnlyWhenThePurseHoldsIt)
{
    const std::pair<std::string, LVProfitType> buttons[] = {
        {"FloorUnlockUI_2", LVProfitType::UnlockFloor},
        {"CollectUI_2", LVProfitType::GarbageCollectorNum},
        {"PackUI", LVProfitType::PackCarNum},
        {"TranslatorUI", LVProfitType::TranslatorNum},
        {"SecondCollectUnlockUI", LVProfitType::LiftUnlock},
    };
    for (const auto& [name, type] : buttons) {
        SCOPED_TRACE(name);
        const SceneObject& button = playtest::Require(name + "/No_bld/Canvas/lock_money/btn");
        const int level = Factory().Lv(type);
        // Sets the cash to two below the rounded price, whatever was there before. For a price of
        // 150.4 and 30 in hand it adds 119, which makes 149 and is too little; the 2 added later
        // make 151, and the purchase leaves 0.6.
        CurrencyMgr::Instance().AddCoin(std::ceil(Factory().Level(type).GetCost()) - 2 - Cash());
        LookAndTap(button);
        EXPECT_EQ(Factory().Lv(type), level);

        CurrencyMgr::Instance().AddCoin(2);
        LookAndTap(button);
        EXPECT_EQ(Factory().Lv(type), level + 1);
        EXPECT_LE(Cash(), 1);
        CloseWindows();
    }
    EXPECT_EQ(CountShown("FloorUnlockUI_*"), 1);
    EXPECT_EQ(CountShown("SecondCollectUnlockUI"), 0);
}

TEST_F(PointerTest, TheFreeAndOfferChoicesTakeNoCashAndTheOrderPanelOpensTheOrder)
{
    SceneObject& choices = playtest::Require("PackUI/No_bld/Canvas");
    CurrencyMgr::Instance().AddCoin(100000 - Cash());
    for (const std::string_view shown : {"lock_Free", "lock_A"}) {
        // Exactly one of the three groups is left active, so the tap can only meet the choice
        // under test.
        for (const std::string_view group : {"lock_money", "lock_Free", "lock_A"})
            choices.At(group).SetActive(group == shown);
        game.Run(0.5);
        LookAndTap(choices.At(shown).At("btn"));
    }
    EXPECT_EQ(Factory().Lv(LVProfitType::PackCarNum), 3);
    EXPECT_EQ(Cash(), 100000);

    // Puts the order system back to not bought; the panel goes only once the UI is refreshed from
    // that level.
    Factory().Level(LVProfitType::UnlockOrderSystem).SetLv(0);
    FactoryViewMgr::Instance().factoryUI->Refresh();
    EXPECT_EQ(CountShown("Order_UI"), 0);
    LookAndTap(playtest::Require("OrderUnlockUI/No_bld/Canvas/lock_Free/btn"));
    game.Run(1.5);

    const OrderInfo* opened = nullptr;
    ViewHooks::Instance().openOrder = [&](OrderInfo& order) { opened = &order; };
    LookAndTap(playtest::Require("Order_UI/Order_new/Canvas/bg/btn"));
    // Compares addresses, so the hook must be handed the factory's own order and not a copy; a tap
    // that opens nothing leaves a null pointer and fails too.
    EXPECT_EQ(opened, &Factory().orderInfo);
}

} // namespace
} // namespace tide
