/*
 * Borrows an object from the pool, noting its local pose before any holder changes it, and on
 * release hands it back with that pose restored.
 */
#include "views/common/PooledModel.h"

#include "engine/animation/Tween.h"
#include "framework/pools/ObjectPool.h"

#include <utility>

namespace tide {

PooledModel::PooledModel(std::string_view folder, std::string_view name, SceneObject* parent)
    : object(ObjectPool::Instance().Get(folder, name, false)), original{object->LocalPosition(),
                                                                        object->LocalRotation(), object->LocalScale()}
{
    if (parent)
        object->SetParent(parent, Keep::Local);
}

PooledModel& PooledModel::operator=(PooledModel&& other) noexcept
{
    if (this != &other) {
        Release();
        object = std::exchange(other.object, {});
        original = other.original;
    }
    return *this;
}

void PooledModel::Release()
{
    // Emptying the handle first makes a second Release, or one on a moved-from holder, do nothing.
    SceneObject* returned = std::exchange(object, {}).Get();
    if (!returned)
        return;
    // A tween left running would go on moving the object for its next holder.
    Tweens::KillAll(*returned);
    ObjectPool::Instance().Recycle(*returned);
    returned->SetLocalPosition(original.position);
    returned->SetLocalRotation(original.rotation);
    returned->SetLocalScale(original.scale);
}

} // namespace tide
