// Has the save flushed to disk should the game crash.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/services/CrashHook.h"

namespace tide {

class CrashCallBack final : public Component {
public:
    void OnCreate() override
    {
        Log::Info("【CrashCallBack :Try InitCarshCallBack");
        InstallCrashHook("【CrashCallBack :CarshCallBack\n");
        Log::Info("【CrashCallBack :InitCarshCallBack");
    }
};

} // namespace tide
