/*
 * Keeps a table of colliders beside a Bullet world and holds the two in step. Callers name a
 * collider by slot and generation; nearly every call looks up its record, changes it, then lets
 * the state mirror the change into Bullet by placing, rebuilding, attaching or detaching the
 * object. Standalone colliders and groups enter the world as rigid bodies, while hit parts live as
 * children of their group's compound shape. Moved parts only mark their group dirty, so
 * FlushGroups has to run before anything reads the compound. Changes that affect pair filtering,
 * shape or body kind take the object out of the world and put it back.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsWorldState.h"

namespace Engine {

using namespace PhysicsDetail;

// Gives the constant angular velocity that turns `from` into `to` in `dt` seconds, in world axes.
// `dt` is a divisor and must be above zero. For a quarter turn about Y in 0.02 s, delta.w is
// 0.7071, the angle 1.5708, and the result about (0, 78.5, 0).
Vector3 AngularVelocityBetween(Quaternion from, Quaternion to, float dt) {
    Quaternion delta = glm::normalize(to * glm::inverse(from));
    // A quaternion and its negative are the same rotation. Taking the one with w at or above zero
    // picks the shorter way round, so the angle is at most pi.
    if (delta.w < 0) delta = -delta;
    const float angle = 2 * std::acos(std::clamp(delta.w, -1.f, 1.f));
    const float sine = std::sqrt(std::max(0.f, 1 - delta.w * delta.w));
    // With almost no rotation the axis is undefined and dividing by the sine would blow up.
    if (sine < 1e-6f) return Vector3(0);
    return Vector3(delta.x, delta.y, delta.z) / sine * (angle / dt);
}

namespace PhysicsDetail {

// Bullet keeps a pair only if this returns true. Triggers are turned away here, so their overlaps
// don't appear in the pair cache. The answer is taken when a pair is found, which is why a change
// to these fields needs a detach and attach to take effect.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& left = state->colliders[state->SlotOf(static_cast<btCollisionObject*>(a->m_clientObject))];
    const auto& right = state->colliders[state->SlotOf(static_cast<btCollisionObject*>(b->m_clientObject))];
    if (left.trigger || right.trigger || !left.DetectsCollisions() || !right.DetectsCollisions()) return false;
    if (left.IsStatic() && right.IsStatic()) return false;
    return state->LayersCollide(left.layer, right.layer);
}

WorldState::WorldState() {
    matrix.fill(AllLayers);
    // The pair cache stores the address of `filter`, and `filter` the address of this state, so
    // the state has to stay at one address while the world lives.
    filter.state = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes the boxes of active objects only. A static collider that is moved
    // needs its own updateSingleAabb call, as PlaceObject and FlushGroups make.
    world.setForceUpdateAllAabbs(false);
    // Overlaps are pushed apart through a separate correction, which does not add to the bodies'
    // real velocity.
    world.getSolverInfo().m_splitImpulse = true;
    world.setGravity(ToBt(PhysicsWorld::kDefaultGravity));
}

// Returns null for slot 0, which stands for "none", for an index past the table, and for a stale
// handle. If slot 5 was handed out as generation 1, destroyed and taken again as generation 2, the
// old handle {5, 1} no longer matches.
ColliderRecord* WorldState::Find(ColliderHandle handle) {
    if (handle.index == 0 || handle.index >= colliders.size()) return nullptr;
    ColliderRecord& record = colliders[handle.index];
    return record.alive && record.generation == handle.generation ? &record : nullptr;
}

const ColliderRecord* WorldState::Find(ColliderHandle handle) const {
    return const_cast<WorldState*>(this)->Find(handle);
}

ColliderRecord& WorldState::Get(ColliderHandle handle) {
    if (ColliderRecord* record = Find(handle)) return *record;
    throw std::invalid_argument("no such collider");
}

const ColliderRecord& WorldState::Get(ColliderHandle handle) const {
    return const_cast<WorldState*>(this)->Get(handle);
}

// Turns a Bullet hit into the slot that was really hit. For a group the child index picks the
// part, which works because `children` is kept in the compound's own child order. An index out of
// range gives 0, which QueryCounts rejects.
uint32_t WorldState::Resolve(const btCollisionObject* object, int childIndex) const {
    const uint32_t slot = SlotOf(object);
    const ColliderRecord& record = colliders[slot];
    if (record.shapeKind != ColliderShape::Group) return slot;
    return childIndex >= 0 && size_t(childIndex) < record.children.size() ? record.children[childIndex] : 0;
}

// A first test on the whole object. A group is entered when at least one attached part counts; its
// own layer and trigger flag are not looked at, so the part that was hit still has to be tested by
// itself.
bool WorldState::QueryMayEnter(const btCollisionObject* object, uint32_t mask, QueryTriggers triggers) const {
    const ColliderRecord& record = colliders[SlotOf(object)];
    if (record.shapeKind != ColliderShape::Group) return QueryCounts(SlotOf(object), mask, triggers);
    for (uint32_t part : record.children)
        if (QueryCounts(part, mask, triggers)) return true;
    return false;
}

bool WorldState::QueryCounts(uint32_t slot, uint32_t mask, QueryTriggers triggers) const {
    const ColliderRecord& record = colliders[slot];
    if (slot == 0 || !record.alive || !record.enabled) return false;
    const bool seesTriggers =
        triggers == QueryTriggers::Collide || (triggers == QueryTriggers::WorldDefault && queriesHitTriggers);
    // Bit n of the mask stands for layer n: mask 0b1000 shifted right by layer 3 leaves 1, so the
    // collider is seen.
    return ((mask >> record.layer) & 1u) && (seesTriggers || !record.trigger);
}

// A part has no body of its own and answers with its group's. The empty handle means there is no
// body at all.
ColliderHandle WorldState::BodyOf(uint32_t slot) const {
    const ColliderRecord& record = colliders[slot];
    if (record.hasBody) return HandleOf(slot);
    if (record.IsPart() && colliders[record.group].hasBody) return HandleOf(record.group);
    return {};
}

btTransform WorldState::ObjectTransform(const ColliderRecord& record) const { return TransformAt(record, record.pose); }

// A part is never added to the world and its Bullet object is not kept in place, so its transform
// comes from the record. For the others Bullet's transform is the current one.
btTransform WorldState::CurrentTransform(const ColliderRecord& record) const {
    return record.IsPart() ? ObjectTransform(record) : record.object->getWorldTransform();
}

// The shape's centre is scaled, then turned with the pose. At position (10, 0, 0), scale 2, a
// quarter turn about Z and centre (0, 1, 0), the offset (0, 2, 0) becomes (-2, 0, 0) and the
// origin (8, 0, 0). A group ignores its centre, because its parts carry their own.
btTransform WorldState::TransformAt(const ColliderRecord& record, const Pose& pose) const {
    btTransform transform(ToBt(pose.rotation), ToBt(pose.position));
    if (record.shapeKind == ColliderShape::Group) return transform;
    return transform * btTransform(btQuaternion::getIdentity(), ToBt(record.center * pose.scale));
}

// Brings each queued compound up to date with the poses of its parts. Parts are stored in world
// space, while a compound wants its children relative to itself, hence the inverse of the group's
// transform.
void WorldState::FlushGroups() {
    for (uint32_t slot : dirtyGroups) {
        ColliderRecord& group = colliders[slot];
        // An entry can outlive its group: the slot may have been freed, or reused and already
        // flushed, since it was queued.
        if (!group.alive || !group.groupDirty) continue;
        group.groupDirty = false;
        auto& compound = static_cast<btCompoundShape&>(*group.shape);
        const btTransform inverse = group.object->getWorldTransform().inverse();
        for (size_t i = 0; i < group.children.size(); ++i)
            compound.updateChildTransform(int(i), inverse * ObjectTransform(colliders[group.children[i]]), false);
        // The `false` above skips the box update per child, so the compound's box is worked out
        // once here. It has to come before updateSingleAabb, which reads it.
        compound.recalculateLocalAabb();
        if (group.inWorld) world.updateSingleAabb(group.object.get());
    }
    dirtyGroups.clear();
}

}  // namespace PhysicsDetail

namespace {

// The flag stops repeated queueing: twenty parts moved in one frame leave a single entry for their
// group.
void MarkGroupDirty(WorldState& state, uint32_t group) {
    ColliderRecord& record = state.colliders[group];
    if (record.groupDirty) return;
    record.groupDirty = true;
    state.dirtyGroups.push_back(group);
}

// Builds the complete set, since setCollisionFlags replaces what was there. A trigger can be
// kinematic or static at the same time.
int CollisionFlags(const ColliderRecord& record) {
    int flags = 0;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (record.IsKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (record.IsStatic()) flags |= btCollisionObject::CF_STATIC_OBJECT;
    return flags;
}

// Copies the record's body settings into the Bullet object. It can be run again after any change,
// but it also zeroes the velocity of a body that is not dynamic.
void ApplyMotion(ColliderRecord& record, const btVector3& gravity) {
    btRigidBody& object = *record.object;
    // Bullet takes mass 0 to mean immovable. The small floor keeps a dynamic body with zero or
    // negative mass dynamic.
    const float mass = record.IsDynamic() ? std::max(record.body.mass, 1e-6f) : 0.f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) record.shape->calculateLocalInertia(mass, inertia);
    object.setMassProps(mass, inertia);
    // Has to follow setMassProps, which sets the static flag itself when the mass is 0; a
    // kinematic body would otherwise keep that flag.
    object.setCollisionFlags(CollisionFlags(record));
    // Bullet's own damping stays at zero; SetDrag writes to the record alone.
    object.setDamping(0, 0);
    const bool gravityOn = record.IsDynamic() && record.body.useGravity;
    // Without this flag addRigidBody would give the body the world's gravity again when it is
    // attached.
    object.setFlags(gravityOn ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force made from the current mass, so the mass has to be set
    // first.
    object.setGravity(gravityOn ? gravity : btVector3(0, 0, 0));
    object.updateInertiaTensor();
    if (!record.IsDynamic()) {
        object.setLinearVelocity({0, 0, 0});
        object.setAngularVelocity({0, 0, 0});
    }
}

bool IsFinite(const Pose& pose) {
    auto finite = [](auto vector) {
        // For a glm vector `length()` is the number of components, not the magnitude.
        for (int i = 0; i < vector.length(); ++i)
            if (!std::isfinite(vector[i])) return false;
        return true;
    };
    return finite(pose.position) &&
           finite(Vector4(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w)) && finite(pose.scale);
}

/// A pose that is not a number would spread through the broadphase and every body touching it, so it is
/// refused; it is reported once until a good one comes, as a broken object sends it every frame.
bool AcceptPose(ColliderRecord& record, const Pose& pose) {
    if (IsFinite(pose)) {
        record.reportedBadPose = false;
        return true;
    }
    if (!record.reportedBadPose)
        Log::Error("#Physics# a collider was given a pose that is not a number; it stays where it was");
    record.reportedBadPose = true;
    return false;
}

/// Triangles that point past the vertices are reported and dropped, as the whole mesh is: it then hits nothing.
void KeepUsableTriangles(ColliderRecord& record) {
    for (uint32_t index : record.indices)
        if (index >= record.vertices.size()) {
            Log::Error("#Physics# a mesh collider has an index past its vertices; it hits nothing");
            record.indices.clear();
            return;
        }
}

}  // namespace

// Hands out the slot freed last, or grows the table. A reused slot still holds its old generation,
// which CreateCollider raises.
uint32_t PhysicsWorld::State::NewSlot() {
    if (!freeColliders.empty()) {
        const uint32_t slot = freeColliders.back();
        freeColliders.pop_back();
        return slot;
    }
    colliders.emplace_back();
    return uint32_t(colliders.size() - 1);
}

namespace {

// Keeps the list ascending and free of duplicates, so adding a slot twice does no harm: 7 put into
// {2, 5, 9} gives {2, 5, 7, 9}, and 5 changes nothing. EraseSorted relies on that order.
void InsertSorted(std::vector<uint32_t>& slots, uint32_t slot) {
    auto at = std::lower_bound(slots.begin(), slots.end(), slot);
    if (at == slots.end() || *at != slot) slots.insert(at, slot);
}

void EraseSorted(std::vector<uint32_t>& slots, uint32_t slot) {
    auto at = std::lower_bound(slots.begin(), slots.end(), slot);
    if (at != slots.end() && *at == slot) slots.erase(at);
}

}  // namespace

// Puts a collider into the world if its state allows it, and returns quietly if not or if it is
// already there. Callers can therefore ask after any change without checking first.
void PhysicsWorld::State::Attach(uint32_t slot) {
    ColliderRecord& record = colliders[slot];
    if (record.IsPart()) return AttachPart(slot);
    const bool empty = record.shapeKind == ColliderShape::Group && record.children.empty();
    // An empty group stays out until its first part arrives; AttachPart then calls back here.
    if (record.inWorld || !record.enabled || record.Collapsed() || empty) return;
    // Group 1 and mask -1 say nothing about layers. With a filter callback set, Bullet leaves the
    // decision to PairFilter.
    world.addRigidBody(record.object.get(), 1, -1);
    record.inWorld = true;
    // A body's kind and a trigger's flag change only while it is out of the world, so the lists stay true.
    if (record.IsKinematic() || record.IsDynamic()) InsertSorted(movingInWorld, slot);
    if (record.trigger) InsertSorted(triggersInWorld, slot);
    // Bullet would put a body that rests for a while to sleep; this keeps it active.
    if (record.IsKinematic() || record.IsDynamic()) record.object->forceActivationState(DISABLE_DEACTIVATION);
    if (record.shapeKind == ColliderShape::Group) MarkGroupDirty(*this, slot);
    SyncJoints(slot);
}

// Undoes Attach, and does nothing for an object already out. The sorted lists are cleaned whatever
// the body's kind is now, as erasing an absent slot is harmless.
void PhysicsWorld::State::Detach(uint32_t slot) {
    ColliderRecord& record = colliders[slot];
    if (record.IsPart()) return DetachPart(slot);
    if (!record.inWorld) return;
    world.removeRigidBody(record.object.get());
    record.inWorld = false;
    EraseSorted(movingInWorld, slot);
    EraseSorted(triggersInWorld, slot);
    ForgetPairs(slot);
    // Reads `inWorld`, so it has to come after the flag is cleared.
    SyncJoints(slot);
}

// Adds or removes the joints of one collider so that a joint is in the world only while both its
// ends are. Parent 0 means the joint hangs from the world itself and counts as present. If parent
// 4 is detached while child 7 stays, their joint leaves, and it returns when 4 does.
void PhysicsWorld::State::SyncJoints(uint32_t slot) {
    for (uint32_t index = 1; index < joints.size(); ++index) {
        JointRecord& joint = joints[index];
        if (!joint.constraint || (joint.parent != slot && joint.child != slot)) continue;
        const bool wanted = (joint.parent == 0 || colliders[joint.parent].inWorld) && colliders[joint.child].inWorld;
        if (wanted == joint.inWorld) continue;
        if (wanted) {
            // `true` turns off collisions between the two linked bodies.
            world.addConstraint(joint.constraint.get(), true);
            InsertSorted(jointsInWorld, index);
        } else {
            world.removeConstraint(joint.constraint.get());
            EraseSorted(jointsInWorld, index);
        }
        joint.inWorld = wanted;
    }
}

void PhysicsWorld::State::ForgetJoint(uint32_t index) { EraseSorted(jointsInWorld, index); }

// Adds a part's shape to its group's compound. A `childIndex` of 0 or more means it is already in;
// disabled and collapsed parts stay out.
void PhysicsWorld::State::AttachPart(uint32_t slot) {
    ColliderRecord& part = colliders[slot];
    ColliderRecord& group = colliders[part.group];
    if (part.childIndex >= 0 || !part.enabled || part.Collapsed()) return;
    auto& compound = static_cast<btCompoundShape&>(*group.shape);
    // Read before the child is added, the count is the index the child will get: with three
    // children present the new one is number 3. `children` grows in the same order.
    part.childIndex = compound.getNumChildShapes();
    compound.addChildShape(group.object->getWorldTransform().inverse() * ObjectTransform(part), part.shape.get());
    group.children.push_back(slot);
    MarkGroupDirty(*this, part.group);
    if (group.children.size() == 1) Attach(part.group);
}

// Takes a part out of the compound and closes the gap in both tables. With children {11, 12, 13,
// 14}, removing 12 at index 1 leaves {11, 14, 13}, and collider 14 now has childIndex 1.
void PhysicsWorld::State::DetachPart(uint32_t slot) {
    ColliderRecord& part = colliders[slot];
    ColliderRecord& group = colliders[part.group];
    if (part.childIndex < 0) return;
    static_cast<btCompoundShape&>(*group.shape).removeChildShapeByIndex(part.childIndex);
    // The compound moves its last child into the freed place; the index table follows it.
    group.children[part.childIndex] = group.children.back();
    colliders[group.children[part.childIndex]].childIndex = part.childIndex;
    group.children.pop_back();
    // Has to come after the last child's index is written: when the removed part is itself the
    // last one, that line has just set its own index again.
    part.childIndex = -1;
    ForgetPairs(slot);
    MarkGroupDirty(*this, part.group);
    if (group.children.empty()) Detach(part.group);
}

// Drops what is remembered about a collider's touches, so a later owner of the same slot does not
// inherit them. A key in `touching` packs two slots into 64 bits, so both halves are compared.
void PhysicsWorld::State::ForgetPairs(uint32_t slot) {
    std::erase_if(touching, [slot](uint64_t key) { return uint32_t(key >> 32) == slot || uint32_t(key) == slot; });
    triggerInside.erase(slot);
    for (auto& [trigger, inside] : triggerInside) std::erase(inside, slot);
}

void PhysicsWorld::State::PlaceObject(uint32_t slot) {
    ColliderRecord& record = colliders[slot];
    // A hit part never joins the world and follows a bone every frame: only its group reads where it stands,
    // from its record.
    if (record.IsPart()) return MarkGroupDirty(*this, record.group);
    const btTransform transform = ObjectTransform(record);
    record.object->setWorldTransform(transform);
    // Both transforms are set alike, so Bullet sees no travel between the old place and the new
    // one.
    record.object->setInterpolationWorldTransform(transform);
    // A group's box is made again from its parts when the groups are flushed, before any query or step.
    if (record.shapeKind == ColliderShape::Group) return MarkGroupDirty(*this, slot);
    if (record.inWorld) world.updateSingleAabb(record.object.get());
}

// Makes the shape anew and puts the object back. Detach comes first because the world, or the
// group's compound, still points at the old shape, which is freed when the new one is assigned. A
// group keeps its compound, since its content comes from the parts.
void PhysicsWorld::State::Rebuild(uint32_t slot) {
    ColliderRecord& record = colliders[slot];
    Detach(slot);
    if (record.shapeKind != ColliderShape::Group) {
        record.shape = BuildShape(record);
        record.object->setCollisionShape(record.shape.get());
        if (record.hasBody) ApplyMotion(record, world.getGravity());
    }
    // SetPose compares against this to tell a plain move from a change of scale.
    record.builtScale = record.pose.scale;
    PlaceObject(slot);
    Attach(slot);
}

KELVO_REGISTER(PhysicsWorld);

PhysicsWorld::PhysicsWorld() : m_State(std::make_unique<State>()) {}

// The frame callback captures `this`, so it is removed first. Joints leave before the bodies they
// refer to, and both leave while their records still own them.
PhysicsWorld::~PhysicsWorld() {
    LeaveFrame();
    for (JointRecord& joint : m_State->joints)
        if (joint.inWorld) m_State->world.removeConstraint(joint.constraint.get());
    for (ColliderRecord& record : m_State->colliders)
        if (record.inWorld) m_State->world.removeRigidBody(record.object.get());
}

void PhysicsWorld::JoinFrame() {
    // A negative `m_FrameStep` means not joined, so a second call does not add a second step.
    if (m_FrameStep < 0) m_FrameStep = Frame::Add(FramePhase::Physics, [this] { Step(Time::fixedDeltaTime()); });
}

void PhysicsWorld::LeaveFrame() {
    if (m_FrameStep >= 0) Frame::Remove(m_FrameStep);
    m_FrameStep = -1;
}

// Row a, bit b holds the answer, and both directions are written so the matrix stays symmetric.
// Turning off 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) throw std::out_of_range("layers are 0 to 31");
    auto set = [&](int row, int column) {
        m_State->matrix[row] = collide ? m_State->matrix[row] | (1u << column) : m_State->matrix[row] & ~(1u << column);
    };
    set(a, b);
    set(b, a);
}

// Unlike the setter this wraps instead of throwing: layer 33 reads as layer 1.
bool PhysicsWorld::LayersCollide(int a, int b) const { return m_State->LayersCollide(a & 31, b & 31); }

Vector3 PhysicsWorld::gravity() const { return FromBt(m_State->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
    m_State->world.setGravity(ToBt(gravity));
    // Bullet passes new gravity to bodies in its world only; this also reaches those that are
    // detached.
    for (ColliderRecord& record : m_State->colliders)
        if (record.alive && record.hasBody) ApplyMotion(record, ToBt(gravity));
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) { m_State->queriesHitTriggers = hit; }
bool PhysicsWorld::QueriesHitTriggers() const { return m_State->queriesHitTriggers; }

// All checks that throw come before a slot is taken, so a refused description uses none up. A pose
// that is not finite does not throw: the collider starts at the default pose.
ColliderHandle PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
    if (desc.layer < 0 || desc.layer > 31) throw std::out_of_range("layers are 0 to 31");
    if (desc.partOf && (!Exists(desc.partOf) || m_State->Get(desc.partOf).shapeKind != ColliderShape::Group))
        throw std::invalid_argument("a hit part needs a live group");
    const uint32_t slot = m_State->NewSlot();
    ColliderRecord& record = m_State->colliders[slot];
    // Raises the generation so handles to the slot's former owner stop matching. The lower bound
    // of 1 covers wrap-around to 0.
    record.generation = std::max(1u, record.generation + 1);
    record.alive = true;
    record.shapeKind = desc.shape;
    record.center = desc.center, record.size = desc.size, record.axis = std::clamp(desc.axis, 0, 2);
    record.vertices = desc.vertices, record.indices = desc.indices;
    KeepUsableTriangles(record);
    record.layer = desc.layer, record.trigger = desc.trigger, record.enabled = desc.enabled, record.user = desc.user;
    record.pose = AcceptPose(record, desc.pose) ? desc.pose : Pose{};
    record.group = desc.partOf.index;
    record.shape = BuildShape(record);
    // Mass 0 and no motion state: the object starts immovable, and AddBody gives it mass later.
    record.object =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, record.shape.get()));
    record.object->setUserIndex(int(slot));
    record.object->setCollisionFlags(CollisionFlags(record));
    m_State->PlaceObject(slot);
    m_State->Attach(slot);
    return m_State->HandleOf(slot);
}

// A stale or empty handle is ignored here, where most other calls throw. Joints go first, as a
// constraint refers to the Bullet body about to be freed; a group then destroys its parts,
// attached or not, before itself.
void PhysicsWorld::DestroyCollider(ColliderHandle collider) {
    ColliderRecord* record = m_State->Find(collider);
    if (!record) return;
    for (uint32_t i = 1; i < m_State->joints.size(); ++i) {
        const JointRecord& joint = m_State->joints[i];
        if (joint.constraint && (joint.parent == collider.index || joint.child == collider.index))
            DestroyJoint({i, joint.generation});
    }
    if (record->shapeKind == ColliderShape::Group)
        for (uint32_t slot = 1; slot < m_State->colliders.size(); ++slot)
            if (m_State->colliders[slot].alive && m_State->colliders[slot].group == collider.index)
                DestroyCollider(m_State->HandleOf(slot));
    m_State->Detach(collider.index);
    const uint32_t generation = record->generation;
    *record = ColliderRecord{};
    // The generation survives the reset: if it was 3, the next collider in this slot gets 4.
    record->generation = generation;
    m_State->freeColliders.push_back(collider.index);
}

bool PhysicsWorld::Exists(ColliderHandle collider) const { return m_State->Find(collider) != nullptr; }

void PhysicsWorld::SetPose(ColliderHandle collider, const Pose& pose) {
    ColliderRecord& record = m_State->Get(collider);
    if (!AcceptPose(record, pose)) return;
    record.pose = pose;
    // Scale is built into the shape, so only a change of scale pays for a rebuild; any other move
    // just places the object.
    if (pose.scale != record.builtScale) return m_State->Rebuild(collider.index);
    m_State->PlaceObject(collider.index);
}

void PhysicsWorld::Teleport(ColliderHandle collider, const Pose& pose) {
    ColliderRecord& record = m_State->Get(collider);
    if (!AcceptPose(record, pose)) return;
    SetPose(collider, pose);
    // Both step poses jump along, so GetDrawPose does not blend across the gap.
    record.stepPose = record.previousStepPose = pose;
}

Pose PhysicsWorld::GetPose(ColliderHandle collider) const { return m_State->Get(collider).pose; }

void PhysicsWorld::SetEnabled(ColliderHandle collider, bool enabled) {
    ColliderRecord& record = m_State->Get(collider);
    if (record.enabled == enabled) return;
    record.enabled = enabled;
    if (enabled)
        m_State->Attach(collider.index);
    else
        m_State->Detach(collider.index);
}

bool PhysicsWorld::IsEnabled(ColliderHandle collider) const { return m_State->Get(collider).enabled; }

void PhysicsWorld::SetLayer(ColliderHandle collider, int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layers are 0 to 31");
    ColliderRecord& record = m_State->Get(collider);
    if (record.layer == layer) return;
    record.layer = layer;
    // Pairs already found were filtered by the old layer; finding them again applies the new one.
    m_State->Detach(collider.index);
    m_State->Attach(collider.index);
}

int PhysicsWorld::GetLayer(ColliderHandle collider) const { return m_State->Get(collider).layer; }

void PhysicsWorld::SetTrigger(ColliderHandle collider, bool trigger) {
    ColliderRecord& record = m_State->Get(collider);
    if (record.trigger == trigger) return;
    m_State->Detach(collider.index);
    record.trigger = trigger;
    record.object->setCollisionFlags(CollisionFlags(record));
    m_State->Attach(collider.index);
}

bool PhysicsWorld::IsTrigger(ColliderHandle collider) const { return m_State->Get(collider).trigger; }
void PhysicsWorld::SetUser(ColliderHandle collider, void* user) { m_State->Get(collider).user = user; }
void* PhysicsWorld::GetUser(ColliderHandle collider) const { return m_State->Get(collider).user; }

Bounds PhysicsWorld::GetBounds(ColliderHandle collider) const {
    const ColliderRecord& record = m_State->Get(collider);
    // A part stays in the compound while its group is switched off, so the group has to be asked
    // too.
    const bool groupOff = record.IsPart() && !m_State->colliders[record.group].enabled;
    if (!record.enabled || groupOff) return {};
    // A collapsed collider gives a box of no size at its position.
    if (record.Collapsed()) {
        const Vector3 at = FromBt(m_State->ObjectTransform(record).getOrigin());
        return Bounds::MinMax(at, at);
    }
    if (record.shapeKind == ColliderShape::Group && record.children.empty()) return {};
    // Parts may have moved since the last flush, and the compound's box would still show their old
    // places.
    m_State->FlushGroups();
    btVector3 min, max;
    record.shape->getAabb(m_State->CurrentTransform(record), min, max);
    return Bounds::MinMax(FromBt(min), FromBt(max));
}

// For a group this asks each attached part in turn and keeps the nearest answer. The starting
// distance of -1 means none yet, so a group without parts returns `point`, as a disabled collider
// does.
Vector3 PhysicsWorld::ClosestPoint(ColliderHandle collider, Vector3 point) const {
    const ColliderRecord& record = m_State->Get(collider);
    if (!record.enabled) return point;
    if (record.shapeKind != ColliderShape::Group)
        return ClosestPointOnShape(record, m_State->CurrentTransform(record), point);
    Vector3 best = point;
    float bestDistance = -1;
    for (uint32_t slot : record.children) {
        const Vector3 candidate = ClosestPoint(m_State->HandleOf(slot), point);
        const float distance = glm::distance(candidate, point);
        if (bestDistance < 0 || distance < bestDistance) best = candidate, bestDistance = distance;
    }
    return best;
}

Vector3 PhysicsWorld::ClosestPointOnBounds(ColliderHandle collider, Vector3 point) const {
    const Bounds bounds = GetBounds(collider);
    return glm::clamp(point, bounds.min(), bounds.max());
}

void PhysicsWorld::AddBody(ColliderHandle collider, const BodyDesc& desc) {
    ColliderRecord& record = m_State->Get(collider);
    if (record.IsPart()) throw std::invalid_argument("a hit part moves with its group");
    record.hasBody = true;
    record.body = desc;
    // Step history starts at the present pose, so the first blend does not begin from an older
    // one.
    record.stepPose = record.previousStepPose = record.pose;
    m_State->Rebuild(collider.index);
}

void PhysicsWorld::RemoveBody(ColliderHandle collider) {
    ColliderRecord& record = m_State->Get(collider);
    record.hasBody = false;
    m_State->Rebuild(collider.index);
}

bool PhysicsWorld::HasBody(ColliderHandle collider) const { return m_State->Get(collider).hasBody; }

void PhysicsWorld::SetBodyKind(ColliderHandle body, BodyKind kind) {
    ColliderRecord& record = m_State->Get(body);
    if (!record.hasBody || record.body.kind == kind) return;
    record.body.kind = kind;
    record.stepPose = record.previousStepPose = record.pose;
    // A mesh becomes its hull when it turns dynamic, so the shape is built again.
    m_State->Rebuild(body.index);
}

BodyKind PhysicsWorld::GetBodyKind(ColliderHandle body) const {
    const ColliderRecord& record = m_State->Get(body);
    return record.hasBody ? record.body.kind : BodyKind::Static;
}

void PhysicsWorld::SetMass(ColliderHandle body, float mass) {
    ColliderRecord& record = m_State->Get(body);
    // Without a body the value is merely stored, and the next AddBody overwrites it.
    record.body.mass = mass;
    if (record.hasBody) ApplyMotion(record, m_State->world.getGravity());
}

void PhysicsWorld::SetDrag(ColliderHandle body, float drag, float angularDrag) {
    ColliderRecord& record = m_State->Get(body);
    record.body.drag = std::max(0.f, drag);
    record.body.angularDrag = std::max(0.f, angularDrag);
}

void PhysicsWorld::SetMaxAngularVelocity(ColliderHandle body, float radiansPerSecond) {
    m_State->Get(body).body.maxAngularVelocity = std::max(0.f, radiansPerSecond);
}

void PhysicsWorld::SetMaxDepenetrationVelocity(ColliderHandle body, float speed) {
    m_State->Get(body).body.maxDepenetrationVelocity = std::max(0.f, speed);
}

void PhysicsWorld::SetUseGravity(ColliderHandle body, bool useGravity) {
    ColliderRecord& record = m_State->Get(body);
    record.body.useGravity = useGravity;
    if (record.hasBody) ApplyMotion(record, m_State->world.getGravity());
}

void PhysicsWorld::SetDetectCollisions(ColliderHandle body, bool detect) {
    ColliderRecord& record = m_State->Get(body);
    if (record.body.detectCollisions == detect) return;
    record.body.detectCollisions = detect;
    // PairFilter reads this flag when pairs are found, so they have to be found again.
    m_State->Detach(body.index);
    m_State->Attach(body.index);
}

void PhysicsWorld::SetInterpolate(ColliderHandle body, bool interpolate) {
    m_State->Get(body).body.interpolate = interpolate;
}

// Pushing at the centre of mass makes the arm zero, so this causes no spin.
void PhysicsWorld::AddForce(ColliderHandle body, Vector3 force, ForceMode mode) {
    AddForceAtPosition(body, force, FromBt(m_State->Get(body).object->getCenterOfMassPosition()), mode);
}

// Ignored unless the body is dynamic. Force and Acceleration build up until the next step, while
// Impulse and VelocityChange alter the velocity at once. The two that disregard mass multiply by
// it to cancel Bullet's division: for mass 4, an acceleration of 2 becomes a force of 8, and 8 / 4
// is 2 again.
void PhysicsWorld::AddForceAtPosition(ColliderHandle body, Vector3 force, Vector3 position, ForceMode mode) {
    ColliderRecord& record = m_State->Get(body);
    if (!record.IsDynamic()) return;
    btRigidBody& object = *record.object;
    const btVector3 arm = ToBt(position) - object.getCenterOfMassPosition();
    // The same floor as in ApplyMotion, so the factor matches the mass Bullet divides by.
    const float mass = std::max(record.body.mass, 1e-6f);
    switch (mode) {
        case ForceMode::Force:
            object.applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            object.applyForce(ToBt(force * mass), arm);
            break;
        case ForceMode::Impulse:
            object.applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            object.applyImpulse(ToBt(force * mass), arm);
            break;
    }
    object.activate(true);
}

void PhysicsWorld::AddTorque(ColliderHandle body, Vector3 torque, ForceMode mode) {
    ColliderRecord& record = m_State->Get(body);
    if (!record.IsDynamic()) return;
    btRigidBody& object = *record.object;
    switch (mode) {
        case ForceMode::Force:
            object.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            // Inverting the inverse tensor gives the inertia in world axes, and torque is inertia
            // times angular acceleration: 0.5 about an axis and a wanted 4 give a torque of 2.
            object.applyTorque(object.getInvInertiaTensorWorld().inverse() * ToBt(torque));
            break;
        case ForceMode::Impulse:
            object.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            object.setAngularVelocity(object.getAngularVelocity() + ToBt(torque));
            break;
    }
    object.activate(true);
}

Vector3 PhysicsWorld::GetVelocity(ColliderHandle body) const {
    const ColliderRecord& record = m_State->Get(body);
    return record.hasBody ? FromBt(record.object->getLinearVelocity()) : Vector3(0);
}

void PhysicsWorld::SetVelocity(ColliderHandle body, Vector3 velocity) {
    ColliderRecord& record = m_State->Get(body);
    if (!record.IsDynamic()) return;
    record.object->setLinearVelocity(ToBt(velocity));
    record.object->activate(true);
}

Vector3 PhysicsWorld::GetAngularVelocity(ColliderHandle body) const {
    const ColliderRecord& record = m_State->Get(body);
    return record.hasBody ? FromBt(record.object->getAngularVelocity()) : Vector3(0);
}

void PhysicsWorld::SetAngularVelocity(ColliderHandle body, Vector3 radiansPerSecond) {
    ColliderRecord& record = m_State->Get(body);
    if (!record.IsDynamic()) return;
    const float length = glm::length(radiansPerSecond), cap = record.body.maxAngularVelocity;
    // Shortens a spin that is too fast but keeps its axis: with a cap of 7 and a length of 14 the
    // factor is 0.5. With a cap of zero or more, the division happens only for a length above
    // zero.
    record.object->setAngularVelocity(ToBt(length > cap ? radiansPerSecond * (cap / length) : radiansPerSecond));
    record.object->activate(true);
}

// Blends the last two step poses for an interpolated dynamic body; others get the record's pose.
// From x = 2 to x = 4 with alpha 0.25 the result is 2.5. Scale is not blended.
Pose PhysicsWorld::GetDrawPose(ColliderHandle body, float alpha) const {
    const ColliderRecord& record = m_State->Get(body);
    if (!record.IsDynamic() || !record.body.interpolate) return record.pose;
    alpha = std::clamp(alpha, 0.f, 1.f);
    Pose pose = record.pose;
    pose.position = glm::mix(record.previousStepPose.position, record.stepPose.position, alpha);
    pose.rotation = glm::slerp(record.previousStepPose.rotation, record.stepPose.rotation, alpha);
    return pose;
}

// Slot 0 is a placeholder and is left out: six slots with two free make three colliders. Parts and
// groups each count as one.
int PhysicsWorld::ColliderCount() const { return int(m_State->colliders.size() - 1 - m_State->freeColliders.size()); }

}  // namespace Engine
