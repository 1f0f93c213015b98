// Plays the music and the effect sounds: at most one effect a frame, and none twice in quick succession.
#pragma once

#include "framework/Enums.h"
#include "framework/scene/SingletonComponent.h"

#include <map>
#include <optional>

namespace tide {

class SoundMgr final : public SingletonComponent<SoundMgr> {
public:
    /// Of the effects asked for in one frame, the first with the highest priority plays.
    static void PlaySound(SoundType type);
    /// Starts "Sound/" + `name`, looping.
    static void PlayMusic(std::string_view name);

    void OnUpdate() override;

    float playCD = 0.1f; ///< seconds of game time before an effect may play again

private:
    std::optional<SoundType> requested;
    std::map<SoundType, double> playRecord; ///< when each effect last played
};

} // namespace tide
