// Plays the clips of a template on its object and that object's descendants: one state on each layer.
#pragma once

#include "engine/animation/RestPose.h"

namespace tide {

class Element;
struct Clip;
struct ClipSet;

class Animator final : public Component {
public:
    static constexpr Phase UpdatePhase = Phase::Animation;

    Animator() = default;
    /// The copy shares the clips and the rest pose, and starts in the default states.
    Animator(const Animator& original);

    /// Starts a state, also one that already plays, and takes up its pose at once. Events from `normalisedTime` on are
    /// still to fire. A state is always played on the layer that its clip names. An unknown state logs an error.
    void Play(std::string_view state, int layer = 0, float normalisedTime = 0);
    /// The same, blending from the present pose over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalisedTime = 0);
    /// Starts the states that have this trigger.
    void SetTrigger(std::string_view trigger);
    /// Back to the start of each layer's default state, and its pose.
    void Rebind();

    bool HasState(std::string_view state) const;
    bool IsPlaying(std::string_view state, int layer = 0) const;
    /// Seconds that the layer's state lasts at speed 1.
    float StateLength(int layer = 0) const;

    /// Zero holds the pose; clips do not run backwards.
    float speed = 1;

    /// To be called when the object's descendants are built.
    void Read(const Element& element);
    void OnCreate() override { Bind(); }
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    struct Layer {
        const Clip* clip = nullptr;
        float time = 0;
        float fadeLeft = 0, fadeLength = 0;
        bool settled = false; // at the end of a clip that nothing follows
        unsigned starts = 0;  // tells an event that its handler started another state
    };

    /// Where a channel of the clips acts in this copy.
    struct Binding {
        RestPose pose;
        Vec4 rest{0}; // of a property that is no part of the pose
        Vec4 value{0}, fadeFrom{0}, applied{0};
        Handle<SceneObject> object;
        Component* part = nullptr; // the component that holds the property, if one does
    };

    void Bind();
    void ResetStates();
    void Start(const Clip& clip, float time, float fade);
    void Advance(Layer& layer, float seconds);
    bool FireEvents(const Layer& layer, float from, float to, bool toTheEnd);
    void Pose(const Layer& layer);

    std::shared_ptr<const ClipSet> set;
    std::vector<Layer> layers;
    std::vector<Binding> bindings; // one for each channel
    bool bound = false;
    bool unscaled = false;
    bool randomPhase = false;
};

} // namespace tide
