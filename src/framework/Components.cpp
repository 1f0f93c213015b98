/*
 * Binds component types to the strings by which templates name them, in a single function that
 * keeps no state of its own.
 */
#include "framework/Components.h"

#include "engine/templates/Templates.h"
#include "framework/save/CrashCallBack.h"
#include "framework/widgets/AnimText.h"
#include "framework/widgets/JqUILoopList.h"
#include "framework/widgets/LangProxy.h"
#include "framework/widgets/SafeAdapt.h"
#include "framework/windows/UIRootTwoD.h"

namespace tide {

void RegisterFrameworkComponents()
{
    Templates::RegisterComponent<AnimText>("AnimText");
    Templates::RegisterComponent<CrashCallBack>("CrashCallBack");
    Templates::RegisterComponent<JqUILoopList>("JqUILoopList");
    Templates::RegisterComponent<LangProxy>("LangProxy");
    Templates::RegisterComponent<SafeAdapt>("SafeAdapt");
    Templates::RegisterComponent<UIRootTwoD>("UIRootTwoD");
    // WindowInfo has no include of its own here; its declaration arrives through one of the
    // headers above.
    Templates::RegisterComponent<WindowInfo>("WindowInfo");
}

} // namespace tide
