/*
 * Plays the clips of a shared ClipSet on an object and its descendants. OnUpdate moves each
 * layer's time on through Advance, which fires events and follows a clip into its successor; Pose
 * then sums the tracks and writes the values that changed. Bindings match the set's channels by
 * index and tie them to the objects of this copy, so Bind has to run before Pose.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipSet.h"
#include "engine/animation/Effects.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/geometry/MeshRenderer.h"
#include "engine/templates/Element.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <utility>

namespace tide {
namespace {

using Property = Channel::Property;

constexpr int MostPassesAFrame = 256; // ends a ring of states that take no time

// Finds the component that holds a property. Alpha and scroll get theirs added if it is missing,
// while a colour needs a graphic that is already there. The other properties act on the object
// itself and give null.
Component* PartFor(Property property, SceneObject& object)
{
    switch (property) {
    case Property::Alpha:
        return &object.GetOrAdd<GroupAlpha>();
    case Property::Colour:
        return &object.Require<Graphic>();
    case Property::Scroll:
        return &object.GetOrAdd<MeshRenderer>();
    default:
        return nullptr;
    }
}

Vec4 RestValue(Property property, const SceneObject& object, const Component* part)
{
    switch (property) {
    case Property::Shown:
        return Vec4(object.IsActive());
    case Property::Alpha:
        return Vec4(static_cast<const GroupAlpha*>(part)->alpha);
    case Property::Colour: {
        const Colour colour = static_cast<const Graphic*>(part)->colour;
        return {colour.r, colour.g, colour.b, colour.a};
    }
    default:
        return Vec4(0);
    }
}

void Apply(Property property, Vec4 value, SceneObject& object, Component* part, RestPose& pose, Vec4 rest)
{
    // The w of a value says how much of the rest value it replaces. A key of alpha 0.8 that is a
    // quarter faded in arrives as x 0.2 and w 0.25; over a rest of 1 that gives 0.2 + 0.75 = 0.95.
    const Vec4 replaced = value + rest * (1 - value.w);
    switch (property) {
    case Property::Move:
        return pose.Move(object, value);
    case Property::Turn:
        return pose.Turn(object, value);
    case Property::Scale:
        return pose.Grow(object, value);
    case Property::Shown:
        // Zero means that the clip says nothing about it, and the object returns to its state at
        // rest. Above zero shows it, below hides it.
        return object.SetActive(value.x == 0 ? rest.x != 0 : value.x > 0);
    case Property::Alpha:
        static_cast<GroupAlpha*>(part)->alpha = Clamp01(replaced.x);
        return;
    case Property::Colour:
        static_cast<Graphic*>(part)->colour = {replaced.r, replaced.g, replaced.b, rest.a};
        return;
    case Property::Scroll:
        return static_cast<MeshRenderer*>(part)->SetScroll(value.x);
    }
}

} // namespace

// The bindings are copied for their rest poses, but `bound` stays false, so that Bind will point
// them at this copy's own objects. Of the layers only the number is taken.
Animator::Animator(const Animator& original)
    : Component(original), speed(original.speed), set(original.set), layers(original.layers.size()),
      bindings(original.bindings), unscaled(original.unscaled), randomPhase(original.randomPhase)
{
    ResetStates();
}

void Animator::Read(const Element& element)
{
    set = std::make_shared<const ClipSet>(ClipSet::Read(element, Object()));
    speed = element.Float("speed", 1);
    unscaled = element.Bool("unscaled");
    randomPhase = element.Choice("phase", {"0", "random"}, false);
    SetEnabled(element.Bool("enabled", true));
    // Sized before ResetStates, which indexes the layers by each clip's number.
    layers.resize(size_t(set->layerCount));
    ResetStates();
}

void Animator::Play(std::string_view state, int layer, float normalisedTime)
{
    // A negative time makes CrossFade use the fade that the clip itself names.
    CrossFade(state, -1, layer, normalisedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int, float normalisedTime)
{
    const Clip* clip = set ? set->Find(state) : nullptr;
    if (!clip)
        return Log::Error("the animator of {} has no state \"{}\"", Object().Path(), state);
    // A loop keeps only the fraction, so 2.25 and -0.75 both start it a quarter of the way in. A
    // clip that does not loop is clamped instead: 1.5 starts it at its end.
    const float share = clip->loop ? normalisedTime - std::floor(normalisedTime) : normalisedTime;
    Bind();
    Start(*clip, Clamp01(share) * clip->length, seconds < 0 ? clip->fade : seconds);
    Pose(layers[clip->layer]);
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (!set)
        return;
    // Clips on different layers can share a trigger and all start; of two on the same layer, the
    // later one stays.
    for (const Clip& clip : set->clips)
        if (clip.trigger == trigger)
            Play(clip.name);
}

void Animator::Rebind()
{
    Bind();
    ResetStates();
    for (const Layer& layer : layers)
        Pose(layer);
}

bool Animator::HasState(std::string_view state) const
{
    return set && set->Find(state);
}

bool Animator::IsPlaying(std::string_view state, int layer) const
{
    // The cast turns a negative layer into a huge number, so one comparison covers both ends of
    // the range.
    return size_t(layer) < layers.size() && layers[layer].clip && layers[layer].clip->name == state;
}

float Animator::StateLength(int layer) const
{
    return size_t(layer) < layers.size() && layers[layer].clip ? layers[layer].clip->length : 0;
}

void Animator::OnShow()
{
    for (Layer& layer : layers) {
        // A loop that has already moved on keeps its place when the object is shown again.
        if (randomPhase && layer.clip && layer.clip->loop && layer.time == 0)
            layer.time = Effects::Instance().chance.Value() * layer.clip->length;
        Pose(layer);
    }
}

void Animator::OnHide()
{
    if (!Object().IsShown()) // one that is merely switched off goes on from where it was
        ResetStates();
}

void Animator::OnUpdate()
{
    const float seconds = (unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
    // Written as a negation, so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0))
        return;
    for (Layer& layer : layers) {
        // A settled layer still needs updates while its fade runs. IsLive is asked for each layer,
        // because a handler called from the one before may have switched the animator off.
        if (!layer.clip || (layer.settled && layer.fadeLeft == 0) || !IsLive())
            continue;
        layer.fadeLeft = std::max(layer.fadeLeft - seconds, 0.f);
        Advance(layer, seconds);
        Pose(layer);
    }
}

void Animator::Bind()
{
    if (!set || std::exchange(bound, true))
        return;
    for (size_t i = 0; i < set->channels.size(); ++i) {
        const Channel& channel = set->channels[i];
        // A path that leads nowhere still gets a binding, without an object, so that the indices
        // keep matching the channels. Pose passes over it.
        SceneObject* object = ClipSet::Resolve(Object(), channel.path);
        Component* part = object ? PartFor(channel.property, *object) : nullptr;

        // A copy made in mid-motion has brought its original's rest pose along.
        if (i == bindings.size())
            bindings.push_back(
                {RestPose(object ? *object : Object()), object ? RestValue(channel.property, *object, part) : Vec4(0)});
        bindings[i].object = object;
        bindings[i].part = part;
    }
}

void Animator::ResetStates()
{
    if (!set)
        return;
    // Backwards, so that the first clip of each layer has the last word.
    for (auto clip = set->clips.rbegin(); clip != set->clips.rend(); ++clip)
        Start(*clip, 0, 0);
}

void Animator::Start(const Clip& clip, float time, float fade)
{
    Layer& layer = layers[clip.layer];
    // The count of starts outlives the reset, so that even a restart of the same clip can be
    // noticed in FireEvents.
    layer = {.clip = &clip, .time = time, .fadeLeft = fade, .fadeLength = fade, .starts = layer.starts + 1};
    // The blend begins at what was last applied, not at the old clip's own pose, so a fade that
    // interrupts another does not jump.
    if (fade > 0)
        for (size_t i = 0; i < bindings.size(); ++i)
            if (set->channels[i].layer == clip.layer)
                bindings[i].fadeFrom = bindings[i].applied;
}

void Animator::Advance(Layer& layer, float seconds)
{
    // Each pass uses up time to the end of one clip at most. A clip of 1 second that stands at 0.8
    // and gets 0.5 ends in the first pass, and the remaining 0.3 goes to its successor or its next
    // round. A loop of no length settles, as it would take passes but no time.
    for (int pass = 0; pass < MostPassesAFrame && !layer.settled; ++pass) {
        const Clip& clip = *layer.clip;
        const float from = layer.time;
        const float to = from + seconds;
        const bool toTheEnd = to >= clip.length;
        layer.time = std::min(to, clip.length);
        // When a handler has started another state, the rest of the step is dropped, and that
        // state stays where its start put it.
        if (!FireEvents(layer, from, to, toTheEnd) || !toTheEnd)
            return;

        seconds = to - clip.length;
        if (const Clip* next = clip.next.empty() ? nullptr : set->Find(clip.next))
            Start(*next, 0, next->fade);
        else if (clip.loop && clip.length > 0)
            layer.time = 0;
        else
            layer.settled = true;
    }
}

/// False when a handler has started another state, or has hidden the object.
bool Animator::FireEvents(const Layer& layer, float from, float to, bool toTheEnd)
{
    const unsigned starts = layer.starts;
    for (const AnimationEvent& event : layer.clip->events) {
        // An event exactly at `to` waits for the next step, which begins there, and so fires once.
        // The step that ends the clip has no such successor and takes in the events at its very
        // end.
        if (event.time < from || (event.time >= to && !toTheEnd))
            continue;
        Pose(layer); // handlers pick things up and let them go from where the limbs are now
        if (SceneObject* effect = event.effect.empty() ? nullptr : ClipSet::Resolve(Object(), event.effect))
            ParticleSystem::PlayAll(*effect);
        // Goes by index and reads the size each time, since a handler may add components while the
        // loop runs.
        for (size_t i = 0; !event.call.empty() && i < Object().Components().size(); ++i)
            Guarded([&] { Object().Components()[i]->OnAnimationEvent(event.call); });
        if (layer.starts != starts)
            return false;
    }
    return true;
}

void Animator::Pose(const Layer& layer)
{
    if (!layer.clip)
        return;
    // These values are working space for one call. Tracks are added up, so several can share a
    // channel, such as one for x and one for y.
    for (Binding& binding : bindings)
        binding.value = Vec4(0);
    for (const Track& track : layer.clip->tracks)
        bindings[track.channel].value += track.keyframes.At(layer.time);

    // Falls from 1 to 0 over the fade. The test also keeps a start without a fade from dividing by
    // zero.
    const float oldShare = layer.fadeLeft > 0 ? Eased(Ease::InOutQuad, layer.fadeLeft / layer.fadeLength) : 0;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Channel& channel = set->channels[i];
        Binding& binding = bindings[i];
        const Vec4 value = glm::mix(binding.value, binding.fadeFrom, oldShare);
        // Other layers' channels were cleared above and must not be written. A channel of this
        // layer that the clip has no track for stays at zero, which takes its property back to
        // rest.
        if (channel.layer != layer.clip->layer || value == binding.applied || !binding.object)
            continue;
        binding.applied = value;
        Apply(channel.property, value, *binding.object, binding.part, binding.pose, binding.rest);
    }
}

} // namespace tide
