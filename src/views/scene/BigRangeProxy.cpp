/*
 * Fills a map with the hexagons whose centres lie in a rectangle, searching ring by ring outward
 * from the middle one.
 */
#include "views/scene/BigRangeProxy.h"

#include "engine/templates/Element.h"

namespace tide {

void BigRangeProxy::Read(const Element& element)
{
    area = element.Vector2("area", area);
    edgeLength = element.Float("edgeLength", edgeLength);
    if (edgeLength <= 0)
        element.Fail("edgeLength must be above 0");
}

void BigRangeProxy::OnStart()
{
    const HexIndex middle = HexagonTool::Vector32Index(Vec3(0), edgeLength);
    for (int radius = 0;; ++radius) {
        const std::size_t before = cells.size();
        for (const HexIndex index : HexagonTool::GetRing(middle, radius)) {
            const Vec3 offset = HexagonTool::Index2Vector3(index, edgeLength);
            if (std::abs(offset.x) <= area.x / 2 && std::abs(offset.z) <= area.y / 2)
                cells[index] = {Object().Position() + offset};
        }
        // The first ring that adds no new cell ends the otherwise endless loop, so a second run
        // over filled cells stops at radius 0.
        if (cells.size() == before)
            return;
    }
}

} // namespace tide
