/*
 * Shares the forklifts' loads between the two sides, counting promised units apart from those that
 * have arrived.
 */
#include "simulation/orders/OrderSideCtrl.h"

#include <algorithm>

namespace tide {

void OrderSideCtrl::SetMax(int target)
{
    constexpr int BatchesPerOrder = 10;
    thisSingleMaxNum = std::max(target / BatchesPerOrder, SmallestBatch);
}

bool OrderSideCtrl::CallForSice(int Store)
{
    const bool side = NowPullSideIsLeft;
    PredictNum += Store;
    // With a batch of 10 and loads of 4, the third load makes 12: it still goes to this side, and
    // the fourth goes across.
    if (PredictNum > thisSingleMaxNum) {
        PredictNum = 0;
        NowPullSideIsLeft = !side;
    }
    return side;
}

void OrderSideCtrl::makeFull()
{
    for (const bool isleft : {true, false})
        if (Side(isleft) > 0)
            Side(isleft) = thisSingleMaxNum;
}

void OrderSideCtrl::GiveUp()
{
    ReSet();
    NowPullSideIsLeft = false;
}

} // namespace tide
