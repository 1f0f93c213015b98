/*
 * Small helpers for UI and scene objects. The setters skip a null target so that callers need no
 * check of their own, and failed sprite lookups and number parses are logged here. Amounts get
 * their text from ToolMgr::ACNum.
 */
#include "framework/tools/Util.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/resources/LocalAssetMgr.h"
#include "framework/tools/ToolMgr.h"

namespace tide::Util {

void SetText(Label* label, double value)
{
    SetText(label, ToolMgr::ACNum(value));
}

void SetSprite(Image* image, std::string_view spriteName, std::string_view atlasName, bool setNative)
{
    if (!image)
        return;
    image->sprite = LocalAssetMgr::Load_UISprite(atlasName, spriteName);
    if (!image->sprite)
        Log::Error("Sprite is null {}/{}", atlasName, spriteName);
    else if (setNative)
        image->SetNativeSize();
}

void SetAlpha(Image* image, float alpha)
{
    if (image)
        image->colour.a = alpha;
}

void SetScale(SceneObject* object, float scale)
{
    if (object)
        object->SetLocalScale(scale);
}

void SetExpandActive(SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

SceneObject* DeepFind(const SceneObject& root, std::string_view path)
{
    // The whole path is tried at each object before its children are searched. A match from `root`
    // itself therefore wins over deeper ones, and among the children the first branch with a match
    // wins.
    if (SceneObject* found = root.Find(path))
        return found;
    for (const SceneObject* child : root.Children())
        if (SceneObject* found = DeepFind(*child, path))
            return found;
    return nullptr;
}

bool TryDoubleParse(std::string_view text, double& value)
{
    const auto number = ParseDouble(text);
    if (!number)
        Log::Error("{} Error:not a number", text);
    // Written on failure too, so a default that the caller put there beforehand is replaced by 0.
    value = number.value_or(0);
    return number.has_value();
}

} // namespace tide::Util
