#pragma once
#include <filesystem>

#include "../../../engine/world/WorldFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/ColliderShapes.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace MissionTests {
using namespace Kelvo;
using Engine::New;
using Engine::Ref;
using Engine::Vector3;

/// A combatant on the enemies' side that is no enemy: a projectile, an attacker of a test.
class TestEntity : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<TestEntity>& type) {
        type.Name("MissionTests::TestEntity").Base<Engine::Component>().Interface<IGameEntity>();
    }
    Ref<DestroyableObject> destroyableObject() const override { return GetComponent<DestroyableObject>(); }
    GameFaction gameFaction() const override { return GameFaction::Enemies; }
};

/// A scene on a virtual clock with bodies that can be hit: a head and a torso as hit areas on their own objects.
class EnemyTest : public Engine::Testing::WorldTest {
protected:
    struct Body {
        Ref<DestroyableObject> health;
        Ref<DestroyablePart> torso, head;
    };

    /// A body of 100 HP at a place, its head a box above its torso.
    Body MakeBody(const char* name, Vector3 at = Vector3(0)) {
        auto root = Make(name, at);
        Body body;
        body.torso = Part(*root, "Torso", {0, 1, 0}, {0.6f, 1, 0.4f});
        body.head = Part(*root, "Head", {0, 1.8f, 0}, {0.3f, 0.3f, 0.3f});
        body.head->gameObject().SetTag("EnemyHead");
        body.health = root->AddComponent<DestroyableObject>();
        body.health->SetParts({body.torso, body.head});
        body.health->Refill(1);
        return body;
    }

    /// Points the scene's assets at the build's own content, as the program finds it, with a cache of its own.
    static void UseShippedContent(const std::filesystem::path& cache) {
        const auto content = Engine::ContentIndex::FindRoots(std::filesystem::canonical("/proc/self/exe"));
        Engine::ResourceIndex::SetRoots(content);
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({content, cache, {}});
    }

    static DamageInfo Hit(float amount, float inTime = 0) {
        DamageInfo hit;
        hit.damageAmount = amount;
        hit.inTime = inTime;
        return hit;
    }

    template <class T, class V>
    static void Set(T& object, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&object)) = std::move(value);
    }

    /// Writes down what an object announces, in order.
    void Watch(DestroyableObject& health) {
        health.HealthChanged.Add(this, [this](const std::optional<DamageInfo>& hit) {
            heard.push_back(hit ? "hit " + Amount(hit->damageAmount) : std::string("heal"));
        });
        health.Dead.Add(this, [this](const Ref<DestroyableObject>&, const DamageInfo&) { heard.emplace_back("dead"); });
    }

    std::vector<std::string> heard;

private:
    /// A whole amount; a killing blow too large for an integer reads as "max".
    static std::string Amount(float amount) {
        return amount > 1e9f ? std::string("max") : std::to_string(static_cast<int>(amount));
    }

    Ref<DestroyablePart> Part(Engine::GameObject& root, const char* name, Vector3 at, Vector3 size) {
        auto object = Engine::GameObject::Create(name, &root.transform());
        object->transform().SetLocalPosition(at);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object->AddComponent<DestroyablePart>();
    }
};

/// A fixture on the build's own content, as the program finds it, with a cache of its own, let go after each test.
template <class Base>
class ShippedContentTestOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Base::UseShippedContent(data.path() / "cache");
    }
    void TearDown() override {
        Base::TearDown();
        Engine::Assets::ResetForTests();
    }

    Engine::Testing::TestFolder data{"shipped-content"};
};

using ShippedContentTest = ShippedContentTestOf<EnemyTest>;

}  // namespace MissionTests
