/*
 * Fills in the device's facts and hands the audio and haptics services their outputs, leaving the
 * motor empty if none can be started.
 */
#include "engine/host/DeviceServices.h"

#include "engine/audio/Mixer.h"
#include "engine/services/Device.h"
#include "engine/services/Haptics.h"

#include <SDL.h>

namespace tide {
namespace {

void DescribeDevice(Device& device)
{
    device.operatingSystem = SDL_GetPlatform();
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales && locales->language)
        device.language = LanguageOfLocale(locales->language, locales->country ? locales->country : "");
    SDL_free(locales);
}

Haptics::Motor OpenMotor()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    // A shared_ptr calls its deleter for null too, so the subsystem is also shut down when opening
    // fails.
    const std::shared_ptr<SDL_Haptic> motor(SDL_HapticOpen(0), [](SDL_Haptic* opened) {
        if (opened)
            SDL_HapticClose(opened);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    });
    if (!motor || SDL_HapticRumbleInit(motor.get()) != 0)
        return nullptr;
    // The function holds a share of the motor, which stays open until the last copy of the
    // function is gone.
    return [motor](float strength, float seconds) {
        SDL_HapticRumblePlay(motor.get(), strength, static_cast<Uint32>(seconds * 1000));
    };
}

} // namespace

void ConnectDeviceServices()
{
    DescribeDevice(Device::Instance());
    Audio::SetOutput(OpenMixer());
    Haptics::SetMotor(OpenMotor());
}

} // namespace tide
