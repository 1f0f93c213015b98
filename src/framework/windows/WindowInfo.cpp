/*
 * Fills a window's settings from its template element, handing the present value along where a
 * field has one to fall back on.
 */
#include "framework/windows/WindowInfo.h"

#include "engine/templates/Element.h"

namespace tide {

void WindowInfo::Read(const Element& element)
{
    // One name for each `OpenAnimType`, in the order of the enum; opening and closing share the
    // list.
    const std::initializer_list<std::string_view> animations = {"None",  "Position",      "Scale",
                                                                "Alpha", "ScaleAndAlpha", "Custom"};
    windowType = element.Choice("windowType", {"Normal", "Modal", "Tips", "System"}, windowType);
    openAnimType = element.Choice("openAnimType", animations, openAnimType);
    closeAnimType = element.Choice("closeAnimType", animations, closeAnimType);
    animTime = element.Float("animTime", animTime);
    closeOnEmpty = element.Bool("closeOnEmpty");
    mask = element.Bool("mask");
    // The template gives two coordinates; z is set to 0.
    defaultPos = Vec3(element.Vector2("defaultPos", Vec2(0)), 0);
    openPos = Vec3(element.Vector2("openPos", Vec2(0)), 0);
    group = element.Int("group", group);
}

} // namespace tide
