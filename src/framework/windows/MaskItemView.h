// A dimming mask, lent to one window at a time.
#pragma once

namespace tide {

class GroupAlpha;
class SceneObject;

enum class UIMaskState { None, Use };

class MaskItemView {
public:
    explicit MaskItemView(SceneObject& object);

    UIMaskState State() const { return state; }
    /// Shows the mask directly below the window.
    void SetData(SceneObject& window);
    void ClearData();
    void SetAlpha(float alpha);

private:
    SceneObject& itemGO;
    GroupAlpha& fade;
    UIMaskState state = UIMaskState::None;
};

} // namespace tide
