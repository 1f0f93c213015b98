// Greys a button out and back. It gets back the colours that it had when it was first greyed or painted here.
#pragma once

namespace tide {

class Button;

namespace ButtonMgr {

void SetInterable(Button& button, bool enable);
void SetButtonDisable(Button& button);
/// Does nothing for a button that was never disabled or painted here.
void SetButtonEnable(Button& button);

/// Changes only the look: the button takes taps either way.
void SetButtonColor(Button& button, bool enabledLook);
inline void SetInterable_justView(Button& button, bool enabledLook)
{
    SetButtonColor(button, enabledLook);
}

} // namespace ButtonMgr
} // namespace tide
