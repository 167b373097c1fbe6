#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

/// One bone of a ragdoll: its collider in the bone's own space, its mass, and the joint to its parent bone.
/// The joint's axes are in the bone's space; its anchor is the bone's origin.
struct RagdollBoneDesc {
    std::string bone;
    int parent = -1;
    ColliderShape shape = ColliderShape::Capsule;
    Vector3 center{0};
    Vector3 size{0.1f, 0.4f, 0.1f};
    int axis = 1;
    float mass = 1;
    JointKind joint = JointKind::ConeTwist;
    Vector3 jointAxis{0, 1, 0};
    Vector3 swingAxis{1, 0, 0};
    float swing1 = 30, swing2 = 30, twistLow = -20, twistHigh = 20;
    float low = -60, high = 0;
};

struct RagdollDesc {
    std::vector<RagdollBoneDesc> bones;
    /// The layer of the bodies while animated, and once they have taken over.
    int layer = 0, deadLayer = 0;
    float drag = 0, angularDrag = 0.05f;
    float maxAngularVelocity = 100;
    float maxDepenetrationVelocity = 5;
    bool projection = true;
};

/// Measures the bones' velocities from their poses one run to the next. Each bone is its own work item, so a
/// worker pool may run the items on any threads; the owner reads the results only after all have finished.
struct RagdollVelocityJob {
    std::span<const Pose> poses;
    std::span<Vector3> lastPositions, velocities;
    std::span<Quaternion> lastRotations;
    std::span<Vector3> angularVelocities;
    /// Seconds since the previous run.
    float deltaTime = 0;
    /// How far each run moves the velocities towards what it measured: 1 takes the measure as it is, less
    /// smooths out single jerks of the animation.
    float smoothing = 1;

    int Count() const { return int(poses.size()); }
    void Run(int bone) const;
    void RunAll() const;
};

/// Bodies and joints on an animated skeleton. While its owner lives the bones are hit parts of one group that
/// follows the animation and reports no collisions, so the broadphase holds a single box for the figure; once it
/// takes over, the bodies enter the world, dynamic and reporting collisions, at the bones' last velocities.
class Ragdoll : public Object {
public:
    /// Builds the bodies where the bones stand now; `bonePoses` follows the order of `desc.bones`.
    Ragdoll(Ref<PhysicsWorld> world, const RagdollDesc& desc, std::span<const Pose> bonePoses, void* user = nullptr);
    ~Ragdoll() override;

    std::span<const ColliderHandle> Bodies() const { return m_Bodies; }
    /// The hit parts that stand for the bodies while the bones follow the animation, in the same order.
    std::span<const ColliderHandle> Parts() const { return m_Parts; }
    /// The colliders that queries meet now: the parts while animated, the bodies once dynamic.
    std::span<const ColliderHandle> Active() const { return m_Dynamic ? Bodies() : Parts(); }
    int BoneIndex(std::string_view bone) const;
    bool IsDynamic() const { return m_Dynamic; }

    /// Moves the kinematic bodies onto the animated bones.
    void FollowBones(std::span<const Pose> bonePoses);
    /// The velocity measurement over these poses; it keeps pointers into the ragdoll and the poses.
    RagdollVelocityJob TrackingJob(std::span<const Pose> bonePoses, float deltaTime);
    /// Hands the bones to the physics, moving at the last measured velocities, the spin times
    /// `keepAngularMomentum` (none at 0 or less); at rest when `keepVelocity` is off.
    void GoDynamic(bool keepVelocity = true, float keepAngularMomentum = 1);
    /// Every body draws between its last two physics steps.
    void SetInterpolate(bool interpolate);
    /// Back to animation, for a new life.
    void GoKinematic(std::span<const Pose> bonePoses);
    /// Where the physics has put each bone.
    void ReadBones(std::span<Pose> bonePoses) const;
    /// Takes the ragdoll out of the world and back, in whichever state it is.
    void SetEnabled(bool enabled);

private:
    Ref<PhysicsWorld> m_World;
    RagdollDesc m_Desc;
    std::vector<ColliderHandle> m_Bodies, m_Parts;
    ColliderHandle m_Group;
    std::vector<JointHandle> m_Joints;
    std::vector<Vector3> m_LastPositions, m_Velocities, m_AngularVelocities;
    std::vector<Quaternion> m_LastRotations;
    bool m_Dynamic = false;
    bool m_Enabled = true;
};

}  // namespace Engine
