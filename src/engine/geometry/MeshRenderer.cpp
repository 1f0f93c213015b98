/*
 * Stores the belts' run as a line over game time, so that nothing needs updating each frame.
 */
#include "engine/geometry/MeshRenderer.h"

#include "engine/core/Time.h"

namespace tide {
namespace {

struct ShownMeshes : Singleton<ShownMeshes> {
    Roster<MeshRenderer> roster;
};

} // namespace

Roster<MeshRenderer>& MeshRenderer::Shown()
{
    return ShownMeshes::Instance().roster;
}

double MeshRenderer::Scroll() const
{
    return scrollAtTimeZero + scrollSpeed * Time::Now();
}

void MeshRenderer::SetScroll(double units)
{
    scrollAtTimeZero = units - scrollSpeed * Time::Now();
}

void MeshRenderer::SetScrollSpeed(float speed)
{
    // Has to be read before the speed changes, or the belts would jump. At time 10 with 20 units
    // run, a new speed of 5 stores -30.
    const double reached = Scroll();
    scrollSpeed = speed;
    SetScroll(reached);
}

} // namespace tide
