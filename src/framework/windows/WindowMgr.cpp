/*
 * Makes, opens and closes windows by class name. Window classes enter themselves in a map before
 * `main`; the first request for a name copies its template and keeps the result in `allList`, even
 * when that is null. Opening first clears the window's group, then lists the name, opens the
 * window and sends the message, while closing takes the name off the list before anything else.
 * Masks are pooled and used again once their state is `None`.
 */
#include "framework/windows/WindowMgr.h"

#include "framework/resources/LocalAssetMgr.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/UIRootTwoD.h"

#include <algorithm>

namespace tide {
namespace {

/// Filled before `main` and only read from then on, so it belongs to the program and not to a run of the game.
std::map<std::string_view, WindowMgr::WindowClass::Adder>& LinkedClasses()
{
    // Made at the first call, so classes can register during static initialization, whichever
    // source file is initialized first.
    static std::map<std::string_view, WindowMgr::WindowClass::Adder> classes;
    return classes;
}

} // namespace

WindowMgr::WindowClass::WindowClass(std::string_view name, Adder addTo) : name(name), addTo(addTo)
{
    LinkedClasses().emplace(name, addTo);
}

void WindowMgr::OpenWindow(std::string_view name)
{
    BaseWindow* window = RequireWindow(name);
    if (!window || window->HasOpen())
        return;
    // The window's own name is not on the list yet, so it does not meet itself among the windows
    // of its group.
    if (window->Info().group != 0)
        CloseGroupWindow(window->Info().group);
    if (window->HasOpen()) // a window that made way for it opened it
        return;

    // Listed before `DoOpen`: a window that closes itself in there gets its entry erased again,
    // whereas a name added afterwards would stay on the list for a closed window.
    Instance().openList.emplace_back(name);
    window->Object().SetAsLastSibling();
    window->DoOpen();
    if (window->HasOpen()) // not one that found nothing to show, and closed itself
        Send::SendMsg(SendType::OpenWindow, window->ClassName());
}

void WindowMgr::CloseWindow(std::string_view name)
{
    BaseWindow* window = RequireWindow(name);
    if (!window || !window->HasOpen())
        return;
    std::erase(Instance().openList, window->ClassName());
    window->DoClose(true);
    Send::SendMsg(SendType::CloseWindow, window->ClassName());
}

void WindowMgr::CloseGroupWindow(int group)
{
    // Walks a copy, because closing a window erases its name from the list.
    for (const std::string& name : std::vector(OpenList()))
        if (BaseWindow* window = GetWindow(name); window->Info().group == group)
            window->CloseWindow();
}

bool WindowMgr::IsOpen(std::string_view name)
{
    return std::ranges::find(OpenList(), name) != OpenList().end();
}

BaseWindow* WindowMgr::GetWindow(std::string_view name)
{
    auto& allList = Instance().allList;
    if (const auto found = allList.find(name); found != allList.end())
        return found->second;
    // The reference stays good while `InstantiateWin` makes further windows, since a `std::map`
    // does not move its entries. After a failure the null stays in the map, and later requests get
    // it without another try.
    BaseWindow*& slot = allList[std::string(name)];
    InstantiateWin(name, slot);
    return slot;
}

MaskItemView* WindowMgr::GetMaskView(SceneObject& window)
{
    auto& masks = Instance().maskItemViewList;
    auto free = std::ranges::find(masks, UIMaskState::None, &MaskItemView::State);
    if (free == masks.end()) {
        const SceneObject* original = LocalAssetMgr::Load_UIPrefab("WindowMask");
        if (!original)
            return nullptr;
        // A deque keeps earlier elements in place when it grows at the end, so masks handed out
        // before stay valid. Iterators do not, hence the new one below.
        masks.emplace_back(original->Copy(window.Parent()));
        free = std::prev(masks.end());
    }
    free->SetData(window);
    return &*free;
}

BaseWindow* WindowMgr::RequireWindow(std::string_view name)
{
    BaseWindow* window = GetWindow(name);
    if (!window)
        Log::Error("open window fail window is null {}", name);
    return window;
}

void WindowMgr::InstantiateWin(std::string_view name, BaseWindow*& slot)
{
    SceneObject* object = nullptr;
    try {
        const auto linked = LinkedClasses().find(name);
        if (linked == LinkedClasses().end())
            Fail("there is no such class");
        const SceneObject* original = LocalAssetMgr::Load_UI(name);
        if (!original)
            Fail("its template did not load");

        // The type is read from the template, so the copy is placed under the right canvas from
        // the start.
        object = &original->Copy(&UIRootTwoD::Instance().CanvasOf(original->Require<WindowInfo>().windowType));
        object->SetName(fmt::format("Win_{}", name));
        slot = &linked->second(*object); // before InitCtrl, in which the window's panels may ask for it
        slot->Create();
    } catch (const std::exception& error) {
        Log::Error("The window {} cannot be made: {}", name, error.what());
        slot = nullptr;
    }
    // Hidden after success and failure alike; null if the failure came before the copy.
    if (object)
        object->SetActive(false);
}

} // namespace tide
