// Base of the few managers that live on a scene object because they need the engine's callbacks.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Scene.h"
#include "framework/scene/ClassName.h"

namespace tide {

template <class T>
class SingletonComponent : public Component {
public:
    /// The one in the scene; if there is none, it is made on a new object named after the class.
    static T& Instance()
    {
        Handle<T>& instance = Slot::Instance().instance;
        if (!instance)
            instance = Scene::Instance().FindComponent<T>();
        if (!instance)
            instance = SceneObject::Create(std::string(ClassNameOf<T>())).Add<T>();
        return *instance;
    }

    /// A second instance destroys itself.
    void OnCreate() override
    {
        if (&Instance() == this)
            return;
        Log::Warning("has instance destory {}", ClassNameOf<T>());
        Object().Destroy();
    }

private:
    struct Slot : Singleton<Slot> {
        Handle<T> instance;
    };
};

} // namespace tide
