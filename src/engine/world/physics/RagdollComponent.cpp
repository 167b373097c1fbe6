/*
 * Builds a ragdoll from the "ragdoll" extras of a model's nodes and switches it between following
 * the animation and driving the bones. Build walks the transforms, makes one body per described
 * bone and puts a RagdollBone collider on each. While the figure stands, FollowAll moves the
 * bodies onto the bones and LateUpdate schedules velocity measurements on the workers. Fall turns
 * the flow round, so that ReadAll writes the physics poses to the bones, until Rise turns it back.
 * Bones, descriptions, poses and ragdoll colliders share one index, and the measurement in flight
 * must finish before the ragdoll is switched or released.
 */
#include "engine/world/physics/RagdollComponent.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Descendants.h"
#include "engine/world/SceneWorlds.h"
#include "engine/world/rendering/ModelLibrary.h"

namespace Engine {

KELVO_REGISTER(RagdollBone);
KELVO_REGISTER(RagdollComponent);

namespace {

std::vector<RagdollComponent*>& Living() {
    static std::vector<RagdollComponent*> living;
    return living;
}

void JoinRagdollSteps() {
    static bool joined = false;
    if (joined) return;
    joined = true;
    // After animation has posed the bones; fallen ones after each step.
    Frame::Add(FramePhase::Animation, [] { RagdollComponent::FollowAll(); }, 100);
    // Comes after the rigidbodies' write-back at 100 in the same phase.
    Frame::Add(FramePhase::Physics, [] { RagdollComponent::ReadAll(); }, 110);
}

Vector3 ReadVector(const Json* value, Vector3 fallback) {
    if (!value || value->kind() != JsonKind::Array || value->size() < 3) return fallback;
    // The file's x points the other way.
    return {-static_cast<float>((*value)[0].AsFloat()), static_cast<float>((*value)[1].AsFloat()),
            static_cast<float>((*value)[2].AsFloat())};
}

float ReadFloat(const Json& object, std::string_view key, float fallback) {
    const Json* value = object.Find(key);
    return value && value->IsNumber() ? static_cast<float>(value->AsFloat()) : fallback;
}

// On a tie the earlier axis wins: (0.5, 0.5, 0) gives 0, and (0, 1, 0) gives 1.
int DominantAxis(const Vector3& direction) {
    Vector3 a = glm::abs(direction);
    return a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
}

/// One bone's body as the art describes it: the body lies along `axis` from the bone's head.
RagdollBoneDesc ReadBone(const std::string& name, const Json& body, float totalMass) {
    RagdollBoneDesc bone;
    bone.bone = name;
    Vector3 axis = glm::normalize(ReadVector(body.Find("axis"), {0, 1, 0}));
    bone.axis = DominantAxis(axis);
    // The file's mass is a share of the whole figure: 0.05 of 70 gives 3.5. The floor of 0.1 keeps
    // a tiny or zero share from making a massless body.
    bone.mass = std::max(0.1f, ReadFloat(body, "mass", 0.05f) * totalMass);
    std::string shape = body.Find("shape") ? body.Find("shape")->AsString() : "capsule";
    if (shape == "box") {
        // ReadVector turns x negative, which a size must not be.
        Vector3 size = glm::abs(ReadVector(body.Find("size"), {0.2f, 0.2f, 0.2f}));
        bone.shape = ColliderShape::Box;
        bone.size = size;
        // Half the extent along the main axis puts the box's near end at the bone's head: a size
        // of 0.4 there moves the center 0.2 along the axis.
        bone.center = axis * (size[bone.axis] * 0.5f);
    } else if (shape == "sphere") {
        float radius = ReadFloat(body, "radius", 0.1f);
        bone.shape = ColliderShape::Sphere;
        bone.size = Vector3(radius);
        bone.center = axis * radius;
    } else {
        float radius = ReadFloat(body, "radius", 0.05f), length = ReadFloat(body, "length", 0.3f);
        bone.shape = ColliderShape::Capsule;
        // The length leaves out the round caps, so they are added here: length 0.3 and radius 0.05
        // give a height of 0.4. The center below uses the bare length, 0.15 along the axis, so the
        // near cap reaches back past the bone's head.
        bone.size = {radius, length + 2 * radius, radius};
        bone.center = axis * (length * 0.5f);
    }
    if (const Json* joint = body.Find("joint")) {
        // A hinge needs two limits, low then high; with fewer, the joint becomes a cone twist.
        if (const Json* hinge = joint->Find("hinge"); hinge && hinge->size() >= 2) {
            bone.joint = JointKind::Hinge;
            bone.jointAxis = {1, 0, 0};
            bone.low = static_cast<float>((*hinge)[0].AsFloat());
            bone.high = static_cast<float>((*hinge)[1].AsFloat());
        } else {
            bone.joint = JointKind::ConeTwist;
            bone.jointAxis = axis;
            bone.swing1 = bone.swing2 = ReadFloat(*joint, "swing", 30);
            // Without both twist limits the description's own defaults stay.
            if (const Json* twist = joint->Find("twist"); twist && twist->size() >= 2) {
                bone.twistLow = static_cast<float>((*twist)[0].AsFloat());
                bone.twistHigh = static_cast<float>((*twist)[1].AsFloat());
            }
        }
    }
    return bone;
}

}  // namespace

void RagdollComponent::Start() {
    // A figure built by an earlier Build call keeps its ragdoll.
    if (!m_Ragdoll) Build();
}

bool RagdollComponent::Build() {
    JoinRagdollSteps();
    // A rebuild must not replace the ragdoll or its bones under a measurement still in flight.
    CompleteTracking();
    RagdollDesc desc;
    desc.layer = gameObject().layer();
    // A negative dead layer means the fallen figure stays on the object's own layer.
    desc.deadLayer = m_DeadLayer >= 0 ? m_DeadLayer : desc.layer;
    m_Bones.clear();
    CollectBones(transform(), -1, desc);
    if (desc.bones.empty()) {
        Log::Error("#World# model '{}' describes no ragdoll for '{}'", m_Model, gameObject().name());
        return false;
    }
    m_World = SceneWorlds::PhysicsOf(*this);
    CollectPoses();
    // The poses were just read from the bones, so the bodies start where the figure stands.
    m_Ragdoll = New<Ragdoll>(m_World, desc, m_Poses);
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        // A second Build finds the collider of the first and uses it again, so a bone does not
        // gather several.
        Ref<RagdollBone> collider = m_Bones[i]->gameObject().GetComponent<RagdollBone>();
        if (!collider) collider = m_Bones[i]->gameObject().AddComponent<RagdollBone>();
        // Both stand for the bone, so a hit leads back to it whichever is in the world.
        m_World->SetUser(m_Ragdoll->Bodies()[i], static_cast<Collider*>(collider.get()));
        m_World->SetUser(m_Ragdoll->Parts()[i], static_cast<Collider*>(collider.get()));
    }
    HandBonesOver();
    return true;
}

void RagdollComponent::HandBonesOver() {
    // What Active returns depends on the ragdoll's state, so this has to run again after Build,
    // Fall and Rise.
    std::span<const ColliderHandle> active = m_Ragdoll->Active();
    for (size_t i = 0; i < m_Bones.size() && i < active.size(); ++i)
        if (m_Bones[i])
            if (Ref<RagdollBone> collider = m_Bones[i]->gameObject().GetComponent<RagdollBone>())
                collider->Take(m_World, active[i]);
}

void RagdollComponent::CollectBones(Transform& at, int parentBody, RagdollDesc& desc) {
    // Depth first, parents before children, so a body's parent body is listed before it.
    if (const Json* body = ModelLibrary::NodeExtra(m_Model, at.gameObject().name(), "ragdoll")) {
        RagdollBoneDesc bone = ReadBone(at.gameObject().name(), *body, m_TotalMass);
        bone.parent = parentBody;
        parentBody = static_cast<int>(desc.bones.size());
        desc.bones.push_back(bone);
        m_Bones.emplace_back(&at);
    }
    // A node without a description passes its parent's index on. If hips are body 0 and an
    // undescribed node lies between them and the chest, the chest becomes body 1 with parent 0.
    for (size_t i = 0; i < at.childCount(); ++i) CollectBones(at.GetChild(i), parentBody, desc);
}

void RagdollComponent::LateUpdate() {
    if (!m_Ragdoll || m_Ragdoll->IsDynamic()) return;
    ++m_UpdateCount;
    // Frame times are summed, at least a hundredth each, so the speeds stay in metres per second.
    m_AccumulDelta += std::max(Time::deltaTime(), 0.01f);
    // Three frames of 0.016 s make one measurement over 0.048 s. The sum and the count start anew
    // even with tracking off, so switching it on later does not measure over a long gap.
    if (m_UpdateCount % kTrackingFrames != 0) return;
    if (trackVelocity) ScheduleTracking();
    m_AccumulDelta = 0;
    m_UpdateCount = 0;
}

void RagdollComponent::EnableInterpolation() {
    if (m_Ragdoll) m_Ragdoll->SetInterpolate(true);
}

void RagdollComponent::ScheduleTracking() {
    // The worker reads m_TrackedPoses and m_VelocitiesJob, so both may be overwritten only once it
    // is done.
    CompleteTracking();
    CollectPoses(m_TrackedPoses);
    m_VelocitiesJob = m_Ragdoll->TrackingJob(m_TrackedPoses, m_AccumulDelta);
    // The first measurement of a life only notes where the bones stand: a pooled figure placed anew would
    // otherwise fall with the speed of its jump there, through the street or across it.
    m_VelocitiesJob.smoothing = m_Tracked ? kTrackingSmoothing : 0.0f;
    m_Tracked = true;
    m_Tracking.Schedule(m_VelocitiesJob.Count() > 0 ? 1 : 0);
}

void RagdollComponent::CollectPoses(std::vector<Pose>& poses) const {
    poses.resize(m_Bones.size());
    // A lost bone keeps its slot with the pose it had, so later indices still match their bodies.
    for (size_t i = 0; i < m_Bones.size(); ++i)
        if (m_Bones[i]) poses[i] = {m_Bones[i]->position(), m_Bones[i]->rotation(), Vector3(1)};
}

void RagdollComponent::OnEnable() {
    Living().push_back(this);
    SetBodiesEnabled(true);
}

void RagdollComponent::OnDisable() {
    // Off the list, neither FollowAll nor ReadAll touches this figure.
    std::erase(Living(), this);
    SetBodiesEnabled(false);
}

void RagdollComponent::OnDestroy() {
    // The job reaches this component through its captured pointer, so it has to end before the
    // members go.
    CompleteTracking();
    m_Ragdoll = {};
}

void RagdollComponent::SetBodiesEnabled(bool enabled) {
    if (m_Ragdoll) m_Ragdoll->SetEnabled(enabled);
}

void RagdollComponent::Fall(const Vector3& impulse, const Vector3& at) {
    if (!m_Ragdoll || m_Ragdoll->IsDynamic()) return;
    // The order matters: the measured velocities must be complete before GoDynamic uses them, and
    // the bodies must stand on this frame's bones before the physics takes them.
    CompleteTracking();
    CollectPoses();
    m_Ragdoll->FollowBones(m_Poses);
    m_Ragdoll->GoDynamic(trackVelocity, keepAngularMomentum);
    HandBonesOver();
    if (glm::length(impulse) > 0) {
        // The push goes to the body nearest the hit.
        std::span<const ColliderHandle> bodies = m_Ragdoll->Bodies();
        size_t nearest = 0;
        float best = 1e30f;
        for (size_t i = 0; i < bodies.size(); ++i) {
            float distance = glm::length(m_World->GetPose(bodies[i]).position - at);
            // The first of equally near bodies wins: distances 0.8, 0.3 and 0.3 pick index 1.
            if (distance < best) best = distance, nearest = i;
        }
        m_World->AddForceAtPosition(bodies[nearest], impulse, at, ForceMode::Impulse);
    }
    // Raised last, so handlers already find isRagdoll true and can call PushAll.
    Fell.Raise();
}

void RagdollComponent::PushAll(const Vector3& impulse, const Vector3& angularImpulse) {
    if (!m_Ragdoll || !m_Ragdoll->IsDynamic()) return;
    std::span<const ColliderHandle> bodies = m_Ragdoll->Bodies();
    if (bodies.empty()) return;
    // Shared out, so the whole figure takes the push rather than each bone the full amount.
    const float share = 1.0f / static_cast<float>(bodies.size());
    for (ColliderHandle body : bodies) {
        if (glm::length(impulse) > 0) m_World->AddForce(body, impulse * share, ForceMode::Impulse);
        if (glm::length(angularImpulse) > 0) m_World->AddTorque(body, angularImpulse * share, ForceMode::Impulse);
    }
}

void RagdollComponent::Rise() {
    if (!m_Ragdoll || !m_Ragdoll->IsDynamic()) return;
    CompleteTracking();
    CollectPoses();
    m_Ragdoll->GoKinematic(m_Poses);
    // The bones may stand far from where they were last measured, so the next measurement starts
    // afresh.
    m_Tracked = false;
    HandBonesOver();
}

void RagdollComponent::FollowAll() {
    for (RagdollComponent* ragdoll : Living()) {
        if (!ragdoll->m_Ragdoll || ragdoll->m_Ragdoll->IsDynamic()) continue;
        ragdoll->CollectPoses();
        ragdoll->m_Ragdoll->FollowBones(ragdoll->m_Poses);
    }
}

void RagdollComponent::ReadAll() {
    for (RagdollComponent* ragdoll : Living()) {
        if (!ragdoll->m_Ragdoll || !ragdoll->m_Ragdoll->IsDynamic()) continue;
        ragdoll->m_Ragdoll->ReadBones(ragdoll->m_Poses);
        // Parents come before children in m_Bones, so a child is placed after its parent has
        // moved.
        for (size_t i = 0; i < ragdoll->m_Bones.size(); ++i)
            if (ragdoll->m_Bones[i])
                ragdoll->m_Bones[i]->SetPositionAndRotation(ragdoll->m_Poses[i].position, ragdoll->m_Poses[i].rotation);
    }
}

}  // namespace Engine
