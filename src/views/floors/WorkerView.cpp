#include "views/floors/WorkerView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "simulation/conveyors/P_CreaterInfo.h"
#include "simulation/floors/FloorInfo.h"
#include "simulation/routes/PosMgr.h"
#include "views/common/ModelParts.h"
#include "views/common/RecycleProxy.h"
#include "views/scene/ViewDistribeMgr.h"

namespace tide {

void WorkerView::SetData(WorkerInfo& worker, SceneObject& floorModel)
{
    workerInfo = &worker;
    ModelParent = &floorModel;
    preState = State::None;
    SetModel();
}

void WorkerView::ClearData()
{
    WasterModel.Release();
    ProductModel.Release();
    model.Release();
}

bool WorkerView::RefreshModel()
{
    if (isJXB == workerInfo->isJXB())
        return false;
    SetModel();
    return true;
}

void WorkerView::SetModel()
{
    const SceneObject& anchor = *PosMgr::Instance().jxbPos.jxbPos.at(static_cast<std::size_t>(workerInfo->Index));
    isJXB = workerInfo->isJXB();
    model = {"JXB", isJXB ? fmt::format("JXB_{}", workerInfo->floorInfo.GetFloorID()) : "worker1", ModelParent};
    const float turn = isJXB ? 0 : WorkerFace() ? 90 : -90;
    model->SetLocalPosition(anchor.LocalPosition());
    model->SetLocalRotation(anchor.LocalRotation() * Euler({0, turn, 0}));

    animator = &FirstIn<Animator>(*model);
    DealTr = &Descendant(*model, "Dealing");
    if (isJXB) {
        basketStart = DealTr;
        basketGoal = productHolder = &Descendant(*model, "Carrying");
    } else {
        basketStart = &Descendant(*model, WorkerFace() ? "RightHand" : "LeftHand");
        productHolder = &Descendant(*model, WorkerFace() ? "LeftHand" : "RightHand");
        basketGoal = DealTr;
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
        return animator->Play(WorkAnimation());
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
    constexpr float CarriedBasketScale = 0.8f;
    if (state == State::Move && WasterModel) {
        WasterModel->SetLocalScale(Lerp(1.f, CarriedBasketScale, workerInfo->curTime));
        MoveUpdate(WasterModel, *basketGoal);
    } else if (state == State::Deal) {
        MoveUpdate(WasterModel, *DealTr);
    } else if (state == State::MoveToLine) {
        MoveUpdate(ProductModel, *productHolder);
    }
}

bool WorkerView::WorkerFace() const
{
    return workerInfo->Index == 1 || (workerInfo->Index == 2 && workerInfo->floorInfo.GetFloorID() != 2);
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
        return WorkerFace() ? "JXBwork_R2" : "JXBwork_L3";
    default:
        return "JXBwork_L2";
    }
}

void WorkerView::TakeBasket()
{
    WasterModel = ViewDistribeMgr::GetBarketModel(workerInfo->wasterInfo->ModelIndex);
    WasterModel->SetPosition(basketStart->Position());
}

void WorkerView::Smoke()
{
    constexpr float StayTime = 3, ArmTime = 0.7f, FigureTime = 2; // seconds
    SceneObject& effect = RecycleProxy::Spawn("Particles", "Effect_LineSmoke", StayTime);
    effect.SetPosition(DealTr->Position());
    for (ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>()) {
        system->Stop();
        system->duration = isJXB ? ArmTime : FigureTime;
    }
    ParticleSystem::PlayAll(effect);
}

void WorkerView::HandOver()
{
    WasterModel.Release();
    ProductModel = ViewDistribeMgr::GetProductModel(workerInfo->floorInfo.GetFloorID(), workerInfo->DealInModelType);
    ProductModel->SetPosition(DealTr->Position());
}

void WorkerView::MoveUpdate(const PooledModel& moved, const SceneObject& goal) const
{
    constexpr float Stiffness = 80; // per second, for each second in the state
    if (moved)
        moved->SetPosition(Lerp(moved->Position(), goal.Position(), Stiffness * workerInfo->curTime * Time::Delta()));
}

} // namespace tide
