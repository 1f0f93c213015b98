// The template tags of the interface, as docs/templates/ui.md describes them.
#include "engine/templates/Templates.h"
#include "engine/templates/Words.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace tide {
namespace {

constexpr Colour Ink = Colour::Hex(0x23305E);
constexpr float ImageShadowAlpha = 0.25f;
constexpr Vec2 Centre{0.5f};

// The values stand in the order of the words in ReadFit, which are matched by index.
enum class Fit { None, Width, Height, Both };

bool FitsWidth(Fit fit)
{
    return fit == Fit::Width || fit == Fit::Both;
}

bool FitsHeight(Fit fit)
{
    return fit == Fit::Height || fit == Fit::Both;
}

/// For what can follow its content, which it does where no size is given.
Fit ReadFit(const Element& element)
{
    return element.Choice("fit", {"none", "width", "height", "both"}, element.Has("size") ? Fit::None : Fit::Both);
}

Vec2 ReadFraction(const Element& element, std::string_view name, Vec2 fallback)
{
    // A first character that is a number on its own means two fractions; anything else has to be
    // one of the nine names.
    if (!element.Has(name) || Words::Number(element.Text(name).substr(0, 1)))
        return element.Vector2(name, fallback);
    const int place = element.Choice(
        name, {"bottom-left", "bottom", "bottom-right", "left", "centre", "right", "top-left", "top", "top-right"}, 0);
    // The names run row by row from the bottom, three to a row: "top" is 7, so 7 % 3 = 1 and 7 / 3
    // = 2, which halve to (0.5, 1).
    return Vec2(place % 3, place / 3) / 2.f;
}

Margins ReadMargins(const Element& element, std::string_view name)
{
    const std::vector<float> values = element.Floats(name);
    switch (values.size()) {
    case 0:
        return {};
    case 1:
    case 2:
        // One number serves all four edges; two alternate, so 8 4 becomes 8, 4, 8, 4.
        return {values.front(), values.back(), values.front(), values.back()};
    case 4:
        return {values[0], values[1], values[2], values[3]};
    default:
        element.Fail(fmt::format("{} takes 1, 2 or 4 numbers", name));
    }
}

// `stretches` marks the axes given as *. Their length is zero here, and PlaceRect takes it from
// the parent instead.
struct Size {
    Vec2 length{0};
    glm::bvec2 stretches{false};
};

Size ReadSize(const Element& element, Vec2 fallback)
{
    if (!element.Has("size"))
        return {fallback};
    const std::vector<std::string_view> words = Words::Split(element.Text("size"));
    Size size;
    for (int axis = 0; axis < 2; ++axis) {
        // A single word counts for both axes: "40" is 40 by 40, while "* 40" stretches the width
        // only.
        const std::string_view word = words.empty() || words.size() > 2 ? "" : axis == 0 ? words.front() : words.back();
        const auto number = Words::Number(word);
        if (!number && word != "*")
            element.Fail("size takes one or two values, each a number or *");
        size.length[axis] = float(number.value_or(0));
        size.stretches[axis] = !number;
    }
    return size;
}

// Null means that no sprite was asked for; a path that leads to none is an error.
const Sprite* ReadSprite(const Element& element)
{
    if (!element.Has("sprite"))
        return nullptr;
    const Sprite* sprite = Sprite::Find(element.Text("sprite"));
    if (!sprite)
        element.Fail(fmt::format("there is no sprite {}", element.Text("sprite")));
    return sprite;
}

// Turns the placing attributes into anchors, pivot, size and corner. The axes are handled apart:
// glm::mix with a bool vector picks the fixed value where `stretches` is false and the stretched
// one where it is true, so "inset" has no effect on an axis of fixed length.
void PlaceRect(UiRect& rect, const Element& element, const Builder& builder, Fit fit)
{
    const Sprite* sprite = element.tag == "label" ? nullptr : ReadSprite(element);
    const Size size = ReadSize(element, sprite ? sprite->size : Vec2(0));
    const Vec2 anchor = ReadFraction(element, "anchor", Centre);
    // What follows its content pivots on its anchor by default, so a later change of size grows it
    // away from there: anchored top-left, it keeps its top left corner in place.
    const Vec2 pivot = ReadFraction(element, "pivot", fit == Fit::None ? Centre : anchor);
    const Vec2 offset(TransformPoint(builder.Frame(), Vec3(element.Vector2("at", Vec2(0)), 0)));

    const Box parent = rect.ParentBox(), stretched = parent.Inside(ReadMargins(element, "inset"));
    const Vec2 length = glm::mix(size.length, stretched.Size(), size.stretches);
    // On a fixed axis the same fraction of both rectangles meets: with a parent from -375 to 375,
    // anchor 1 and length 100, the corner is 375 - 100 = 275 and the right edges touch.
    const Vec2 corner = glm::mix(parent.PointAt(anchor) - length * anchor, stretched.min, size.stretches);

    rect.SetAnchors(glm::mix(anchor, Vec2(0), size.stretches), glm::mix(anchor, Vec2(1), size.stretches));
    rect.SetPivot(pivot);
    rect.SetSize(length);
    // Has to follow the other three, because PlaceCorner works from the pivot and the size, and
    // the earlier calls may move the object.
    rect.PlaceCorner(corner + offset);

    const std::vector<float> scale = element.Floats("scale");
    // The local origin is the pivot, so scaling and turning leave that point where it is.
    if (!scale.empty())
        rect.Object().SetLocalScale(scale.size() == 1 ? Vec3(scale[0]) : Vec3(scale[0], scale[1], 1));
    rect.Object().SetLocalEuler({0, 0, element.Float("rotate", 0)});
}

std::optional<Flow> ReadFlow(const Element& element)
{
    // The attribute goes before the tag, so an image or a button can arrange its children too, and
    // a row whose layout is "column" becomes a column.
    if (element.Has("layout"))
        return element.Choice("layout", {"row", "column", "grid"}, Flow::Row);
    if (element.tag == "row" || element.tag == "column")
        return element.tag == "row" ? Flow::Row : Flow::Column;
    return element.tag == "grid" ? std::optional(Flow::Grid) : std::nullopt;
}

void AddLayout(SceneObject& object, const Element& element, Flow flow)
{
    Layout& layout = object.Add<Layout>();
    layout.flow = flow;
    layout.spacing = element.Vector2("spacing", layout.spacing);
    layout.padding = ReadMargins(element, "padding");
    layout.align = ReadFraction(element, "align", layout.align);
    layout.reversed = element.Bool("reverse");
    // This must be the same fit that NewRect passes to PlaceRect, which chooses the default pivot
    // by it.
    layout.fitsWidth = FitsWidth(ReadFit(element));
    layout.fitsHeight = FitsHeight(ReadFit(element));
    if (flow == Flow::Grid) {
        layout.cellSize = element.Vector2("cell");
        layout.columns = element.Int("columns", 0);
    }
}

/// Reads the attributes that every tag has, but for those that place it.
void AddCommon(UiRect& rect, const Element& element)
{
    // Without the attribute the rectangle keeps Taps::IfControl, which neither true nor false can
    // ask for.
    if (element.Has("taps"))
        rect.taps = element.Bool("taps") ? Taps::Always : Taps::Never;
    rect.clipsChildren = element.Bool("clip");
    rect.floating = element.Bool("floating");
    if (element.Has("alpha") || element.Has("blocksTaps")) {
        GroupAlpha& group = rect.Object().Add<GroupAlpha>();
        group.alpha = element.Float("alpha", group.alpha);
        group.blocksTaps = element.Bool("blocksTaps", group.blocksTaps);
    }
    if (const auto flow = ReadFlow(element))
        AddLayout(rect.Object(), element, *flow);
}

// Makes the object with its rectangle and common attributes, but not its children. Callers build
// those afterwards, because PlaceRect measures a child against its parent's box, which must have
// its size by then.
SceneObject& NewRect(const Element& element, const Builder& builder)
{
    UiRect& rect = UiRect::Of(builder.NewChild(element));
    // For a tag that has no text or flow to follow, a missing size must not turn into Fit::Both
    // and move the default pivot.
    PlaceRect(rect, element, builder, element.tag == "label" || ReadFlow(element) ? ReadFit(element) : Fit::None);
    AddCommon(rect, element);
    return rect.Object();
}

// The shadow's colour is left to the callers, whose defaults differ: a faint Ink for images, the
// outline's colour for labels.
void ReadGraphic(Graphic& graphic, const Element& element)
{
    graphic.colour = element.Paint("colour", graphic.colour);
    graphic.outline = element.Float("outline", 0);
    graphic.outlineColour = element.Paint("outlineColour", Ink);
    graphic.shadow = element.Float("shadow", 0);
}

void AddImage(SceneObject& object, const Element& element)
{
    Image& image = object.Add<Image>();
    ReadGraphic(image, element);
    image.shadowColour = element.Paint("shadowColour", Ink.WithAlpha(ImageShadowAlpha));
    image.sprite = ReadSprite(element);
    image.keepsAspect = element.Bool("keepAspect");
    // For an absent attribute ReadMargins returns empty margins, which would overwrite the image's
    // own value.
    if (element.Has("slice"))
        image.slice = ReadMargins(element, "slice");
    image.fillDirection =
        element.Choice("fill", {"right", "left", "up", "down", "clockwise", "anticlockwise"}, image.fillDirection);
    image.SetFill(element.Float("amount", 1));
    image.radius = element.Float("radius", 0);
    image.lip = element.Float("lip", 0);
    image.gloss = element.Float("gloss", 0);
    image.blur = element.Float("blur", 0);
    image.gradient = element.Paint("gradient", image.gradient);
}

void AddImageIfAsked(SceneObject& object, const Element& element)
{
    // Other image attributes, such as "gradient" or "lip", do not bring an image by themselves.
    if (element.Has("sprite") || element.Has("colour") || element.Has("radius"))
        AddImage(object, element);
}

void AddLabel(SceneObject& object, const Element& element)
{
    Label& label = object.Add<Label>();
    ReadGraphic(label, element);
    // Falls back on the outline colour, so ReadGraphic has to come first.
    label.shadowColour = element.Paint("shadowColour", label.outlineColour);

    TextStyle style;
    style.fontSize = element.Float("font", style.fontSize);
    style.minFontSize = element.Float("minFont", style.minFontSize);
    style.lineHeight = element.Float("lineHeight", style.lineHeight);
    style.align = ReadFraction(element, "align", style.align);
    style.wraps = element.Bool("wrap");
    // TextLayout divides the room by the font size when it wraps, so zero must not get through.
    if (style.fontSize <= 0 || style.minFontSize <= 0)
        element.Fail("font and minFont must be above zero");
    label.SetStyle(style);

    std::string text = element.Text("text", "");
    constexpr std::string_view LineBreak = "\\n";
    // Templates spell a line feed as a backslash and an n, but TextLayout breaks only at the real
    // character. The search resumes at the replaced spot, which cannot match again.
    for (std::size_t at = text.find(LineBreak); at != text.npos; at = text.find(LineBreak, at))
        text.replace(at, LineBreak.size(), "\n");
    label.SetText(text);

    if (const Fit fit = ReadFit(element); fit != Fit::None)
        label.FitToText(FitsWidth(fit), FitsHeight(fit), element.Float("maxWidth", Label::AnyWidth));
}

void AddButton(SceneObject& object, const Element& element)
{
    AddImageIfAsked(object, element);
    Button& button = object.Add<Button>();
    button.interactable = element.Bool("interactable", button.interactable);
    button.disabledTint = element.Paint("disabledTint", button.disabledTint);
    button.pressScale = element.Float("pressScale", button.pressScale);
}

void AddTrigger(SceneObject& object, const Element& element)
{
    AddImageIfAsked(object, element);
    object.Add<PointerTrigger>();
}

// Does not go through RegisterRect, because the content can be looked up only once the children
// exist.
void BuildScroll(const Element& element, Builder& builder)
{
    SceneObject& object = NewRect(element, builder);
    AddImageIfAsked(object, element);
    ScrollView& view = object.Add<ScrollView>();
    view.vertical = element.Choice("axis", {"x", "y"}, true);
    Builder::Fill(object, element.children);

    const SceneObject* content = element.Has("content") ? object.Find(element.Text("content"))
                                 : object.ChildCount()  ? &object.Child(0)
                                                        : nullptr;
    // `contentIndex` counts among the view's direct children, so a deeper object found by name
    // will not do.
    if (!content || content->Parent() != &object)
        element.Fail("has no child to scroll");
    view.contentIndex = content->SiblingIndex();
}

// Puts an extra rectangle between the list and the element's child. Anchored along the list's top
// edge, with its pivot there, it follows the list's width, and a height given to it later extends
// downwards.
void BuildList(const Element& element, Builder& builder)
{
    SceneObject& object = NewRect(element, builder);
    AddImageIfAsked(object, element);
    object.Add<ScrollView>();
    RecyclingList& list = object.Add<RecyclingList>();
    list.spacing = element.Float("spacing", 0);
    list.padding = ReadMargins(element, "padding");

    UiRect& content = UiRect::Of(SceneObject::Create("Content", &object));
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // The width is set outright because SetAnchors keeps the old size; stretching adds only later
    // changes of the parent.
    content.SetSize({list.Rect().Size().x, 0});
    content.SetAnchoredPosition(Vec2(0));

    Builder::Fill(content.Object(), element.children);
    if (content.Object().ChildCount() != 1)
        element.Fail("takes one child: the model of its cells");
    // TopHit passes over inactive children, so the model itself catches no taps.
    content.Object().Child(0).SetActive(false);
}

// Does without NewRect, so the anchoring attributes of other tags are not read here. A world
// canvas takes its size from the element, while a screen canvas starts at the reference size and
// its anchored children follow when that changes. The size is set before the children are built,
// as they are placed against it.
void BuildCanvas(const Element& element, Builder& builder)
{
    UiRect& rect = UiRect::Of(builder.NewChild(element));
    Canvas& canvas = rect.Object().Add<Canvas>();
    canvas.order = element.Int("order", 0);
    canvas.inWorld = element.Bool("world");
    if (canvas.inWorld) {
        canvas.facesCamera = element.Bool("faceCamera", true);
        rect.SetPivot(ReadFraction(element, "pivot", Centre));
        builder.Place(rect.Object(), element);
    }
    rect.SetSize(canvas.inWorld ? element.Vector2("size", Vec2(0)) : ReferenceCanvas);
    AddCommon(rect, element);
    Builder::Fill(rect.Object(), element.children);
}

/// A tag that makes a rectangle, lets `equip` add to it, and builds its content.
void RegisterRect(std::string tag, void (*equip)(SceneObject&, const Element&))
{
    // `equip` is captured by value and may be null, for tags with no component of their own. It
    // runs before the children are built, so they join an object that already has its components.
    Templates::RegisterTag(std::move(tag), [equip](const Element& element, Builder& builder) {
        SceneObject& object = NewRect(element, builder);
        if (equip)
            equip(object, element);
        Builder::Fill(object, element.children);
    });
}

} // namespace

void Ui::RegisterTags()
{
    // These need no `equip`: ReadFlow tells row, column and grid by the tag, and AddCommon adds
    // the layout.
    for (const char* tag : {"rect", "row", "column", "grid"})
        RegisterRect(tag, nullptr);
    RegisterRect("image", AddImage);
    RegisterRect("label", AddLabel);
    RegisterRect("button", AddButton);
    RegisterRect("touch", AddTrigger);
    Templates::RegisterTag("scroll", BuildScroll);
    Templates::RegisterTag("list", BuildList);
    Templates::RegisterTag("canvas", BuildCanvas);
}

} // namespace tide
