/*
 * Runs the engine for its host. Start registers the template tags, Frame takes clock, input,
 * components, routines, tweens and layout through one fixed order, and Shutdown takes everything
 * down. Abort merely notes a reason, which the end of a frame turns into an exception.
 */
#include "engine/Engine.h"

#include "engine/animation/MotionTags.h"
#include "engine/animation/Tween.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/geometry/ShapeTags.h"
#include "engine/navigation/PathFinder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Ui.h"

#include <malloc.h>

namespace tide::Engine {
namespace {

struct Aborted : Singleton<Aborted> {
    std::string reason;
};

/// Loading goes through many large, short-lived buffers. Left to itself the C library hands each back to the system,
/// and every page of the next one has to be faulted in again.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    // Requests below 32 MB are now served from the heap instead of getting a mapping of their own,
    // and up to 64 MB of free memory at its top is kept.
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
#endif
}

} // namespace

void Start()
{
    KeepFreedMemory();
    Templates::RegisterComponent<Camera>("camera");
    Ui::RegisterTags();
    Templates::RegisterComponent<Collider>("collider");
    Templates::RegisterComponent<Obstacle>("obstacle");
    Templates::RegisterComponent<PathFinder>("pathGrid");
    RegisterMotionTags();
    RegisterShapeTags();
}

void Frame(float seconds)
{
    Scene& scene = Scene::Instance();
    Time::Advance(seconds);
    Input::BeginFrame();
    Ui::HandleInput();

    scene.UpdateComponents(Phase::Update);
    Routines::Step();

    // Tweens and clips follow the game code, so that what it starts already moves in this frame.
    // Layout follows all four phases and sees what they changed.
    Tweens::Update();
    scene.UpdateComponents(Phase::Animation);
    scene.UpdateComponents(Phase::Particles);
    scene.UpdateComponents(Phase::Late);
    Ui::LayOut();

    Routines::StepEndOfFrame();
    scene.Sweep();

    // Thrown after the sweep, so that the frame is complete. The reason is not cleared here, and
    // an empty one counts as no abort.
    if (const std::string& reason = Aborted::Instance().reason; !reason.empty())
        throw Error(reason);
}

void Abort(std::string reason)
{
    Aborted::Instance().reason = std::move(reason);
}

void SetFocus(bool hasFocus)
{
    Scene::Instance().SendFocus(hasFocus);
}

void Quit()
{
    Scene::Instance().SendQuit();
}

void Shutdown()
{
    // Routines stop while their objects still exist, and the singletons go last, as clearing the
    // scene still needs its instance.
    Routines::StopAll();
    Scene::Instance().Clear();
    Singletons::DestroyAll();
}

} // namespace tide::Engine
