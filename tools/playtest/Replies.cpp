/*
 * Turns scene objects, log lines and preferences into JSON, and an object tree into a line of
 * text. DescribeObject adds the keys from "box" on only where the object has the thing they tell
 * of, so a reader must allow for their absence. Floats pass through Plain on their way into the
 * JSON, and keys keep the order in which they are added here.
 */
#include "playtest/Replies.h"

#include "engine/animation/SplinePath.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "playtest/Probe.h"

namespace tide::playtest {
namespace {

/// JSON numbers are doubles, and 0.1f as a double would print as 0.10000000149.
double Plain(float number)
{
    // fmt writes the shortest text that reads back as the same float, "0.1" for 0.1f; strtod then
    // gives the double nearest to 0.1, which prints as 0.1 again.
    return std::strtod(fmt::format("{}", number).c_str(), nullptr);
}

Json DescribeObject(const SceneObject& object)
{
    const Vec3 world = object.Position();
    const Vec2 screen = MiddleOf(object);
    Json described{{"path", object.Path()},
                   {"shown", object.IsShown()},
                   {"world", {Plain(world.x), Plain(world.y), Plain(world.z)}},
                   {"screen", {Plain(screen.x), Plain(screen.y)}}};
    if (const std::optional<Box> box = Ui::ScreenBox(object)) {
        // The engine's upper edge is max.y, so the top left corner pairs min.x with max.y. At a
        // height of 1334, a box from y = 100 to 300 is told as 1034 to 1234.
        const Vec2 topLeft = FlipY({box->min.x, box->max.y}), bottomRight = FlipY({box->max.x, box->min.y});
        described["box"] = {Plain(topLeft.x), Plain(topLeft.y), Plain(bottomRight.x), Plain(bottomRight.y)};
    }
    if (const Label* label = object.Get<Label>())
        described["text"] = label->Text();
    if (const Image* image = object.Get<Image>())
        described["fill"] = Plain(image->Fill());
    if (const Button* button = object.Get<Button>())
        described["interactable"] = button->interactable;
    if (const SplinePath* path = object.Get<SplinePath>())
        described["length"] = Plain(path->spline.Length());
    return described;
}

} // namespace

Json Describe(const std::vector<SceneObject*>& objects)
{
    // Stated outright so that an empty list is told as [], since a default Json would be null.
    Json described = Json::array();
    for (const SceneObject* object : objects)
        described.push_back(DescribeObject(*object));
    return described;
}

Json Describe(const std::vector<LogLine>& lines)
{
    Json described = Json::array();
    for (const LogLine& line : lines)
        described.push_back({{"level", Log::LevelName(line.level)}, {"text", line.text}});
    return described;
}

Json DescribePreferences()
{
    Json described = Json::object();
    for (const auto& [key, value] : Preferences::All()) {
        // What is neither int nor float must be a string: std::get throws for any other type.
        if (const int* whole = std::get_if<int>(&value))
            described[key] = *whole;
        else if (const float* number = std::get_if<float>(&value))
            described[key] = Plain(*number);
        else
            described[key] = std::get<std::string>(value);
    }
    return described;
}

std::string DescribeTree(const SceneObject& object)
{
    std::string outline = (object.IsActive() ? "" : "-") + object.Name();
    if (const Label* label = object.Get<Label>())
        outline += "='" + label->Text() + "'";
    for (int i = 0; i < object.ChildCount(); ++i)
        outline += (i == 0 ? "{" : ", ") + DescribeTree(object.Child(i));
    // The opening brace comes with the first child, so it is closed only if there was one; a leaf
    // stays a bare name.
    return object.ChildCount() > 0 ? outline + "}" : outline;
}

} // namespace tide::playtest
