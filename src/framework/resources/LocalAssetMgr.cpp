#include "framework/resources/LocalAssetMgr.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Sprite.h"

namespace tide::LocalAssetMgr {
namespace {

const SceneObject* LoadTemplate(std::string_view prefix, std::string_view name)
{
    const SceneObject* loaded = nullptr;
    Guarded([&] { loaded = &Templates::Load(fmt::format("{}{}", prefix, name)); });
    return loaded;
}

} // namespace

std::optional<std::string> Load_RefData(std::string_view name)
{
    const std::string path = fmt::format("refdata/{}.txt", name);
    auto text = Assets::Read(path);
    if (!text)
        Log::Error("The table {} is missing", path);
    return text;
}

const SceneObject* Load_UI(std::string_view windowClass)
{
    return LoadTemplate("ui/Win_", windowClass);
}
const SceneObject* Load_UIPrefab(std::string_view name)
{
    return LoadTemplate("ui/Prefab/", name);
}
const SceneObject* Load_Prefab(std::string_view name)
{
    return LoadTemplate("Prefab/", name);
}

const Sprite* Load_UISprite(std::string_view pack, std::string_view name)
{
    const std::string path = fmt::format("Atlas/{}/{}", pack, name);
    const Sprite* sprite = Sprite::Find(path);
    if (!sprite)
        Log::Error("Load_UISprite: sprite = {}, failed!", path);
    return sprite;
}

std::string Load_Music(std::string_view name)
{
    return fmt::format("Sound/{}", name);
}

} // namespace tide::LocalAssetMgr
