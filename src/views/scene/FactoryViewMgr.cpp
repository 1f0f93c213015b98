/*
 * Keeps one factory scene bound at a time and routes messages to it. InitFactory takes the old
 * scene down, finds or builds the new one and binds it; LeaveFactory leaves no scene current,
 * though the scene stays in factoryViewDic for a later return. Handlers that are given a factory
 * id mostly go through Showing, which lets news of other factories drop, while the rest call
 * RequireCurrent and need a scene on screen. Purchases usually end in Present, which refreshes the
 * buttons and then moves the camera.
 */
#include "views/scene/FactoryViewMgr.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "framework/bus/Send.h"
#include "framework/input/PlayerInputMgr.h"
#include "framework/pools/ObjectPool.h"
#include "framework/settings/SoundMgr.h"
#include "simulation/factory/FactoryMgr.h"
#include "simulation/routes/PosMgr.h"
#include "views/Hooks.h"
#include "views/camera/CameraCTR.h"
#include "views/camera/SignFraming.h"
#include "views/common/BuildUp.h"

namespace tide {

void FactoryViewMgr::Init()
{
    // The interface must exist before InitFactory, which hands it the scene.
    factoryUI.emplace();
    InitFactory();

    // WorldChange takes the scene down and FactoryChange brings up the next. In between there is
    // no current scene, and Update does nothing.
    Send::RegisterMsg(SendType::WorldChange, this, &FactoryViewMgr::LeaveFactory);
    // InitFactory returns early when the factory is already shown or there is none, but
    // WorldChangeOver is sent in either case.
    Send::RegisterMsg(SendType::FactoryChange, this, [this] {
        InitFactory();
        Send::SendMsg(SendType::WorldChangeOver);
    });
    Send::RegisterMsg(SendType::PlayerClick, this, &FactoryViewMgr::OnPlayerClickUp);
    ListenForPurchases();
    ListenForGoods();
    ListenForOrders();

    Send::SendMsg(SendType::WorldChangeOver);
}

void FactoryViewMgr::Update()
{
    if (!currentFactoryView)
        return;
    currentFactoryView->Update();
    factoryUI->Update();
}

void FactoryViewMgr::Present(Vec3 point, LVProfitType sign)
{
    ViewHooks::Instance().closeAreaUpgrade();
    // The search for a clear place is given factoryUI, so the buttons have to be up to date before
    // the camera is framed.
    factoryUI->Refresh(); // the buttons move on to what comes next
    FrameStation(point, sign);
}

void FactoryViewMgr::FrameStation(Vec3 point, std::optional<LVProfitType> sign)
{
    Frame(point, sign, FrameFrom::Middle);
}

void FactoryViewMgr::Frame(Vec3 point, std::optional<LVProfitType> sign, FrameFrom from)
{
    // The flag is dropped even if no clear place is found below; the camera then stays as it is.
    restToFrame = false; // this frames the rest
    // Middle starts the search at (0.5, 0.5), the centre of the screen; WhereItIs passes no
    // starting point.
    const std::optional<Vec2> middle = from == FrameFrom::Middle ? std::optional(Vec2(0.5f)) : std::nullopt;
    CameraCTR& camera = CameraCTR::Instance();
    if (const std::optional<ClearView> view = ClearRate(*factoryUI, point, sign, middle, {}, camera.maxGraphicSize)) {
        camera.FocusMove(point, view->rate);
        // The size is only ever raised here: a view that would do with a smaller one keeps the
        // present zoom.
        if (const Camera* shown = Camera::Main(); shown && view->zoom > shown->size)
            camera.OrSize = view->zoom;
    }
}

void FactoryViewMgr::FrameDue()
{
    // A finger on the scene takes the camera over, and where it leaves it is the player's own view; a tap on the
    // interface waits for its release.
    if (Input::PointerHeld() || Input::PointerUp()) {
        if (!PlayerInputMgr::Instance().ClickMesWithUI.isPointUI)
            arrivalToFrame = restToFrame = false;
        return;
    }
    // Both flags stay up when this fails, so FramingDue still holds and a later call tries again.
    if (!currentFactoryView || !FrameClearOfBars(*factoryUI, currentFactoryView->factory.Position()))
        return;
    if (std::exchange(arrivalToFrame, false))
        CameraCTR::Instance().Settle(); // the first view shows where it stands, with no glide into place
    restToFrame = false;
}

// For callers that cannot go on without a scene. Where having none is normal, use Showing or test
// currentFactoryView, which give null instead of an error.
FactoryView& FactoryViewMgr::RequireCurrent() const
{
    if (!currentFactoryView)
        Fail("No factory is on screen");
    return *currentFactoryView;
}

void FactoryViewMgr::InitFactory()
{
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    // Asking for the factory already on screen changes nothing, so its views are not torn down and
    // rebuilt.
    if (!factory || Showing(factory->FactoryID))
        return;
    LeaveFactory();

    // What the model announces while the scene is being bound is dropped: the scene reads it from the model's lists.
    FactoryView& scene = CreateView(*factory);
    scene.SetData();
    // The pointer is set only once SetData is done. Until then Showing gives null, so an
    // announcement made during binding cannot add a second view of something SetData takes from
    // the lists; a handler using RequireCurrent would fail in that time.
    currentFactoryView = &scene;
    factoryUI->SetData(scene);
    arrivalToFrame = true;
}

FactoryView& FactoryViewMgr::CreateView(FactoryInfo& factory)
{
    // A scene built earlier is reused with its model. Entries of a std::map do not move when
    // others are added, so the reference returned here and currentFactoryView stay valid as more
    // factories are built.
    if (const auto built = factoryViewDic.find(factory.FactoryID); built != factoryViewDic.end())
        return built->second;
    const RefMap* map = FactoryMgr::Instance().GetMapFromID(factory.FactoryID);
    // A factory without a map record gets the model "Factory_1_1".
    SceneObject& model = ObjectPool::Instance().Get("Factory", map ? map->MapName : "Factory_1_1", true);
    return factoryViewDic.try_emplace(factory.FactoryID, model, factory).first->second;
}

void FactoryViewMgr::LeaveFactory()
{
    // The pointer is emptied before the clearing starts, so anything that asks for the current
    // scene meanwhile finds none. A second call in a row does nothing.
    if (FactoryView* scene = std::exchange(currentFactoryView, nullptr))
        scene->ClearData();
}

FactoryView* FactoryViewMgr::Showing(int factoryID) const
{
    return currentFactoryView && currentFactoryView->factoryInfo.FactoryID == factoryID ? currentFactoryView : nullptr;
}

void FactoryViewMgr::ListenForPurchases()
{
    for (const SendType type : {SendType::GoldChange, SendType::DiamondChange, SendType::LVUp,
                                SendType::RefreshFloorView, SendType::FloorPrestigeUpgrade})
        Send::RegisterMsg(type, this, &FactoryViewMgr::RefreshUI);
    // The new floors need views before RefreshUI, which goes over the views that exist.
    Send::RegisterMsg(SendType::UnlockAllView, this, [this] {
        RequireCurrent().CreateFloorView();
        RefreshUI();
    });

    Send::RegisterMsg(SendType::FloorUnlock, this, &FactoryViewMgr::OnFloorUnlock);
    Send::RegisterMsg(SendType::CollectUnlock, this, &FactoryViewMgr::OnCollectUnlock);
    Send::RegisterMsg(SendType::AddCarInfo, this, &FactoryViewMgr::OnAddCarInfo);
    Send::RegisterMsg(SendType::AddProductCarInfo, this, &FactoryViewMgr::OnAddProductCarInfo);
    Send::RegisterMsg(SendType::AutoLiftUnlock, this, &FactoryViewMgr::OnAutoLiftUnlock);
    Send::RegisterMsg(SendType::OnDealSpeedLvUP, this, &FactoryViewMgr::OnCheckChangeWorerModel);
    Send::RegisterMsg(SendType::OnLiftSpeedUp, this, [this] { RequireCurrent().liftViewCTR.RefreshAtSpeedUp(); });
    Send::RegisterMsg(SendType::OnLiftCapUp, this, [this] { RequireCurrent().liftViewCTR.RefreshAllCapacityModle(); });
}

void FactoryViewMgr::ListenForGoods()
{
    // The id comes first in each of these messages. News about a factory that is not on screen can
    // be dropped, because SetData reads the model's lists when that factory is shown.
    const auto listen = [this](SendType type, auto handler) { Send::RegisterMsg(type, this, handler); };

    listen(SendType::AddGarbageAtSeaInfo, [this](int id, int collector, std::shared_ptr<GarbageAtSeaInfo> piece) {
        if (FactoryView* scene = Showing(id)) {
            // The collector must have its view by now: at() throws for an index that
            // CreatCollectView has not yet added.
            scene->collectorViewDic.at(collector).AddView(std::move(piece));
            scene->SeaGarbageView.ReduceCollectGarbegeView(collector);
        }
    });
    listen(SendType::CollectorFillCar, [this](int id, int collector, bool isStart, bool isRightHand) {
        if (FactoryView* scene = Showing(id))
            scene->collectorViewDic.at(collector).AnimChange(isStart, isRightHand);
    });
    listen(SendType::UPload, [this](int id) {
        if (FactoryView* scene = Showing(id))
            scene->TranslateMachine.Play("M03_working");
    });
    listen(SendType::GetGarbageFormlift, [this](int id, const std::shared_ptr<GarbageFormLiftInfo>& piece) {
        if (FactoryView* scene = Showing(id))
            scene->garbageFormLiftViewCTR.AddOneView(piece);
    });
    listen(SendType::GetWasteMaterialInfo, [this](int id, const std::shared_ptr<WasterMaterial>& cube) {
        if (FactoryView* scene = Showing(id)) {
            scene->wasterMaterialViewCtr.AddOneView(cube);
            scene->PullInWaterAnim.OnReduce();
        }
    });
    listen(SendType::RemoveWasteMaterialInfo, [this](int id, const WasterMaterial& cube) {
        if (FactoryView* scene = Showing(id))
            scene->wasterMaterialViewCtr.RemoveReachView(cube);
    });
    listen(SendType::GetWasteInfo, [this](int id, const std::shared_ptr<WasterInfo>& basket) {
        if (FactoryView* scene = Showing(id))
            scene->wasterViewCTR.AddOneView(basket);
    });
    listen(SendType::CatchWasteInfo, [this](int id, const WasterInfo* basket) {
        if (FactoryView* scene = Showing(id))
            scene->wasterViewCTR.RemoveView(basket);
    });
    // This message and FloorStoreChange carry a global floor id in place of a factory id.
    // GetFloorViewWithID gives null for a floor of another factory, which filters them just as
    // Showing does.
    listen(SendType::AddProductInfo, [this](int floorID, const std::shared_ptr<ProductInfo>& product) {
        if (FloorView* floor = currentFactoryView ? currentFactoryView->GetFloorViewWithID(floorID) : nullptr)
            floor->AddPrioductView(product);
    });
    listen(SendType::FloorStoreChange, [this](int floorID) {
        if (FloorView* floor = currentFactoryView ? currentFactoryView->GetFloorViewWithID(floorID) : nullptr) {
            floor->RefreshBoxView();
            floor->Shake();
        }
    });
    listen(SendType::BigCarAddStore, [this](int id, int floorIndex, bool isLeft) {
        if (FactoryView* scene = Showing(id))
            scene->bigCarViewCTR.AddBucketModel(floorIndex, isLeft);
    });
    listen(SendType::BigCarFull, [this](int id, bool bothFull) {
        if (FactoryView* scene = Showing(id))
            scene->bigCarViewCTR.StartSwitchMove(bothFull);
    });
    listen(SendType::CarEarnCoin, [this](int id, const ProductCarInfo& forklift, double coins) {
        if (FactoryView* scene = Showing(id))
            scene->productCarViewCTR.ShowMoney(forklift, coins);
    });
}

void FactoryViewMgr::ListenForOrders()
{
    // These messages do not say which factory they are about, so each reaction goes by the state of the one on screen.
    Send::RegisterMsg(SendType::OrderProcessChange, this, &FactoryViewMgr::RefreshOrder);
    for (const SendType type :
         {SendType::RefreshNewOrder, SendType::AcceptOrder, SendType::OrderSucess, SendType::OrderOutTime}) {
        // The four messages share one reaction: the dock and the order panel are redrawn first,
        // then the big trucks follow the order.
        Send::RegisterMsg(type, this, [this] {
            RefreshOrder();
            RequireCurrent().bigCarViewCTR.FollowOrder();
        });
    }
    Send::RegisterMsg(SendType::GetOrderReward, this, [this] {
        FactoryView& scene = RequireCurrent();
        // ReadyOutView is handed the order view while its sides still show their containers.
        // InitView empties them, so it has to come after; RefreshOrder then draws the order as it
        // now stands.
        scene.orderLeftView->ReadyOutView(*scene.orderView);
        scene.orderView->InitView();
        RefreshOrder();
    });
    Send::RegisterMsg(SendType::OrderGiveUp, this, [this] {
        RequireCurrent().orderLeftView->GiveUp();
        RequireCurrent().orderView->InitView();
        RefreshOrder();
    });
    Send::RegisterMsg(SendType::OnOrderLeftGrab, this, [this] { RequireCurrent().orderView->Update(); });
    Send::RegisterMsg(SendType::OnOrderLeftDisGrab, this, [this] { RequireCurrent().orderLeftView->OnDisGrab(); });
    Send::RegisterMsg(SendType::OrderSystemUnlock, this, [this] {
        OrderLeftView& dock = *RequireCurrent().orderLeftView;
        dock.OnUnlockRefrsh();
        // The order panel takes the place of the button, and stands taller.
        factoryUI->Refresh();
        // Unlike Present, this leaves the upgrade window alone and moves the camera as little as
        // it can. It follows the refresh so that the search meets the bars with the order panel in
        // place.
        Frame(dock.CranePosition(), LVProfitType::UnlockOrderSystem, FrameFrom::WhereItIs);
    });
}

void FactoryViewMgr::RefreshUI()
{
    // Messages such as GoldChange do not depend on a scene, so having none is no error here,
    // whereas RefreshOrder insists on one.
    if (!currentFactoryView)
        return;
    factoryUI->Refresh();
    currentFactoryView->RefreshUI();
}

void FactoryViewMgr::RefreshOrder()
{
    RequireCurrent().orderView->Update();
    factoryUI->orderSystemProxy.Refresh();
}

void FactoryViewMgr::OnFloorUnlock(int /*level*/, int /*factoryID*/, int floorID)
{
    FactoryView& scene = RequireCurrent();
    // The belts' speed depends on the UnlockFloor level, which has just changed.
    scene.RefreshConveyorBelt();
    // The new floor gets its view here; without this the lookup below would find nothing and the
    // camera would stay where it was.
    scene.CreateFloorView();
    // In the floor's own space, so that ToWorld gives the right point however the floor is placed
    // or turned.
    const Vec3 middleOfFloor(0, 0, -20);
    if (const FloorView* floor = scene.GetFloorViewWithID(floorID))
        Present(floor->ItemGO->ToWorld(middleOfFloor), LVProfitType::UnlockFloor);
}

void FactoryViewMgr::OnCollectUnlock(int factoryID)
{
    FactoryView* scene = Showing(factoryID); // a factory bought from the map gets its collector out of sight
    if (!scene)
        return;
    scene->CreatCollectView();
    // Collectors are indexed from 0, so the newest is one below the level: level 3 means index 2.
    // The check that follows keeps at() from throwing if the model has no such collector.
    const int newest = scene->factoryInfo.Lv(LVProfitType::GarbageCollectorNum) - 1;
    if (!scene->collectorViewDic.contains(newest))
        return;
    SceneObject& collector = *scene->collectorViewDic.at(newest).itemObj;
    BuildUp(collector);
    Present(collector.Position(), LVProfitType::GarbageCollectorNum);
    scene->SeaGarbageView.WhenAddCollector(newest);
    scene->SeaGarbageView.StartSingleAnim(newest);
}

void FactoryViewMgr::OnAddCarInfo(int factoryID, CarInfo& truck)
{
    if (FactoryView* scene = Showing(factoryID)) {
        GarbageCarView& view = scene->garbageCarViewCTR.CreatCarView(truck);
        view.PlayUnlockFX();
        // The car park is redrawn after the truck has its view, and the camera then goes to where
        // that view stands.
        scene->carParkView.RefreshCarView();
        Present(view.ItemGo->Position(), LVProfitType::TranslatorNum);
    }
}

void FactoryViewMgr::OnAddProductCarInfo(int factoryID, ProductCarInfo& forklift)
{
    if (FactoryView* scene = Showing(factoryID)) {
        ProductCarView& view = scene->productCarViewCTR.AddView(forklift);
        view.PlayUnlockFX();
        Present(view.ParkingSpot().Position(), LVProfitType::PackCarNum);
        scene->bigCarViewCTR.FollowOrder(); // the fifth forklift brings a second big truck
    }
}

void FactoryViewMgr::OnAutoLiftUnlock(int factoryID, LiftMachineInfo& lift)
{
    if (FactoryView* scene = Showing(factoryID)) {
        scene->liftViewCTR.AddView(lift);
        // With the first lift the level leaves 0, which hides the lock and starts the belt.
        scene->ViewChange();
        factoryUI->arrowProxy.ArrowChange(scene->factoryInfo);
        scene->SeaGarbageView.WhenAddLift(lift.Index);
        // The last entry is taken to be the lift just added, so AddView must come before this.
        Present(scene->liftViewCTR.LiftViews.back().itemObj->Position(), LVProfitType::LiftUnlock);
    }
}

void FactoryViewMgr::OnCheckChangeWorerModel()
{
    // Workers become arms one after another; the upgrade window looks at whoever is next, or else at the last arm.
    const WorkerView* next = nullptr;
    for (auto& [id, floor] : RequireCurrent().floorViewDic) {
        // The map runs in order of floor id, so this stops at the first locked floor and ignores
        // any after it.
        if (!floor.floorInfo.IsUnlock())
            break;
        for (WorkerView* worker : floor.workerViews) {
            worker->RefreshModel();
            // A candidate is replaced only while it is an arm. For arm, arm, worker, worker the
            // choice moves to the third and stays there; if all are arms it ends on the last.
            // RefreshModel runs first so that isJXB is current when it is read, and the loop goes
            // on after the choice because each worker's model needs refreshing.
            if (!next || next->isJXB)
                next = worker;
        }
    }
    if (next)
        ViewHooks::Instance().focusAreaUpgrade(*next->model);
}

void FactoryViewMgr::OnPlayerClickUp(Vec3 release, Vec3 press)
{
    // Whole pixels: a screen 1080 wide allows 54, and a move of exactly 54 still counts as a tap.
    const int longestTap = Screen::Width() / 20; // pixels; a longer move was a drag
    if (glm::distance(release, press) > static_cast<float>(longestTap) ||
        PlayerInputMgr::Instance().ClickMesWithUI.isPointUI || !Camera::Main())
        return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(Vec2(release)));
    // The sound plays only if something answered the tap. A ray that hits nothing ends here
    // without asking for the current scene.
    if (hit && RequireCurrent().ClickObj(*hit->object))
        SoundMgr::PlaySound(SoundType::click);
}

} // namespace tide
