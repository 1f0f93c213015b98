/*
 * Flies the free-cash helicopter in when an offer falls due and away when it ends. SetView must
 * run first: it takes the model from the pool, finds its parts and sets NowState. ListenUpdate
 * then compares NowState with FreeCashMgr, and a difference stops the running routine and starts
 * the opposite flight. Both flights move the same AirSelf through Fly and share ViewCo, so one
 * runs at a time. The link back to the offer is Ready, which is set on touchdown or by Clear.
 */
#include "views/helicopter/FreeCashAirplaneView.h"

#include "engine/animation/Ease.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "framework/tools/ToolMgr.h"
#include "monetisation/FreeCashMgr.h"
#include "simulation/routes/LineMgr.h"
#include "views/common/RotateProxy.h"

namespace tide {
namespace {

constexpr float FlightTime = 10, GlideTime = 2, SpinDownTime = 3, SpinUpTime = 1; // seconds
constexpr float BladeSpeed = 1500, DiscSpeed = 100;                               // degrees per second
constexpr float CruiseDip = 20;                                                   // degrees
constexpr float HoverHeight = 5, HoverTime = 2;                                   // of the rise straight off the pad

} // namespace

FreeCashAirplaneView::FreeCashAirplaneView(SceneObject& scene) : airplaneInScene(scene.At("Helicopter"))
{
    // The scene's own helicopter stays hidden and lends only its pose, scale and parent to the
    // pooled model.
    airplaneInScene.SetActive(false);
}

void FreeCashAirplaneView::SetView()
{
    AirSelf = {"Truck", "Helicopter", airplaneInScene.Parent()};
    AirSelf->SetPose(airplaneInScene.Position(), airplaneInScene.Rotation());
    AirSelf->SetLocalScale(airplaneInScene.LocalScale());
    fx = &AirSelf->At<ParticleSystem>("Effect_Idle");
    blades = {&AirSelf->At<RotateProxy>("Helicopter/Cone001"), &AirSelf->At<RotateProxy>("Helicopter/Cone002")};
    discs = {&AirSelf->At<RotateProxy>("Helicopter/Cone"), &AirSelf->At<RotateProxy>("Helicopter/Cone (1)")};
    for (RotateProxy* disc : discs)
        disc->speed = {0, 0, DiscSpeed};

    // Taken from Ready, not from NowHasCash. If an offer is due but has not landed yet, the two
    // differ and the next ListenUpdate starts the arrival.
    NowState = FreeCashMgr::Instance().Ready;
    AirSelf->SetActive(NowState);
    ToolMgr::ParUpdate(*fx, NowState);
    SwitchCone(true);
    SetSpeed(0);
}

void FreeCashAirplaneView::ListenUpdate()
{
    if (FreeCashMgr::Instance().NowHasCash() == NowState)
        return;
    NowState = !NowState;
    // Two routines would fight over one pose. The new flight begins at the start of its own route,
    // wherever the old one had got to.
    ViewCo.Stop();
    if (NowState)
        ChangeBack();
    else
        ChangeCome();
}

void FreeCashAirplaneView::Clear()
{
    // Has to be read before Release gives the model up.
    if (FreeCashMgr::Instance().NowHasCash() && AirSelf->IsActive())
        FreeCashMgr::Instance().Ready = true;
    ViewCo.Stop();
    AirSelf.Release();
}

Routine FreeCashAirplaneView::AirplaneCome()
{
    SwitchCone(false);
    AirSelf->SetActive(true);
    fx->Stop();
    // Fast at first, then slowing: after 5 of the 10 seconds share is 0.5, so it is 0.75 along the
    // route with a pace of 0.75, a dip of 15 degrees.
    for (float seconds = 0; seconds < FlightTime; seconds += Time::Delta()) {
        const float share = seconds / FlightTime;
        Fly(*LineMgr::Instance().AirPlaneOutLine, Eased(Ease::OutQuad, share), 1 - share * share);
        co_await Wait::NextFrame();
    }

    // The glide starts from wherever the last frame left the model, so the route need not end
    // exactly on the pad.
    const Vec3 from = AirSelf->Position();
    const Quat heading = AirSelf->Rotation();
    for (float seconds = 0; seconds < GlideTime; seconds += Time::Delta()) {
        const float glided = Eased(Ease::InOutSine, seconds / GlideTime);
        AirSelf->SetPose(Lerp(from, airplaneInScene.Position(), glided),
                         Slerp(heading, airplaneInScene.Rotation(), glided));
        co_await Wait::NextFrame();
    }

    // The loop stops before its share reaches 1, so the exact pose is set here.
    AirSelf->SetPose(airplaneInScene.Position(), airplaneInScene.Rotation());
    fx->Play();
    SwitchCone(true);
    // Set on touchdown, so the offer does not wait for the blades to run down.
    FreeCashMgr::Instance().Ready = true;
    for (float seconds = 0; seconds < SpinDownTime; seconds += Time::Delta()) {
        SetSpeed(1 - seconds / SpinDownTime);
        co_await Wait::NextFrame();
    }
    SetSpeed(0);
}

Routine FreeCashAirplaneView::AirplaneTakeOff()
{
    // For the first second share is clamped to 0 and the model waits at the route's start while
    // the blades spin up. The other nine seconds are the flight: at 5.5 seconds share is 0.5,
    // which gives a progress of 0.25 and a pace of 0.875.
    for (float seconds = 0; seconds < FlightTime; seconds += Time::Delta()) {
        const bool spinningUp = seconds <= SpinUpTime;
        SetSpeed(seconds / SpinUpTime);
        SwitchCone(spinningUp);
        ToolMgr::ParUpdate(*fx, spinningUp);
        const float share = Clamp01((seconds - SpinUpTime) / (FlightTime - SpinUpTime));
        const float risen = Eased(Ease::InOutSine, Clamp01((seconds - SpinUpTime) / HoverTime));
        // The lift reaches its full 5 units at 3 seconds and stays, so the rest of the route is
        // flown that far above the line.
        Fly(*LineMgr::Instance().AirPlaneComeLine, share * share, Eased(Ease::OutCubic, share), HoverHeight * risen);
        co_await Wait::NextFrame();
    }
}

void FreeCashAirplaneView::Fly(const MoveHelp& route, float progress, float pace, float lift)
{
    const SplineSample place = route.EvaluateByProcess(progress);
    // Only the heading is taken from the route. Pitch comes from pace and roll is zero, so a
    // sloping line does not tilt the model.
    AirSelf->SetPose(place.position + Axis::Up * lift, Euler({CruiseDip * pace, EulerAngles(place.Rotation()).y, 0}));
}

void FreeCashAirplaneView::SwitchCone(bool onGround)
{
    for (RotateProxy* blade : blades)
        blade->Object().SetActive(onGround);
    for (RotateProxy* disc : discs)
        disc->Object().SetActive(!onGround);
}

void FreeCashAirplaneView::SetSpeed(float share)
{
    // The two rotors turn about different axes. Clamping lets the take-off pass a share that keeps
    // growing past 1.
    blades[0]->speed = {0, 0, BladeSpeed * Clamp01(share)};
    blades[1]->speed = {BladeSpeed * Clamp01(share), 0, 0};
}

} // namespace tide
