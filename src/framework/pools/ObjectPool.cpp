#include "framework/pools/ObjectPool.h"

#include "engine/core/Log.h"
#include "framework/resources/LocalAssetMgr.h"

#include <algorithm>

namespace tide {
namespace {

constexpr std::string_view CloneSuffix = "(Clone)";

} // namespace

SceneObject& ObjectPool::Get(std::string_view path, std::string_view name, SceneObject* parent, bool isResetPos)
{
    Stock& stock = StockOf(path, name);
    SceneObject* object = TakeOldest(stock);
    if (object) {
        object->SetParent(parent);
    } else if (stock.original) {
        object = &stock.original->Copy(parent);
        object->SetName(std::string(name).append(CloneSuffix));
    } else {
        Fail("The pool has no template \"{}\"", name);
    }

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
        name.ends_with(CloneSuffix) ? stocks.find(name.substr(0, name.size() - CloneSuffix.size())) : stocks.end();
    if (stock != stocks.end()) { // an object that was renamed is never asked for again
        auto& waiting = stock->second.waiting;
        if (std::ranges::find(waiting, &object, &Handle<SceneObject>::Get) != waiting.end())
            return object;
        waiting.emplace_back(object);
    }
    object.SetActive(false);
    if (isResetParent)
        object.SetParent(&GetTrans());
    return object;
}

SceneObject& ObjectPool::GetTrans()
{
    if (!poolTrans) {
        poolTrans = SceneObject::Create("Pool");
        SceneObject::Create("poolGarvageTrans", poolTrans.Get());
    }
    return *poolTrans;
}

ObjectPool::Stock& ObjectPool::StockOf(std::string_view path, std::string_view name)
{
    if (const auto found = stocks.find(name); found != stocks.end())
        return found->second;
    const std::string resource = path.empty() ? std::string(name) : fmt::format("{}/{}", path, name);
    return stocks[std::string(name)] = {LocalAssetMgr::Load_Prefab(resource)};
}

SceneObject* ObjectPool::TakeOldest(Stock& stock)
{
    SceneObject* object = nullptr;
    while (!object && !stock.waiting.empty()) { // one that waited under a parent may have been destroyed with it
        object = stock.waiting.front().Get();
        stock.waiting.erase(stock.waiting.begin());
    }
    return object;
}

} // namespace tide
