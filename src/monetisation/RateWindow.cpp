/*
 * Wires three buttons: yes opens the store's dialog and closes the window, while the other two
 * just close it.
 */
#include "monetisation/RateWindow.h"

#include "monetisation/RateMgr.h"

namespace tide {

void RateWindow::InitCtrl()
{
    OnClick("Root/bg/Btn_YES", &RateWindow::OnYesClick);
    OnClick("Root/bg/Btn_no", &RateWindow::CloseWindow);
    OnClick("Root/bg/Btn_closed", &RateWindow::CloseWindow);
}

void RateWindow::OnYesClick()
{
    RateMgr::ShowRate();
    CloseWindow();
}

} // namespace tide
