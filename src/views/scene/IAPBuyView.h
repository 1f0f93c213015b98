// The gold statue that stands before the office while the player holds the ad removal.
#pragma once

#include "engine/scene/SceneObject.h"
#include "monetisation/NotAdsMgr.h"

namespace tide {

class IAPBuyView {
public:
    explicit IAPBuyView(SceneObject& statue) : statue(statue) {}

    void Refresh() { statue.SetActive(NotAdsMgr::Instance().RemoveADType() == RemoveADType::Plus); }
    /// Where a camera would look at it.
    Vec3 Position() const { return statue.Child(0).Position(); }

private:
    SceneObject& statue;
};

} // namespace tide
