/*
 * Reads the clips of an animator's template, and finds clips and objects by name. ClipReader takes
 * one clip at a time, but its channels are shared by the whole set: one channel stands for one
 * property of one object, and tracks refer to it by index. Mistakes in the template fail here,
 * before anything plays. Successors are checked last, because a clip may name one that is written
 * further down.
 */
#include "engine/animation/ClipSet.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace tide {
namespace {

using Property = Channel::Property;
using Value = Keyframes::Value;

constexpr int MostLayers = 8;

struct TrackAttribute {
    std::string_view name;
    Property property;
    Value value;
    int axis = 0; // where a single number goes
};

// Several names lead to the same property. A track element with both x and y gives two tracks on
// one channel, and the animator adds them.
constexpr TrackAttribute TrackAttributes[] = {
    {"move", Property::Move, Value::Vector},     {"x", Property::Move, Value::Number, 0},
    {"y", Property::Move, Value::Number, 1},     {"z", Property::Move, Value::Number, 2},
    {"turn", Property::Turn, Value::Vector},     {"pitch", Property::Turn, Value::Number, 0},
    {"yaw", Property::Turn, Value::Number, 1},   {"roll", Property::Turn, Value::Number, 2},
    {"scale", Property::Scale, Value::Factor},   {"shown", Property::Shown, Value::Number},
    {"alpha", Property::Alpha, Value::Number},   {"colour", Property::Colour, Value::Colour},
    {"scroll", Property::Scroll, Value::Number},
};

/// Brings a key from the form in which it is written to the one that Track describes.
void MakeRelative(Keyframe& key, const TrackAttribute& attribute)
{
    // A single number stands in x at first. For yaw, whose axis is 1, (90, 0, 0) becomes (0, 90,
    // 0); for axis 0 nothing changes.
    std::swap(key.value.x, key.value[attribute.axis]);
    if (attribute.property == Property::Scale) {
        // Kept as the difference from 1, so that a scale of 1.2 becomes 0.2 and a sum of zero
        // leaves the size as it is.
        key.value -= Vec4(1, 1, 1, 0);
    } else if (attribute.property == Property::Alpha) {
        // A full w makes the animator replace the object's own alpha instead of adding to it.
        key.value.w = 1;
    } else if (attribute.property == Property::Shown) {
        // Hidden is -1 because zero is what a channel without a track has. The step ease keeps
        // keys from passing through values in between.
        key.value.x = key.value.x != 0 ? 1 : -1;
        key.ease = Ease::Step;
    }
}

Ease ReadEase(const Element& element, Ease fallback)
{
    const std::optional<Ease> ease = element.Has("ease") ? EaseNamed(element.Text("ease")) : fallback;
    if (!ease)
        element.Fail("there is no such ease");
    return *ease;
}

class ClipReader {
public:
    ClipReader(ClipSet& set, SceneObject& root) : set(set), root(root) {}

    Clip Read(const Element& element)
    {
        if (element.tag != "clip")
            element.Fail("an animator holds clips only");
        Clip clip{.name = element.Text("name"),
                  .trigger = element.Text("trigger", ""),
                  .next = element.Text("next", ""),
                  .layer = element.Int("layer", 0),
                  .fade = element.Float("fade", 0),
                  .loop = element.Bool("loop")};
        if (clip.layer < 0 || clip.layer >= MostLayers)
            element.Fail("the layer is out of range");

        // A track's own ease comes first, then the clip's, then this default.
        const Ease ease = ReadEase(element, Ease::InOutSine);
        for (const Element& child : element.children) {
            if (child.tag == "track")
                ReadTrack(child, clip, ReadEase(child, ease));
            else if (child.tag == "event")
                ReadEvent(child, clip);
            else
                child.Fail("a clip holds tracks and events only");
        }
        // Events fire in the order in which they are stored. The stable sort keeps those of the
        // same time as they were written.
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
        // Until now the length is that of the latest key or event. A written length can hold the
        // last pose for longer or cut keys off, but it may not end before the last event.
        clip.length = element.Float("length", clip.length);
        if (clip.length < (clip.events.empty() ? 0 : clip.events.back().time))
            element.Fail("the clip is too short for its events");
        return clip;
    }

private:
    SceneObject& Require(const Element& element, std::string_view path) const
    {
        SceneObject* target = ClipSet::Resolve(root, path);
        if (!target)
            element.Fail(fmt::format("there is no \"{}\" below \"{}\"", path, root.Name()));
        return *target;
    }

    void ReadTrack(const Element& element, Clip& clip, Ease ease)
    {
        const float delay = element.Float("delay", 0);
        for (const TrackAttribute& attribute : TrackAttributes) {
            Keyframes keyframes = Keyframes::Read(element, attribute.name, attribute.value, ease);
            if (keyframes.keys.empty())
                continue;
            for (Keyframe& key : keyframes.keys) {
                // With a delay of 0.5, a key at 0.2 comes at 0.7, and the clip's length grows with
                // it.
                key.time += delay;
                MakeRelative(key, attribute);
            }
            clip.length = std::max(clip.length, keyframes.keys.back().time);
            clip.tracks.push_back({ChannelFor(element, attribute.property, clip.layer), std::move(keyframes)});
        }
    }

    size_t ChannelFor(const Element& track, Property property, int layer)
    {
        const std::string path = track.Text("path", "");
        const SceneObject& target = Require(track, path);
        // The animator requires a graphic when it binds a colour channel, so a target without one
        // is refused here.
        if (property == Property::Colour && !target.Get<Graphic>())
            track.Fail("only an image or a label has a colour");
        // A hidden animator is not advanced, so its clip could not bring the object back.
        if (property == Property::Shown && &target == &root)
            track.Fail("an animator cannot hide its own object");

        for (size_t i = 0; i < set.channels.size(); ++i) {
            // Compares objects and not paths, as two paths can lead to the same object. The list
            // of targets runs parallel to the set's channels, so both must grow together.
            if (targets[i] != &target || set.channels[i].property != property)
                continue;
            // Each layer writes its channels without regard to the others, so two on one property
            // would overwrite each other.
            if (set.channels[i].layer != layer)
                track.Fail("another layer animates the same property");
            return i;
        }
        targets.push_back(&target);
        set.channels.push_back({path, property, layer});
        return set.channels.size() - 1;
    }

    void ReadEvent(const Element& element, Clip& clip) const
    {
        const AnimationEvent event{element.Float("at"), element.Text("call", ""), element.Text("effect", "")};
        if (!event.effect.empty() && !Require(element, event.effect).GetInChildren<ParticleSystem>())
            element.Fail("the effect has no particles");
        clip.length = std::max(clip.length, event.time);
        clip.events.push_back(event);
    }

    ClipSet& set;
    SceneObject& root;
    std::vector<const SceneObject*> targets; // of each channel
};

} // namespace

ClipSet ClipSet::Read(const Element& animator, SceneObject& object)
{
    ClipSet set;
    ClipReader reader(set, object);
    for (const Element& element : animator.children) {
        Clip clip = reader.Read(element);
        // Looked up before the clip is added, or it would find itself.
        if (set.Find(clip.name))
            element.Fail("another clip has this name");
        set.layerCount = std::max(set.layerCount, clip.layer + 1);
        set.clips.push_back(std::move(clip));
    }
    for (size_t i = 0; i < set.clips.size(); ++i) {
        const Clip& clip = set.clips[i];
        const Clip* next = set.Find(clip.next);
        // Each child gave one clip, so both lists share their index. The successor has to be on
        // the same layer, because Advance goes on with the layer it was given.
        if (!clip.next.empty() && (!next || next->layer != clip.layer))
            animator.children[i].Fail("the next clip is not on this layer");
    }
    return set;
}

SceneObject* ClipSet::Resolve(SceneObject& root, std::string_view path)
{
    // Tries the whole path here first and then below each child in turn, so a path may begin at
    // any depth and the first match in that order wins. An empty path means the root itself.
    SceneObject* found = path.empty() ? &root : root.Find(path);
    for (int i = 0; !found && i < root.ChildCount(); ++i)
        found = Resolve(root.Child(i), path);
    return found;
}

const Clip* ClipSet::Find(std::string_view name) const
{
    // The result points into the vector, so it is good only while no clip is added.
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace tide
