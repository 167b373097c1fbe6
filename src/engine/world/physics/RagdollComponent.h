#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Ragdoll.h"
#include "engine/tasks/ParallelJob.h"
#include "engine/world/physics/Collider.h"

namespace Engine {

/// The collider of one ragdoll bone, on the bone's object: the ragdoll makes and moves its body, and a hit on
/// it leads back to the bone and to the ragdoll above it.
class RagdollBone : public Collider {
public:
    static void Describe(Type<RagdollBone>& type) { type.Name("Engine::RagdollBone").Base<Collider>(); }
    /// Stands for `collider`, the bone's hit part or its body, whichever the ragdoll has in the world now.
    void Take(Ref<PhysicsWorld> world, ColliderHandle collider) { Adopt(std::move(world), collider); }

protected:
    void Shape(ColliderDesc& /*desc*/) const override {}
    // The ragdoll switches its bodies on and off with itself, whatever the bone objects do.
    void OnEnable() override {}
    void OnDisable() override {}
};

/// Bodies and joints on a figure's bones, made from its model's ragdoll extras. While the figure lives the bones
/// are hit parts of one group that follow the animated bones each frame and report no collisions; `Fall` hands
/// the bones to the physics, which then moves the bone transforms (and so the skinned mesh) after each step.
class RagdollComponent : public Component {
public:
    static void Describe(Type<RagdollComponent>& type) {
        type.Name("Engine::RagdollComponent")
            .Base<Component>()
            .Field("model", &RagdollComponent::m_Model)
            .Field("totalMass", &RagdollComponent::m_TotalMass)
            .Field("deadLayer", &RagdollComponent::m_DeadLayer);
    }

    void SetModel(std::string path) { m_Model = std::move(path); }
    const std::string& modelPath() const { return m_Model; }
    /// Builds the bodies where the bones stand now; `Start` does it when nobody did before.
    bool Build();
    bool isBuilt() const { return static_cast<bool>(m_Ragdoll); }
    bool isRagdoll() const { return m_Ragdoll && m_Ragdoll->IsDynamic(); }
    /// Lets the physics take the bones, with a push at a world point (a bullet's), given as an impulse.
    void Fall(const Vector3& impulse = Vector3(0), const Vector3& at = Vector3(0));
    /// Back to following the animation.
    void Rise();
    /// Pushes and spins every body of a fallen ragdoll, as impulses.
    void PushAll(const Vector3& impulse, const Vector3& angularImpulse);
    const std::vector<Ref<Transform>>& bones() const { return m_Bones; }
    /// Every body draws between its last two physics steps, for a camera that follows it closely.
    void EnableInterpolation();

    /// While it lives the bones' velocities are measured every third frame, on the worker threads beside the
    /// frame, so that it falls at the speed it ran; off, it falls from rest.
    bool trackVelocity = true;
    /// The share of the measured spin it keeps as it falls; 0 or less gives none.
    float keepAngularMomentum = 1;
    /// Frames between two measurements, and how far one moves the velocities to what it saw.
    static constexpr int kTrackingFrames = 3;
    static constexpr float kTrackingSmoothing = 0.2f;

    /// Raised when the ragdoll takes over.
    Event<> Fell;

    /// Moves every living ragdoll's bodies onto its bones; queries and the frame's animation phase do it.
    static void FollowAll();
    /// Puts the physics' bone poses on the bones of every fallen ragdoll; after each physics step.
    static void ReadAll();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void CollectPoses(std::vector<Pose>& poses) const;
    void CollectPoses() { CollectPoses(m_Poses); }
    /// Measures on the workers from a copy of the bones' poses, after the measurement before has finished.
    void ScheduleTracking();
    /// Waits for the measurement in flight; the ragdoll's velocities may be read or reset after it.
    void CompleteTracking() { m_Tracking.Complete(); }
    void CollectBones(Transform& at, int parentBody, RagdollDesc& desc);
    void SetBodiesEnabled(bool enabled);
    /// Points each bone's collider at the ragdoll's colliders that queries meet now.
    void HandBonesOver();

    std::string m_Model;
    float m_TotalMass = 70;
    int m_DeadLayer = -1;
    Ref<Ragdoll> m_Ragdoll;
    Ref<PhysicsWorld> m_World;
    std::vector<Ref<Transform>> m_Bones;
    std::vector<Pose> m_Poses;
    int m_UpdateCount = 0;
    /// False until the first measurement of a life has seen where the bones stand.
    bool m_Tracked = false;
    float m_AccumulDelta = 0;
    /// What the measurement in flight reads and writes; the main loop leaves it alone until it has finished.
    std::vector<Pose> m_TrackedPoses;
    RagdollVelocityJob m_VelocitiesJob;
    /// One item a figure: a bone's measure is a few dozen operations, far less than a post to the workers costs.
    ParallelJob m_Tracking{[this](int) { m_VelocitiesJob.RunAll(); }};
};

}  // namespace Engine
