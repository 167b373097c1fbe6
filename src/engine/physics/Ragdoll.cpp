/*
 * Runs a skeleton's physics in two states. While animated, a kinematic group with one part per
 * bone follows the poses and a second set of colliders, the bodies, waits disabled; once dynamic,
 * the group is switched off and the jointed bodies take its place. Parts, bodies, last poses and
 * velocities share one index, the order of the described bones. FollowBones moves the parts and
 * the tracking job measures their speed, which GoDynamic passes to the bodies; GoKinematic
 * reverses the switch and clears the measurements.
 */
#include "engine/physics/Ragdoll.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

// Touches only the entries of its own bone, which is what lets bones run at the same time. The
// stored velocity closes a share of its gap to the new measure: at 2, with a measure of 4 and a
// smoothing of 0.5, it becomes 3.
void RagdollVelocityJob::Run(int bone) const {
    const Pose& pose = poses[bone];
    // Frames can be very short; below a hundredth of a second the measure is too noisy to use.
    const float dt = std::max(deltaTime, 0.01f);
    // With the floor on the time, a move of 0.02 in 0.005 s counts as 2 per second, not 4.
    velocities[bone] += ((pose.position - lastPositions[bone]) / dt - velocities[bone]) * smoothing;
    angularVelocities[bone] +=
        (AngularVelocityBetween(lastRotations[bone], pose.rotation, dt) - angularVelocities[bone]) * smoothing;
    // A turn measured from no rotation at all is no number; the spin starts again from rest.
    if (glm::any(glm::isnan(angularVelocities[bone]))) angularVelocities[bone] = Vector3(0);
    // Stored only after both measures have used the old pose, since the next run measures from
    // here.
    lastPositions[bone] = pose.position;
    lastRotations[bone] = pose.rotation;
}

void RagdollVelocityJob::RunAll() const {
    for (int bone = 0; bone < Count(); ++bone) Run(bone);
}

Ragdoll::Ragdoll(Ref<PhysicsWorld> world, const RagdollDesc& desc, std::span<const Pose> bonePoses, void* user)
    : m_World(std::move(world)), m_Desc(desc) {
    // The loops below index the poses by bone, so the counts must agree; this is checked before
    // anything is created in the world.
    if (bonePoses.size() != desc.bones.size()) throw std::invalid_argument("a pose for every ragdoll bone");
    const size_t count = desc.bones.size();
    m_LastPositions.resize(count), m_Velocities.resize(count), m_AngularVelocities.resize(count);
    m_LastRotations.resize(count);
    ColliderDesc group;
    group.shape = ColliderShape::Group, group.layer = desc.layer, group.user = user;
    if (count) group.pose = {bonePoses[0].position, bonePoses[0].rotation, Vector3(1)};
    m_Group = m_World->CreateCollider(group);
    BodyDesc follower;
    follower.kind = BodyKind::Kinematic, follower.detectCollisions = false;
    m_World->AddBody(m_Group, follower);
    for (size_t i = 0; i < count; ++i) {
        const RagdollBoneDesc& bone = desc.bones[i];
        ColliderDesc collider;
        collider.shape = bone.shape, collider.center = bone.center, collider.size = bone.size,
        collider.axis = bone.axis;
        collider.layer = desc.layer, collider.user = user, collider.pose = bonePoses[i];
        collider.partOf = m_Group;
        m_Parts.push_back(m_World->CreateCollider(collider));
        // The same description serves twice: first for the part inside the group, then for a
        // free-standing body that starts disabled, so the figure does not stand in the world
        // twice.
        collider.partOf = {}, collider.enabled = false;
        m_Bodies.push_back(m_World->CreateCollider(collider));
        BodyDesc body;
        body.kind = BodyKind::Kinematic, body.mass = bone.mass, body.drag = desc.drag;
        body.angularDrag = desc.angularDrag, body.maxAngularVelocity = desc.maxAngularVelocity;
        body.maxDepenetrationVelocity = desc.maxDepenetrationVelocity, body.detectCollisions = false;
        m_World->AddBody(m_Bodies.back(), body);
        m_LastPositions[i] = bonePoses[i].position, m_LastRotations[i] = bonePoses[i].rotation;
    }
    // Joints need a second pass because they connect two finished bodies. A bone with a negative
    // parent is a root and gets none.
    for (size_t i = 0; i < count; ++i) {
        const RagdollBoneDesc& bone = desc.bones[i];
        if (bone.parent < 0) continue;
        // Bone 2 may hang on bone 0 or 1, but not on itself or on bone 3.
        if (size_t(bone.parent) >= i) throw std::invalid_argument("a ragdoll bone comes after its parent");
        JointDesc joint;
        joint.kind = bone.joint, joint.parent = m_Bodies[bone.parent], joint.child = m_Bodies[i];
        joint.anchor = bonePoses[i].position;
        // Axes described in the bone's space are turned by its current rotation, to match the
        // anchor, which is taken from the pose.
        joint.axis = bonePoses[i].rotation * bone.jointAxis, joint.swingAxis = bonePoses[i].rotation * bone.swingAxis;
        joint.swing1 = bone.swing1, joint.swing2 = bone.swing2, joint.twistLow = bone.twistLow;
        joint.twistHigh = bone.twistHigh, joint.low = bone.low, joint.high = bone.high;
        joint.projection = desc.projection;
        m_Joints.push_back(m_World->CreateJoint(joint));
    }
}

Ragdoll::~Ragdoll() {
    // Joints go before the bodies they connect.
    for (JointHandle joint : m_Joints) m_World->DestroyJoint(joint);
    for (ColliderHandle body : m_Bodies) m_World->DestroyCollider(body);
    m_World->DestroyCollider(m_Group);
}

// Names are compared exactly; with duplicates the first bone wins, and -1 means no match.
int Ragdoll::BoneIndex(std::string_view bone) const {
    for (size_t i = 0; i < m_Desc.bones.size(); ++i)
        if (m_Desc.bones[i].bone == bone) return int(i);
    return -1;
}

void Ragdoll::FollowBones(std::span<const Pose> bonePoses) {
    if (m_Dynamic || bonePoses.empty()) return;
    m_World->SetPose(m_Group, {bonePoses[0].position, bonePoses[0].rotation, Vector3(1)});
    for (size_t i = 0; i < m_Parts.size() && i < bonePoses.size(); ++i) m_World->SetPose(m_Parts[i], bonePoses[i]);
}

// The views point into vectors sized once in the constructor, so they stay valid as long as the
// ragdoll does. If the counts differ, only the bones that have both a pose and a body are
// measured.
RagdollVelocityJob Ragdoll::TrackingJob(std::span<const Pose> bonePoses, float deltaTime) {
    const size_t count = std::min(bonePoses.size(), m_Bodies.size());
    return {bonePoses.first(count),
            std::span(m_LastPositions).first(count),
            std::span(m_Velocities).first(count),
            std::span(m_LastRotations).first(count),
            std::span(m_AngularVelocities).first(count),
            deltaTime};
}

void Ragdoll::SetInterpolate(bool interpolate) {
    for (ColliderHandle body : m_Bodies) m_World->SetInterpolate(body, interpolate);
}

void Ragdoll::GoDynamic(bool keepVelocity, float keepAngularMomentum) {
    if (m_Dynamic) return;
    m_Dynamic = true;
    m_World->SetEnabled(m_Group, false);
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        const ColliderHandle body = m_Bodies[i];
        // The body has not followed the animation, so it first jumps to where its part stands now.
        m_World->Teleport(body, m_World->GetPose(m_Parts[i]));
        m_World->SetLayer(body, m_Desc.deadLayer);
        m_World->SetDetectCollisions(body, true);
        m_World->SetEnabled(body, m_Enabled);
        m_World->SetBodyKind(body, BodyKind::Dynamic);
        m_World->SetDrag(body, m_Desc.drag, m_Desc.angularDrag);
        const bool spins = keepVelocity && keepAngularMomentum > 0;
        // Never down: the measured fall of a bone would push the body into the ground it stands on.
        Vector3 velocity = keepVelocity ? m_Velocities[i] : Vector3(0);
        // Only the sideways speed comes from the measurement; the upward part is the body's own,
        // raised to at least 0.001, so -3 becomes 0.001.
        if (keepVelocity) velocity.y = std::max(m_World->GetVelocity(body).y, 0.001f);
        m_World->SetVelocity(body, velocity);
        m_World->SetAngularVelocity(body, spins ? m_AngularVelocities[i] * keepAngularMomentum : Vector3(0));
    }
}

void Ragdoll::GoKinematic(std::span<const Pose> bonePoses) {
    m_Dynamic = false;
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        const ColliderHandle body = m_Bodies[i];
        m_World->SetEnabled(body, false);
        m_World->SetBodyKind(body, BodyKind::Kinematic);
        m_World->SetDetectCollisions(body, false);
        m_World->SetLayer(body, m_Desc.layer);
        // Cleared so that speeds from before the switch cannot leak into the next GoDynamic.
        m_Velocities[i] = m_AngularVelocities[i] = Vector3(0);
        if (i < bonePoses.size()) {
            m_World->Teleport(m_Parts[i], bonePoses[i]);
            // Measuring restarts from the new pose; otherwise the jump back to the animation would
            // count as a huge velocity.
            m_LastPositions[i] = bonePoses[i].position, m_LastRotations[i] = bonePoses[i].rotation;
        }
    }
    if (!bonePoses.empty()) m_World->Teleport(m_Group, {bonePoses[0].position, bonePoses[0].rotation, Vector3(1)});
    m_World->SetEnabled(m_Group, m_Enabled);
}

void Ragdoll::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    // Only the side in use is switched. The stored flag carries the choice over the next change of
    // state, where GoDynamic and GoKinematic apply it.
    if (!m_Dynamic) return m_World->SetEnabled(m_Group, enabled);
    for (ColliderHandle body : m_Bodies) m_World->SetEnabled(body, enabled);
}

void Ragdoll::ReadBones(std::span<Pose> bonePoses) const {
    for (size_t i = 0; i < m_Bodies.size() && i < bonePoses.size(); ++i) bonePoses[i] = m_World->GetPose(m_Bodies[i]);
}

}  // namespace Engine
