// Opens and closes windows. Each is made from its template on first use, and from then on only shown and hidden.
#pragma once

#include "engine/core/Singleton.h"
#include "framework/windows/MaskItemView.h"

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

class BaseWindow;

class WindowMgr : public Singleton<WindowMgr> {
public:
    /// Closes the other windows of its group, opens it on top of its canvas and sends `OpenWindow`. Opening an open
    /// window, or closing a closed one, does nothing.
    template <class T>
    static void OpenWindow()
    {
        OpenWindow(T::Name());
    }
    static void OpenWindow(std::string_view name);
    template <class T>
    static void CloseWindow()
    {
        CloseWindow(T::Name());
    }
    static void CloseWindow(std::string_view name);
    static void CloseGroupWindow(int group);

    /// Never makes the window.
    template <class T>
    static bool IsOpen()
    {
        return IsOpen(T::Name());
    }
    static bool IsOpen(std::string_view name);
    /// The class names of the open windows, in opening order.
    static const std::vector<std::string>& OpenList() { return Instance().openList; }

    /// Made, hidden, on first use. Null for a window that could not be made, which is logged once.
    static BaseWindow* GetWindow(std::string_view name);
    /// A free mask, put behind the window.
    static MaskItemView* GetMaskView(SceneObject& window);

    /// A window class that is linked into the program. `BaseWindowWrapper` makes one for each, before `main`.
    class WindowClass {
    public:
        using Adder = BaseWindow& (*)(SceneObject&);
        WindowClass(std::string_view name, Adder addTo);

        const std::string_view name;
        const Adder addTo;
    };

private:
    static BaseWindow* RequireWindow(std::string_view name);
    static void InstantiateWin(std::string_view name, BaseWindow*& slot);

    std::map<std::string, BaseWindow*, std::less<>> allList;
    std::vector<std::string> openList;
    std::deque<MaskItemView> maskItemViewList;
};

} // namespace tide
