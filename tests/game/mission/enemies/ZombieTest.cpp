/*
 * Takes whole enemies through a small mission: they are shot, blown up, stunned, slowed, given
 * tasks, respawned and removed. The fixture builds a map, a mission and one kind, and each test
 * changes that kind before it makes enemies from it. Tests of body, skin and ragdoll use the
 * authored walker and are skipped when the art is not built; rules about numbers use a bare enemy
 * with health alone and run anywhere. Time moves only when a test plays frames, thirty to the
 * second, so durations are written as frame counts. Doubles for the behaviour, the tasks and the
 * stored records let tests see the order of calls.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include "EnemyFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/rendering/SkinnedMeshRenderer.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/StuckZombieChecker.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace MissionTests {
namespace {

/// A behaviour that only counts what it is told.
class CountingBehaviour : public ZombieBehaviour {
public:
    static void Describe(Engine::Type<CountingBehaviour>& type) {
        type.Name("MissionTests::CountingBehaviour").Base<ZombieBehaviour>();
    }
    // Each call is kept, not just the latest state, so a repeated or missing notice shows up in
    // the list.
    void OnStunStateChange(bool stunned) override { stuns.push_back(stunned); }
    std::vector<bool> stuns;
};
KELVO_REGISTER(CountingBehaviour);

/// The device's records held in memory: the settings start from their defaults and keep what is set.
class MemoryPersistence : public Tarnwick::Core::PersistenceModule {
public:
    static void Describe(Engine::Type<MemoryPersistence>& type) {
        type.Name("MissionTests::MemoryPersistence").Base<Tarnwick::Core::PersistenceModule>();
    }

protected:
    void Store(const std::string& key, const std::string& text) override { m_Records[key] = text; }
    // A name that was never stored gives an empty text. The lookup also adds an empty record under
    // that name, which makes no difference to later reads.
    std::string LoadText(const std::string& name) override { return m_Records[name]; }

private:
    std::map<std::string, std::string> m_Records;
};
KELVO_REGISTER(MemoryPersistence);

/// A task that runs until it is told how it ended.
class TestTask : public Engine::Object, public IZombieTask {
public:
    // The log belongs to the test and is kept by pointer, so it has to outlive the task and each
    // of its duplicates.
    explicit TestTask(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(&log) {}
    bool isRunning() const override { return m_Running; }
    bool runBehaviourUpdate() const override { return false; }
    void Begin() override {
        m_Running = true;
        m_Log->push_back("begin " + m_Name);
    }
    // Being cut short is reported as Cancelled, the reason that sets a task to be resumed apart
    // from one that succeeded or failed.
    void ForceEnd() override { End(TaskEndReason::Cancelled); }
    // A duplicate writes to the same log with a quote after its name, so a plain "begin idle" in
    // the log means the original task ran and not a copy.
    Ref<IZombieTask> Duplicate(Ref<Zombie>) const override { return New<TestTask>(m_Name + "'", *m_Log); }
    void End(TaskEndReason reason) {
        // A task that is not running ends silently. The flag is cleared before the event is
        // raised, so a listener that ends the task again gets no second entry and no second event.
        if (!m_Running) return;
        m_Running = false;
        m_Log->push_back("end " + m_Name);
        OnFinished.Raise(reason);
    }

private:
    std::string m_Name;
    std::vector<std::string>* m_Log;
    bool m_Running = false;
};

/// A map whose mission defends a target at the origin with one place to strike it from, and a walker kind.
class ZombieTest : public EnemyTest {
protected:
    // The map, mission and kind are ready before a test body runs, and the kind's fields may still
    // be changed until an enemy is made from it.
    void SetUp() override {
        EnemyTest::SetUp();
        // The walker's sounds are made by the build's recipes, as the program finds them.
        UseShippedContent(data.path() / "cache");
        map = Make("Map")->AddComponent<Map>();
        setting = Make("Mission")->AddComponent<MissionSetting>();
        Set(*map, "missionSetting", setting);
        kind = New<ZombieType>();
        kind->health = 100;
        kind->damage = 10;
        kind->attackDistance = 1.5f;
        kind->behaviour = New<BehaviourBase>();
        // The walker's body, pooled in a mission, is the enemy's own outside one.
        kind->skinReferences({Engine::AssetReference{"prefabs/enemies/skins/WalkerSkin.xml"}});
        // Without the built art there is no skin to load; tests that need one skip themselves.
        if (HasArt()) kind->LoadSkinAssetsAsync().Forget();
    }

    /// The defended body at the origin, struck from a place one metre in front of it.
    Ref<DestroyableObject> Defended(float height = 0) {
        auto object = Make("Defended", Vector3(0, height, 0));
        // Kept inactive while its places and boxes are filled in, so that the target comes alive
        // with all of them set.
        object->SetActive(false);
        object->AddComponent<TestEntity>();
        auto health = object->AddComponent<DestroyableObject>();
        auto target = object->AddComponent<AttackTarget>();
        auto point = New<AttackTargetPoint>();
        // The place is local to the target: with the target at the origin it is 1.2 along z,
        // exactly where tests put a walker that should already be at its place.
        point->localPosition = Vector3(0, 0, 1.2f);
        Set(*target, "positions", std::vector<Ref<AttackTargetPoint>>{point});
        Set(*target, "targetBounds", AttackBox{Vector3(0, 0.9f, 0), Vector3(0.6f, 1.8f, 0.6f)});
        Set(*target, "bounds", std::vector<AttackBox>{AttackBox{Vector3(0), Vector3(6, 4, 6)}});
        object->SetActive(true);
        // With 1000 HP the target outlasts several swings of 10, so the damage can be counted.
        health->maxHP(1000);
        health->Refill(1);
        // This makes the body the one the mission defends. A later call replaces the earlier
        // target.
        setting->attackTarget(health);
        return health;
    }

    /// The authored walker, its life begun at the place.
    Ref<Zombie> Walker(Vector3 at, ElementType element = ElementType::None, Ref<SettingsManager> settings = {}) {
        auto prefab = Engine::SceneFile::Prefab("prefabs/enemies/walker");
        auto made = Engine::Instantiate(*prefab, nullptr);
        auto zombie = made->GetComponent<Zombie>();
        // The settings go in before Preset begins the life; without them the walker is left as the
        // prefab makes it.
        if (settings) zombie->Construct({}, {}, {}, {}, {}, {}, settings);
        // Turned to look along negative z, towards the origin where the defended target stands.
        zombie->transform().SetRotation(Engine::Quaternions::LookRotation(Vector3(0, 0, -1)));
        zombie->Preset(at, kind, map, element, nullptr);
        // The ragdoll is fetched only after Preset has given the walker its body, and it gets the
        // same settings object, so a later change of mode reaches it.
        if (auto ragdoll = settings ? zombie->ragdoll() : nullptr) ragdoll->Costruct({}, settings);
        return zombie;
    }

    /// The player's settings with low-gore mode on or off.
    Ref<SettingsManager> Settings(bool lowGore) {
        auto object = Make("Settings");
        auto persistence = object->AddComponent<MemoryPersistence>();
        auto settings = object->AddComponent<SettingsManager>();
        settings->Construct(persistence, {}, {});
        // The result is not awaited, yet the data is used on the next line: the records are in
        // memory, so there is nothing to wait for.
        settings->InitAsync().Forget();
        settings->data()->SetLowGoreModeEnabled(lowGore);
        return settings;
    }

    /// An enemy with health alone: no body, no agent.
    Ref<Zombie> Bare(ElementType element) {
        // Needs no art, so tests built on it run everywhere. The enemy starts at the origin, which
        // is also where a respawn puts it back.
        auto object = Make("Bare");
        object->AddComponent<DestroyableObject>();
        auto zombie = object->AddComponent<Zombie>();
        zombie->Preset(Vector3(0), kind, map, element, nullptr);
        return zombie;
    }

    // The scene's objects are torn down first and the assets they use are reset afterwards.
    void TearDown() override {
        EnemyTest::TearDown();
        Engine::Assets::ResetForTests();
    }

    // Holds the cache for the content made during the test.
    Engine::Testing::TestFolder data{"zombie"};
    Ref<Map> map;
    Ref<MissionSetting> setting;
    Ref<ZombieType> kind;
};

// One walker's whole life: its parts are checked, it is shot at by ray, hurt, killed, watched as
// it falls, and finally gone.
TEST_F(ZombieTest, AWalkerIsHitOnItsBodyAndHeadFallsAsARagdollAndGoesAway) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    auto zombie = Walker(Vector3(0, 0, 10));
    Frames(2);
    auto health = zombie->destroyableObject();
    ASSERT_TRUE(health && zombie->skin());
    const auto parts = health->destroyableParts();
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts[0]->gameObject().tag(), "Enemy") << "whatever lands on the first part lands on the body";
    EXPECT_EQ(parts[0]->gameObject().name(), "Spine_02");
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(),
                            [](const auto& part) { return part->gameObject().tag() == "EnemyHead"; }));
    EXPECT_EQ(health->maxHP(), 100);
    // A shot as the rifle casts it: at the enemies' layer, through the head and then the chest.
    for (auto [height, tag] : {std::pair{1.55f, "EnemyHead"}, std::pair{1.2f, "Enemy"}}) {
        // The walker stands at z = 10 and the ray runs 20 along z from the origin. The mask has
        // bit 30 alone, so nothing on another layer can stop the shot.
        auto hit = Engine::Physics::Raycast(Vector3(0, height, 0), Vector3(0, 0, 1), 20, 1u << 30);
        ASSERT_TRUE(hit && hit->collider) << tag;
        auto part = hit->collider->gameObject().GetComponent<DestroyablePart>();
        ASSERT_TRUE(part) << tag;
        EXPECT_EQ(part->destroyableObject(), health);
        EXPECT_EQ(hit->collider->gameObject().tag(), tag);
    }

    int killed = 0;
    IKillableEntity& killable = *zombie;  // watched as any combatant that can die is
    killable.Killed.Add(this, [&](const Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& hit) {
        ++killed;
        EXPECT_EQ(entity, zombie);
        EXPECT_TRUE(hit && hit->force == Vector3(0, 0, 1)) << "the killing blow comes along";
        // Listeners are told between the two steps of dying: the enemy no longer counts as alive,
        // but its body has not yet gone limp.
        EXPECT_TRUE(zombie->isAlive() == false && !zombie->ragdoll()->isRagdoll()) << "told before the body falls";
    });
    // 30 becomes 37.5 with the added quarter, which leaves 62.5 of the 100. The blow of 100 below
    // counts 125 and is more than enough.
    health->DoDamage(Hit(30));
    Frames(1);
    EXPECT_TRUE(zombie->isAlive());
    EXPECT_EQ(health->actualHP(), 62.5f) << "an element-less hit on an element-less enemy counts a quarter more";
    DamageInfo blow = Hit(100);
    blow.force = Vector3(0, 0, 1);
    health->DoDamage(blow);
    Frames(1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(zombie->isAlive());
    EXPECT_TRUE(zombie->ragdoll()->isRagdoll());
    EXPECT_FALSE(parts[0]->collider()->enabled()) << "a body on the ground takes no more shots";
    // The cut limb is thrown by an impulse on its own mass: it tumbles away, never high over the street.
    std::vector<std::pair<Ref<Engine::GameObject>, float>> pieces;
    // Each cut piece is stored with its height at this moment, so the rise is measured from where
    // that piece began and not from the ground.
    for (const auto& limb : zombie->ragdoll()->limbs())
        if (limb->detached() && limb->piece())
            pieces.emplace_back(limb->piece(), limb->piece()->transform().position().y);
    ASSERT_FALSE(pieces.empty()) << "the killing blow cuts the limb nearest it";
    float rise = 0;
    // Two seconds, looked at frame by frame, because a piece that flew up and came down again
    // would be missed by a look at the end.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        for (const auto& [piece, start] : pieces) rise = std::max(rise, piece->transform().position().y - start);
    }
    EXPECT_LT(rise, 1.0f);
    // Ten seconds in all, less the 60 frames already played above.
    Frames(30 * 10 - 60);
    EXPECT_FALSE(zombie->gameObject().activeSelf()) << "it lies, dissolves and leaves";
}

TEST_F(ZombieTest, AKillingShotToALimbCutsItOffButLowGoreModeKeepsItOn) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    for (bool lowGore : {false, true}) {
        SCOPED_TRACE(lowGore ? "low gore" : "normal");
        // The player turns the mode over on the pause screen after the walker came: the cut goes by the new choice.
        auto settings = Settings(!lowGore);
        // The two walkers stand four units apart, so the second does not meet the body of the
        // first.
        auto zombie = Walker(Vector3(lowGore ? 2.f : -2.f, 0, 10), ElementType::None, settings);
        Frames(2);
        settings->data()->SetLowGoreModeEnabled(lowGore);
        auto ragdoll = zombie->ragdoll();
        ASSERT_TRUE(ragdoll);
        const auto& limbs = ragdoll->limbs();
        // The limb needs the arm tag, a bone, and a collider on that bone, since the blow is aimed
        // at the collider's middle.
        const auto arm = std::find_if(limbs.begin(), limbs.end(), [](const Ref<Limb>& limb) {
            return (limb->tags() & Limb::Arm) && limb->bone && limb->bone->GetComponent<Engine::Collider>();
        });
        ASSERT_NE(arm, limbs.end()) << "the walker has an arm that can be cut";
        DamageInfo blow = Hit(1000);
        // The limb nearest the hit is the one that is cut, so the middle of the arm's collider
        // picks the arm.
        blow.hitPosition = (*arm)->bone->GetComponent<Engine::Collider>()->bounds().center;
        blow.force = Vector3(0, 0, 1);
        zombie->destroyableObject()->DoDamage(blow);
        Frames(1);
        ASSERT_FALSE(zombie->isAlive());
        EXPECT_TRUE(ragdoll->isRagdoll()) << "it falls in either mode";
        EXPECT_EQ((*arm)->detached(), !lowGore);
        EXPECT_EQ(ragdoll->detachedLimbCount(), lowGore ? 0 : 1);
        ASSERT_TRUE((*arm)->piece());
        EXPECT_EQ((*arm)->piece()->activeSelf(), !lowGore) << "the loose arm flies only when it is cut";
        // The jet packer's burst on landing cuts every limb, by the same choice.
        ragdoll->DetachLimbs(Limb::All, zombie->transform().position());
        EXPECT_EQ(ragdoll->detachedLimbCount(), lowGore ? 0 : static_cast<int>(limbs.size()));
    }
}

TEST_F(ZombieTest, ALooseHeadWearsTheBodysFleshAndKeepsTheBodysGlowingEyes) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    auto zombie = Walker(Vector3(0, 0, 10), ElementType::Toxic);
    Frames(2);
    // Some limbs have no loose piece, so the search wants both the head tag and a piece.
    const auto& limbs = zombie->ragdoll()->limbs();
    const auto head = std::find_if(limbs.begin(), limbs.end(),
                                   [](const Ref<Limb>& limb) { return (limb->tags() & Limb::Head) && limb->piece(); });
    ASSERT_NE(head, limbs.end()) << "the walker's head can fly off";
    auto piece = (*head)->piece()->GetComponent<Engine::MeshRenderer>();
    auto body = zombie->skin()->meshRenderer();
    ASSERT_TRUE(piece && body);
    const auto& worn = piece->sharedMaterials();
    const auto& bodys = body->sharedMaterials();
    ASSERT_GE(worn.size(), 2u) << "the loose head has its eyes apart from its flesh";
    // The same material object, not merely an equal one: whatever changes the body's flesh shows
    // on the loose head too.
    EXPECT_EQ(worn[0], zombie->skin()->GetMaterial());
    // The search starts after the body's first material, so an eye that wears the flesh by mistake
    // is not found and fails the test.
    for (size_t i = 1; i < worn.size(); ++i)
        EXPECT_NE(std::find(bodys.begin() + 1, bodys.end(), worn[i]), bodys.end())
            << "the eyes glow as the body's do, not in its flesh";
}

TEST_F(ZombieTest, ABarrelOfTheStreetBlowsAWalkerOfTheGameSceneOffItsFeet) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    ignoredErrors = {"BarrelsConfig"};  // no tables here: the barrel keeps its template's blast
    // As in a mission: the pooled walker lives in the game scene, the barrel and the ground in the map beside it.
    auto zombie = Walker(Vector3(0, 0, 10));
    auto street = Engine::SceneManager::Create("street");
    Engine::SceneManager::SetActive(*street);
    // The box is 1 high with its middle at -0.5, so its top is at height 0, where the walker
    // stands.
    Make("Ground", {0, -0.5f, 10})->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
    // The damage is written after the barrel is made, replacing the template's value. The barrel's
    // own health is returned because destroying it is what sets off the blast.
    auto barrelAt = [&](float damage) {
        auto barrel = Engine::Instantiate(*Engine::SceneFile::Prefab("prefabs/enemies/Barrel"), nullptr);
        barrel->transform().SetPosition({1.2f, 0, 10});
        barrel->GetComponent<DamageExplosion>()->damage = damage;
        return barrel->GetComponent<DestroyableObject>();
    };
    auto small = barrelAt(20);
    Frames(2);
    auto health = zombie->destroyableObject();
    small->DoDamage(Hit(1000));
    Frames(1);
    EXPECT_TRUE(zombie->isAlive());
    EXPECT_LT(health->actualHP(), 100) << "a small blast hurts it";
    // Placed where the first one stood, so only the damage differs between the two blasts.
    auto big = barrelAt(1000);
    Frames(1);
    big->DoDamage(Hit(1000));
    Frames(1);
    EXPECT_FALSE(zombie->isAlive()) << "a big one kills it";
    ASSERT_TRUE(zombie->ragdoll()->isRagdoll());
    const auto chest = health->destroyableParts()[0];
    // Two seconds for the body to fall and settle before its height is read.
    Frames(30 * 2);
    const float height = chest->transform().position().y;
    EXPECT_TRUE(height > 0 && height < 1) << "the body lies on the street, not under it: " << height;
}

// The walker starts on the striking place, so no walking is involved. The first target is level
// with it; the second hangs 2.5 up, more than the kind's attack distance of 1.5, and must stay at
// 1000.
TEST_F(ZombieTest, AWalkerAtItsPlaceSwingsAndHurtsTheTargetOnlyWithinReach) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    struct Case {
        float targetHeight;
        bool hurts;
    };
    for (const Case& c : {Case{0, true}, Case{2.5f, false}}) {
        auto target = Defended(c.targetHeight);
        auto zombie = Walker(Vector3(0, 0, 1.2f));
        Frames(30 * 4);
        EXPECT_EQ(target->actualHP() < 1000, c.hurts) << "target at height " << c.targetHeight;
        // The kind deals 10 a swing, so the loss has to be a multiple of 10. A remainder would
        // mean that something other than whole swings had hurt the target.
        if (c.hurts) EXPECT_EQ(static_cast<int>(1000 - target->actualHP()) % 10, 0) << "whole swings of 10";
        // Both are removed at once, so the next case does not start with two walkers or two
        // targets in the scene.
        Engine::DestroyImmediate(zombie->gameObject());
        Engine::DestroyImmediate(target->gameObject());
    }
}

TEST_F(ZombieTest, AnElementGlowsInTheAccentsOfASolidBodyWhichGoWithTheBodyWhenItHides) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    // The walker's eyes glow gold of their own; a toxic walker's glow green.
    for (auto [element, greenEyes] : {std::pair{ElementType::None, false}, std::pair{ElementType::Toxic, true}}) {
        auto skin = Walker(Vector3(0, 0, 10), element)->skin();
        ASSERT_TRUE(skin);
        auto renderer = skin->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
        ASSERT_TRUE(renderer);
        // Copied by value, because the calls below change the renderer's list and the original
        // count is needed for comparison.
        const auto worn = renderer->sharedMaterials();
        ASSERT_GE(worn.size(), 2u) << "the body and its eyes";
        EXPECT_EQ(worn[0]->properties.GetFloat("_Emmision"), 0) << "no glow over the whole body";
        // Toxic eyes have more green than red; with no element the red is at least as strong as
        // the green.
        const Engine::Color eyes = worn[1]->properties.GetColor("_EmissionColor");
        EXPECT_EQ(eyes.g > eyes.r, greenEyes);

        skin->BlinkOutline(true, Engine::Color{1, 1, 1, 1}, 0.5f, 1);
        EXPECT_EQ(renderer->sharedMaterials().size(), worn.size() + 1) << "the outline after the model's parts";
        skin->SwitchToInvisible();
        EXPECT_EQ(renderer->sharedMaterials().size(), 1u) << "no eyes floating where the body hides";
        skin->SwitchToVisible(Engine::Color{1, 1, 1, 1});
        // Back to the model's own materials exactly: the outline switched on earlier does not come
        // back with the body.
        EXPECT_EQ(renderer->sharedMaterials().size(), worn.size());
    }
}

TEST_F(ZombieTest, AHitOfTheEnemysOwnElementHurtsAQuarterMore) {
    struct Case {
        ElementType zombie, hit;
        float expected;
    };
    // High enough that no hit here kills, so the health lost equals the damage dealt.
    kind->health = 1000;
    kind->behaviour = New<ZombieBehaviour>();
    // A match is 100 * 1.25 = 125, and having no element on both sides counts as a match. Kinetic
    // against toxic stays at 100.
    for (const Case& c :
         {Case{ElementType::Kinetic, ElementType::Kinetic, 125}, Case{ElementType::None, ElementType::None, 125},
          Case{ElementType::Kinetic, ElementType::Toxic, 100}}) {
        auto zombie = Bare(c.zombie);
        DamageInfo hit = Hit(100);
        hit.elementType = c.hit;
        zombie->destroyableObject()->DoDamage(hit);
        EXPECT_FLOAT_EQ(1000 - zombie->destroyableObject()->actualHP(), c.expected);
    }
    auto doubled = Bare(ElementType::Toxic);
    // A modifier takes the hit by value and hands back the changed one. Here 100 is doubled to
    // 200, and the matching element then makes it 250.
    doubled->damageModifiers.push_back([](DamageInfo info, const Ref<Zombie>&) {
        info.damageAmount *= 2;
        return info;
    });
    DamageInfo hit = Hit(100);
    hit.elementType = ElementType::Toxic;
    doubled->destroyableObject()->DoDamage(hit);
    EXPECT_FLOAT_EQ(1000 - doubled->destroyableObject()->actualHP(), 250) << "its own modifiers run first";
}

// Follows one enemy's multiplier over 3.5 seconds. The multiplier is the product of all the
// effects in force, so each expected value shows which of them are left.
TEST_F(ZombieTest, SpeedEffectsMultiplyAKeyedOneReplacesItsPredecessorAndTimedOnesRunOut) {
    kind->behaviour = New<ZombieBehaviour>();
    auto zombie = Bare(ElementType::None);
    using Key = Zombie::SpeedEffect::Key;
    zombie->ApplySpeedEffect(0.5f, 1, Key::WeaponHit);
    zombie->ApplySpeedEffect(0.8f, 1, Key::WeaponHit);
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 0.8f) << "the second hit's slow replaces the first";
    // Two equal effects without a key stand side by side: 0.8 * 0.5 * 0.5 = 0.2.
    zombie->ApplySpeedEffect(0.5f, 3);
    zombie->ApplySpeedEffect(0.5f, 3);
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 0.2f) << "unkeyed effects all apply";
    // A multiplier of 1 changes nothing and a negative one makes no sense. The timed calls below
    // add the other case, a duration of zero.
    for (float ignored : {1.f, -0.5f}) zombie->ApplyPermanentSpeedEffect(ignored);
    zombie->ApplySpeedEffect(-1, 5);
    zombie->ApplySpeedEffect(0.1f, 0);
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 0.2f) << "neutral and impossible effects are ignored";
    zombie->ApplyPermanentSpeedEffect(0.5f);
    // After 1.5 seconds the keyed 0.8 is gone, which leaves the two timed halves and the permanent
    // one: 0.5 * 0.5 * 0.5 = 0.125.
    Frames(45);
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 0.125f) << "the one-second slow has run out";
    // At 3.5 seconds the three-second effects have ended too. The permanent one has no end of its
    // own and stays until it is cleared.
    Frames(60);
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 0.5f);
    zombie->ClearPermanentSpeedEffects();
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 1);
}

TEST_F(ZombieTest, AStunIsExtendedNeverShortenedAndTheBehaviourHearsOfItOnceEachWay) {
    auto counting = New<CountingBehaviour>();
    kind->behaviour = counting;
    auto zombie = Bare(ElementType::None);
    // The list is read from the enemy's own behaviour, since an enemy works with one of its own
    // and not with the object set on the kind.
    auto& heard = static_cast<CountingBehaviour&>(*zombie->behaviour()).stuns;
    zombie->ApplyStun(3);
    // The longer of the remaining and the new time wins: 2 against 3 leaves 3, and 4 against 3
    // gives 4. They are never added together.
    zombie->ApplyStun(2);
    EXPECT_FLOAT_EQ(zombie->remainingStunTime(), 3);
    zombie->ApplyStun(4);
    EXPECT_FLOAT_EQ(zombie->remainingStunTime(), 4);
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The four seconds and two frames more, so that the end of the stun has surely been handled.
    Frames(30 * 4 + 2);
    EXPECT_FALSE(zombie->isStunned());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    zombie->canBeStunned = false;
    zombie->ApplyStun(1);
    EXPECT_FALSE(zombie->isStunned());
}

// Tasks form a stack. A new one cancels the one running, which waits beneath it; success or
// failure removes a task for good, and the behaviour is active only while the stack is empty.
TEST_F(ZombieTest, TasksRunNewestFirstACancelledOneResumesAndTheBehaviourComesBackAfterTheLast) {
    auto counting = New<CountingBehaviour>();
    kind->behaviour = counting;
    auto zombie = Bare(ElementType::None);
    auto behaviour = zombie->behaviour();
    std::vector<std::string> log;
    auto idle = New<TestTask>("idle", log);
    auto path = New<TestTask>("path", log);
    zombie->AssignTask(idle);
    EXPECT_FALSE(behaviour->isActive()) << "a task takes the enemy from its behaviour";
    // The old task ends before the new one begins, which the log shows as "end idle" ahead of
    // "begin path".
    zombie->AssignTask(path);
    EXPECT_EQ(zombie->activeTask(), Ref<IZombieTask>(path));
    path->End(TaskEndReason::Success);
    EXPECT_EQ(zombie->activeTask(), Ref<IZombieTask>(idle)) << "the cut-short task runs again";
    EXPECT_FALSE(behaviour->isActive());
    // A failed task is not tried again, so unlike the cancellation before it, this end leaves
    // nothing to run.
    idle->End(TaskEndReason::Failed);
    EXPECT_EQ(log,
              (std::vector<std::string>{"begin idle", "end idle", "begin path", "end path", "begin idle", "end idle"}));
    EXPECT_FALSE(zombie->activeTask());
    EXPECT_TRUE(behaviour->isActive()) << "the behaviour takes over again";

    zombie->AssignTask(New<TestTask>("hunt", log));
    // Death ends the hunt by force, and a cancelled task would normally resume; here the list must
    // be empty instead.
    zombie->destroyableObject()->DoDamage(Hit(2000));
    EXPECT_TRUE(zombie->tasks().empty()) << "a dead enemy has no tasks";
    EXPECT_FALSE(zombie->activeTask());
    EXPECT_FALSE(behaviour->isActive()) << "nor does its behaviour come back";
}

TEST_F(ZombieTest, AForcedRespawnBeginsANewLifeAtTheSpawnAfterTheOldOneLetGoOfItsPoint) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    Defended();
    auto zombie = Walker(Vector3(0, 0, 1.2f));
    Frames(3);
    // Holding on to the old behaviour lets the test look at it after the enemy has moved on to a
    // new one.
    auto old = zombie->behaviour();
    ASSERT_TRUE(old->attackPoint());
    // Taken now, because the old behaviour no longer knows its point once it has been replaced.
    auto point = old->attackPoint();
    zombie->destroyableObject()->DoDamage(Hit(40));
    // Moved away and hurt first, so that the respawn has both a place and a health to restore. The
    // place is the one given to Preset.
    zombie->transform().SetPosition(Vector3(0, 0, 8));
    zombie->ForcedRespawn();
    EXPECT_NE(zombie->behaviour(), old);
    EXPECT_FALSE(old->isActive());
    EXPECT_FALSE(old->attackPoint()) << "the old life's point is given up";
    EXPECT_EQ(zombie->transform().position(), Vector3(0, 0, 1.2f));
    EXPECT_EQ(zombie->destroyableObject()->actualHP(), 100);
    EXPECT_TRUE(zombie->isAlive());
    // The point would count as taken if the old life had not let go of it before the new one
    // looked for a place.
    EXPECT_EQ(point->occupiedBy().object(), zombie.get()) << "and the new one may take it again";
}

TEST_F(ZombieTest, AForcedRespawnLeavesTheFormationAndALoneLeaderLeadsItAgain) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    Defended();
    auto leader = Walker(Vector3(-1, 0, 6));
    auto follower = Walker(Vector3(1, 0, 6));
    auto formation = New<Navigation::FormationLine>();
    // The leader takes the formation before the follower joins it, and two frames later the
    // follower knows whom it follows.
    leader->behaviour()->Lead(formation);
    follower->behaviour()->Follow(formation);
    Frames(2);
    ASSERT_EQ(follower->behaviour()->leader(), leader);

    // Leaving has to be seen from both sides: the follower's agent is out, and the leader's list
    // no longer holds it.
    follower->ForcedRespawn();
    EXPECT_FALSE(follower->formationAgent()->isPartOfFormation()) << "the follower's new life is its own";
    EXPECT_TRUE(follower->behaviour()->isActive());
    EXPECT_TRUE(leader->formationAgent()->followers().empty()) << "nor does its leader wait for it";

    // The follower has left, so this respawn empties the formation. The new life takes up the same
    // formation object instead of starting one of its own.
    leader->ForcedRespawn();
    EXPECT_TRUE(leader->behaviour()->isLeader()) << "a formation left without a leader is led again";
    EXPECT_EQ(formation->leader(), leader->formationAgent());
    Frames(3);
    EXPECT_TRUE(leader->isAlive());
}

// Each case plays twenty seconds with one check a second and notes the respawn count after each
// check, so the run of counts shows both the two respawns and the death after them.
TEST_F(ZombieTest, AnEnemyStuckOutOfSightEvenIfMillingIsPlacedAnewTwiceAndThenDiesButOneWaitingIsLeftAlone) {
    struct Case {
        const char* name;
        Ref<ZombieBehaviour> behaviour;
        float millsBy;  // to and fro along x, once a second, as one pushing against what it cannot pass
        bool diesInTheEnd;
    };
    for (const Case& c :
         {Case{"stuck", New<ZombieBehaviour>(), 0, true}, Case{"milling", New<ZombieBehaviour>(), 0.3f, true},
          Case{"waiting", New<BehaviourBase>(), 0, false}}) {
        kind->behaviour = c.behaviour;
        auto spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        auto checker = Make("Checker")->AddComponent<StuckZombieChecker>();
        // No player is given, so there is no view for the enemy to be standing in.
        checker->Construct(spawner, nullptr);
        auto zombie = Bare(ElementType::None);
        // The checker learns of enemies through the spawner, so it has to be constructed with it
        // before the enemy is added.
        spawner->Add(zombie);
        ASSERT_EQ(checker->tracked().size(), 1u);
        std::vector<int> respawns;
        for (int second = 0; second < 20; ++second) {
            Frames(30);
            // Even seconds move it 0.3 one way and odd seconds 0.3 back, so it keeps moving yet
            // never gets more than 0.3 from where it began.
            if (c.millsBy > 0)
                zombie->transform().SetPosition(zombie->transform().position() +
                                                Vector3(second % 2 ? -c.millsBy : c.millsBy, 0, 0));
            checker->Check();
            auto found = checker->tracked().find(zombie);
            // -1 stands for an enemy that is not tracked, which keeps it apart from 0, one that is
            // watched but was never placed anew.
            respawns.push_back(found == checker->tracked().end() ? -1 : found->second.respawnCount);
        }
        EXPECT_EQ(!zombie->isAlive(), c.diesInTheEnd) << c.name;
        if (c.diesInTheEnd) {
            EXPECT_EQ(*std::max_element(respawns.begin(), respawns.end()), 2) << "placed anew twice first";
            EXPECT_EQ(respawns.back(), -1) << "a dead enemy is no longer watched";
        }
        if (!c.diesInTheEnd) EXPECT_EQ(respawns.back(), 0) << c.name;
        Engine::DestroyImmediate(checker->gameObject());
        Engine::DestroyImmediate(spawner->gameObject());
    }
}

TEST_F(ZombieTest, AnEnemyStandingInViewOrABossIsNeverPlacedAnew) {
    auto eye = Make("Eye");
    auto camera = eye->AddComponent<GameCamera>();
    auto player = Make("Player")->AddComponent<PlayerController>();
    // The checker reaches the view through the player's camera, so the player is given one here.
    Set(*player, "gameCamera", camera);
    const struct {
        const char* name;
        float standsAtZ;
        ZombieType::EnemyCharacterType character;
        // An expected -1 means the enemy is not tracked at all, as with the boss; 0 means it is
        // watched and left where it is.
        int respawns;
    } cases[] = {
        {"in view", 10, ZombieType::EnemyCharacterType::Regular, 0},
        {"behind the eye", -10, ZombieType::EnemyCharacterType::Regular, 1},
        {"a boss behind the eye", -10, ZombieType::EnemyCharacterType::Boss, -1},
    };
    for (const auto& c : cases) {
        // Written to the kind before the enemy is made from it, since all three cases share that
        // kind.
        kind->enemyCharacterType = c.character;
        kind->behaviour = New<ZombieBehaviour>();
        auto spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        auto checker = Make("Checker")->AddComponent<StuckZombieChecker>();
        checker->Construct(spawner, player);
        // The eye stands at the origin looking along z; the enemy stands ahead or behind, its spawn in view.
        auto zombie = Bare(ElementType::None);
        // Moved only after its life began, so its spawn stays at the origin. The regular enemy
        // behind the eye is put back there once, into view, and its count therefore stays at 1 for
        // the rest of the seven checks.
        zombie->transform().SetPosition(Vector3(0, 0, c.standsAtZ));
        spawner->Add(zombie);
        for (int second = 0; second < 7; ++second) {
            Frames(30);
            checker->Check();
        }
        auto found = checker->tracked().find(zombie);
        EXPECT_EQ(found == checker->tracked().end() ? -1 : found->second.respawnCount, c.respawns) << c.name;
        Engine::DestroyImmediate(checker->gameObject());
        Engine::DestroyImmediate(spawner->gameObject());
    }
}

}  // namespace
}  // namespace MissionTests
