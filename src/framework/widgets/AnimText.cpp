/*
 * Counts a label towards a target number. SetTarget fixes the start and restarts the clock,
 * OnUpdate writes the steps until the target is shown, and OnHide jumps to the end and forgets the
 * target.
 */
#include "framework/widgets/AnimText.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/tools/ToolMgr.h"

namespace tide {

void AnimText::SetTarget(int value)
{
    label = &Object().Require<Label>();
    if (!target || std::abs(std::int64_t{value} - shown) <= skipNumLimit)
        Show(value);
    target = value;
    // Taken after the possible direct write, which leaves nothing to count. A new target in
    // mid-count goes on from the number now visible.
    from = shown;
    elapsed = 0;
}

void AnimText::OnUpdate()
{
    if (!target || shown == *target)
        return;
    elapsed += Time::Delta();
    Show(ToolMgr::Lerp(from, *target, elapsed / animTime));
}

void AnimText::OnHide()
{
    if (target)
        Show(*target);
    target.reset();
}

void AnimText::Show(int value)
{
    shown = value;
    label->SetText(headStr + std::to_string(value));
}

} // namespace tide
