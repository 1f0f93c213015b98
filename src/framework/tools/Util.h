// Short forms for texts, sprites, visibility and child lookup. Those that take a pointer do nothing for null.
#pragma once

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tide::Util {

/// An amount of cash, as "1.3K".
void SetText(Label* label, double value);
/// With arguments the text is a "{0}" format; without, it is shown as it stands.
template <class... Args>
void SetText(Label* label, std::string_view text, const Args&... args)
{
    if (!label)
        return;
    if constexpr (sizeof...(Args) == 0)
        label->SetText(text);
    else
        label->SetText(Format(text, args...));
}
template <class... Args>
void SetTextFormat(Label* label, std::string_view format, const Args&... args)
{
    SetText(label, format, args...);
}

/// A missing sprite is logged, and clears the image's. `setNative` gives the image the sprite's own size.
void SetSprite(Image* image, std::string_view spriteName, std::string_view atlasName = "UI", bool setNative = false);
void SetAlpha(Image* image, float alpha);
void SetScale(SceneObject* object, float scale);
void SetExpandActive(SceneObject* object, bool active);
inline void SetActiveExpend(SceneObject* object, bool active)
{
    SetExpandActive(object, active);
}

/// The object at that path below `root`, or else below one of its descendants, searched depth first.
SceneObject* DeepFind(const SceneObject& root, std::string_view path);

/// Null when the path finds nothing.
template <class T>
T* GetChildControl(const SceneObject& object, std::string_view path)
{
    const SceneObject* child = object.Find(path);
    return child ? child->Get<T>() : nullptr;
}

template <class T>
T& AddMissingComponent(SceneObject& object)
{
    return object.GetOrAdd<T>();
}
template <class T>
T* AddMissingComponent(Component* beside)
{
    return beside ? &beside->Object().GetOrAdd<T>() : nullptr;
}

inline ListenerId AddListener(PointerTrigger& trigger, PointerEvent event, std::function<void()> handler)
{
    return trigger.On(event).Add(std::move(handler));
}
inline void RemoveListener(PointerTrigger& trigger, PointerEvent event, ListenerId id)
{
    trigger.On(event).Remove(id);
}

/// A text that is no number is logged, and gives 0 and false.
bool TryDoubleParse(std::string_view text, double& value);

} // namespace tide::Util
