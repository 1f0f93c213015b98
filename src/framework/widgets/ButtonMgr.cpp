#include "framework/widgets/ButtonMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tide::ButtonMgr {
namespace {

constexpr Colour DisableColor = Colour::Hex(0xC2C2C2);
constexpr Colour DisableShadowColor = Colour::Hex(0x808080);

/// A button's own colours. They are kept on its object, so they go wherever it is copied and end with it.
struct ButtonColorMes final : Component {
    explicit ButtonColorMes(const Image& image) : enableColor(image.colour), enableShadowColor(image.shadowColour) {}

    Colour enableColor;
    Colour enableShadowColor;
};

/// Notes the button's own colours when it is first seen. False for a button without an image.
bool judgeAndInit(Button& button)
{
    SceneObject& object = button.Object();
    if (object.Get<ButtonColorMes>())
        return true;
    const Image* image = object.Get<Image>();
    if (!image) {
        Log::Error("The button {} has no image to grey out", object.Path());
        return false;
    }
    object.Add<ButtonColorMes>(*image);
    button.disabledTint = Colour(); // white: the grey comes from the image's colour alone
    return true;
}

void Paint(Button& button, bool enabledLook, bool interactable)
{
    if (!judgeAndInit(button))
        return;
    const ButtonColorMes& own = button.Object().Require<ButtonColorMes>();
    Image& image = button.Object().Require<Image>();
    image.colour = enabledLook ? own.enableColor : DisableColor;
    image.shadowColour = enabledLook ? own.enableShadowColor : DisableShadowColor.WithAlpha(own.enableShadowColor.a);
    button.interactable = interactable;
}

} // namespace

void SetInterable(Button& button, bool enable)
{
    enable ? SetButtonEnable(button) : SetButtonDisable(button);
}

void SetButtonDisable(Button& button)
{
    Paint(button, /*enabledLook=*/false, /*interactable=*/false);
}

void SetButtonEnable(Button& button)
{
    if (button.Object().Get<ButtonColorMes>())
        SetButtonColor(button, true);
}

void SetButtonColor(Button& button, bool enabledLook)
{
    Paint(button, enabledLook, /*interactable=*/true);
}

} // namespace tide::ButtonMgr
