// The clips of one animator as its template gives them. They never change after loading and are shared by all copies.
#pragma once

#include "engine/animation/Keyframes.h"

#include <string>

namespace tide {

class SceneObject;

/// One property of one object that some clip animates.
struct Channel {
    enum class Property { Move, Turn, Scale, Shown, Alpha, Colour, Scroll };

    std::string path;
    Property property;
    int layer;
};

/// Keys are stored as differences from the rest pose, so that tracks add up, blend, and mean "at rest" by zero: a
/// factor is kept less one, `shown` is +1 or -1, and a colour or alpha has 1 in w, the share by which it replaces the
/// rest value.
struct Track {
    size_t channel;
    Keyframes keyframes;
};

struct AnimationEvent {
    float time;
    std::string call;   // an operation of the object's components, or empty
    std::string effect; // the path of particles to play, or empty
};

struct Clip {
    std::string name;
    std::string trigger;
    std::string next;
    int layer = 0;
    float length = 0;
    float fade = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events; // by time
};

struct ClipSet {
    /// Reads the clips of an animator tag, and checks their paths against the finished `object`.
    static ClipSet Read(const Element& animator, SceneObject& object);

    /// The object that a path of a clip means: `root` for none, else the path from the nearest place where it fits.
    static SceneObject* Resolve(SceneObject& root, std::string_view path);

    const Clip* Find(std::string_view name) const;

    int layerCount = 0;
    std::vector<Channel> channels;
    std::vector<Clip> clips;
};

} // namespace tide
