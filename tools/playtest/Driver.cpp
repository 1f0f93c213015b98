/*
 * Carries out one line of text as a command on the harness or the stage and answers in JSON.
 * Execute wraps the line in a Call, finds the first word in the Commands table and runs the
 * function beside it, which takes its arguments from the words and adds its findings to the reply.
 * A function reports trouble by throwing, and Execute turns that into a failed reply. A Call lives
 * for one line; what lasts from command to command is in the Driver.
 */
#include "playtest/Driver.h"

#include "app/Game.h"
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Label.h"
#include "playtest/Replies.h"
#include "playtest/Words.h"

namespace tide::playtest {
namespace {

/// One command being carried out.
struct Call {
    Driver& driver;
    Harness& game;
    Words words;
    // Success is the starting point, so a command with nothing to tell leaves the reply alone.
    Json reply{{"ok", true}};

    // Braces evaluate from left to right, so X is read before Y. Round brackets would leave the
    // order open.
    Vec2 Point() { return {words.Number("X"), words.Number("Y")}; }
    // Takes all that is left of the line, so it has to be the last argument that a command reads.
    std::string Path() { return words.Rest("PATH"); }
};

void Set(Call& call)
{
    if (call.game.HasStarted())
        Fail("values can only be set before start");
    const std::string type = call.words.Next("the type");
    const std::string key = call.words.Next("KEY");
    // Numbers need a value, but a text may end after its key, which stores an empty one.
    if (type == "int")
        Preferences::SetInt(key, call.words.Number<int>("VALUE"));
    else if (type == "float")
        Preferences::SetFloat(key, call.words.Number("VALUE"));
    else if (type == "text")
        Preferences::SetString(key, call.words.AtEnd() ? "" : call.words.Rest("VALUE"));
    else
        Fail("the type is int, float or text, not {}", type);
}

void Run(Call& call)
{
    // Read into a local first, because C++ does not fix the order in which arguments are
    // evaluated: for "run 5 0.1" the 5 has to be taken as the time. The commands below do the same
    // wherever they read more than one value.
    const auto seconds = call.words.Number<double>("SECONDS");
    call.game.Run(seconds, call.words.NumberOr(Harness::FrameTime, "FRAME_TIME"));
}

void Hold(Call& call)
{
    const auto seconds = call.words.Number<double>("SECONDS");
    call.game.Tap(call.Path(), seconds);
}

void Drag(Call& call)
{
    const Vec2 from = call.Point();
    const Vec2 to = call.Point();
    call.game.Drag(from, to, call.words.NumberOr(Harness::DragTime, "SECONDS"));
}

void Wheel(Call& call)
{
    const Vec2 point = call.Point();
    call.game.Wheel(point, call.words.Number("NOTCHES"));
}

void Look(Call& call)
{
    const float x = call.words.Number("X");
    const float z = call.words.Number("Z");
    call.game.Look(x, z, call.words.Number("SIZE"));
}

void State(Call& call)
{
    const Camera* camera = Camera::Main();
    call.reply["gameState"] = GameStateName();
    call.reply["windows"] = OpenWindowNames();
    call.reply["prefs"] = DescribePreferences();
    // Before there is a scene there may be no camera, and the zoom is given as 0.
    call.reply["zoom"] = camera ? camera->size : 0;
}

void Stats(Call& call)
{
    // Draws the present scene without running a game frame. The logic time below is not from this
    // drawing but from the last Run.
    const RenderStats stats = call.game.Draw();
    call.reply["objects"] = Scene::Instance().ObjectCount();
    call.reply["drawCalls"] = stats.drawCalls;
    call.reply["triangles"] = stats.triangles;
    call.reply["logicMicros"] = call.game.LogicMicros();
}

void Strip(Call& call)
{
    const std::string file = call.words.Next("FILE");
    const int count = call.words.Number<int>("COUNT");
    const auto seconds = call.words.Number<double>("SECONDS");

    // The first picture is taken before any time passes, so 4 pictures at 0.5 seconds span 1.5
    // seconds. A count below 1 still gives one picture.
    std::vector<Screenshot> frames{call.game.Shot()};
    for (int i = 1; i < count; ++i) {
        call.game.Run(seconds);
        frames.push_back(call.game.Shot());
    }
    Screenshot::Row(frames).SavePng(file);
}

void Open(Call& call)
{
    const std::string name = call.words.Next("CLASS");
    if (!OpenWindowByName(name))
        Fail("the window {} did not open; see the log", name);
}

void Resize(Call& call)
{
    const int width = call.words.Number<int>("WIDTH");
    Screen::Resize(width, call.words.Number<int>("HEIGHT"));
    // One frame lets the game take in the new size before the next command looks at it.
    call.game.Frame();
}

void Quit(Call& call)
{
    // Set first, because Quit throws when the save cannot be written, and the driver should count
    // as finished even then.
    call.driver.hasQuit = true;
    call.game.Quit();
}

void AddToStage(Call& call)
{
    if (call.game.HasStarted())
        Fail("templates are shown in place of the game, not after start");
    const std::string path = call.words.Next("TEMPLATE");
    TemplateArguments arguments;
    while (!call.words.AtEnd()) {
        const std::string argument = call.words.Next("NAME=VALUE");
        // Only the first sign splits, so "label=a=b" gives the name label and the value a=b.
        const size_t equals = argument.find('=');
        if (equals == argument.npos)
            Fail("{} is not NAME=VALUE", argument);
        arguments.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
    }
    call.reply["path"] = call.driver.stage.Add(path, std::move(arguments)).Path();
    call.game.Frame();
}

void Show(Call& call)
{
    // A game that has started is not reset here: AddToStage refuses it, and it stays as it was.
    // Otherwise the reset clears away what earlier commands set up, which is how this differs from
    // a plain add.
    if (!call.game.HasStarted())
        call.game.Reset(); // so that the template's files are read anew
    AddToStage(call);
}

void View(Call& call)
{
    const float pitch = call.words.Number("PITCH");
    call.driver.stage.View(pitch, call.words.Number("YAW"));
}

void Play(Call& call)
{
    const std::string state = call.words.Next("STATE");
    int played = 0;
    // Without a path every object is tried. Those with no animator, or without that state, are
    // passed over, and only a search that plays nothing at all is a failure.
    for (const SceneObject* object : Find(call.words.AtEnd() ? "*" : call.Path())) {
        if (Animator* animator = object->Get<Animator>(); animator && animator->HasState(state)) {
            animator->Play(state);
            ++played;
        }
    }
    if (played == 0)
        Fail("no animator there has the state {}", state);
    call.game.Frame();
}

void SetActive(Call& call, bool active)
{
    const std::string path = call.Path();
    // Throws when nothing matches; the loop alone would do nothing then and the reply would still
    // say ok.
    Require(path);
    for (SceneObject* object : Find(path))
        object->SetActive(active);
    call.game.Frame();
}

void SetText(Call& call)
{
    const std::string path = call.words.Next("PATH");
    // The text runs to the end of the line and may hold spaces, so the path has to come first as a
    // single word.
    Require(path).Require<Label>().SetText(call.words.Rest("TEXT"));
    call.game.Frame();
}

// Execute searches this from the top, so a name that stood here twice would only ever reach its
// first entry. The lambdas capture nothing, which is what lets them become plain function
// pointers.
constexpr std::pair<std::string_view, void (*)(Call&)> Commands[] = {
    {"set", Set},
    {"start", [](Call& call) { call.game.Start(); }},
    {"run", Run},
    {"away", [](Call& call) { call.game.Away(call.words.Number<double>("SECONDS")); }},
    {"sleep", [](Call& call) { call.game.Sleep(call.words.Number<double>("SECONDS")); }},
    {"jump", [](Call& call) { call.game.Jump(call.words.Number<double>("SECONDS")); }},
    {"restart", [](Call& call) { call.game.Restart(call.words.NumberOr(0.0, "SECONDS")); }},
    {"quit", Quit},

    {"press", [](Call& call) { call.game.Press(call.Point()); }},
    {"move", [](Call& call) { call.game.Move(call.Point()); }},
    {"release", [](Call& call) { call.game.Release(); }},
    {"pinch", [](Call& call) { call.game.Pinch(call.words.Number("PIXELS")); }},
    {"tap", [](Call& call) { call.game.Tap(call.Path()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"wheel", Wheel},
    {"look", Look},
    {"resize", Resize},

    {"find", [](Call& call) { call.reply["objects"] = Describe(Find(call.Path())); }},
    {"targets", [](Call& call) { call.reply["objects"] = Describe(Targets()); }},
    {"tree", [](Call& call) { call.reply["tree"] = DescribeTree(Require(call.Path())); }},
    {"state", State},
    {"log", [](Call& call) { call.reply["lines"] = Describe(call.game.TakeLog()); }},
    {"shot", [](Call& call) { call.game.Shot().SavePng(call.words.Rest("FILE")); }},
    {"strip", Strip},
    {"stats", Stats},

    {"show", Show},
    {"add", AddToStage},
    {"view", View},
    {"zoom", [](Call& call) { call.driver.stage.Zoom(call.words.Number("FACTOR")); }},
    {"play", Play},
    {"reveal", [](Call& call) { SetActive(call, true); }},
    {"hide", [](Call& call) { SetActive(call, false); }},
    {"text", SetText},
    {"open", Open},
};

} // namespace

std::string Driver::Execute(std::string_view line)
{
    Call call{*this, harness, Words(line)};
    try {
        const std::string name = call.words.Next("the command");
        const auto command = std::ranges::find(Commands, name, [](const auto& entry) { return entry.first; });
        if (command == std::end(Commands))
            Fail("there is no command {}", name);
        command->second(call);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so that fields filled in before the failure do not appear.
        // What the command had already done to the game is not undone.
        call.reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the JSON on one line. Invalid UTF-8, which could come from a file name
    // or a log line, is replaced; the default handler would throw here, outside the try block.
    return call.reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tide::playtest
