#pragma once
#include "EnemyFixture.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/Zombie.h"

namespace MissionTests {

/// A combatant of a chosen side: the player, an ally, a projectile's thrower.
class SideEntity : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<SideEntity>& type) {
        type.Name("MissionTests::SideEntity").Base<Engine::Component>().Interface<IGameEntity>();
    }
    Ref<DestroyableObject> destroyableObject() const override { return GetComponent<DestroyableObject>(); }
    GameFaction gameFaction() const override { return side; }
    GameFaction side = GameFaction::Allies;
};

/// Bodies of either side and volumes that hold them, on a virtual clock.
class HazardTest : public EnemyTest {
protected:
    /// A body of 100 HP with one box as its hit area; its owner a `T` (an enemy, or a `SideEntity`).
    template <class T>
    Ref<DestroyableObject> Combatant(const char* name, Vector3 at, float hp = 100) {
        auto root = Make(name, at);
        root->SetActive(false);
        auto part = Engine::GameObject::Create("Body", &root->transform());
        part->transform().SetLocalPosition({0, 1, 0});
        part->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        root->AddComponent<T>();
        auto health = root->AddComponent<DestroyableObject>();
        root->SetActive(true);
        health->SetParts({part->AddComponent<DestroyablePart>()});
        health->maxHP(hp);
        health->Refill(1);
        return health;
    }
    Ref<DestroyableObject> Enemy(const char* name, Vector3 at, float hp = 100) {
        return Combatant<Zombie>(name, at, hp);
    }
    Ref<DestroyableObject> Ally(const char* name, Vector3 at, float hp = 100) {
        return Combatant<SideEntity>(name, at, hp);
    }

    /// A box volume that sees destroyable objects, under the parent, not yet detecting.
    Ref<DestroyableObjectsTrigger> Volume(Engine::GameObject& parent, Vector3 size) {
        auto zone = Engine::GameObject::Create("Volume", &parent.transform());
        zone->SetActive(false);
        auto box = zone->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        zone->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        auto trigger = zone->AddComponent<DestroyableObjectsTrigger>();
        Set(*trigger, "trigger", Ref<Engine::Collider>(box));
        zone->SetActive(true);
        return trigger;
    }

    /// Runs the clock on to the time since the test's start.
    void Until(double seconds) {
        while (Engine::Time::time() < seconds - 1e-4) Frames(1);
    }
};

}  // namespace MissionTests
