/*
 * Grows trigger spheres from the origin over hand-built enemies and checks what pushing, poisoning
 * and stunning waves do to them. A test places its bodies, builds a wave of the kind it names,
 * runs one frame, then calls StartExpanding and steps on at thirty frames a second. Results come
 * from the wave's list of struck enemies, the enemies themselves and the strings that watched
 * health objects leave in the inherited heard list.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/abilities/kinds/ShockWaveSphere.h"
#include "game/mission/camera/CameraEffects.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"

namespace MissionTests {
namespace {

/// One of the player's side, standing in the wave's way.
class WaveAlly : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<WaveAlly>& type) {
        type.Name("MissionTests::WaveAlly").Base<Engine::Component>().Interface<IGameEntity>();
    }
    Ref<DestroyableObject> destroyableObject() const override { return GetComponent<DestroyableObject>(); }
    GameFaction gameFaction() const override { return GameFaction::Allies; }
};
KELVO_REGISTER(WaveAlly);

/// A wave grown from the origin over bodies standing about it on walkable ground: enemies of two hit areas, and an
/// ally.
class ShockWaveTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        map = Make("Map")->AddComponent<Map>();
        Set(*map, "missionSetting", Make("Mission")->AddComponent<MissionSetting>());
        kind = New<ZombieType>();
        kind->health = 1000;
        kind->behaviour = New<BehaviourBase>();
        effects = Make("Camera")->AddComponent<CameraEffects>();
        // One metre thick and centred at -0.5, the box has its top exactly at height 0.
        Make("Ground", {0, -0.5f, 0})->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
        Make("Navigation")->AddComponent<Engine::NavMeshSurface>();
    }

    /// An enemy of 1000 HP, as the game's: a torso tagged "Enemy" and a head, both on the enemies' layer, and an agent
    /// that walks it.
    Ref<Zombie> Enemy(const char* name, Vector3 at) {
        auto root = Make(name, at);
        // Kept inactive until the agent, hit areas and health object are in place and linked, so
        // that nothing starts on a half-built enemy.
        root->SetActive(false);
        root->AddComponent<Engine::NavMeshAgent>();
        auto zombie = root->AddComponent<Zombie>();
        auto torso = Area(*root, "Torso", {0, 1, 0}, {0.6f, 1, 0.4f}, "Enemy");
        auto head = Area(*root, "Head", {0, 1.8f, 0}, {0.3f, 0.3f, 0.3f}, "EnemyHead");
        auto health = root->AddComponent<DestroyableObject>();
        health->SetParts({torso, head});
        root->SetActive(true);
        zombie->Preset(at, kind, map, ElementType::Kinetic, nullptr);
        // Set after Preset, so the enemy ends with 1000 HP whatever Preset put there. Refill takes
        // a share of the maximum, 1 being full, so the maximum goes first.
        health->maxHP(1000);
        health->Refill(1);
        return zombie;
    }

    // Hangs a box on the root in the root's own space, so it follows when the enemy is thrown. The
    // torso spans heights 0.5 to 1.5 and the head 1.65 to 1.95, so a wave meets two separate
    // colliders.
    static Ref<DestroyablePart> Area(Engine::GameObject& root, const char* name, Vector3 at, Vector3 size,
                                     const char* tag) {
        auto object = Engine::GameObject::Create(name, &root.transform());
        object->transform().SetLocalPosition(at);
        object->SetTag(tag);
        object->SetLayer(30);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object->AddComponent<DestroyablePart>();
    }

    // Returns a wave of kind T still inactive. Its collider has radius 1, so a uniform scale reads
    // directly as the radius; being kinematic, it is not moved by forces.
    template <class T>
    Ref<T> Sphere() {
        auto object = Make("Sphere");
        object->SetActive(false);
        auto ball = object->AddComponent<Engine::SphereCollider>();
        ball->SetRadius(1);
        ball->SetTrigger(true);
        object->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        auto sphere = object->AddComponent<T>();
        sphere->SetCameraEffects(effects);
        return sphere;
    }

    Ref<Map> map;
    Ref<ZombieType> kind;
    Ref<CameraEffects> effects;
};

TEST_F(ShockWaveTest, APushWaveStrikesEachEnemyOnceAndNeverThePlayersSideOrTheDead) {
    auto near = Enemy("Near", {0, 0, 3});
    auto high = Enemy("High", {3, 1, 0});
    auto dead = Enemy("Dead", {-3, 0, 0});
    dead->destroyableObject()->DoDamage(Hit(5000));
    auto allyBody = MakeBody("Ally", {0, 0, -3});
    allyBody.health->gameObject().AddComponent<WaveAlly>();
    // Only this enemy is watched, so the strike on the high one shows in the wave's list but not
    // in heard.
    Watch(*near->destroyableObject());
    auto sphere = Sphere<ShockWaveSpherePush>();
    Frames(1);

    // Here 2 is the throw in metres and 100 the damage. The next two checks come before any frame,
    // so this call itself must ask for depth and set the starting scale.
    sphere->StartExpanding(Vector3(0), 6, 1, 2, 0.3f, 100);
    EXPECT_EQ(effects->depthBufferRequests(), 1) << "the camera's depth while it shows";
    EXPECT_EQ(sphere->transform().localScale(), Vector3(0.01f));
    Frames(45);

    EXPECT_FALSE(sphere->gameObject().activeSelf()) << "it goes off once grown";
    EXPECT_EQ(effects->depthBufferRequests(), 0) << "and gives the depth back";
    EXPECT_EQ(heard, std::vector<std::string>{"hit 100"}) << "two hit areas, one strike";
    EXPECT_EQ(sphere->affectedZombies().size(), 2u) << "the dead and the ally are passed over";
    EXPECT_FLOAT_EQ(allyBody.health->actualHP(), 100);
    EXPECT_FALSE(dead->destroyableObject()->isAlive());
    // The agents stand on the mesh a little above the ground; what counts is where they stand on it.
    auto flat = [](const Ref<Zombie>& zombie) {
        const Vector3 at = zombie->transform().position();
        return Vector3(at.x, 0, at.z);
    };
    EXPECT_NEAR(glm::distance(flat(near), Vector3(0, 0, 5)), 0, 0.05f) << "thrown its 2 m straight back";
    EXPECT_NEAR(glm::distance(flat(dead), Vector3(-3, 0, 0)), 0, 1e-4f) << "the dead stay where they fell";

    // The first wave threw the enemy to z = 5, so it goes back to 3, and the old strike is cleared
    // from heard.
    heard.clear();
    near->transform().SetPosition({0, 0, 3});
    // No frame has run when the list is checked, so its being empty means this call dropped the
    // two enemies struck before.
    sphere->StartExpanding(Vector3(0), 6, 1, 0, 0.3f, 50);
    EXPECT_TRUE(sphere->affectedZombies().empty()) << "a new wave strikes afresh";
    EXPECT_EQ(sphere->transform().localScale(), Vector3(0.01f));
    Frames(45);
    EXPECT_EQ(heard, std::vector<std::string>{"hit 50"});
}

TEST_F(ShockWaveTest, APoisonWaveDealsItsDamageOverWholeSecondsAndAStunWaveStuns) {
    auto poisoned = Enemy("Poisoned", {0, 0, 2});
    Watch(*poisoned->destroyableObject());
    auto poison = Sphere<ShockWaveSpherePoison>();
    Frames(1);
    // The total of 30 is split over 3 seconds, 30 / 3 = 10 a strike. The four seconds stepped next
    // would let a surplus fourth strike show.
    poison->StartExpanding(Vector3(0), 4, 0.5f, 3, 30);
    Frames(30 * 4);
    // The enemy is of Kinetic, the hit of no element: each lands as it is.
    EXPECT_EQ(heard, (std::vector<std::string>{"hit 10", "hit 10", "hit 10"})) << "at about 0, 1 and 2 s";

    // One stun attempt: the stun's length in seconds, whether the enemy allows it, and the
    // expected outcome. Either a length of 0 or a refusing enemy is enough to prevent the stun.
    struct Case {
        float length;
        bool canBeStunned;
        bool stunned;
    };
    for (Case c : {Case{2, true, true}, Case{0, true, false}, Case{2, false, false}}) {
        auto target = Enemy("Target", {2, 0, 0});
        target->canBeStunned = c.canBeStunned;
        auto stun = Sphere<ShockWaveSphereStun>();
        Frames(1);
        stun->StartExpanding(Vector3(0), 4, 0.5f, c.length);
        // A third of a second: the wave has reached the enemy 2 m away, and a 2 second stun is far
        // from over.
        Frames(10);
        EXPECT_EQ(target->isStunned(), c.stunned) << c.length << " " << c.canBeStunned;
        // Both are removed at once because the next case puts an enemy on the same spot and grows
        // a wave from the same centre.
        Engine::DestroyImmediate(target->gameObject());
        Engine::DestroyImmediate(stun->gameObject());
    }
}

}  // namespace
}  // namespace MissionTests
