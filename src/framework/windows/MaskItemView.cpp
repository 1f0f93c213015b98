#include "framework/windows/MaskItemView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace tide {

MaskItemView::MaskItemView(SceneObject& object) : itemGO(object), fade(object.GetOrAdd<GroupAlpha>())
{
    itemGO.SetName("Mask");
}

void MaskItemView::SetData(SceneObject& window)
{
    itemGO.SetParent(window.Parent(), Keep::Local);
    itemGO.SetAsLastSibling(); // from above, so that the window's index is the place just below it
    itemGO.SetSiblingIndex(window.SiblingIndex());
    state = UIMaskState::Use;
    itemGO.SetActive(true);
}

void MaskItemView::ClearData()
{
    state = UIMaskState::None;
    itemGO.SetActive(false);
}

void MaskItemView::SetAlpha(float alpha)
{
    fade.alpha = alpha;
}

} // namespace tide
