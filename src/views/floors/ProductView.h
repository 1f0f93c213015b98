// A product on a floor's line: loose until it has passed the baler, then a box. A box that finds the stack full
// tumbles off the end of the line.
#pragma once

#include "engine/animation/Tween.h"
#include "views/common/PooledModel.h"

#include <memory>

namespace tide {

class Animator;
struct ProductInfo;

class ProductView {
public:
    static constexpr float SettleTime = 0.5f; ///< seconds in which a product that was just bound comes to its full size

    void SetData(std::shared_ptr<ProductInfo> product, Animator& floorBaler);
    void Update();
    void ClearData();
    /// The box has joined the stack, or has burst on the ground.
    bool IsDone() const;

    std::shared_ptr<ProductInfo> productInfo; ///< null while unbound
    PooledModel ItemGO;

private:
    bool IsPastBaler() const;
    void TakeBoxModel();
    void Place();
    void Spill();

    Tween scaleTW; ///< while it runs the scale is its own; it ends when the model goes back to the pool
    Animator* baler = nullptr;
    bool HasBox = false;
    bool findsNoRoom = false; // as of its last frame on the line
    float spilled = 0;        // share of the fall
};

} // namespace tide
