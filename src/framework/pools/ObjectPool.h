// Keeps hidden copies of the templates under "Prefab/" for reuse.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/pools/ObjectQueue.h"

#include <map>
#include <string>

namespace tide {

/// Objects are pooled by template name alone, whatever the path, and are named after it with "(Clone)" added. They
/// come back as they were recycled, but shown and under the new parent. Asking for a missing template is an Error.
class ObjectPool : public Singleton<ObjectPool> {
public:
    void Init() { GetTrans(); }

    /// `path` is the folder below "Prefab/", and may be empty. `isResetPos` zeroes the local position and rotation.
    SceneObject& Get(std::string_view path, std::string_view name, SceneObject* parent, bool isResetPos);
    SceneObject& Get(std::string_view name, SceneObject* parent, bool isResetPos)
    {
        return Get({}, name, parent, isResetPos);
    }
    // These leave the object under "Pool".
    SceneObject& Get(std::string_view path, std::string_view name, bool isResetPos)
    {
        return Get(path, name, &GetTrans(), isResetPos);
    }
    SceneObject& Get(std::string_view name, bool isResetPos) { return Get({}, name, isResetPos); }
    /// The name would be taken for the flag.
    SceneObject& Get(std::string_view path, const char* name) = delete;

    /// Hides the object and, with `isResetParent`, moves it under "Pool". Recycling it a second time does nothing.
    SceneObject& Recycle(SceneObject& object, bool isResetParent = true);

    /// The object "Pool".
    SceneObject& GetTrans();

private:
    struct Stock {
        const SceneObject* original = nullptr; ///< null if the template failed to load
        ObjectQueue waiting;
    };

    Stock& StockOf(std::string_view path, std::string_view name);

    std::map<std::string, Stock, std::less<>> poolDic; ///< by template name
    Handle<SceneObject> poolTrans;
};

} // namespace tide
