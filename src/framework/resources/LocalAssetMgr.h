// The one place that knows where each kind of resource lies. A resource that is missing is logged with its full path,
// and nothing is returned.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

class SceneObject;
class Sprite;

namespace LocalAssetMgr {

/// The text of a design table.
std::optional<std::string> Load_RefData(std::string_view name);

// Templates, to be copied.
const SceneObject* Load_UI(std::string_view windowClass);
const SceneObject* Load_UIPrefab(std::string_view name);
const SceneObject* Load_Prefab(std::string_view name);

const Sprite* Load_UISprite(std::string_view pack, std::string_view name);

/// The path by which `Audio` knows a sound or a piece of music. It reports a missing one itself.
std::string Load_Music(std::string_view name);

} // namespace LocalAssetMgr
} // namespace tide
