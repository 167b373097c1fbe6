/*
 * Provides the scene that the checkpoint, strike and challenge tests share: a spawner, a rider
 * placed by hand and a checkpoint list. A test adds its checkpoints in route order, calls
 * StartRoute on the list with the rider, and then moves the rider and runs frames so that the list
 * can react. The rider does not travel by itself, which leaves its location, end flag and speed to
 * the test. The helpers make enemies and barrels with known health, so the damage needed to kill
 * them is known too.
 */
#pragma once
#include <gtest/gtest.h>

#include "../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/checkpoints/KillTargetsCheckPoint.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/player/PathCheckPointRestrictions.h"

namespace CheckPointsTests {
using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A route rider that a test places by hand: its path location, end and speed are what the test says.
class HandMover : public Engine::Component, public IMoveOnPath, public IPathBasedMover, public IGameEntity {
public:
    static void Describe(Engine::Type<HandMover>& type) {
        type.Name("CheckPointsTests::HandMover")
            .Base<Engine::Component>()
            .Interface<IMoveOnPath>()
            .Interface<IMove>()
            .Interface<IGameEntity>();
    }
    // The rider is its own movement and its own path mover. The cast is needed because these const
    // getters hand out a writable reference.
    Ref<IPlayerMover> movement() const override { return Ref<IPlayerMover>(const_cast<HandMover*>(this)); }
    Ref<IPathBasedMover> pathMovement() const override { return Ref<IPathBasedMover>(const_cast<HandMover*>(this)); }
    Ref<PathCheckPointRestrictions> restrictions() const override { return m_Restrictions; }
    // The requested and the maximum speed share one value, so a write to either shows in both and
    // a test can read it from speed.
    float requestedSpeed() const override { return speed; }
    void requestedSpeed(float value) override { speed = value; }
    float maximumSpeed() const override { return speed; }
    void maximumSpeed(float value) override { speed = value; }
    // Stopping brings the velocity to 0 but leaves speed as it was, so the rider can start again
    // at the same pace.
    Engine::Vector3 velocity() const override { return moving ? Engine::Vector3(0, 0, speed) : Engine::Vector3(0); }
    // Does nothing, so a call cannot take the rider away from where the test put it.
    void SnapToFirstPoint() override {}
    void StartMoving() override { moving = true; }
    void StopMoving() override { moving = false; }
    Engine::Event<>& EndReached() override { return m_EndReached; }
    PathLocation pathLocation() const override { return location; }
    // Setting atEnd changes just this answer; it does not raise EndReached.
    bool endReached() const override { return atEnd; }
    // Looked up at each call, so health that a test adds to the rider later is found as well.
    Ref<DestroyableObject> destroyableObject() const override { return GetComponent<DestroyableObject>(); }
    GameFaction gameFaction() const override { return GameFaction::Allies; }

    PathLocation location = PathLocation::zero();
    bool atEnd = false, moving = true;
    float speed = 3;

private:
    Ref<PathCheckPointRestrictions> m_Restrictions = New<PathCheckPointRestrictions>();
    Engine::Event<> m_EndReached;
};

class CheckPointsTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        spawner = Engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner>();
        mover = Engine::GameObject::Create("Rider")->AddComponent<HandMover>();
        list = Engine::GameObject::Create("Checkpoints")->AddComponent<CheckPoints>();
    }
    /// A checkpoint of the kind at a place, appended to the list.
    template <class T>
    Ref<T> Add(PathLocation at, const Ref<CheckPoints>& to = {}) {
        const Ref<CheckPoints>& owner = to ? to : list;
        // The name takes the number of points already in the list, so the first is "Checkpoint 0"
        // and tests can compare names. The order of the calls becomes the order of the route.
        auto made =
            Engine::GameObject::Create("Checkpoint " + std::to_string(owner->checkPoints.size()), &owner->transform())
                ->AddComponent<T>();
        // Kinds that wait for enemies are given the spawner. For other kinds this call is not
        // compiled, so they need no matching Construct.
        if constexpr (std::is_base_of_v<KillTargetsCheckPoint, T>) made->Construct(spawner);
        made->pathLocation(at);
        owner->checkPoints.push_back(made);
        return made;
    }
    /// An enemy whose health knows it as its owner, as one made from its template does.
    Ref<DestroyableObject> Walker() {
        auto body = Engine::GameObject::Create("Walker");
        // The object stays inactive until both components are on it, so that neither wakes up
        // before the other exists.
        body->SetActive(false);
        auto health = body->AddComponent<DestroyableObject>();
        auto walker = body->AddComponent<Zombie>();
        body->SetActive(true);
        // Refill takes a share of the maximum and not an amount, so maxHP comes first: a share of
        // 1 gives the full 100.
        health->maxHP(100);
        health->Refill(1);
        spawner->Add(walker);
        return health;
    }
    /// A barrel standing under the object, as a map holds them.
    Ref<DestroyableObject> StandingBarrel(Engine::GameObject& under) {
        auto object = Engine::GameObject::Create("Barrel", &under.transform());
        object->AddComponent<Barrel>();
        auto health = object->AddComponent<DestroyableObject>();
        health->maxHP(15);
        health->Refill(1);
        return health;
    }
    // Deals 100 damage, well above the 15 health of a StandingBarrel, and names no source for the
    // hit.
    static void Destroy(const Ref<DestroyableObject>& barrel) {
        DamageInfo hit;
        hit.damageAmount = 100;
        barrel->DoDamage(hit);
    }
    /// Places the rider and lets a frame run.
    void RideTo(PathLocation at) {
        mover->location = at;
        RunFrames(1);
    }
    bool Blocked() const { return !mover->restrictions()->blockingCheckpoints().empty(); }

    Ref<ZombieSpawner> spawner;
    Ref<HandMover> mover;
    Ref<CheckPoints> list;
};

}  // namespace CheckPointsTests
