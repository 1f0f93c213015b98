/*
 * Ties the motion tags to the components that they create. Most tags map straight to a component,
 * but an animator tag only leaves a pointer to its element with the builder, and the component is
 * added and read in Finish.
 */
#include "engine/animation/MotionTags.h"

#include "engine/animation/Animator.h"
#include "engine/animation/IdleMotion.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SplinePath.h"
#include "engine/animation/Trail.h"
#include "engine/templates/Templates.h"

#include <utility>

namespace tide {
namespace {

/// An animator is read last, so that it may stand above the children that it moves.
struct PendingAnimator final : Builder::Collector {
    // Borrowed, so the element must live until Finish has run.
    const Element* element = nullptr;

    void Finish(SceneObject& object) override { object.Add<Animator>().Read(*element); }
};

void BuildAnimator(const Element& element, Builder& builder)
{
    // The exchange hands back the pointer of an earlier animator tag on the same object, if there
    // was one.
    if (std::exchange(builder.Collect<PendingAnimator>().element, &element))
        element.Fail("the object has an animator already");
}

} // namespace

void RegisterMotionTags()
{
    Templates::RegisterTag("animator", BuildAnimator);
    Templates::RegisterComponent<Spin>("spin");
    Templates::RegisterComponent<Sway>("sway");
    Templates::RegisterComponent<Follow>("follow");
    Templates::RegisterComponent<SplinePath>("spline");
    Templates::RegisterComponent<ParticleSystem>("particles");
    Templates::RegisterComponent<Trail>("trail");
}

} // namespace tide
