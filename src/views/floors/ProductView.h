// A product on a floor's line: loose until it has passed the baler, then a box.
#pragma once

#include "views/common/PooledModel.h"

#include <memory>

namespace tide {

class Animator;
struct ProductInfo;

class ProductView {
public:
    void SetData(std::shared_ptr<ProductInfo> product, Animator& floorBaler);
    void Update();
    void ClearData();

    std::shared_ptr<ProductInfo> productInfo; ///< null while unbound
    PooledModel ItemGO;

private:
    bool IsPastBaler() const;
    void TakeBoxModel();
    void Place();

    Animator* baler = nullptr;
    bool HasBox = false;
};

} // namespace tide
