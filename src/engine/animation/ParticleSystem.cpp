/*
 * Emits particles over repeating passes of time and works out how each one looks at its age. Begin
 * sets the clock; each update then ages the living, fills a prewarmed system and emits what has
 * fallen due, in that order. Spawn draws a particle's random traits once, and PoseOf computes
 * flight, turning, size and colour from them and the age without changing anything. All chance
 * comes from the stream in Effects.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/Effects.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"

#include <algorithm>
#include <utility>

namespace tide {
namespace {

using Shape = ParticleEffect::Shape;

constexpr float ShortestPass = 0.01f; // seconds
constexpr float SwellRate = 1.9f;     // radians per second
constexpr float DriftRate = 0.35f;    // radians per second
constexpr float RockPerBob = 25;      // degrees that a floating piece rocks for each unit of swell

float Draw(RandomStream& chance, ParticleEffect::Range range)
{
    return chance.Range(range.min, range.max);
}

/// A unit vector at most `degrees` off +z, evenly spread.
Vec3 InCone(RandomStream& chance, float degrees)
{
    // Bands of equal height on a sphere have equal area, so an even draw of z spreads the
    // directions evenly. At 60 degrees z runs from 0.5 to 1, and at 180 over the whole sphere.
    const float z = chance.Range(std::cos(degrees * DegToRad), 1.f);
    const float around = chance.Range(0.f, 2 * Pi);
    const float radius = std::sqrt(std::max(1 - z * z, 0.f));
    return {radius * std::cos(around), radius * std::sin(around), z};
}

/// A point of the shape that fills the cube from -0.5 to 0.5.
Vec3 InShape(RandomStream& chance, Shape shape)
{
    const auto across = [&] { return chance.Range(-0.5f, 0.5f); };
    if (shape == Shape::Box)
        return Vec3{across(), across(), across()};
    if (shape == Shape::Sphere) {
        const Vec3 direction = InCone(chance, 180);
        // Half the radius holds an eighth of the volume, so a draw of 0.125 must land at half the
        // radius; without the cube root, points would crowd the centre.
        return direction * std::cbrt(chance.Value()) / 2.f;
    }
    const float around = chance.Range(0.f, 2 * Pi);
    // As area grows with the square of the radius, the disc takes a square root: a draw of 0.25
    // lands halfway out.
    const float radius = shape == Shape::Ring ? 0.5f : std::sqrt(chance.Value()) / 2;
    return {radius * std::cos(around), across(), radius * std::sin(around)};
}

template <class Action>
void ForEachSystem(const SceneObject& root, Action&& action)
{
    root.Visit([&](const SceneObject& object) {
        if (auto* system = object.Get<ParticleSystem>())
            action(*system);
    });
}

} // namespace

void ParticleSystem::Read(const Element& element)
{
    effect = std::make_shared<const ParticleEffect>(ParticleEffect::Read(element));
    duration = element.Float("duration", duration);
    maxParticles = element.Int("max", maxParticles);
    radialVelocity = element.Float("radial", 0);
    shapePosition = element.Vector3("offset", Vec3(0));
}

void ParticleSystem::PlayAll(const SceneObject& object)
{
    ForEachSystem(object, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Play()
{
    PlayAll(Object());
}

void ParticleSystem::Stop()
{
    // Only emission ends. OnUpdate goes on ageing what is in the air until the list is empty.
    ForEachSystem(Object(), [](ParticleSystem& system) { system.playing = false; });
}

void ParticleSystem::Emit(int count)
{
    // Gives up at the first particle that the limit refuses.
    while (count-- > 0 && Spawn()) {
    }
}

void ParticleSystem::SetRemainingLifetime(float seconds)
{
    // The age stays as it is, so the share of life lived jumps: at age 1, setting 3 puts the
    // particle a quarter of the way through. At zero or less it goes at the next ageing.
    for (Particle& particle : particles)
        particle.remainingLifetime = seconds;
}

void ParticleSystem::OnShow()
{
    Effects::Instance().particleSystems.Add(*this, slot);
    if (effect->autoplay)
        Begin();
}

void ParticleSystem::OnHide()
{
    Effects::Instance().particleSystems.Remove(slot);
    particles.clear();
    // If this stayed set, Begin would take a looping system for one still running and not restart
    // it on the next show.
    playing = false;
}

void ParticleSystem::OnUpdate()
{
    if (!playing && particles.empty())
        return;
    const float seconds = Time::Delta();
    // Comes before emission, since new particles get their age within this frame from EmitOver and
    // would otherwise be aged twice.
    Age(seconds);
    // Left until now, so that whoever took the effect could first place it and set its limit.
    if (std::exchange(needsPrewarm, false) && playing && emissionEnabled)
        Prewarm();
    if (playing)
        EmitOver(seconds);
}

void ParticleSystem::Begin()
{
    if (playing && effect->loop)
        return;
    playing = true;
    needsPrewarm = effect->prewarm && particles.empty();
    // A delay is time below zero, in which no particles fall due. Later passes start at 0, so the
    // delay is not repeated.
    time = -effect->delay;
    owed = 0;
}

void ParticleSystem::Age(float seconds)
{
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

    if (radialVelocity == 0)
        return;
    const Vec3 centre = effect->localSpace ? Vec3(0) : Object().Position();
    for (Particle& particle : particles) {
        const Vec3 away = particle.origin - centre;
        // An inward pull stops at the centre: 1 unit of pull on a particle 0.4 away moves it by
        // 0.4.
        particle.origin += Normalised(away) * std::max(radialVelocity * seconds, -glm::length(away));
    }
}

void ParticleSystem::Prewarm()
{
    const size_t first = particles.size();
    // Rate times mean life is the number alive in the long run: 10 per second living 1 to 3
    // seconds make 20.
    Emit(int(effect->rate * (effect->life.min + effect->life.max) / 2));
    for (Particle& particle : Particles().subspan(first)) {
        // A fresh particle has its whole life remaining. With 4 seconds and a draw of 0.25 it
        // becomes 1 second old with 3 to go.
        particle.age = Effects::Instance().chance.Value() * particle.remainingLifetime;
        particle.remainingLifetime -= particle.age;
    }
    std::ranges::sort(particles, std::greater(), &Particle::age);
}

void ParticleSystem::EmitOver(float seconds)
{
    // A looping pass of no length would use up none of the frame, and the loop below would not
    // end.
    const float length = std::max(duration, ShortestPass);
    while (playing && seconds > 0) {
        const float from = time;
        const bool passEnds = from + seconds >= length;
        time = passEnds ? length : from + seconds;
        // What is left over goes to the next pass: at time 0.9 of a 1 second pass, a frame of 0.3
        // ends the pass and leaves 0.2. Bursts count from the start of a step up to but not
        // including its end, so none fires twice where two steps meet.
        seconds = passEnds ? from + seconds - length : 0;

        if (emissionEnabled) {
            for (const ParticleEffect::Burst& burst : effect->bursts)
                if (burst.time >= from && burst.time < time)
                    Emit(burst.count);
            // Each is as old as it would be had it been born on time, or a long frame would leave clumps.
            for (owed += effect->rate * std::max(time - std::max(from, 0.f), 0.f); owed >= 1; --owed)
                if (Particle* particle = Spawn()) {
                    // At 10 per second, 0.25 seconds make 2.5 owed: the first is 0.15 old, the
                    // second 0.05, and 0.5 carries over. The seconds left after this pass are
                    // added, as the particle lives through them too. Births refused by the limit
                    // are not made up later.
                    particle->age = (owed - 1) / effect->rate + seconds;
                    particle->remainingLifetime -= particle->age;
                }
        }
        if (passEnds) {
            time = 0;
            playing = effect->loop;
        }
    }
}

// Returns null at the limit. The pointer is good only until the list next changes.
Particle* ParticleSystem::Spawn()
{
    if (std::ssize(particles) >= maxParticles)
        return nullptr;
    RandomStream& chance = Effects::Instance().chance;
    const ParticleEffect& e = *effect;

    const Vec3 point = InShape(chance, e.shape);
    const bool isLevel = e.shape == Shape::Disc || e.shape == Shape::Ring;
    Vec3 origin = shapePosition + e.shapeRotation * (point * e.area * shapeScale);
    Vec3 velocity = e.velocity;
    // The cone opens along +z, so it is turned to the velocity and given back its length.
    if (e.spread > 0)
        velocity = LookRotation(velocity) * InCone(chance, e.spread) * glm::length(velocity);
    velocity *= 1 - e.vary * chance.Value();
    // For level shapes the height within the shape is left out, so that particles leave sideways
    // only, before the shape's own rotation.
    velocity += e.shapeRotation * Normalised(point * Vec3(1, !isLevel, 1)) * Draw(chance, e.speed);

    const Mat4& world = Object().WorldMatrix();
    if (!e.localSpace) {
        // Placed in the world at birth, a particle stays behind when the object moves on. The 0 in
        // w keeps the object's position out of the velocity.
        origin = TransformPoint(world, origin);
        velocity = world * Vec4(velocity, 0);
    }
    const bool isUpright = e.pieces.empty() && e.tilt == 0;
    return &particles.emplace_back(Particle{
        .remainingLifetime = Draw(chance, e.life),
        .age = 0,
        .origin = origin,
        .velocity = velocity,
        .size = Draw(chance, e.size),
        .scale = glm::length(Vec3(world[1])),
        .spin = Draw(chance, e.spin) * (chance.Next() % 2 ? 1.f : -1.f),
        .angles = Vec3{chance.Range(-e.tilt, e.tilt), isUpright ? 0 : chance.Range(0.f, 360.f),
                       chance.Range(-e.tilt, e.tilt)},
        .piece = std::uint16_t(chance.Range(0, int(e.pieces.size()))),
        .colour = std::uint16_t(chance.Range(0, int(e.colours.size()))),
    });
}

ParticlePose ParticleSystem::PoseOf(const Particle& particle) const
{
    const ParticleEffect& e = *effect;
    const float age = particle.age;
    ParticlePose pose{particle.origin, particle.velocity, particle.angles, particle.size * particle.scale,
                      e.colours.empty() ? Colour() : e.colours[particle.colour]};
    if (e.localSpace) {
        // Local particles follow the object as it is now. This precedes the flight below, so
        // gravity pulls along the world's y however the object is turned.
        pose.position = Object().ToWorld(pose.position);
        pose.velocity = Object().WorldMatrix() * Vec4(pose.velocity, 0);
    }

    // Flight under gravity, against a drag in proportion to the speed.
    const Vec3 pull(0, -e.gravity * particle.scale, 0);
    const float kept = e.drag > 0 ? std::exp(-e.drag * age) : 1;
    // The integral of the fading speed, in seconds of full speed: at drag 2 and age 1 it is 0.43.
    // Without drag the formula would divide by zero, so plain age stands in.
    const float coasted = e.drag > 0 ? (1 - kept) / e.drag : age;
    pose.position += pose.velocity * coasted + pull * (e.drag > 0 ? (age - coasted) / e.drag : age * age / 2);
    // Must follow the line above, which needs the speed at birth.
    pose.velocity = pose.velocity * kept + pull * coasted;

    pose.angles += Vec3(e.tilt >= 90 ? 0.7f : 0, 1, 0) * particle.spin * age; // what may lie any way up also tumbles
    if (e.bob > 0 || e.wander > 0) {
        const float phase = particle.angles.y + particle.origin.x; // any number that differs between particles
        const float swell = std::sin(phase + age * SwellRate);
        const float drift = phase + age * DriftRate;
        pose.position += Vec3(e.wander * std::cos(drift), e.bob * swell, e.wander * std::sin(drift)) * particle.scale;
        pose.angles.x += swell * e.bob * RockPerBob;
    }

    // Late births in a long frame can be older than their whole life, hence the clamp.
    const float lived = Clamp01(age / (age + particle.remainingLifetime));
    pose.size *= e.sizeOverLife.At(lived, Vec4(1)).x;
    // At half of the growing time the size is at 0.75. A grow of 0 never gets here, so nothing is
    // divided by it.
    if (age < e.grow)
        pose.size *= Eased(Ease::OutQuad, age / e.grow);
    if (particle.remainingLifetime < e.shrink)
        pose.size *= Eased(Ease::OutQuad, particle.remainingLifetime / e.shrink);
    const Vec4 tint = e.colourOverLife.At(lived, Vec4(1));
    pose.colour = pose.colour * Colour{tint.r, tint.g, tint.b, e.alphaOverLife.At(lived, Vec4(1)).x};
    return pose;
}

} // namespace tide
