// A scene object on loan from the object pool.
#pragma once

#include "engine/scene/SceneObject.h"

namespace tide {

/// The object arrives shown and placed as its template has it. It goes back, placed so again and without its tweens,
/// when the holder is released, assigned or destroyed.
class PooledModel {
public:
    PooledModel() = default;
    /// `folder` is below "Prefab/". Without a parent the object stays under the pool's root, at the world's origin.
    PooledModel(std::string_view folder, std::string_view name, SceneObject* parent = nullptr);
    PooledModel(PooledModel&& other) noexcept { *this = std::move(other); }
    PooledModel& operator=(PooledModel&& other) noexcept;
    ~PooledModel() { Release(); }

    void Release();

    explicit operator bool() const { return Get() != nullptr; }
    SceneObject* Get() const { return object.Get(); }
    SceneObject& operator*() const { return *object; }
    SceneObject* operator->() const { return &*object; }

private:
    Handle<SceneObject> object;
    struct {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    } original;
};

} // namespace tide
