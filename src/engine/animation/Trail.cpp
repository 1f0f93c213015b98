#include "engine/animation/Trail.h"

#include "engine/animation/Effects.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"

namespace tide {

void Trail::Read(const Element& element)
{
    time = element.Float("time", time);
    width = element.Float("width", width);
    endWidth = element.Float("endWidth", endWidth);
    colour = element.Paint("colour", colour);
    colour.a *= element.Float("alpha", 1);
}

void Trail::OnShow()
{
    Clear(); // a copy has its original's points
    Effects::Instance().trails.Add(*this, slot);
}

void Trail::OnHide()
{
    Effects::Instance().trails.Remove(slot);
}

void Trail::OnUpdate()
{
    constexpr float Spacing = 0.6f; // units between points

    for (Point& point : points)
        point.age += Time::Delta();
    std::erase_if(points, [this](const Point& point) { return point.age >= time; });

    // The last point stays with the object until it is far enough from the one before it.
    if (points.size() >= 2 && glm::distance(points.back().position, points.end()[-2].position) < Spacing)
        points.pop_back();
    points.push_back({Object().Position(), 0});
}

} // namespace tide
