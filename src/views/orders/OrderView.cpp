/*
 * Shows the container being filled on each side of the dock, with a bar for its progress. Update
 * reads both fractions from the order and Show applies them: above zero the pile and bar appear,
 * at zero they are hidden.
 */
#include "views/orders/OrderView.h"

#include "engine/animation/Tween.h"
#include "engine/geometry/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "simulation/orders/OrderInfo.h"
#include "views/orders/ContainerPaint.h"

namespace tide {

OrderView::Side::Side(const SceneObject& dock, std::string_view pileName, std::string_view barName)
    : pile(dock.At(pileName)), bar(dock.At(barName)), slider(bar.At<Image>("Canvas/Upgrade/slider"))
{
}

OrderView::OrderView(PooledModel dock, const OrderInfo& order)
    : AllOrdrView(std::move(dock)), OrderUnlockRangeObj(AllOrdrView->At("machine06/Unlock (1)")), orderInfo(order),
      left(*AllOrdrView, "Prop_Container_2", "M01_Slider"), right(*AllOrdrView, "Prop_Container_1", "M01_Slider (1)")
{
    // Hides both piles first, so that one already begun is seen as new by Update and gets its
    // colour and pop.
    InitView();
    Update();
}

void OrderView::Update()
{
    if (orderInfo.State() == OrderState::None)
        return;
    Show(left, orderInfo.orderSideCtrl.leftProcess());
    Show(right, orderInfo.orderSideCtrl.rightProcess());
}

void OrderView::InitView()
{
    Show(left, 0);
    Show(right, 0);
}

void OrderView::Show(Side& side, float fraction)
{
    const bool begun = fraction > 0;
    // Tested before SetActive below, so a container is tinted and counted once, on the frame it
    // first appears.
    if (begun && !side.pile.IsActive()) {
        constexpr float PopTime = 0.35f; // seconds
        side.pile.Require<MeshRenderer>().tint = ContainerPaint(containersBegun++);
        side.pile.SetLocalScale(0.3f);
        Tweens::Scale(side.pile, 1, PopTime).SetEase(Ease::OutBack);
    }
    side.pile.SetActive(begun);
    side.bar.SetActive(begun);
    side.slider.SetFill(fraction);
}

} // namespace tide
