// Emits and ages particles. A frame only counts their time: where one is follows from its age, and is worked out when
// it is drawn.
#pragma once

#include "engine/animation/ParticleEffect.h"
#include "engine/scene/Component.h"

#include <span>

namespace tide {

struct Particle {
    float remainingLifetime; // seconds; the game may shorten or lengthen it
    float age;
    Vec3 origin, velocity; // at birth, in the world or the system's own space
    float size;
    float scale; // of the emitter at birth
    float spin;  // degrees per second
    Vec3 angles; // at birth
    std::uint16_t piece, colour;
};

/// A particle as it is to be drawn, in world space.
struct ParticlePose {
    Vec3 position;
    Vec3 velocity;
    Vec3 angles; // Euler angles of a piece; y is a sprite's turn
    float size;
    Colour colour;
};

/// Hiding the object stops the system and removes its particles.
class ParticleSystem final : public Component {
public:
    static constexpr Phase UpdatePhase = Phase::Particles;

    /// Plays every system on an object and its descendants.
    static void PlayAll(const SceneObject& object);

    /// Starts a pass of `duration`, here and on the object's descendants. A looping system that plays just goes on.
    void Play();
    /// Ends the emission, here and on the object's descendants. Live particles finish their lives.
    void Stop();
    /// From Play until Stop, or the end of a pass that does not loop.
    bool IsPlaying() const { return playing; }

    /// Adds particles at once, playing or not, as far as `maxParticles` allows.
    void Emit(int count);
    /// The live particles, oldest first; valid until the next emission or frame.
    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }
    void SetRemainingLifetime(float seconds);

    float duration = 1;
    int maxParticles = 200; // lowering it removes none
    bool emissionEnabled = true;
    float radialVelocity = 0; // units per second away from the object; inwards when negative
    Vec3 shapePosition{0};
    Vec3 shapeScale{1}; // multiplies the template's area

    const ParticleEffect& Effect() const { return *effect; }
    ParticlePose PoseOf(const Particle& particle) const;

    void Read(const Element& element);
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

private:
    void Begin();
    void Age(float seconds);
    void Prewarm();
    void EmitOver(float seconds);
    /// Null when the system is full.
    Particle* Spawn();

    std::shared_ptr<const ParticleEffect> effect = std::make_shared<ParticleEffect>();
    std::vector<Particle> particles;
    RosterSlot slot;
    float time = 0; // in the pass; negative during the delay
    float owed = 0; // the part of a particle that the rate has earned so far
    bool playing = false;
    bool needsPrewarm = false;
};

} // namespace tide
