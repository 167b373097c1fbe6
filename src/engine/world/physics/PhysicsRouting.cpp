/*
 * Turns a physics world's contact and trigger events into calls on the listener components of the
 * objects involved. Watch gives a world a Router, which subscribes to its events, maps collider
 * handles back to their Collider and tells both sides in turn. Handlers may switch colliders off
 * while an event is being delivered, so the second side is resolved again before it is told. Watch
 * also joins the frame's physics phase, where poses are pushed before the step and read back after
 * it.
 */
#include "engine/world/physics/PhysicsRouting.h"

#include <unordered_map>

#include "engine/core/Frame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Rigidbody.h"

namespace Engine {

namespace {

/// The objects that hear of a collider: its own, and its body's when that is on a parent.
template <class F>
void TellListeners(Collider& collider, F&& tell) {
    auto tellObject = [&](GameObject& object) {
        for (const Ref<Component>& component : object.components())
            if (auto* listener = dynamic_cast<IPhysicsListener*>(component.get());
                listener && component->isActiveAndEnabled())
                tell(*listener);
    };
    GameObject& own = collider.gameObject();
    tellObject(own);
    // A body on the collider's own object is covered by the call above; without the address test
    // its listeners would hear of the event twice.
    if (Ref<Rigidbody> body = collider.attachedRigidbody(); body && &body->gameObject() != &own)
        tellObject(body->gameObject());
}

/// One world's subscriptions.
class Router : public Object {
public:
    explicit Router(const Ref<PhysicsWorld>& world) : m_World(world) {
        world->TriggerEntered.Add(this, &Router::TriggerEntered);
        world->TriggerExited.Add(this, &Router::TriggerExited);
        world->ContactEntered.Add(this, &Router::ContactEntered);
    }

    // An expired world locks to null, which never equals the address of a living one.
    bool Serves(const PhysicsWorld& world) const { return m_World.Lock().get() == &world; }

private:
    Collider* Resolve(ColliderHandle handle, void* user) const {
        Ref<PhysicsWorld> world = m_World.Lock();
        // A collider switched off by an earlier handler is gone from the world by now.
        if (!world || !user || !world->Exists(handle)) return nullptr;
        Collider* collider = Collider::FromUser(user);
        return collider->IsAlive() ? collider : nullptr;
    }

    void TriggerEntered(const TriggerContact& contact) { Deliver(contact, true); }
    void TriggerExited(const TriggerContact& contact) { Deliver(contact, false); }

    void Deliver(const TriggerContact& contact, bool entered) {
        Collider* trigger = Resolve(contact.trigger, contact.triggerUser);
        Collider* other = Resolve(contact.other, contact.otherUser);
        if (!trigger || !other) return;
        // Holds both colliders while handlers run, since a handler may drop other references to
        // them.
        Ref<Collider> keepTrigger(trigger), keepOther(other);
        auto tell = [entered](Collider& to, Collider& about) {
            TellListeners(to, [&](IPhysicsListener& listener) {
                if (entered)
                    listener.OnTriggerEnter(about);
                else
                    listener.OnTriggerExit(about);
            });
        };
        tell(*trigger, *other);
        // The trigger's handlers may have switched the other collider off, and then it is not
        // told.
        if (Resolve(contact.other, contact.otherUser)) tell(*other, *trigger);
    }

    void ContactEntered(const Contact& contact) {
        Collider* a = Resolve(contact.a, contact.userA);
        Collider* b = Resolve(contact.b, contact.userB);
        if (!a || !b) return;
        Ref<Collider> keepA(a), keepB(b);
        Collision aboutB{Ref<Collider>(b), b->attachedRigidbody(), contact.relativeVelocity, {}};
        // Each side gets the hit from its own view: a relative velocity of (0, -5, 0) told to a's
        // listeners reaches b's as (0, 5, 0), and the contact normals are turned the same way.
        Collision aboutA{Ref<Collider>(a), a->attachedRigidbody(), -contact.relativeVelocity, {}};
        for (int i = 0; i < contact.pointCount; ++i) {
            aboutB.contacts.push_back(contact.points[i]);
            ContactPoint flipped = contact.points[i];
            flipped.normal = -flipped.normal;
            aboutA.contacts.push_back(flipped);
        }
        TellListeners(*a, [&](IPhysicsListener& listener) { listener.OnCollisionEnter(aboutB); });
        if (Resolve(contact.b, contact.userB))
            TellListeners(*b, [&](IPhysicsListener& listener) { listener.OnCollisionEnter(aboutA); });
    }

    Weak<PhysicsWorld> m_World;
};

std::unordered_map<const PhysicsWorld*, Ref<Router>>& Routers() {
    static std::unordered_map<const PhysicsWorld*, Ref<Router>> routers;
    return routers;
}

void JoinFrameOnce() {
    static bool joined = false;
    if (joined) return;
    joined = true;
    // The two orders bracket the step: transforms go in at -100, and dynamic bodies' poses come
    // back at 100.
    Frame::Add(FramePhase::Physics, [] { PhysicsRouting::SyncAll(); }, -100);
    Frame::Add(FramePhase::Physics, [] { Rigidbody::WriteBackAll(); }, 100);
}

}  // namespace

void PhysicsRouting::Watch(const Ref<PhysicsWorld>& world) {
    JoinFrameOnce();
    // Keyed by address, so a second Watch on the same living world finds its router and does not
    // subscribe again.
    Ref<Router>& router = Routers()[world.get()];
    // A world made where a freed one stood gets a router of its own.
    if (!router || !router->Serves(*world)) router = New<Router>(world);
}

void PhysicsRouting::SyncAll() {
    for (Collider* collider : Collider::existing()) collider->Sync();
}

}  // namespace Engine
