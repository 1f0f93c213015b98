// The order dock's two sides, each with the container being filled there and its bar.
#pragma once

#include "views/common/PooledModel.h"

namespace tide {

class Image;
class OrderInfo;

class OrderView {
public:
    OrderView(PooledModel dock, const OrderInfo& order);

    /// Redraws both sides from the order.
    void Update();
    /// Empties both sides.
    void InitView();
    /// How many sides show a container.
    int PileCount() const { return left.pile.IsActive() + right.pile.IsActive(); }

    PooledModel AllOrdrView;
    SceneObject& OrderUnlockRangeObj; ///< the marker shown until the order system is bought

private:
    struct Side {
        Side(const SceneObject& dock, std::string_view pileName, std::string_view barName);

        SceneObject& pile;
        SceneObject& bar;
        Image& slider;
    };

    void Show(Side& side, float fraction);

    const OrderInfo& orderInfo;
    Side left, right;
    int containersBegun = 0;
};

} // namespace tide
