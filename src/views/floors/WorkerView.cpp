/*
 * Follows a worker's state and shows its round: a basket leaps from the belt to the holder,
 * shrinks away at the bench, and a product grows there and is carried to the line. Update compares
 * the state with preState; a change runs StartState, and later frames in the same state run
 * UpdateState. Both work through the holders that SetModel looks up in the current model.
 * RefreshModel can exchange that model in the middle of a round.
 */
#include "views/floors/WorkerView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "simulation/conveyors/P_CreaterInfo.h"
#include "simulation/floors/FloorInfo.h"
#include "simulation/routes/LineMgr.h"
#include "simulation/routes/PosMgr.h"
#include "views/common/Leap.h"
#include "views/common/ModelParts.h"
#include "views/common/RecycleProxy.h"
#include "views/scene/ViewDistribeMgr.h"

#include <algorithm>
#include <array>

namespace tide {
namespace {

constexpr float CarriedBasketScale = 0.8f;
constexpr float ChangeTime = 0.15f; // seconds in which the basket shrinks away, and again in which the product grows

} // namespace

void WorkerView::SetData(WorkerInfo& worker, SceneObject& floorModel)
{
    workerInfo = &worker;
    ModelParent = &floorModel;
    // None makes the first Update start whatever state the worker is in, unless that is None too.
    preState = State::None;
    thrown.reset();
    SetModel();
}

void WorkerView::ClearData()
{
    // The carried things may hang on the model, so they are released before it.
    WasterModel.Release();
    ProductModel.Release();
    model.Release();
}

bool WorkerView::RefreshModel()
{
    // Nothing happens while the model still matches the slot. preState isn't touched by a swap, so
    // the current state doesn't start again and make its basket or product anew.
    if (isJXB == workerInfo->isJXB())
        return false;
    // What the old model holds must not go to the pool with it.
    for (const PooledModel* carried : {&WasterModel, &ProductModel}) {
        if (*carried)
            (*carried)->SetParent(ModelParent);
    }
    SetModel();
    // A product already on its way is thrown from where it is now. Otherwise the throw is set up
    // for the product still to come, from the new arm's bench and from the start of its way. It
    // has to follow SetModel, which renews DealTr. The next Catch clears it.
    thrown = ProductModel ? Throw{ProductModel->Position(), workerInfo->curTime} : Throw{DealTr->Position(), 0};
    return true;
}

void WorkerView::SetModel()
{
    const SceneObject& anchor = *PosMgr::Instance().jxbPos.jxbPos.at(static_cast<std::size_t>(workerInfo->Index));
    isJXB = workerInfo->isJXB();
    model = {"JXB", isJXB ? fmt::format("JXB_{}", workerInfo->floorInfo.GetFloorID()) : "worker1", ModelParent};
    // Figures on the two sides of the line are turned opposite ways and, below, use opposite
    // hands. An arm needs no turn and has one holder for both loads.
    const float turn = isJXB ? 0 : WorkerFace() ? 90 : -90;
    model->SetLocalPosition(anchor.LocalPosition());
    model->SetLocalRotation(anchor.LocalRotation() * Euler({0, turn, 0}));

    animator = &FirstIn<Animator>(*model);
    DealTr = &Descendant(*model, "Dealing");
    if (isJXB) {
        basketHolder = productHolder = &Descendant(*model, "Carrying");
    } else {
        basketHolder = &Descendant(*model, WorkerFace() ? "RightHand" : "LeftHand");
        productHolder = &Descendant(*model, WorkerFace() ? "LeftHand" : "RightHand");

        // Neighbours get different faces.
        const SceneObject& faces = Descendant(*model, "faces");
        // With four faces and floor index 1, slots 0 to 3 get faces 1, 2, 3 and 0.
        const int face = (workerInfo->Index + workerInfo->floorInfo.GetFloorIndex()) % faces.ChildCount();
        for (int i = 0; i < faces.ChildCount(); ++i)
            faces.Child(i).SetActive(i == face);
    }
}

void WorkerView::Update()
{
    const State state = workerInfo->State();
    if (state != preState)
        StartState(state);
    else
        UpdateState(state);
    preState = state;
}

void WorkerView::StartState(State state)
{
    switch (state) {
    case State::Waiting:
        return animator->Play("Idle");
    case State::Catch:
        return StartWorkderAnim();
    case State::Move:
        return TakeBasket();
    case State::Deal:
        return Smoke();
    case State::MoveToLine:
        return HandOver();
    default:
        return ProductModel.Release();
    }
}

void WorkerView::UpdateState(State state)
{
    // The models are tested because they exist just when the state that makes them was started
    // here: a view bound during Deal has no basket, and one bound during Move has no product yet.
    if (state == State::Move && WasterModel) {
        CarryBasket();
    } else if (state == State::Deal && WasterModel) {
        MoveUpdate(WasterModel, *DealTr);
        // The basket keeps its carried size until the last 0.15 seconds. With 0.075 seconds left,
        // it is at half of 0.8, which is 0.4.
        WasterModel->SetLocalScale(CarriedBasketScale *
                                   Clamp01((workerInfo->maxTime - workerInfo->curTime) / ChangeTime));
    } else if (state == State::MoveToLine && ProductModel) {
        CarryProduct();
    }
}

bool WorkerView::WorkerFace() const
{
    return workerInfo->Index == 1 || (workerInfo->Index == 2 && !FacesOutwards());
}

bool WorkerView::FacesOutwards() const
{
    return workerInfo->Index == 2 && workerInfo->floorInfo.GetFloorID() == 2;
}

std::string_view WorkerView::WorkAnimation() const
{
    if (!isJXB)
        return WorkerFace() ? "Start_R" : "Start_L";
    switch (workerInfo->Index) {
    case 0:
        return "JXBwork_L1";
    case 1:
        return "JXBwork_R";
    case 2:
        return FacesOutwards() ? "JXBwork_L3" : "JXBwork_R2";
    default:
        return "JXBwork_L2";
    }
}

std::string_view WorkerView::WalkAnimation() const
{
    constexpr std::array<std::string_view, 4> BySlot{"Walk_L1", "Walk_R", "Walk_R2", "Walk_L2"};
    // Slots run from 0 to 3 here; at() throws for a higher one.
    return FacesOutwards() ? "Walk_L3" : BySlot.at(static_cast<std::size_t>(workerInfo->Index));
}

void WorkerView::StartWorkderAnim()
{
    thrown.reset();
    animator->Play(WorkAnimation());
    if (!isJXB)
        animator->Play(WalkAnimation());
}

void WorkerView::TakeBasket()
{
    const WasterInfo& basket = *workerInfo->wasterInfo;
    // The place is kept because the leap needs a fixed start in later frames. wasterInfo must be
    // set when Move begins, as it is dereferenced without a test.
    caughtAt =
        LineMgr::Instance().GetLine(basket.facotoryID).ProductBaseLine.EvaluateByDistance(basket.CurDis).position;
    WasterModel = ViewDistribeMgr::GetBarketModel(basket.ModelIndex);
    WasterModel->SetPosition(caughtAt);
}

void WorkerView::CarryBasket()
{
    // A worker catches anywhere along the floor, so the basket leaps from the belt into the hands: a small hop for
    // those who stand by the belt, an arc over their heads for the second row.
    constexpr float LeapSpeed = 30;                           // units per second
    constexpr float ShortestLeap = 0.15f, LongestLeap = 0.5f; // seconds
    const Vec3 hands = basketHolder->Position();
    const float distance = glm::distance(caughtAt, hands);
    // A distance of 9 takes 0.3 seconds. A distance of 3 would take 0.1 and is held at 0.15, and
    // one of 24 would take 0.8 and is held at 0.5.
    const float share = workerInfo->curTime / std::clamp(distance / LeapSpeed, ShortestLeap, LongestLeap);

    // This call hangs the basket on the holder and levels it; the position it sets is then
    // replaced by the leap, whose end follows the moving hands.
    MoveUpdate(WasterModel, *basketHolder);
    WasterModel->SetPosition(Leap(caughtAt, hands, share));
    WasterModel->SetLocalScale(Lerp(1.f, CarriedBasketScale, workerInfo->curTime));
}

void WorkerView::Smoke()
{
    constexpr float StayTime = 3, ArmTime = 0.7f, FigureTime = 2; // seconds
    SceneObject& effect = RecycleProxy::Spawn("Particles", "Effect_LineSmoke", StayTime);
    effect.SetPosition(DealTr->Position());
    for (ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>()) {
        system->Stop();
        // Arms and figures share this effect, so its duration is written at each spawn.
        system->duration = isJXB ? ArmTime : FigureTime;
    }
    ParticleSystem::PlayAll(effect);
}

void WorkerView::HandOver()
{
    WasterModel.Release();
    ProductModel = ViewDistribeMgr::GetProductModel(workerInfo->floorInfo.GetFloorID(), workerInfo->DealInModelType);
    ProductModel->SetPosition(DealTr->Position());
    // At size zero the product stays unseen until CarryProduct makes it grow from the next frame
    // on.
    ProductModel->SetLocalScale(0);
}

void WorkerView::CarryProduct()
{
    MoveUpdate(ProductModel, *productHolder);
    ProductModel->SetLocalScale(Clamp01(workerInfo->curTime / ChangeTime));
    if (!thrown)
        return;
    const float place = workerInfo->refJXB.ProductPos.at(static_cast<std::size_t>(workerInfo->Index));
    // The flight fills what was left of the way at the takeover: with maxTime 1 and a start at 0.4
    // it lasts 0.6 seconds, so curTime 0.7 is halfway. The lower bound of one frame covers a
    // takeover at the very end, when nothing is left to divide by.
    const float flightTime = std::max(workerInfo->maxTime - thrown->start, Time::Delta());
    ProductModel->SetPosition(Leap(thrown->from, workerInfo->floorInfo.Spline.EvaluateByProcess(place).position,
                                   (workerInfo->curTime - thrown->start) / flightTime));
}

void WorkerView::MoveUpdate(const PooledModel& moved, SceneObject& goal) const
{
    constexpr float Stiffness = 80; // per second, for each second in the state
    if (moved->Parent() != &goal) {
        // The offset is worked out before the parent changes, so the thing stays where it was seen
        // and is drawn in from there, without a jump.
        const Vec3 offset = goal.ToLocal(moved->Position());
        moved->SetParent(&goal, Keep::Local);
        moved->SetLocalPosition(offset);
    }
    // In a frame of 0.02 seconds, the thing covers 0.16 of the remaining way at 0.1 seconds into
    // the state, and 0.8 of it at 0.5 seconds.
    moved->SetLocalPosition(Lerp(moved->LocalPosition(), Vec3(0), Stiffness * workerInfo->curTime * Time::Delta()));
    moved->SetRotation({});
}

} // namespace tide
