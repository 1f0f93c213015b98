#include "views/camera/SignFraming.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "views/Hooks.h"
#include "views/buttons/FactoryUI.h"
#include "views/camera/CameraCTR.h"
#include "views/camera/ClearFraming.h"

#include <algorithm>
#include <vector>

namespace tide {
namespace {

constexpr float SignMargin = 0.01f; // of the screen's height, kept between a sign and a bar
constexpr float ZoomStep = 5;       // between the wider zooms tried

/// The boxes of the signs that show, with that of the kind given apart.
std::pair<std::optional<Box>, std::vector<Box>> SignBoxes(const FactoryUI& ui, std::optional<LVProfitType> framed)
{
    std::optional<Box> framedBox;
    std::vector<Box> others;
    for (const FactoryUI::Sign& sign : ui.Signs()) {
        const std::optional<Box> box = ShownScreenBox(*sign.object);
        if (box && sign.kind == framed && !framedBox)
            framedBox = box;
        else if (box)
            others.push_back(*box);
    }
    return {framedBox, std::move(others)};
}

/// The wider zooms to try, 5 apart up to the widest, as the camera shows them: an orthographic one shows as much more
/// as it is larger.
std::vector<float> WiderScales(const Camera& camera, float widestZoom)
{
    const float zoom = camera.orthographic ? camera.size : 0;
    std::vector<float> wider;
    for (float step = zoom + ZoomStep; zoom > 0 && step < widestZoom + ZoomStep; step += ZoomStep)
        wider.push_back(std::min(step, widestZoom) / zoom);
    return wider;
}

} // namespace

std::vector<Box> BarsInView(std::vector<Box> bars, std::span<const Box> covered, const Box& screen)
{
    std::erase_if(bars, [&](const Box& bar) {
        return std::ranges::any_of(covered, [&](const Box& cover) { return !bar.Overlap(cover).IsEmpty(); });
    });
    const Vec2 middle = screen.Centre();
    for (Box& bar : bars) {
        const Vec2 centre = bar.Centre();
        for (int axis = 0; axis < 2; ++axis) {
            if (centre[axis] < middle[axis])
                bar.min[axis] = screen.min[axis];
            else if (centre[axis] > middle[axis])
                bar.max[axis] = screen.max[axis];
        }
    }
    return bars;
}

std::optional<ClearView> ClearRate(const FactoryUI& signs, Vec3 point, std::optional<LVProfitType> sign,
                                   std::optional<Vec2> wantedRate, std::span<const Box> covered, float widestZoom)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    // The camera slides over the ground, so all that it shows moves on the screen as the ground under the station does.
    const Vec2 station(camera->WorldToScreen({point.x, 0, point.z}));
    const Box screen{Vec2(0), Screen::Size()};
    const std::vector<Box> bars = BarsInView(ViewHooks::Instance().screenBars(), covered, screen);
    const auto [framed, others] = SignBoxes(signs, sign);
    const StationScene scene{.screen = screen,
                             .bars = bars,
                             .station = station,
                             .sign = framed,
                             .others = others,
                             .covers = covered,
                             .margin = SignMargin * screen.max.y,
                             .wanted = wantedRate ? std::optional(*wantedRate * screen.max) : std::nullopt};
    const StationHold hold = HoldStation(scene, WiderScales(*camera, widestZoom));
    return ClearView{hold.at / screen.max, (camera->orthographic ? camera->size : 0) * hold.scale};
}

bool FrameClearOfBars(const FactoryUI& signs, Vec3 anchor)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return false;
    const std::vector<Box> bars = ViewHooks::Instance().screenBars();
    const auto [framed, others] = SignBoxes(signs, std::nullopt);
    // Until the interface has been laid out once, its boxes have no size.
    if (bars.empty() || std::ranges::any_of(bars, &Box::IsEmpty) || std::ranges::any_of(others, &Box::IsEmpty))
        return false;
    const Box screen{Vec2(0), Screen::Size()};
    const std::vector<Box> reaching = BarsInView(bars, {}, screen);
    CameraCTR& control = CameraCTR::Instance();
    // Wherever the camera goes, everything on the screen moves as the ground under the anchor does.
    const Vec3 ground(anchor.x, 0, anchor.z), position = camera->Object().Position();
    const Vec2 now(camera->WorldToScreen(ground));
    const auto shiftTo = [&](Vec2 place) {
        return Vec2(camera->WorldToScreen(ground - Vec3(place.x - position.x, 0, place.y - position.z))) - now;
    };
    const Vec2 heading = shiftTo({control.targetPos.x, control.targetPos.z});
    // The camera rests where a drag would leave it, so that no later touch of the scene pulls it back by itself.
    std::vector<Vec2> within;
    if (control.EnableViewBlockRange)
        std::ranges::transform(control.N, std::back_inserter(within), shiftTo);
    // Every sign clear of the bars and whole or off the screen, at the present zoom or a wider one; where some sign
    // can only be cut by an edge, every sign clear. What stands in the middle of the screen where the camera comes to
    // rest stays on the screen, so that the view is never thrown off to where no sign shows at all.
    FramingProblem problem{.screen = screen,
                           .bars = reaching,
                           .framed = Box::Around(screen.Centre() - heading, Vec2(0)),
                           .others = others,
                           .margin = SignMargin * screen.max.y,
                           .within = within};
    std::optional<ZoomedShift> rest = ShiftToRest(problem, heading, WiderScales(*camera, control.maxGraphicSize));
    if (!rest) // as near as the bounds let it come
        rest = ZoomedShift{ClearShift({.screen = screen, .within = within}, heading).value_or(heading)};
    if (rest->shift != heading)
        control.FocusMove(ground, (now + rest->shift) / screen.max);
    if (rest->scale > 1)
        control.OrSize = camera->size * rest->scale;
    return true;
}

} // namespace tide
