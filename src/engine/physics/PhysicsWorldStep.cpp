/*
 * Advances the world by one step, raises contact and trigger events, and creates, changes and
 * destroys joints. A step prepares the moving bodies, runs Bullet, reads dynamic poses back, pulls
 * drifted joints together and delivers events last, so that handlers find the finished state. What
 * touched or lay inside a trigger is kept in the world state from step to step, and only the
 * differences are reported.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldState.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Manifolds keep points a little apart; only these count as touching.
constexpr float TouchingSlop = 0.005f;

// The smaller slot goes in the upper half, so slots 5 and 2 give the same key in either order.
uint64_t PairKey(uint32_t a, uint32_t b) { return uint64_t(std::min(a, b)) << 32 | std::max(a, b); }

// Scales the spin about its own axis: 14 under a cap of 7 is halved. Runs before the step and
// again after it, since the solver can add spin.
void ClampSpin(ColliderRecord& record) {
    const btVector3 spin = record.object->getAngularVelocity();
    const float length = spin.length(), cap = record.body.maxAngularVelocity;
    if (length > cap) record.object->setAngularVelocity(spin * (cap / length));
}

/// A kinematic body takes the velocity of its move since the last step; Bullet reads that move from the
/// interpolation transform, so that is set to where the body stood then.
void PrepareKinematic(const WorldState& state, ColliderRecord& record, float dt) {
    // Last step's pose must be saved before it is overwritten; the velocities below come from the
    // difference.
    record.previousStepPose = record.stepPose;
    record.stepPose = record.pose;
    record.object->setInterpolationWorldTransform(state.TransformAt(record, record.previousStepPose));
    record.object->setLinearVelocity(ToBt((record.stepPose.position - record.previousStepPose.position) / dt));
    record.object->setAngularVelocity(
        ToBt(AngularVelocityBetween(record.previousStepPose.rotation, record.stepPose.rotation, dt)));
}

void PrepareDynamic(ColliderRecord& record, float dt) {
    btRigidBody& object = *record.object;
    // Dividing slows the body without turning it round, however large the drag: a drag of 2 over
    // 0.5 s halves the speed.
    object.setLinearVelocity(object.getLinearVelocity() / (1 + record.body.drag * dt));
    object.setAngularVelocity(object.getAngularVelocity() / (1 + record.body.angularDrag * dt));
    ClampSpin(record);
    record.preStepOrigin = FromBt(object.getWorldTransform().getOrigin());
}

/// Pushing out of other colliders moves a body without speeding it; the cap bounds that move per step.
void CapDepenetration(ColliderRecord& record, float dt) {
    btTransform transform = record.object->getWorldTransform();
    const Vector3 moved = FromBt(transform.getOrigin()) - record.preStepOrigin;
    // The part of the move that the final velocity does not account for is taken as the push.
    const Vector3 pushed = moved - FromBt(record.object->getLinearVelocity()) * dt;
    const float limit = record.body.maxDepenetrationVelocity * dt, length = glm::length(pushed);
    if (length <= limit) return;
    // Takes away only the push beyond the limit: a push of 0.4 with a limit of 0.1 loses 0.3. The
    // return above also keeps a zero push out of the division.
    transform.setOrigin(ToBt(record.preStepOrigin + moved - pushed * (1 - limit / length)));
    record.object->setWorldTransform(transform);
}

void ReadBackDynamic(ColliderRecord& record, float dt) {
    // Spin and push are capped first, because the pose is read from the transform that the cap may
    // rewrite.
    ClampSpin(record);
    CapDepenetration(record, dt);
    const btTransform& transform = record.object->getWorldTransform();
    record.pose.rotation = FromBt(transform.getRotation());
    // Bullet's origin is the collider's centre, so the scaled and turned centre offset is taken
    // off: a body at y 5 with centre y 1, scale 2 and no turn gives pose y 3. Needs the rotation
    // set just above.
    record.pose.position = FromBt(transform.getOrigin()) - record.pose.rotation * (record.center * record.pose.scale);
    record.previousStepPose = record.stepPose;
    record.stepPose = record.pose;
}

btTransform JointFrameInWorld(const WorldState& state, uint32_t slot, const btTransform& frame) {
    return slot == 0 ? frame : state.colliders[slot].object->getWorldTransform() * frame;
}

/// Collects what a trigger holds: solid colliders that detect collisions, on layers that meet the trigger's.
struct InsideCollector : btCollisionWorld::ContactResultCallback {
    InsideCollector(const WorldState& state, uint32_t trigger, std::vector<uint32_t>& inside)
        : state(state), trigger(trigger), inside(inside) {}
    bool Accepts(uint32_t slot) const {
        const ColliderRecord& other = state.colliders[slot];
        if (slot == 0 || slot == trigger || other.trigger || !other.enabled) return false;
        // A group's hit parts are heard as queries see them, though the body that carries the group makes no
        // contacts: a trigger is told when an animated figure's hit area comes in.
        if (!other.IsPart() && !other.DetectsCollisions()) return false;
        return state.LayersCollide(state.colliders[trigger].layer, other.layer);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const uint32_t slot = state.SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        const ColliderRecord& record = state.colliders[slot];
        // A group passes when one of its parts would; addSingleResult then judges the very part
        // that was touched.
        if (record.shapeKind != ColliderShape::Group) return Accepts(slot);
        return std::any_of(record.children.begin(), record.children.end(),
                           [&](uint32_t part) { return Accepts(part); });
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        const bool triggerIsA = state.SlotOf(a->getCollisionObject()) == trigger;
        const uint32_t slot =
            state.Resolve(triggerIsA ? b->getCollisionObject() : a->getCollisionObject(), triggerIsA ? indexB : indexA);
        if (Accepts(slot) && std::find(inside.begin(), inside.end(), slot) == inside.end()) inside.push_back(slot);
        return 0;
    }
    const WorldState& state;
    uint32_t trigger;
    std::vector<uint32_t>& inside;
};

}  // namespace

/// What the step found, delivered once the step is over.
struct PendingReport {
    enum Kind : uint8_t { Contacted, Entered, Exited } kind;
    Contact contact;
    TriggerContact trigger;
};

namespace {

bool StillLive(const WorldState& state, ColliderHandle handle) {
    const ColliderRecord* record = state.Find(handle);
    if (!record || !record->enabled) return false;
    // A part's own object is never in the world, so the part counts as live while it has a place
    // in a compound that is.
    return record->IsPart() ? record->childIndex >= 0 && state.colliders[record->group].inWorld : record->inWorld;
}

void AddPoint(Contact& contact, const btManifoldPoint& point) {
    if (contact.pointCount == 4) return;
    contact.points[contact.pointCount++] = {FromBt(point.getPositionWorldOnB()), FromBt(point.m_normalWorldOnB),
                                            point.getDistance()};
}

Vector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(object);
    // getVelocityInLocalPoint wants an offset from the centre of mass in world axes, hence the
    // subtraction. An object that is not a rigid body counts as still.
    return body ? FromBt(body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition())) : Vector3(0);
}

// Records each touching pair, but reports only pairs that were not touching after the last step.
// state.touching holds the last step's pairs until the swap at the end.
void CollectContacts(WorldState& state, std::vector<PendingReport>& reports) {
    state.touchingNow.clear();
    for (int i = 0; i < state.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *state.dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > TouchingSlop) continue;
            // Points of one manifold can belong to different hit parts, so the pair is resolved
            // for each point rather than for each manifold.
            const uint32_t a = state.Resolve(manifold.getBody0(), point.m_index0);
            const uint32_t b = state.Resolve(manifold.getBody1(), point.m_index1);
            if (a == 0 || b == 0) continue;
            const uint64_t key = PairKey(a, b);
            if (std::find(state.touchingNow.begin(), state.touchingNow.end(), key) == state.touchingNow.end())
                state.touchingNow.push_back(key);
            if (std::binary_search(state.touching.begin(), state.touching.end(), key)) continue;
            auto found = std::find_if(reports.begin(), reports.end(), [&](const PendingReport& report) {
                return report.kind == PendingReport::Contacted &&
                       PairKey(report.contact.a.index, report.contact.b.index) == key;
            });
            if (found == reports.end()) {
                PendingReport report{PendingReport::Contacted, {}, {}};
                report.contact.a = state.HandleOf(a), report.contact.b = state.HandleOf(b);
                report.contact.userA = state.colliders[a].user, report.contact.userB = state.colliders[b].user;
                report.contact.relativeVelocity = VelocityAt(manifold.getBody0(), point.getPositionWorldOnA()) -
                                                  VelocityAt(manifold.getBody1(), point.getPositionWorldOnB());
                reports.push_back(report);
                found = reports.end() - 1;
            }
            AddPoint(found->contact, point);
        }
    }
    // The next step's binary search needs this order. Swapping keeps both buffers' memory.
    std::sort(state.touchingNow.begin(), state.touchingNow.end());
    state.touching.swap(state.touchingNow);
}

void ReportTrigger(WorldState& state, std::vector<PendingReport>& reports, PendingReport::Kind kind, uint32_t trigger,
                   uint32_t other) {
    PendingReport report{kind, {}, {}};
    report.trigger = {state.HandleOf(trigger), state.HandleOf(other), state.colliders[trigger].user,
                      state.colliders[other].user};
    reports.push_back(report);
}

void CollectTriggers(WorldState& state, std::vector<PendingReport>& reports) {
    for (uint32_t slot : state.triggersInWorld) {
        ColliderRecord& record = state.colliders[slot];
        if (!record.alive || !record.trigger || !record.inWorld) continue;
        state.insideNow.clear();
        InsideCollector collector(state, slot, state.insideNow);
        state.world.contactTest(record.object.get(), collector);
        // A trigger seen for the first time gets an empty list here, so what it already holds
        // counts as entering. If the list held 3 and 5 and now 5 and 8 are inside, 8 enters and 3
        // exits.
        std::vector<uint32_t>& before = state.triggerInside[slot];
        for (uint32_t other : state.insideNow)
            if (std::find(before.begin(), before.end(), other) == before.end())
                ReportTrigger(state, reports, PendingReport::Entered, slot, other);
        for (uint32_t other : before)
            if (std::find(state.insideNow.begin(), state.insideNow.end(), other) == state.insideNow.end())
                ReportTrigger(state, reports, PendingReport::Exited, slot, other);
        before.assign(state.insideNow.begin(), state.insideNow.end());
    }
}

}  // namespace

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    State& state = *m_State;
    state.FlushGroups();
    for (uint32_t slot : state.movingInWorld) {
        ColliderRecord& record = state.colliders[slot];
        if (!record.alive || !record.inWorld) continue;
        if (record.IsKinematic()) PrepareKinematic(state, record, dt);
        if (record.IsDynamic()) PrepareDynamic(record, dt);
    }
    // With zero substeps Bullet advances by exactly dt in a single step and keeps no remainder.
    state.world.stepSimulation(dt, 0, dt);
    for (uint32_t slot : state.movingInWorld) {
        ColliderRecord& record = state.colliders[slot];
        if (record.alive && record.inWorld && record.IsDynamic()) ReadBackDynamic(record, dt);
    }
    ProjectJoints();
    state.FlushGroups();
    Deliver();
}

// Only the child is moved and the parent is left alone, so a later joint in the list works with
// positions that earlier ones have corrected.
void PhysicsWorld::ProjectJoints() {
    State& state = *m_State;
    for (uint32_t index : state.jointsInWorld) {
        JointRecord& joint = state.joints[index];
        if (!joint.inWorld || !joint.projection) continue;
        ColliderRecord& child = state.colliders[joint.child];
        if (!child.IsDynamic()) continue;
        // Points from the child's anchor to the parent's: anchors at x 1.5 and 2 give 0.5, and
        // with 0.1 allowed the child moves by the full 0.5, not just the excess.
        const btVector3 drift = JointFrameInWorld(state, joint.parent, joint.parentFrame).getOrigin() -
                                JointFrameInWorld(state, joint.child, joint.childFrame).getOrigin();
        if (drift.length() <= joint.projectionDistance) continue;
        btTransform transform = child.object->getWorldTransform();
        transform.setOrigin(transform.getOrigin() + drift);
        child.object->setWorldTransform(transform);
        child.pose.position += FromBt(drift);
        child.stepPose = child.pose;
        // The moved box must reach the broadphase, or the trigger tests in Deliver would look for
        // the body at its old place.
        state.world.updateSingleAabb(child.object.get());
    }
}

void PhysicsWorld::Deliver() {
    State& state = *m_State;
    std::vector<PendingReport> reports;
    CollectContacts(state, reports);
    CollectTriggers(state, reports);
    // All reports are gathered before the first is raised, so handlers cannot disturb the
    // collecting. A handler may still disable or destroy a collider named in a later report, so
    // liveness is checked just before each one.
    for (const PendingReport& report : reports) {
        switch (report.kind) {
            case PendingReport::Contacted:
                if (StillLive(state, report.contact.a) && StillLive(state, report.contact.b))
                    ContactEntered.Raise(report.contact);
                break;
            case PendingReport::Entered:
            case PendingReport::Exited:
                if (!StillLive(state, report.trigger.trigger) || !StillLive(state, report.trigger.other)) break;
                (report.kind == PendingReport::Entered ? TriggerEntered : TriggerExited).Raise(report.trigger);
                break;
        }
    }
}

JointHandle PhysicsWorld::CreateJoint(const JointDesc& desc) {
    State& state = *m_State;
    ColliderRecord& child = state.Get(desc.child);
    ColliderRecord* parent = desc.parent ? &state.Get(desc.parent) : nullptr;
    if (!child.hasBody || (parent && !parent->hasBody)) throw std::invalid_argument("a joint joins bodies");
    const bool hinge = desc.kind == JointKind::Hinge;
    // A hinge turns about its frame's z axis, a cone-twist joint twists about x.
    const Vector3 twist = glm::normalize(desc.axis);
    // Keeps the part of swingAxis at right angles to the twist: twist (0, 0, 1) and swing (1, 0,
    // 1) leave (1, 0, 0).
    Vector3 side = desc.swingAxis - twist * glm::dot(desc.swingAxis, twist);
    // A swing axis along the twist leaves nothing, so another is chosen; crossing with y would
    // vanish for a twist along y, so a twist near it takes x instead.
    if (glm::length(side) < 1e-4f)
        side = std::abs(twist.y) < 0.9f ? glm::cross(twist, Vector3(0, 1, 0)) : Vector3(1, 0, 0);
    side = glm::normalize(side);
    // The order of the cross product differs so that x, up and z form a right-handed frame in both
    // cases.
    const Vector3 up = hinge ? glm::cross(twist, side) : glm::cross(side, twist);
    const Vector3 x = hinge ? side : twist, z = hinge ? twist : side;
    // btMatrix3x3 takes its values row by row, so the axes end up as columns.
    const btMatrix3x3 basis(x.x, up.x, z.x, x.y, up.y, z.y, x.z, up.z, z.z);
    const btTransform world(basis, ToBt(desc.anchor));
    JointRecord joint;
    joint.parent = desc.parent.index, joint.child = desc.child.index;
    // Both frames describe the same anchor and axes, so the present poses become the joint's rest
    // position. Without a parent the frame stays in world space, as JointFrameInWorld expects for
    // slot 0.
    joint.parentFrame = parent ? parent->object->getWorldTransform().inverse() * world : world;
    joint.childFrame = child.object->getWorldTransform().inverse() * world;
    joint.projection = desc.projection, joint.projectionDistance = desc.projectionDistance;
    btRigidBody& parentBody = parent ? *parent->object : btTypedConstraint::getFixedBody();
    const float radians = SIMD_PI / 180;
    if (hinge) {
        auto constraint =
            std::make_unique<btHingeConstraint>(parentBody, *child.object, joint.parentFrame, joint.childFrame);
        constraint->setLimit(desc.low * radians, desc.high * radians);
        joint.constraint = std::move(constraint);
    } else {
        auto constraint =
            std::make_unique<btConeTwistConstraint>(parentBody, *child.object, joint.parentFrame, joint.childFrame);
        // The cone-twist joint takes one twist span for both directions, so the wider limit
        // serves: -20 and 70 give 70 either way.
        constraint->setLimit(desc.swing2 * radians, desc.swing1 * radians,
                             std::max(std::abs(desc.twistLow), std::abs(desc.twistHigh)) * radians);
        joint.constraint = std::move(constraint);
    }
    uint32_t slot;
    if (!state.freeJoints.empty()) {
        slot = state.freeJoints.back();
        state.freeJoints.pop_back();
    } else {
        slot = uint32_t(state.joints.size());
        state.joints.emplace_back();
    }
    // Raising the generation makes handles to the slot's former joint stale; the floor of 1 keeps
    // 0 unused when the counter wraps.
    joint.generation = std::max(1u, state.joints[slot].generation + 1);
    state.joints[slot] = std::move(joint);
    state.SyncJoints(desc.child.index);
    return {slot, state.joints[slot].generation};
}

void PhysicsWorld::DestroyJoint(JointHandle handle) {
    State& state = *m_State;
    if (handle.index == 0 || handle.index >= state.joints.size()) return;
    JointRecord& joint = state.joints[handle.index];
    if (!joint.constraint || joint.generation != handle.generation) return;
    // Bullet holds a bare pointer to the constraint, so it must leave the world before the reset
    // below frees it.
    if (joint.inWorld) state.world.removeConstraint(joint.constraint.get());
    state.ForgetJoint(handle.index);
    // The generation outlives the reset: after a joint of generation 3 the slot's next one gets 4,
    // and the old handle no longer matches.
    const uint32_t generation = joint.generation;
    joint = JointRecord{};
    joint.generation = generation;
    state.freeJoints.push_back(handle.index);
}

void PhysicsWorld::SetProjection(JointHandle handle, bool projection, float distance) {
    State& state = *m_State;
    if (handle.index == 0 || handle.index >= state.joints.size()) return;
    JointRecord& joint = state.joints[handle.index];
    if (!joint.constraint || joint.generation != handle.generation) return;
    // At 0 any drift is projected; negative distances are raised to that.
    joint.projection = projection, joint.projectionDistance = std::max(0.f, distance);
}

}  // namespace Engine
