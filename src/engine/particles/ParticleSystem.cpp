/*
 * Runs a tree of particle systems from emission to drawing data. The root is registered with
 * AnimationSystem, and its Step moves the living particles, emits new ones and then steps the
 * children with its world matrix. Particles lie packed in m_Particles, and slot i owns the block
 * of kTrailPoints points at i * kTrailPoints in m_Trails and the count in m_TrailCounts, so
 * whatever moves a particle must move its trail too. Random picks that last a particle's life are
 * hashed from its seed instead of being stored. AppendQuads and AppendTrails read this state
 * without changing it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace Engine {

namespace {

/// A particle's own random number for one purpose, from its seed, so that it stays the same all its life.
float SeedRandom(uint32_t seed, uint32_t purpose) {
    // Multiplying the purpose by a large odd number spreads it over the bits, so one seed gives
    // unrelated numbers for different purposes.
    uint32_t h = seed ^ (purpose * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // The upper 24 bits fit a float exactly, so the result runs from 0 up to, but not including,
    // 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// Which of a particle's random numbers a property uses. Properties that share an entry vary
// together, as gravity and drift do through kVelocity. Renumbering the entries changes how a given
// seed looks.
enum Purpose : uint32_t {
    kLifetime = 1,
    kSpeed,
    kSize,
    kRotation,
    kColor,
    kColorOverLife,
    kSizeOverLife,
    kSpin,
    kVelocity,
    kTrail,
    kTrailLife
};

Matrix4 Placement(const Vector3& position, const Vector3& eulerDegrees) {
    return glm::translate(Matrix4(1), position) * glm::mat4_cast(Quaternions::Euler(eulerDegrees));
}

uint32_t AutoSeed() {
    // The sequence begins at the same constant in each run, so the seeds depend on how many
    // restarts came before.
    static uint32_t next = 0x2545F491u;
    next = next * 1664525u + 1013904223u;
    return next;
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystemDefinition& definition, bool nested)
    : m_Settings(definition), m_Nested(nested) {
    // The children become systems of their own below, built from the passed definition, so the
    // copies in the settings are dropped.
    m_Settings.children.clear();
    for (const ParticleSystemDefinition& child : definition.children)
        m_Children.push_back(New<ParticleSystem>(child, true));
    m_Placement = nested ? Placement(definition.localPosition, definition.localRotation) : Matrix4(1);
    m_World = m_Placement;
    m_Shapes.SetMesh(m_Settings.shape.meshTriangles);
    ApplyMaxParticles();
    // Only a root joins the animation system; a nested system is stepped by its parent, and
    // registering it as well would advance it twice a frame.
    if (!m_Nested) {
        AnimationSystem::Add(this, AnimationStage::Effects);
        if (m_Settings.main.playOnAwake) Play();
    }
}

ParticleSystem::~ParticleSystem() {
    if (!m_Nested) AnimationSystem::Remove(this);
}

Ref<ParticleSystem> ParticleSystem::Load(const std::string& path) {
    // Each definition is kept by its path until the program ends. A failed load is not kept, so
    // the next call tries the file again and returns an empty Ref if it still fails.
    static std::map<std::string, ParticleSystemDefinition, std::less<>> definitions;
    auto found = definitions.find(path);
    if (found == definitions.end()) {
        ParticleSystemDefinition definition = ParticleSystemDefinition::Load(path);
        if (!definition.valid()) return {};
        found = definitions.emplace(path, std::move(definition)).first;
    }
    return New<ParticleSystem>(found->second);
}

void ParticleSystem::ApplyMaxParticles() {
    // Room for at least one particle is kept. Storage is set aside here so that emission need not
    // allocate, and a trail block exists for each slot up to the limit.
    const size_t limit = static_cast<size_t>(std::max(1, m_Settings.main.maxParticles));
    if (m_Particles.size() > limit) m_Particles.resize(limit);
    m_Particles.reserve(limit);
    m_Trails.resize(limit * kTrailPoints);
    m_TrailCounts.resize(limit, 0);
    m_BurstCycles.resize(m_Settings.emission.bursts.size(), 0);
}

void ParticleSystem::SetPlacement(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Read from right to left: scale, then rotate, then move. A nested system gets its new world
    // matrix in the next Step, when the parent's is known.
    m_Placement = glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1), scale);
    if (!m_Nested) m_World = m_Placement;
}

// ---- control

void ParticleSystem::Play(bool withChildren) {
    // Resuming keeps the clock and the particles. A system counts as playing until its last
    // particle is gone, so Play during that fade-out does not start emission again.
    if (m_Paused) {
        m_Paused = false;
    } else if (!m_Playing) {
        Restart();
    }
    if (withChildren)
        for (const Ref<ParticleSystem>& child : m_Children) child->Play(true);
}

void ParticleSystem::Restart() {
    // Seeding comes before the start delay is drawn, so a fixed randomSeed repeats the delay as
    // well. Particles still alive are left in place.
    m_Random.Seed(useAutoRandomSeed ? AutoSeed() : randomSeed);
    m_Playing = m_Emitting = true;
    m_Time = 0;
    m_Delay = std::max(0.f, m_Settings.main.startDelay.Evaluate(0, m_Random.value()));
    m_RateCarry = 0;
    m_DistanceCarry = 0;
    // Forgetting the last position keeps a move made while stopped from counting as distance to
    // emit over.
    m_HasLastPosition = false;
    m_BurstCycles.assign(m_Settings.emission.bursts.size(), 0);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    // Stopping ends emission, but Step goes on moving the remaining particles until they die
    // unless clear is set.
    m_Playing = m_Emitting = m_Paused = false;
    if (clear) Clear(false);
    if (withChildren)
        for (const Ref<ParticleSystem>& child : m_Children) child->Stop(true, clear);
}

void ParticleSystem::Clear(bool withChildren) {
    // Clearing a vector keeps its capacity, which EmitOne takes as the room for new particles.
    m_Particles.clear();
    std::fill(m_TrailCounts.begin(), m_TrailCounts.end(), 0);
    if (withChildren)
        for (const Ref<ParticleSystem>& child : m_Children) child->Clear(true);
}

void ParticleSystem::Pause(bool withChildren) {
    if (m_Playing) m_Paused = true;
    if (withChildren)
        for (const Ref<ParticleSystem>& child : m_Children) child->Pause(true);
}

void ParticleSystem::SetStartColor(const Color& color, bool withChildren) {
    // Living particles keep the colour they were born with; new ones take this one.
    m_Settings.main.startColor = MinMaxGradient(color);
    if (withChildren)
        for (const Ref<ParticleSystem>& child : m_Children) child->SetStartColor(color, true);
}

void ParticleSystem::SetStartDelay(float seconds, bool withChildren) {
    m_Settings.main.startDelay = std::max(0.f, seconds);
    // A delay still running is replaced by the whole new one; a delay already over does not begin
    // again.
    if (m_Delay > 0) m_Delay = std::max(0.f, seconds);
    if (withChildren)
        for (const Ref<ParticleSystem>& child : m_Children) child->SetStartDelay(seconds, true);
}

void ParticleSystem::SetSimulationSpeed(float speed, bool withChildren) {
    m_Settings.main.simulationSpeed = std::max(0.f, speed);
    if (withChildren)
        for (const Ref<ParticleSystem>& child : m_Children) child->SetSimulationSpeed(speed, true);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (m_Playing || !m_Particles.empty()) return true;
    if (withChildren)
        for (const Ref<ParticleSystem>& child : m_Children)
            if (child->IsAlive(true)) return true;
    return false;
}

// ---- particles in and out

int ParticleSystem::GetParticles(std::span<Particle> into) const {
    size_t count = std::min(into.size(), m_Particles.size());
    std::copy_n(m_Particles.begin(), count, into.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    size_t count = std::min(particles.size(), m_Particles.capacity());
    // This must run before the assignment, as it compares with the old seeds. A trail survives
    // only where the same particle stays in its slot: if A, B, C becomes B, C, both start new
    // trails.
    for (size_t i = 0; i < count; ++i)
        if (i >= m_Particles.size() || m_Particles[i].randomSeed != particles[i].randomSeed) m_TrailCounts[i] = 0;
    m_Particles.assign(particles.begin(), particles.begin() + static_cast<ptrdiff_t>(count));
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    Color color = particle.startColor;
    const ColorOverLifetimeModule& overLife = m_Settings.colorOverLifetime;
    // The colour over life is worked out when asked for and multiplied in, so startColor keeps its
    // birth value.
    if (overLife.enabled)
        color =
            color * overLife.color.Evaluate(particle.normalizedAge(), SeedRandom(particle.randomSeed, kColorOverLife));
    return color;
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    float size = particle.startSize;
    const SizeOverLifetimeModule& overLife = m_Settings.sizeOverLifetime;
    if (overLife.enabled)
        size *= overLife.size.Evaluate(particle.normalizedAge(), SeedRandom(particle.randomSeed, kSizeOverLife));
    return size;
}

std::span<const TrailPoint> ParticleSystem::TrailOf(int particle) const {
    if (particle < 0 || particle >= particleCount()) return {};
    // Points run from newest to oldest. The span looks straight into m_Trails, so use it before
    // the next step changes them.
    return {m_Trails.data() + static_cast<size_t>(particle) * kTrailPoints, m_TrailCounts[particle]};
}

// ---- the step

void ParticleSystem::Simulate(float deltaTime) { Step(deltaTime, Matrix4(1)); }

void ParticleSystem::Step(float deltaTime, const Matrix4& parentWorld) {
    // The matrix comes first, because emission, drift and the children below use it; it is
    // refreshed even while paused.
    m_World = m_Nested ? parentWorld * m_Placement : m_Placement;
    const float step = m_Paused ? 0.f : deltaTime * m_Settings.main.simulationSpeed;
    if (step > 0) {
        // Living particles move before new ones are emitted, so a newborn is not aged in the step
        // it appears in.
        UpdateParticles(step);
        if (m_Emitting) {
            // The delay uses up part of the step and emission gets the rest: with 0.3 left and a
            // step of 0.5, the cycle advances by 0.2.
            float delayed = std::min(m_Delay, step);
            m_Delay -= delayed;
            if (step > delayed) {
                double from = m_Time, to = m_Time + (step - delayed);
                EmitOverCycle(from, to);
            }
            EmitOverDistance();
        }
        // A system that does not loop has played once its emission is over and its last particle gone.
        if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
    }
    // Children get the unscaled time, since each applies its own speed and pause.
    for (const Ref<ParticleSystem>& child : m_Children) child->Step(deltaTime, m_World);
}

void ParticleSystem::EmitOverCycle(double from, double to) {
    const double duration = m_Settings.main.duration;
    while (m_Emitting && from < to) {
        // A step that crosses the end of a cycle is split there. With a duration of 2, going from
        // 1.8 to 2.3 covers 1.8 to 2 first and then 0 to 0.3 of the next cycle.
        double end = std::min(to, duration);
        if (m_Settings.emission.enabled) {
            float normalized = static_cast<float>(from / duration);
            float rate = m_Settings.emission.rateOverTime.Evaluate(normalized, m_Random.value());
            // Fractions of a particle are carried over so that low rates still emit: 10 a second
            // over 0.25 seconds gives 2.5, so 2 go out now and the next such step emits 3.
            m_RateCarry += std::max(0.f, rate) * static_cast<float>(end - from);
            int count = static_cast<int>(m_RateCarry);
            m_RateCarry -= static_cast<float>(count);
            for (int i = 0; i < count; ++i) EmitOne();
            EmitBursts(from, end);
        }
        m_Time = static_cast<float>(end);
        if (end < duration) return;
        if (!m_Settings.main.loop) {
            // The system still counts as playing here; Step ends that once the last particle has
            // died.
            m_Emitting = false;
            return;
        }
        // A new cycle: the bursts come round again.
        std::fill(m_BurstCycles.begin(), m_BurstCycles.end(), 0);
        m_Time = 0;
        to -= duration;
        from = 0;
    }
}

void ParticleSystem::EmitBursts(double from, double to) {
    const std::vector<ParticleBurst>& bursts = m_Settings.emission.bursts;
    for (size_t i = 0; i < bursts.size() && i < m_BurstCycles.size(); ++i) {
        const ParticleBurst& burst = bursts[i];
        while (m_BurstCycles[i] < burst.cycles) {
            // A burst at time 0 with 3 cycles and an interval of 0.5 fires at 0, 0.5 and 1. The
            // counter remembers how many have had their turn, so a long step catches up on several
            // at once.
            double at = burst.time + static_cast<double>(m_BurstCycles[i]) * burst.interval;
            // A burst at the very end of a cycle still belongs to it.
            bool due = at < to || (to >= m_Settings.main.duration && at <= to);
            if (!due) break;
            // The turn is counted before the chance is drawn, so a burst that fails its
            // probability is not tried again in the next step.
            ++m_BurstCycles[i];
            if (m_Random.value() > burst.probability) continue;
            int count = static_cast<int>(std::lround(
                burst.count.Evaluate(static_cast<float>(from / m_Settings.main.duration), m_Random.value())));
            for (int n = 0; n < count; ++n) EmitOne();
        }
    }
}

void ParticleSystem::EmitOverDistance() {
    Vector3 position(m_World[3]);
    // The first call after a restart has no earlier position to measure from and only notes the
    // current one.
    if (m_HasLastPosition && m_Settings.emission.enabled) {
        float rate = m_Settings.emission.rateOverDistance.Evaluate(m_Time / m_Settings.main.duration, m_Random.value());
        // Works like the rate over time, with a carried fraction: at 2 per unit, a move of 0.75
        // gives 1.5, so one goes out and 0.5 waits.
        m_DistanceCarry += std::max(0.f, rate) * glm::length(position - m_LastEmitterPosition);
        int count = static_cast<int>(m_DistanceCarry);
        m_DistanceCarry -= static_cast<float>(count);
        for (int i = 0; i < count; ++i) EmitOne();
    }
    // Noted even with emission off, so that switching it on does not release particles for the way
    // already travelled.
    m_LastEmitterPosition = position;
    m_HasLastPosition = true;
}

void ParticleSystem::Emit(int count) {
    // Works without Play, as EmitOne does not look at the playing state.
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // A full system drops the new particle silently. Staying within the capacity also means the
    // push below never reallocates.
    if (m_Particles.size() >= m_Particles.capacity()) return;
    const MainModule& main = m_Settings.main;
    const float cycle = m_Time / main.duration;
    Particle particle;
    particle.randomSeed = m_Random.NextUInt();
    const uint32_t seed = particle.randomSeed;
    ShapePoint point = m_Shapes.Sample(m_Settings.shape, m_Random);
    float speed = main.startSpeed.Evaluate(cycle, SeedRandom(seed, kSpeed));
    // The tiny minimum keeps the lifetime above zero, as normalizedAge divides by it.
    particle.startLifetime = std::max(1e-4f, main.startLifetime.Evaluate(cycle, SeedRandom(seed, kLifetime)));
    particle.remainingLifetime = particle.startLifetime;
    particle.startSize = main.startSize.Evaluate(cycle, SeedRandom(seed, kSize));
    particle.rotation = main.startRotation.Evaluate(cycle, SeedRandom(seed, kRotation));
    particle.startColor = main.startColor.Evaluate(cycle, SeedRandom(seed, kColor));
    particle.position = point.position;
    particle.velocity = point.direction * speed;
    if (main.simulationSpace == SimulationSpace::World) {
        particle.position = Vector3(m_World * Vector4(point.position, 1));
        // A w of 0 leaves out the translation: the velocity is turned and scaled with the emitter
        // but not shifted.
        particle.velocity = Vector3(m_World * Vector4(particle.velocity, 0));
    }
    // The slot may hold the count of an earlier particle. This comes before the push, while size()
    // is still the new particle's index.
    m_TrailCounts[m_Particles.size()] = 0;
    m_Particles.push_back(particle);
}

void ParticleSystem::UpdateParticles(float deltaTime) {
    const MainModule& main = m_Settings.main;
    Vector3 pull = gravity;
    // Gravity pulls in the world; a system that simulates in its own space feels it turned into that space.
    if (main.simulationSpace == SimulationSpace::Local) pull = Vector3(glm::inverse(m_World) * Vector4(gravity, 0));
    const VelocityOverLifetimeModule& drift = m_Settings.velocityOverLifetime;
    const RotationOverLifetimeModule& spin = m_Settings.rotationOverLifetime;
    // The index advances only past survivors: RemoveParticle puts the last particle into the freed
    // slot, and that one still needs its update.
    for (int i = 0; i < particleCount();) {
        Particle& particle = m_Particles[i];
        particle.remainingLifetime -= deltaTime;
        if (particle.remainingLifetime <= 0) {
            RemoveParticle(i);
            continue;
        }
        const float age = particle.normalizedAge();
        const uint32_t seed = particle.randomSeed;
        particle.velocity += pull * main.gravityModifier.Evaluate(age, SeedRandom(seed, kVelocity)) * deltaTime;
        // Gravity builds up in the particle's own velocity, whereas drift is added to this copy
        // and lasts for one step; storing it would make it accumulate.
        Vector3 velocity = particle.velocity;
        if (drift.enabled) {
            float r = SeedRandom(seed, kVelocity);
            Vector3 extra(drift.x.Evaluate(age, r), drift.y.Evaluate(age, r), drift.z.Evaluate(age, r));
            bool sameSpace = drift.space == main.simulationSpace;
            if (!sameSpace)
                extra = drift.space == SimulationSpace::Local ? Vector3(m_World * Vector4(extra, 0))
                                                              : Vector3(glm::inverse(m_World) * Vector4(extra, 0));
            velocity += extra;
        }
        particle.position += velocity * deltaTime;
        float angular = particle.angularVelocity;
        if (spin.enabled) angular += spin.angularVelocity.Evaluate(age, SeedRandom(seed, kSpin));
        particle.rotation += angular * deltaTime;
        UpdateTrail(i, deltaTime);
        ++i;
    }
}

bool ParticleSystem::HasTrail(const Particle& particle) const {
    // The answer depends on the seed, so it holds for life while the settings stay the same. A
    // ratio of 0.25 gives about a quarter of the particles a trail, and 1 gives all of them one.
    return m_Settings.trails.enabled && SeedRandom(particle.randomSeed, kTrail) < m_Settings.trails.ratio;
}

void ParticleSystem::UpdateTrail(int slot, float deltaTime) {
    const Particle& particle = m_Particles[slot];
    if (!HasTrail(particle)) return;
    TrailPoint* points = m_Trails.data() + static_cast<size_t>(slot) * kTrailPoints;
    int count = m_TrailCounts[slot];
    const TrailModule& trails = m_Settings.trails;
    float lifetime = trails.lifetime.Evaluate(particle.normalizedAge(), SeedRandom(particle.randomSeed, kTrailLife));
    // The newest point is first, so ages grow towards the end and expired points can be cut from
    // there.
    for (int i = 0; i < count; ++i) points[i].age += deltaTime;
    while (count > 0 && points[count - 1].age > lifetime) --count;
    // The test for an empty trail comes first, as points[0] then holds nothing current.
    bool far = count == 0 || glm::length(particle.position - points[0].position) >= trails.minVertexDistance;
    if (far) {
        // In a full trail the count stays put and the shift overwrites the oldest point. The
        // ranges overlap, so the move has to run from the back.
        count = std::min(count + 1, kTrailPoints);
        std::move_backward(points, points + count - 1, points + count);
        points[0] = {particle.position, 0};
    }
    // The count is stored in one byte, so kTrailPoints must not exceed 255.
    m_TrailCounts[slot] = static_cast<uint8_t>(count);
}

void ParticleSystem::RemoveParticle(int slot) {
    const int last = particleCount() - 1;
    // The last particle fills the gap, so removal costs the same anywhere but does not keep the
    // order: removing slot 1 of 5 moves slot 4 there, along with its trail.
    if (slot != last) {
        m_Particles[slot] = m_Particles[last];
        std::copy_n(m_Trails.begin() + static_cast<ptrdiff_t>(last) * kTrailPoints, kTrailPoints,
                    m_Trails.begin() + static_cast<ptrdiff_t>(slot) * kTrailPoints);
        m_TrailCounts[slot] = m_TrailCounts[last];
    }
    m_TrailCounts[last] = 0;
    m_Particles.pop_back();
}

// ---- drawing data

Vector3 ParticleSystem::ToWorld(const Vector3& point) const {
    return m_Settings.main.simulationSpace == SimulationSpace::World ? point : Vector3(m_World * Vector4(point, 1));
}

void ParticleSystem::AppendQuads(const ParticleView& view, std::vector<ParticleVertex>& into) const {
    const ParticleRendererModule& renderer = m_Settings.renderer;
    const bool local = m_Settings.main.simulationSpace == SimulationSpace::Local;
    for (const Particle& particle : m_Particles) {
        Vector3 center = ToWorld(particle.position);
        // The placement moves the centre but does not scale the size, which is taken as world
        // units.
        float half = CurrentSize(particle) * 0.5f;
        Color color = CurrentColor(particle);
        Vector3 right, up;
        if (renderer.mode == ParticleRenderMode::StretchedBillboard) {
            Vector3 velocity = local ? Vector3(m_World * Vector4(particle.velocity, 0)) : particle.velocity;
            float speed = glm::length(velocity);
            Vector3 along = speed > 1e-5f ? velocity / speed : view.up;
            // A vector at right angles to both the motion and the line of sight lets the quad face
            // the eye while lying along its path. It vanishes when the particle flies straight at
            // the eye, hence the fallback.
            Vector3 across = glm::cross(along, center - view.eye);
            float width = glm::length(across);
            across = width > 1e-6f ? across / width : view.right;
            right = across * half;
            // This is half the length: size 2, length scale 2, speed 4 and velocity scale 0.5 give
            // 1 * 2 + 4 * 0.5 * 0.5 = 3, a quad 6 long.
            float length = half * renderer.lengthScale + speed * renderer.velocityScale * 0.5f;
            up = along * length;
        } else {
            Vector3 axisRight =
                renderer.mode == ParticleRenderMode::HorizontalBillboard ? Vector3(1, 0, 0) : view.right;
            Vector3 axisUp = renderer.mode == ParticleRenderMode::HorizontalBillboard ? Vector3(0, 0, 1) : view.up;
            float angle = glm::radians(particle.rotation);
            float c = std::cos(angle), s = std::sin(angle);
            // Both axes turn together in the quad's plane: at 90 degrees right becomes the old up,
            // and up becomes the old left.
            right = (axisRight * c + axisUp * s) * half;
            up = (axisUp * c - axisRight * s) * half;
        }
        // Corners go round the quad, as the triangles 0, 1, 2 and 0, 2, 3 of a batch expect.
        into.push_back({center - right - up, color, {0, 0}});
        into.push_back({center + right - up, color, {1, 0}});
        into.push_back({center + right + up, color, {1, 1}});
        into.push_back({center - right + up, color, {0, 1}});
    }
}

void ParticleSystem::AppendTrails(const ParticleView& view, std::vector<ParticleVertex>& into) const {
    const TrailModule& trails = m_Settings.trails;
    if (!trails.enabled) return;
    for (int slot = 0; slot < particleCount(); ++slot) {
        std::span<const TrailPoint> points = TrailOf(slot);
        // Particles without a trail have a count of 0 and are passed over here.
        if (points.size() < 1) continue;
        const Particle& particle = m_Particles[slot];
        const float size = CurrentSize(particle);
        const Color tint = trails.inheritParticleColor ? CurrentColor(particle) : Color{};
        // The head of the ribbon is the particle itself, then the points it left behind.
        Vector3 previous = ToWorld(particle.position);
        float along = 0;
        const float count = static_cast<float>(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            Vector3 next = ToWorld(points[i].position);
            Vector3 direction = next - previous;
            Vector3 side = glm::cross(direction, previous - view.eye);
            float length = glm::length(side);
            // A segment without length, or one pointing straight at the eye, has no side
            // direction. It is skipped without moving previous, so the next one starts from the
            // same place and leaves no gap.
            if (length < 1e-7f) continue;
            side /= length;
            // Places along the trail go by segment, not by distance: with 4 points, the first
            // segment drawn covers 0 to 0.25 and the second 0.25 to 0.5.
            float t0 = along / count, t1 = (along + 1) / count;
            float r = SeedRandom(particle.randomSeed, kTrail);
            float w0 = size * 0.5f * trails.widthOverTrail.Evaluate(t0, r);
            float w1 = size * 0.5f * trails.widthOverTrail.Evaluate(t1, r);
            Color c0 = tint * trails.colorOverTrail.Evaluate(t0, r), c1 = tint * trails.colorOverTrail.Evaluate(t1, r);
            into.push_back({previous - side * w0, c0, {t0, 0}});
            into.push_back({previous + side * w0, c0, {t0, 1}});
            // The far corners come in reverse order, so that the four go round the quad instead of
            // crossing it.
            into.push_back({next + side * w1, c1, {t1, 1}});
            into.push_back({next - side * w1, c1, {t1, 0}});
            previous = next;
            along += 1;
        }
    }
}

}  // namespace Engine
