// What a window class derives from: `class ShopWindow final : public BaseWindowWrapper<ShopWindow>`. That is all it
// takes to tie the class to its template "ui/Win_ShopWindow". See docs/windows.md.
#pragma once

#include "engine/core/Log.h"
#include "framework/scene/ClassName.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/WindowMgr.h"

namespace tide {

template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    /// The window, made hidden on first use. One that cannot be made is an Error.
    static T& Instance()
    {
        BaseWindow*& instance = Slot::Instance().instance;
        if (!instance) {
            BaseWindow* window = WindowMgr::GetWindow(Name());
            if (!window)
                Fail("The window {} is missing", Name());
            instance = window;
        }
        return static_cast<T&>(*instance);
    }

    static std::string_view Name() { return windowClass.name; }
    std::string_view ClassName() const final { return Name(); }

private:
    struct Slot : Singleton<Slot> {
        BaseWindow* instance = nullptr;
    };

    static BaseWindow& AddTo(SceneObject& object) { return object.Add<T>(); }
    static inline const WindowMgr::WindowClass windowClass{ClassNameOf<T>(), &AddTo};
};

} // namespace tide
