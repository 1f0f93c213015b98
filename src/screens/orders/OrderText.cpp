/*
 * Writes an order's delivered count and remaining time into labels that the caller passes in.
 */
#include "screens/orders/OrderText.h"

#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "simulation/orders/OrderInfo.h"

namespace tide {

void OrderText::ShowDelivered(Label& label, const OrderInfo& order)
{
    Util::SetText(&label, "{0}/{1}", order.CurBrick(), order.Target());
}

void OrderText::ShowTimeLeft(Label& label, const OrderInfo& order, Colour running)
{
    constexpr Colour Red = Colour::Hex(0xFF4A3D);
    // Zero already counts as late. The colour is set on each call, so a red label recovers once
    // time is added.
    const bool late = order.RemainTime() <= 0;
    label.SetText(late ? "NO TIME!" : ToolMgr::GetTimeDesc(static_cast<float>(order.RemainTime()), true));
    label.colour = late ? Red : running;
}

} // namespace tide
