#pragma once
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleShapes.h"
#include "engine/particles/ParticleSystemDefinition.h"

#include <span>
#include <vector>

namespace Engine {

/// A point a particle's trail passed through, and how long ago.
struct TrailPoint {
    Vector3 position{0};
    float age = 0;
};

/// Simulates one particle system on the CPU, with the systems nested in it. Every buffer is sized for
/// `maxParticles` when the system is made or its limit changes, so a steady frame allocates nothing. A root
/// system advances by itself in the frame's animation step, after the poses; nested ones advance, play and
/// stop with it.
class ParticleSystem : public Object, public Animated {
public:
    static constexpr int kTrailPoints = 16;

    explicit ParticleSystem(const ParticleSystemDefinition& definition, bool nested = false);
    ~ParticleSystem() override;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    /// A system from `content/particles/NAME.xml`-style files; definitions are read once per path. Empty, with
    /// the file's error logged, when it cannot be read.
    static Ref<ParticleSystem> Load(const std::string& path);

    const std::string& name() const { return m_Settings.name; }
    /// This system's own settings, which code may change while it plays (its children keep theirs).
    ParticleSystemDefinition& settings() { return m_Settings; }
    const ParticleSystemDefinition& settings() const { return m_Settings; }
    MainModule& main() { return m_Settings.main; }
    EmissionModule& emission() { return m_Settings.emission; }
    ShapeModule& shape() { return m_Settings.shape; }
    /// Call after changing the mesh surface's triangles.
    void RefreshShapeMesh() { m_Shapes.SetMesh(m_Settings.shape.meshTriangles); }
    /// Resizes the buffers after `main().maxParticles` changed; live particles past the limit are dropped.
    void ApplyMaxParticles();

    const std::vector<Ref<ParticleSystem>>& children() const { return m_Children; }
    /// Calls `visit` on this system and every nested one, parents first.
    template <class F>
    void ForEachSystem(F&& visit) {
        visit(*this);
        for (const Ref<ParticleSystem>& child : m_Children) child->ForEachSystem(visit);
    }

    /// Places a root system in the world (or on the canvas); nested systems follow at their local places.
    void SetPlacement(const Vector3& position, const Quaternion& rotation = Quaternion(1, 0, 0, 0),
                      const Vector3& scale = Vector3(1));
    const Matrix4& worldMatrix() const { return m_World; }

    void Play(bool withChildren = true);
    /// Stops emitting; live particles run out their lives, or vanish at once with `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Lets `count` particles out at once, playing or not, up to the limit.
    void Emit(int count);
    /// Sets the start colour here and, with `withChildren`, in every nested system.
    void SetStartColor(const Color& color, bool withChildren = true);
    void SetSimulationSpeed(float speed, bool withChildren = true);
    /// Sets the wait before the first emission here and, with `withChildren`, in every nested system; one that is
    /// playing and still waits waits only the new delay from now on.
    void SetStartDelay(float seconds, bool withChildren = true);

    bool isPlaying() const { return m_Playing; }
    bool isEmitting() const { return m_Emitting; }
    bool isPaused() const { return m_Paused; }
    bool isStopped() const { return !m_Playing && !m_Paused; }
    /// Playing, or with particles left, here or in a nested system.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    /// Seconds into the current cycle.
    float time() const { return m_Time; }

    /// The seed the system's random stream starts from when it plays; with `useAutoRandomSeed` off, every play
    /// repeats the same particles.
    uint32_t randomSeed = 1;
    bool useAutoRandomSeed = true;
    /// Advances on unscaled time, for the UI.
    bool unscaledTime = false;

    /// Copies live particles out; returns how many.
    int GetParticles(std::span<Particle> into) const;
    /// Replaces the live particles; a particle whose seed changed starts a fresh trail.
    void SetParticles(std::span<const Particle> particles);
    std::span<const Particle> particles() const { return m_Particles; }
    /// The colour and size a particle shows now, after the over-lifetime settings.
    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;
    /// A particle's trail, newest point first; empty without trails.
    std::span<const TrailPoint> TrailOf(int particle) const;

    /// Moves the system and its nested ones on by `deltaTime` seconds.
    void Simulate(float deltaTime);
    void Advance(float deltaTime) override { Simulate(deltaTime); }
    bool usesUnscaledTime() const override { return unscaledTime; }

    /// Appends the quads (four corners each) of this system alone, then its trails as ribbons.
    void AppendQuads(const ParticleView& view, std::vector<ParticleVertex>& into) const;
    void AppendTrails(const ParticleView& view, std::vector<ParticleVertex>& into) const;

    /// The world's pull, in metres a second squared (canvas systems may use their own units).
    static inline Vector3 gravity{0, -9.81f, 0};

private:
    void Restart();
    void Step(float deltaTime, const Matrix4& parentWorld);
    void EmitOverCycle(double from, double to);
    void EmitBursts(double from, double to);
    void EmitOverDistance();
    void EmitOne();
    void UpdateParticles(float deltaTime);
    void UpdateTrail(int slot, float deltaTime);
    void RemoveParticle(int slot);
    bool HasTrail(const Particle& particle) const;
    Vector3 ToWorld(const Vector3& point) const;

    ParticleSystemDefinition m_Settings;
    bool m_Nested = false;
    std::vector<Ref<ParticleSystem>> m_Children;
    ParticleShapes m_Shapes;
    Random m_Random;
    std::vector<Particle> m_Particles;
    std::vector<TrailPoint> m_Trails;
    std::vector<uint8_t> m_TrailCounts;
    std::vector<int> m_BurstCycles;
    Matrix4 m_Placement{1};
    Matrix4 m_World{1};
    Vector3 m_LastEmitterPosition{0};
    bool m_HasLastPosition = false;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_Paused = false;
    float m_Time = 0;
    float m_Delay = 0;
    float m_RateCarry = 0;
    float m_DistanceCarry = 0;
};

}  // namespace Engine
