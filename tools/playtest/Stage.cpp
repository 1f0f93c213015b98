/*
 * Copies templates into a stage scene and keeps its ground and camera fitted to the models. The
 * first Add builds the stage; before that, View and Zoom fail in Root. Add and View both end in
 * Frame, which sets the camera's place and size anew, so a Zoom lasts only until the next of
 * either.
 */
#include "playtest/Stage.h"

#include "app/Game.h"
#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/geometry/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace tide::playtest {
namespace {

constexpr float CameraDistance = 1000;  // clear of a whole factory scene
constexpr float Margin = 1.1f;          // of the picture over the models
constexpr float SizeWithoutMeshes = 12; // suits an effect
constexpr float GroundGap = 0.05f;      // below the lowest model, so that a flat one is not lost in the ground

bool BelongsOnScreenCanvas(const SceneObject& object)
{
    return object.Get<UiRect>() && !object.Get<Canvas>();
}

/// The box round the shown meshes below `models`, along the axes of `space`.
Extent MeasureModels(const SceneObject& models, const Mat4& space)
{
    Extent extent;
    for (const MeshRenderer* renderer : models.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsLive() || !renderer->mesh)
            continue;
        const Mat4 toSpace = space * renderer->Object().WorldMatrix();
        for (const MeshVertex& vertex : renderer->mesh->vertices)
            extent.Add(TransformPoint(toSpace, vertex.position));
    }
    return extent;
}

} // namespace

SceneObject& Stage::Add(std::string_view path, TemplateArguments arguments)
{
    std::string groundColour;
    // Taken out before the template is loaded, so that only the stage receives it. It is used just
    // by the Add that builds the stage.
    if (const auto ground = std::ranges::find(arguments, "ground", &TemplateArguments::value_type::first);
        ground != arguments.end()) {
        groundColour = ground->second;
        arguments.erase(ground);
    }
    // Comes before the template is loaded, because Build registers the tags and adds the overlay
    // folder.
    if (!root)
        Build(groundColour);

    const SceneObject& original = Templates::Load(path, arguments);
    SceneObject& shown = original.Copy(&root->At(BelongsOnScreenCanvas(original) ? "Canvas" : "Models"));
    // Must precede Frame, since MeasureModels passes over renderers that are not live.
    shown.SetActive(true);
    Frame();
    return shown;
}

void Stage::View(float pitch, float yaw)
{
    Root().At("Camera").SetEuler({pitch, yaw, 0});
    Frame();
}

void Stage::Zoom(float factor)
{
    // Put as a negation so that NaN fails as well.
    if (!(factor > 0))
        Fail("the factor must be above 0");
    Root().At<Camera>("Camera").size /= factor;
}

void Stage::Build(const std::string& groundColour)
{
    RegisterGameTags();
    Assets::AddOverlay(PLAYTEST_FOLDER);
    TemplateArguments arguments;
    if (!groundColour.empty())
        arguments.emplace_back("ground", groundColour);
    root = &Templates::Load("Stage", arguments).Copy();
}

SceneObject& Stage::Root() const
{
    if (!root)
        Fail("no template is shown");
    return *root;
}

void Stage::Frame() const
{
    const SceneObject& models = root->At("Models");
    // The ground never rises above -0.05: models that float leave it there, and one that reaches
    // down to -2 puts it at -2.05.
    const float lowest = std::min(MeasureModels(models, Mat4(1)).min.y, 0.f);
    root->At("Ground").SetPosition({0, lowest - GroundGap, 0});

    SceneObject& eye = root->At("Camera");
    // Measured along the camera's own axes, x and y are width and height in the picture. The
    // centre is then turned back into world axes, so the camera's angles must be set before Frame
    // runs.
    const Extent seen = MeasureModels(models, Compose(Vec3(0), Inverse(eye.Rotation()), Vec3(1)));
    const Vec3 centre = seen.IsEmpty() ? Vec3(0) : eye.Rotation() * seen.Centre();
    eye.SetPosition(centre - eye.Forward() * CameraDistance);
    // The size is half the height in view, and a width counts as the height it would need. Models
    // 4 wide and 6 high at an aspect of 0.5 need 8, hence 1.1 * 8 / 2 = 4.4.
    eye.Require<Camera>().size =
        seen.IsEmpty() ? SizeWithoutMeshes : Margin * std::max(seen.Size().y, seen.Size().x / Screen::Aspect()) / 2;
}

} // namespace tide::playtest
