// The texts that the order window and the main screen's order button share.
#pragma once

#include "engine/core/Colour.h"

namespace tide {

class Label;
class OrderInfo;

namespace OrderText {

/// "186/300".
void ShowDelivered(Label& label, const OrderInfo& order);
/// The countdown in that colour, or a warning in red once it has run out.
void ShowTimeLeft(Label& label, const OrderInfo& order, Colour running);

} // namespace OrderText
} // namespace tide
