#include "views/orders/OrderView.h"

#include "engine/ui/Image.h"
#include "simulation/orders/OrderInfo.h"

namespace tide {

OrderView::Side::Side(const SceneObject& dock, std::string_view pileName, std::string_view barName)
    : pile(dock.At(pileName)), bar(dock.At(barName)), slider(bar.At<Image>("Canvas/Upgrade/slider"))
{
}

void OrderView::Side::Show(float fraction)
{
    pile.SetActive(fraction > 0);
    bar.SetActive(fraction > 0);
    slider.SetFill(fraction);
}

OrderView::OrderView(PooledModel dock, const OrderInfo& order)
    : AllOrdrView(std::move(dock)), OrderUnlockRangeObj(AllOrdrView->At("machine06/Unlock (1)")), orderInfo(order),
      left(*AllOrdrView, "Prop_Container_2", "M01_Slider"), right(*AllOrdrView, "Prop_Container_1", "M01_Slider (1)")
{
    InitView();
    Update();
}

void OrderView::Update()
{
    if (orderInfo.State() == OrderState::None)
        return;
    left.Show(orderInfo.orderSideCtrl.leftProcess());
    right.Show(orderInfo.orderSideCtrl.rightProcess());
}

void OrderView::InitView()
{
    left.Show(0);
    right.Show(0);
}

} // namespace tide
