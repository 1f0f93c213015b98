/*
 * Hands out template copies and takes them back, with one stock per template name. Get prefers a
 * waiting object and copies the original only when none waits; Recycle finds the stock again from
 * the object's name.
 */
#include "framework/pools/ObjectPool.h"

#include "engine/core/Log.h"
#include "framework/resources/LocalAssetMgr.h"

namespace tide {
namespace {

constexpr std::string_view CloneSuffix = "(Clone)";

} // namespace

SceneObject& ObjectPool::Get(std::string_view path, std::string_view name, SceneObject* parent, bool isResetPos)
{
    Stock& stock = StockOf(path, name);
    SceneObject* object = stock.waiting.Pop();
    if (object) {
        object->SetParent(parent);
    } else if (stock.original) {
        object = &stock.original->Copy(parent);
        // Recycle relies on this suffix: "Car(Clone)" leads back to the stock "Car".
        object->SetName(std::string(name).append(CloneSuffix));
    } else {
        Fail("The pool has no template \"{}\"", name);
    }

    // Otherwise a reused object keeps the local position and rotation it was recycled with.
    if (isResetPos) {
        object->SetLocalPosition(Vec3(0));
        object->SetLocalRotation(Quat(1, 0, 0, 0));
    }
    object->SetActive(true);
    return *object;
}

SceneObject& ObjectPool::Recycle(SceneObject& object, bool isResetParent)
{
    const std::string_view name = object.Name();
    const auto stock =
        name.ends_with(CloneSuffix) ? poolDic.find(name.substr(0, name.size() - CloneSuffix.size())) : poolDic.end();
    // Push refuses an object that is waiting already, which ends a repeated recycle here.
    if (stock != poolDic.end() && !stock->second.waiting.Push(object)) // one that was renamed is only hidden
        return object;
    object.SetActive(false);
    if (isResetParent)
        object.SetParent(&GetTrans());
    return object;
}

SceneObject& ObjectPool::GetTrans()
{
    // Built on first use, so Get and Recycle work even before Init.
    if (!poolTrans) {
        poolTrans = SceneObject::Create("Pool");
        SceneObject::Create("poolGarvageTrans", poolTrans.Get());
    }
    return *poolTrans;
}

ObjectPool::Stock& ObjectPool::StockOf(std::string_view path, std::string_view name)
{
    // The path counts only on the first request for a name; later ones get the same stock whatever
    // path they give.
    if (const auto found = poolDic.find(name); found != poolDic.end())
        return found->second;
    const std::string resource = path.empty() ? std::string(name) : fmt::format("{}/{}", path, name);
    // A failed load is stored too, with a null original, so later requests fail in Get without
    // loading again.
    return poolDic[std::string(name)] = {LocalAssetMgr::Load_Prefab(resource)};
}

} // namespace tide
