// What a template says about a particle system. It never changes after loading and is shared by all copies.
// docs/templates/motion.md explains each setting.
#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/core/Colour.h"

#include <memory>

namespace tide {

struct Mesh;

struct ParticleEffect {
    struct Range {
        float min = 0, max = 0;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    enum class Shape { Box, Disc, Ring, Sphere };
    enum class Sprite { Disc, Puff, Glow, Ring, Star, Square };
    enum class Facing { Camera, Up, Forward };

    static ParticleEffect Read(const Element& element);

    bool loop = true;
    bool autoplay = true;
    bool prewarm = false;
    float delay = 0;

    float rate = 0;
    std::vector<Burst> bursts;
    Range life{1, 1};

    Shape shape = Shape::Box;
    Vec3 area{0};
    Quat shapeRotation{1, 0, 0, 0};
    bool localSpace = false;
    Vec3 velocity{0};
    float spread = 0; // degrees
    float vary = 0;
    Range speed;
    float gravity = 0;
    float drag = 0;

    Range spin;     // degrees per second
    float tilt = 0; // degrees
    float bob = 0;
    float wander = 0;

    Range size{1, 1};
    Keyframes sizeOverLife;
    float grow = 0, shrink = 0;

    std::vector<Colour> colours;
    Keyframes colourOverLife, alphaOverLife;

    std::vector<std::shared_ptr<const Mesh>> pieces; // none: the particles are sprites
    bool castsShadow = false;
    Sprite sprite = Sprite::Disc;
    Facing facing = Facing::Camera;
    float stretch = 0;
    bool additive = false;
};

} // namespace tide
