/*
 * Checks the marks the HUD draws for things in the world: damage numbers, health bars, stun
 * labels, object markers, kill icons and reload zones, along with the boss progress bar. The
 * fixture sets up a game camera at the origin and an orthographic HUD camera, and the marks are
 * placed by carrying points from the first view to the second. Most marks are rented from a
 * KelvoPool that the helpers fill with copies of a template built in code. A typical test makes a
 * body, constructs the component with HUD camera, pool and player, causes a hit or a move, and
 * reads the rented copy after some frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "../enemies/EnemyFixture.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"
#include "game/mission/enemies/shields/ProtectionBubble.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/hud/damage/DamageNumberGui.h"
#include "game/mission/hud/damage/DamageNumbers.h"
#include "game/mission/hud/damage/HidePoolPositionSetter.h"
#include "game/mission/hud/damage/SpecialHitGui.h"
#include "game/mission/hud/healthbars/HealthBarBase.h"
#include "game/mission/hud/healthbars/HealthBarIndicator.h"
#include "game/mission/hud/healthbars/StunnedIndicator.h"
#include "game/mission/hud/indicators/CollectableKillIndicatorsGui.h"
#include "game/mission/hud/indicators/DefendObjectIndicator.h"
#include "game/mission/hud/indicators/InGameIndicatorRecords.h"
#include "game/mission/hud/indicators/IndicatorTools.h"
#include "game/mission/hud/indicators/PartIndicators.h"
#include "game/mission/hud/progress/SmoothingMissionProgressGui.h"
#include "game/mission/hud/reloading/ReloadingZoneGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/reloading/ReloadingZone.h"

namespace HudTests {
using namespace MissionTests;

/// A view from the origin down +z and a HUD camera beside it.
class WorldMarksTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto eye = Make("Eye");
        camera = eye->AddComponent<Engine::SceneCamera>();
        gameCamera = eye->AddComponent<GameCamera>();
        Set(*gameCamera, "mainCamera", camera);
        player = Make("Player")->AddComponent<PlayerController>();
        Set(*player, "gameCamera", gameCamera);
        // With 960 as half the view's height and its centre at y 960, the HUD view spans 0 to 1920
        // upwards.
        auto hudObject = Make("HudCamera", {540, 960, -100});
        hudObject->AddComponent<Engine::SceneCamera>()->SetOrthographic(true, 960);
        hud = hudObject->AddComponent<HudCamera>();
    }

    /// A walker-like body ahead of the view that floats numbers for its hits.
    Body Target() {
        Body body = MakeBody("Target", {0, 0, 8});
        numbers = body.health->gameObject().AddComponent<DamageNumbers>();
        // Constructed without a pool, which is enough to ask whether a hit shows a number. A test
        // that wants real numbers calls Construct again with its pool.
        numbers->Construct(hud, nullptr, player, {});
        return body;
    }

    DamageInfo PlayerHit(const Body& body, float amount, float absorbed = 0) const {
        DamageInfo hit = Hit(amount);
        hit.type = DamageInfo::Common;
        // Absorbed damage is kept apart from the amount: a hit of 40 with 10 absorbed carries both
        // figures, not 30.
        hit.damageAbsorbed = absorbed;
        hit.damageFrom = player;
        hit.part = body.torso;
        // The hit sits at the torso's centre, so where the body stands decides where its number
        // appears on screen.
        hit.hitPosition = body.torso->GetCenterPoint();
        return hit;
    }

    /// A hiding pool of `count` copies of a `T` under a name; `dress` furnishes the template.
    template <class T>
    Ref<Tarnwick::Core::HideObjectPool> HidingPoolOf(int count, const std::function<void(T&)>& dress = {},
                                                     std::string name = {}) {
        // The template is created outside the scene and owned by `templates`, so it lives as long
        // as the fixture. The reference is used only within this call, as another emplace_back may
        // move the elements.
        auto& prefabObject = templates.emplace_back(new Engine::GameObject("Template"));
        auto prefab = prefabObject->AddComponent<T>();
        // Furnished before the pool exists, so that the preloaded copies come with their children
        // and fields.
        if (dress) dress(*prefab);
        auto hiding = New<Tarnwick::Core::HideObjectPool>(prefab.template As<Engine::Component>());
        hiding->preloadCount = count;
        hiding->poolName = std::move(name);
        return hiding;
    }

    /// The mission pool over these pools, preloaded.
    Ref<KelvoPool> Pools(std::vector<Ref<Tarnwick::Core::BasicObjectPool>> pools) {
        auto poolsObject = Engine::GameObject::Create("Pools");
        // Kept inactive until the pools are set, so that the registry does not wake up with an
        // empty list.
        poolsObject->SetActive(false);
        auto registry = poolsObject->AddComponent<KelvoPool>();
        // Pools that inject their copies, as the interface's do, need a container.
        registry->Construct({}, New<Engine::Container>());
        Set(*registry, "pools", std::move(pools));
        KelvoPool::Init();
        poolsObject->SetActive(true);
        // Leaves time for the preloading before a test rents anything.
        Frames(2);
        return registry;
    }

    template <class T>
    Ref<KelvoPool> PoolOf(Ref<Tarnwick::Core::HideObjectPool>& hiding, int count = 2,
                          const std::function<void(T&)>& dress = {}) {
        // Hands the inner pool back through the reference, so that a test can look at its copies
        // as well as rent them.
        hiding = HidingPoolOf<T>(count, dress);
        return Pools({hiding});
    }

    /// The pools' templates, which live outside the scene.
    std::vector<Ref<Engine::GameObject>> templates;
    Ref<Engine::SceneCamera> camera;
    Ref<GameCamera> gameCamera;
    Ref<PlayerController> player;
    Ref<HudCamera> hud;
    Ref<DamageNumbers> numbers;
};

TEST_F(WorldMarksTest, PointsBehindTheCameraAreOffScreenAndPinnedToTheirOwnSide) {
    struct Case {
        const char* what;
        Vector3 world;
        float bottom;
        bool out;
    };
    // The low point is out with a bottom of 0.4 and in with 0.01, so the limit is a share of the
    // screen's height. Both points behind the camera count as out, even the one in line with the
    // middle.
    const Case cases[] = {
        {"ahead, in the middle", {0, 0, 10}, 0.4f, false},
        {"ahead, low on the screen", {0, -4, 10}, 0.4f, true},
        {"ahead, low, with a bottom of 1 %", {0, -4, 10}, 0.01f, false},
        {"off the right edge", {30, 0, 10}, 0.4f, true},
        {"behind, in line with the middle", {0, 0, -10}, 0.4f, true},
        {"behind and to the left", {-3, 0, -10}, 0.4f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndicatorTools::IsOutOfIndicatorScreenArea(c.world, *gameCamera, c.bottom), c.out) << c.what;

    // Takes the viewport point as projected, depth included. Behind the camera a perspective
    // projection mirrors left and right, and pinning has to undo that. With 1.04 the side borders
    // lie at 0.5 ± 0.5 / 1.04, about 0.019 and 0.981.
    auto pinned = [&](Vector3 world) {
        return IndicatorTools::PinToBorder(camera->WorldToViewportPoint(world), 1.04f);
    };
    // Behind and to the left stays on the left, on the border; straight behind goes to the bottom's floor.
    const Engine::Vector2 behindLeft = pinned({-3, 0, -10});
    EXPECT_NEAR(behindLeft.x, 0.5f - 0.5f / 1.04f, 1e-4f);
    const Engine::Vector2 behind = pinned({0, 0, -10});
    EXPECT_FLOAT_EQ(behind.y, IndicatorTools::kLowestHeight);
    EXPECT_NEAR(pinned({30, 0, 10}).x, 0.5f + 0.5f / 1.04f, 1e-4f);
    // The same side rule far out and close in: x of -30 behind the camera pins left, x of 3 behind
    // it pins right.
    EXPECT_NEAR(pinned({-30, 0, -10}).x, 0.5f - 0.5f / 1.04f, 1e-4f);
    EXPECT_NEAR(pinned({3, 0, -10}).x, 0.5f + 0.5f / 1.04f, 1e-4f);
}

TEST_F(WorldMarksTest, InstantKillsAndScriptedDeathsShowNoNumber) {
    Body body = Target();
    DamageInfo plain = PlayerHit(body, 24);
    // No damage gets through, yet the 12 absorbed are reason enough for a number.
    DamageInfo armoured = PlayerHit(body, 0, 12);
    DamageInfo instant = PlayerHit(body, 24);
    // Adds the flag to the common kind, so the check has to test the bit and not compare the whole
    // type.
    instant.type |= DamageInfo::InstantKill;
    // What a self-destruction or a forced kill deals: the largest float, with no kind at all.
    DamageInfo suicide = Hit(std::numeric_limits<float>::max());
    DamageInfo infinite = Hit(std::numeric_limits<float>::infinity());
    const std::pair<const char*, std::pair<DamageInfo, bool>> cases[] = {
        {"a plain hit", {plain, true}},        {"a hit armour stopped", {armoured, true}},
        {"an instant kill", {instant, false}}, {"a self-destruction", {suicide, false}},
        {"an endless hit", {infinite, false}},
    };
    for (const auto& [what, c] : cases) EXPECT_EQ(numbers->Shows(c.first), c.second) << what;
    // A dying walker takes its own life without a failed conversion or a number.
    EXPECT_NO_THROW(body.health->Suicide(nullptr));
    // The suicide must still kill: suppressing the number may not suppress the death.
    EXPECT_FALSE(body.health->isAlive());
}

TEST_F(WorldMarksTest, ShownNumbersRoundHalfToEvenAndNeverOverflow) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The largest float cannot be
    // held by an int and is capped at 1073741823, which is 2^30 - 1.
    const std::pair<float, int> cases[] = {
        {2.5f, 2}, {3.5f, 4}, {24.4f, 24}, {std::numeric_limits<float>::max(), 1073741823}};
    for (auto [amount, shown] : cases) EXPECT_EQ(HitEffectBase::ShownNumber(amount), shown) << amount;
}

TEST_F(WorldMarksTest, DefendedObjectListsEachLivingAttackerOnce) {
    Body crate = MakeBody("Crate", {2, 0, 10});
    auto indicator = crate.health->gameObject().AddComponent<DefendObjectIndicator>();
    indicator->SetOwner(crate.health);
    Body attacker = MakeBody("Attacker", {3, 0, 12});
    auto entity = attacker.health->gameObject().AddComponent<TestEntity>();
    DamageInfo blow = Hit(10);
    // The attacker is known by the entity on its body, and both blows carry the same one.
    blow.damageFrom = entity;
    crate.health->DoDamage(blow);
    crate.health->DoDamage(blow);
    EXPECT_EQ(indicator->attackingEnemies().size(), 1u);
    // Healing changes the crate's health too, but must neither add an attacker nor drop one.
    crate.health->Heal(5, false);
    EXPECT_EQ(indicator->attackingEnemies().size(), 1u);
    // A doomed attacker is not listed; a dying one leaves the list.
    attacker.health->ForceKill();
    EXPECT_TRUE(indicator->attackingEnemies().empty());
    // A blow that arrives from an attacker already dead does not put it back on the list.
    crate.health->DoDamage(blow);
    EXPECT_TRUE(indicator->attackingEnemies().empty());
}

}  // namespace HudTests

namespace HudTests {

TEST_F(WorldMarksTest, ReloadZonesLieOnTheirShareOfTheBarAndEndRedAfterAFailure) {
    auto image = [&](const char* name) {
        auto object = Make(name);
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<Engine::Image>();
    };
    auto view = New<ReloadingZoneGui>(image("Zone"), image("Perfect"), image("Flash"));
    ReloadingZone zone;
    // Start and length, as shares of the bar. On a bar 300 wide the zone is 0.2 * 300 = 60 wide
    // and runs from 0.4 to 0.6; its centre is the bar's middle, hence the offset of 0.
    zone.SetZoneLimits(0.4f, 0.2f);
    view->UpdatePositions(zone, 300, KelvoColors::white());
    EXPECT_FLOAT_EQ(view->zone()->rectTransform().sizeDelta().x, 60);
    EXPECT_FLOAT_EQ(view->zone()->rectTransform().anchoredPosition().x, 0);
    // Equal perfect limits: no perfect zone, so only the zone shows.
    view->SetActive(true);
    EXPECT_FALSE(view->hasPerfectZone());
    EXPECT_TRUE(view->shown());
    EXPECT_FALSE(view->perfect()->gameObject().activeSelf());

    auto flash = view->SetZoneFailedAnimation();
    ASSERT_TRUE(flash.IsActive());
    // Long enough for the flash to run out; the colour it leaves behind is what counts. Alpha is
    // not compared.
    Frames(90);
    EXPECT_FALSE(flash.IsActive());
    const Engine::Color red = KelvoColors::red(), shown = view->zone()->color();
    EXPECT_NEAR(shown.r, red.r, 1e-5f);
    EXPECT_NEAR(shown.g, red.g, 1e-5f);
    EXPECT_NEAR(shown.b, red.b, 1e-5f);

    // A view without images ignores everything.
    auto empty = New<ReloadingZoneGui>();
    empty->UpdatePositions(zone, 300, KelvoColors::white());
    empty->SetActive(true);
    EXPECT_FALSE(empty->SetZoneFailedAnimation().IsActive());
    EXPECT_FALSE(empty->shown());
}

}  // namespace HudTests

namespace HudTests {

TEST_F(WorldMarksTest, AKillIconsTrailPointsBackAlongItsFlightWhicheverWayIsUp) {
    // Flight to the right gives 180 and to the left 360. Straight up and straight down both give
    // 270, and a zero direction gets the same 180 as flight to the right.
    const std::pair<Engine::Vector2, float> cases[] = {
        {{1, 0}, 180}, {{-1, 0}, 360}, {{0, 1}, 270}, {{0, -1}, 270}, {{0, 0}, 180}};
    for (auto [direction, angle] : cases)
        EXPECT_NEAR(CollectableKillIndicatorGuiRecord::TrailAngle(direction), angle, 1e-3f)
            << direction.x << "," << direction.y;
}

}  // namespace HudTests

namespace HudTests {

/// A bar of health and armour over the test's own reporter.
class TestBossBar : public HealthAndArmorMissionProgressGuiBase<TestReporter> {
public:
    // Names the two fill images for the type system, which lets the test assign them by name with
    // Set.
    static void Describe(Engine::Type<TestBossBar>& type) {
        type.Name("HudTests::TestBossBar")
            .Base<BaseMissionProgressGui>()
            .Field("m_HealthProgress", &TestBossBar::m_HealthProgress)
            .Field("m_ArmorProgress", &TestBossBar::m_ArmorProgress);
    }
};
KELVO_REGISTER(TestBossBar);

TEST_F(WorldMarksTest, AHealthAndArmourBarTakesOnlyItsReporterAndBlendsBothFills) {
    auto object = Make("Boss Bar");
    auto bar = object->AddComponent<TestBossBar>();
    auto fill = [&](const char* name) {
        auto child = Engine::GameObject::Create(name, &object->transform());
        child->AddComponent<Engine::RectTransform>();
        return child->AddComponent<Engine::Image>();
    };
    auto health = fill("Health"), armour = fill("Armour");
    Set(*bar, "m_HealthProgress", health);
    Set(*bar, "m_ArmorProgress", armour);
    // A reporter of another type is refused, and the bar switches its whole object off.
    bar->SetReporter(New<HealthBasedProgressReporter>());
    EXPECT_FALSE(bar->isActive());
    EXPECT_FALSE(object->activeSelf());

    bar->SetReporter(New<TestReporter>());
    ASSERT_TRUE(bar->isActive());
    // Set with smoothing off, the bars stay where they were put once smoothing resumes.
    bar->UpdateHealthProgress(1);
    bar->UpdateArmorProgress(1);
    bar->Smoothing(true);
    Frames(3);
    EXPECT_FLOAT_EQ(health->fillAmount(), 1);
    bar->UpdateHealthProgress(0);
    bar->UpdateArmorProgress(0.5f);
    // Now the fills move gradually, and 90 frames bring them to their targets: health to 0 and
    // armour to one half.
    Frames(90);
    EXPECT_NEAR(health->fillAmount(), 0, 1e-4f);
    EXPECT_NEAR(armour->fillAmount(), 0.5f, 1e-4f);
}

}  // namespace HudTests

namespace HudTests {

TEST_F(WorldMarksTest, IdleNumbersParkBeyondTheScreensCornerOnceTheHudCameraIsFramed) {
    Ref<Tarnwick::Core::HideObjectPool> numbersPool;
    auto pools = PoolOf<DamageNumberGui>(numbersPool);

    // The game scene starts with its HUD camera where the canvas has not yet framed it over the screen.
    auto hudObject = Make("Unframed HUD");
    auto render = hudObject->AddComponent<Engine::SceneCamera>();
    auto unframed = hudObject->AddComponent<HudCamera>();
    auto setter = New<HidePoolPositionSetter>();
    setter->Construct(unframed, pools);
    // Started while the camera is still unframed and left to run by itself. It has to wait for the
    // framing, or it would park the numbers by the wrong corner.
    setter->InitAsync().Forget();
    Frames(1);
    // Centre (270, 480) with a half height of 480 puts the view's lower left corner at the origin,
    // so negative x and y lie outside it.
    hudObject->transform().SetPosition({270, 480, -100});
    render->SetOrthographic(true, 480);
    Frames(2);

    ASSERT_EQ(numbersPool->instances().size(), 2u);
    // Renting one number, moving it to the middle of the screen and returning it checks that a
    // return parks it again, not just the first preload.
    auto rented = pools->Rent<DamageNumberGui>();
    ASSERT_TRUE(rented);
    rented->transform().SetPosition({270, 480, 0});
    pools->Return(rented.As<Engine::Component>());
    // Goes over both copies, the one that was used and the one that was not.
    for (const auto& number : numbersPool->instances()) {
        const Vector3 at = number->transform().position();
        EXPECT_LT(at.x, 0) << "an idle number stays left of the screen";
        EXPECT_LT(at.y, 0) << "an idle number stays below the screen";
        EXPECT_EQ(number->transform().parent(), &hudObject->transform());
    }
}

}  // namespace HudTests

namespace HudTests {

TEST_F(WorldMarksTest, EdgeMarkersKeepToTheBorderOfAWindowThatWasResized) {
    auto layerObject = Make("Kill Icons");
    auto rect = layerObject->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({1080, 1920});
    auto layer = layerObject->AddComponent<CollectableKillIndicatorsGui>();
    Set(*layer, "m_Transform", rect);
    Frames(1);
    // Far beyond either window, so the result is the border itself.
    const Vector3 farRight(100000, 0, 0);
    // Half the layer's width divided by 1.02: 540 / 1.02 is about 529.4, and 720 / 1.02 about
    // 705.9 after the resize. A width remembered from the start would fail the second check.
    EXPECT_NEAR(layer->ScreenToLocalPosition(farRight).x, 540 / 1.02f, 1e-2f);
    // A wider window gives the layer more units across; the border moves out with it.
    rect->SetSizeDelta({1440, 1920});
    EXPECT_NEAR(layer->ScreenToLocalPosition(farRight).x, 720 / 1.02f, 1e-2f);
}

}  // namespace HudTests

namespace HudTests {

TEST_F(WorldMarksTest, AWorldBarIsRentedOnlyWhileHurtAndShrinksWithDistance) {
    Ref<Tarnwick::Core::HideObjectPool> barsPool;
    // The template gets both of its images before it is copied; the children are named after the
    // fields they fill.
    auto pools = PoolOf<HealthBarIndicator>(barsPool, 1, [](HealthBarIndicator& template_) {
        for (const char* part : {"m_Progress", "m_HitImage"}) {
            auto image = Engine::GameObject::Create(part, &template_.transform());
            image->AddComponent<Engine::RectTransform>();
            Set(template_, part, image->AddComponent<Engine::Image>());
        }
    });
    Body barricade = MakeBody("Barricade", {0, 0, 8});
    auto bar = barricade.health->gameObject().AddComponent<PlayerObjectHealthBar>();
    bar->Construct(hud, pools, player);
    EXPECT_FALSE(bar->indicator()) << "a whole barricade holds no record";

    barricade.health->DoDamage(Hit(30));
    // The record is there right after the hit, without waiting for a frame. The fill then takes
    // some frames to reach 0.7.
    auto record = bar->indicator();
    ASSERT_TRUE(record);
    Frames(30);
    EXPECT_TRUE(record->shown());
    EXPECT_NEAR(record->progress()->fillAmount(), 0.7f, 1e-4f);
    EXPECT_EQ(record->transform().parent(), &hud->transform());
    // Healed back to the full amount, it keeps its record for the next hit.
    barricade.health->Heal(30, false);
    Frames(30);
    EXPECT_NEAR(record->progress()->fillAmount(), 1, 1e-4f);
    EXPECT_EQ(bar->indicator(), record);

    // Half size at 8 m, 1.2 at 2 m and 0.3 at 20 m. Going nearer first and then farther shows that
    // the scale is worked out anew as the body moves.
    const std::pair<float, float> distances[] = {{8, 0.5f}, {2, 1.2f}, {20, 0.3f}};
    for (auto [distance, scale] : distances) {
        barricade.health->transform().SetPosition({0, 0, distance});
        Frames(1);
        EXPECT_NEAR(record->transform().localScale().x, scale, 1e-4f) << "at " << distance << " m";
    }
    barricade.health->DoDamage(Hit(500));
    Frames(30);
    EXPECT_FALSE(bar->indicator()) << "a destroyed barricade gives its record back";
    // The pool has a single copy, so getting the same record back proves that the bar returned it.
    EXPECT_EQ(pools->Rent<HealthBarIndicator>(), record);
}

}  // namespace HudTests

namespace HudTests {

TEST_F(WorldMarksTest, AStunShowsItsLabelAtTheBarUntilItEndsOrTheEnemyDies) {
    // The mission's labels come from an interface pool, which hands them out inactive.
    auto& labelTemplate = templates.emplace_back(new Engine::GameObject("Template"));
    auto labels =
        New<Tarnwick::Core::BasicGuiPool>(labelTemplate->AddComponent<StunnedIndicatorGui>().As<Engine::Component>());
    labels->preloadCount = 1;
    auto pools = Pools({labels});
    // The enemy is preset with a map, and its map with a mission setting, so both are made before
    // the first enemy.
    auto map = Make("Map")->AddComponent<Map>();
    Set(*map, "missionSetting", Make("Mission")->AddComponent<MissionSetting>());
    auto kind = New<ZombieType>();
    kind->behaviour = New<BehaviourBase>();
    // Makes a living enemy with a stun label and, on request, a health bar for the label to stand
    // at. Gives back both the enemy and its label.
    auto Enemy = [&](const char* name, bool withBar) {
        Body body = MakeBody(name, {0, 0, 8});
        auto& object = body.health->gameObject();
        auto zombie = object.AddComponent<Zombie>();
        // The kind carries a behaviour object before Preset receives it.
        zombie->Preset({0, 0, 8}, kind, map, ElementType::Kinetic, nullptr);
        body.health->Refill(1);
        auto label = object.AddComponent<StunnedIndicator>();
        label->Construct(hud, pools, {});
        if (withBar) {
            auto bar = object.AddComponent<HealthBarBase>();
            bar->Construct(hud, pools, player);
            // Linked by hand, as no prefab does it here. The enemy without a bar leaves this link
            // empty.
            label->m_Healtbar = bar;
        }
        return std::pair(zombie, label);
    };

    auto [unmarked, bare] = Enemy("No Bar", false);
    unmarked->ApplyStun(1);
    Frames(2);
    EXPECT_FALSE(bare->indicator()) << "without a bar there is nowhere to show the label";

    auto [zombie, label] = Enemy("Walker", true);
    zombie->ApplyStun(0.5f);
    Frames(2);
    auto shown = label->indicator();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->transform().parent(), &hud->transform());
    EXPECT_TRUE(shown->gameObject().activeInHierarchy()) << "the label is seen";
    // Waits for the half-second stun to end, but for no more than 60 frames, so that a stun which
    // never ended would fail the test and not hang it. One more frame lets the label react.
    for (int frame = 0; frame < 60 && zombie->isStunned(); ++frame) Frames(1);
    Frames(1);
    EXPECT_FALSE(label->indicator()) << "the stun is over";

    zombie->ApplyStun(5);
    Frames(2);
    EXPECT_TRUE(label->indicator()) << "a later stun rents the label again";
    // Kills the enemy while the stun of 5 s is still running, so it is the death and not the end
    // of the stun that removes the label.
    zombie->destroyableObject()->DoDamage(Hit(5000));
    Frames(2);
    EXPECT_FALSE(label->indicator()) << "a body that died stunned shows no label";
    // The only copy comes back, so the label was returned and not just hidden.
    EXPECT_EQ(pools->Rent<StunnedIndicatorGui>(), shown) << "the label went back";
}

TEST_F(WorldMarksTest, AnObjectsMarkerWaitsTwoFramesThenStandsOverItOrOnTheBorderAndGoesWithIt) {
    auto record = [](InGameIndicatorImageRecord& template_) {
        Set(template_, "m_IndicatorCanvasGroup", template_.gameObject().AddComponent<Engine::CanvasGroup>());
    };
    // Both pools hold the same type, so only their names tell the marker which one serves the view
    // and which the border.
    auto pools = Pools({HidingPoolOf<InGameIndicatorImageRecord>(1, record, "Over"),
                        HidingPoolOf<InGameIndicatorImageRecord>(1, record, "Edge")});
    Body prop = MakeBody("Prop", {0, -1, 3});
    auto markerObject = Make("Marker");
    // The marker stays inactive until its pool names and owner are set, since it rents its records
    // when it is activated.
    markerObject->SetActive(false);
    auto marker = markerObject->AddComponent<DestroyableObjectIndicator>();
    marker->Construct(player, hud, pools);
    marker->inScreenIndicator = "Over";
    marker->outScreenIndicator = "Edge";
    marker->SetOwner(prop.health);
    markerObject->SetActive(true);
    // Both records are rented from the start; which one is seen depends on their alpha. The test
    // keeps its own references to read them after the marker lets go.
    const auto over = marker->indicatorInScreen(), edge = marker->indicatorOutScreen();
    ASSERT_TRUE(over && edge);
    Frames(2);
    EXPECT_FLOAT_EQ(over->alpha(), 0) << "nothing shows in the first two frames";

    struct Case {
        const char* what;
        Vector3 at;
        float overAlpha, edgeAlpha, overScale;
    };
    // Within the view the record over the object shows, behind the camera the one at the edge. The
    // first also shrinks with distance, and its scale is kept up even in the last case, where it
    // is invisible.
    const Case cases[] = {
        {"near, in view", {0, -1, 3}, 1, 0, 1},
        {"far, in view", {0, -1, 24}, 1, 0, 0.3f},
        {"behind the camera", {0, -1, -10}, 0, 1, 0.3f},
    };
    for (const Case& c : cases) {
        prop.health->transform().SetPosition(c.at);
        Frames(1);
        EXPECT_FLOAT_EQ(over->alpha(), c.overAlpha) << c.what;
        EXPECT_FLOAT_EQ(edge->alpha(), c.edgeAlpha) << c.what;
        EXPECT_NEAR(over->transform().localScale().x, c.overScale, 1e-4f) << c.what;
    }
    // No frame passes before the checks: the death itself makes the marker give up both records
    // and blank the edge one.
    prop.health->ForceKill();
    EXPECT_FALSE(marker->indicatorInScreen());
    EXPECT_FALSE(marker->indicatorOutScreen());
    EXPECT_FLOAT_EQ(edge->alpha(), 0);
}

}  // namespace HudTests

namespace HudTests {

TEST_F(WorldMarksTest, ABubblesCounterPulsesOnlyAsItAppearsAndItsRingFillsWithTheRecharge) {
    auto bubble = Make("Bubble")->AddComponent<ProtectionBubble>();
    auto markerObject = Make("Bubble Marker");
    auto marker = markerObject->AddComponent<InGameIndicatorProtectiveBubble>();
    auto part = [&](const char* name) {
        auto object = Engine::GameObject::Create(name, &markerObject->transform());
        object->AddComponent<Engine::RectTransform>();
        return object;
    };
    auto ring = part("Ring")->AddComponent<Engine::Image>();
    auto counter = part("Counter")->AddComponent<Engine::Text>();
    Set(*marker, "m_IndicatorIcon", ring);
    Set(*marker, "m_IndicatorText", counter);

    // The ring takes the recharge as its fill directly, so 0.25 shows a quarter.
    bubble->rechargeProgress(0.25f);
    marker->Set(*bubble);
    EXPECT_EQ(counter->text(), "") << "no kills needed, no counter";
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.25f);

    bubble->killsNeeded(3);
    // Going from no kills needed to 3 makes the counter appear, and that is what starts the pulse.
    marker->Set(*bubble);
    EXPECT_EQ(counter->text(), "3");
    // Nine frames in, the counter is near its largest; the 60 after that let it settle.
    Frames(9);
    EXPECT_GT(counter->transform().localScale().x, 1.5f) << "the appearing counter swells";
    Frames(60);
    EXPECT_NEAR(counter->transform().localScale().x, 1, 1e-4f) << "and comes back to its size";

    bubble->killsNeeded(2);
    marker->Set(*bubble);
    // The same nine frames as above, at which a pulse would be plain to see.
    Frames(9);
    EXPECT_EQ(counter->text(), "2");
    EXPECT_NEAR(counter->transform().localScale().x, 1, 1e-4f) << "a change of a shown counter does not pulse";

    marker->AnimateIndicator(2);
    Frames(30);
    EXPECT_NEAR(ring->transform().localScale().x, 1.2f, 1e-4f);
}

}  // namespace HudTests

namespace HudTests {

TEST_F(WorldMarksTest, AHitPartlyStoppedByArmourFloatsTheArmoursShareInBlueAndThenTheRest) {
    // Three copies for two expected numbers, so a third one would show up in the count.
    auto pool = Pools({HidingPoolOf<DamageNumberGui>(3, [](DamageNumberGui& template_) {
        auto label = Engine::GameObject::Create("Number", &template_.transform());
        label->AddComponent<Engine::RectTransform>();
        Set(template_, "m_Text", label->AddComponent<Engine::Text>());
    })});
    Body body = Target();
    numbers->Construct(hud, pool, player, {});
    // The 40 that go through and the 10 the armour stopped become two separate numbers.
    body.health->DoDamage(PlayerHit(body, 40, 10));

    std::vector<std::pair<std::string, Engine::Color>> shown;
    // The pool lists idle copies as well, so the ones not rented are skipped.
    for (const auto& number : pool->Get<Tarnwick::Core::HideObjectPool, DamageNumberGui>().front()->instances()) {
        auto effect = number.As<DamageNumberGui>();
        if (effect->rented()) shown.emplace_back(effect->text()->text(), effect->text()->color());
    }
    ASSERT_EQ(shown.size(), 2u);
    // Sorted by value, because the order of the copies says nothing about which number was shown
    // first.
    std::ranges::sort(shown, {}, [](const auto& entry) { return std::stoi(entry.first); });
    EXPECT_EQ(shown[0].first, "10");
    // The numbers are already fading, so alpha is levelled on both sides before colours are
    // compared.
    EXPECT_EQ(shown[0].second.WithAlpha(1), KelvoColors::blueArmorDamage().WithAlpha(1));
    EXPECT_EQ(shown[1].first, "40");
    EXPECT_EQ(shown[1].second.WithAlpha(1), KelvoColors::white().WithAlpha(1));
    // Each goes back to the pool once its fade is over.
    Frames(120);
    for (const auto& number : pool->Get<Tarnwick::Core::HideObjectPool, DamageNumberGui>().front()->instances())
        EXPECT_FALSE(number.As<DamageNumberGui>()->rented());
}

TEST_F(WorldMarksTest, AHeadShotKillAtTheScreensEdgeStandsItsWordOverItsNumberAndStaysOnScreen) {
    // The texts need the shipped fonts to have a width; without one the edge checks below would
    // mean nothing.
    UseShippedContent(std::filesystem::temp_directory_path() / "kelvo-world-marks");
    auto pool = Pools({HidingPoolOf<SpecialHitGui>(1, [](SpecialHitGui& template_) {
        auto content = Engine::GameObject::Create("Content", &template_.transform());
        Set(template_, "m_Transform", content->AddComponent<Engine::RectTransform>());
        for (const char* field : {"m_DamageText", "m_Text"}) {
            auto label = Engine::GameObject::Create(field, &content->transform());
            label->AddComponent<Engine::RectTransform>()->SetSizeDelta({600, 100});
            auto text = label->AddComponent<Engine::Text>();
            // The word's type is smaller than the number's, 72 against 100, but the word is the
            // one that swells.
            text->SetFontSize(field == std::string("m_Text") ? 72 : 100);
            Set(template_, field, text);
        }
    })});
    // Near the right edge of the view, where a word beside the number would run off the screen.
    Body body = MakeBody("Target", {2.3f, 0, 8});
    numbers = body.health->gameObject().AddComponent<DamageNumbers>();
    numbers->Construct(hud, pool, player, {});
    DamageInfo kill = PlayerHit(body, 500);
    // A head shot needs both the part and the flag. The hit position stays at the torso's centre,
    // and it is from there that the overrun is worked out below.
    kill.part = body.head;
    kill.headshot = true;
    body.health->DoDamage(kill);
    Frames(2);

    Ref<SpecialHitGui> effect;
    for (const auto& instance : pool->Get<Tarnwick::Core::HideObjectPool, SpecialHitGui>().front()->instances())
        if (instance.As<SpecialHitGui>()->rented()) effect = instance.As<SpecialHitGui>();
    ASSERT_TRUE(effect) << "a killing head shot shows its label";
    ASSERT_EQ(effect->animation(), SpecialHitGui::Animation::HeadShot);
    const auto& word = effect->text()->rectTransform();
    const auto& number = effect->damageText()->rectTransform();
    EXPECT_GT(word.anchoredPosition().y, number.anchoredPosition().y + 50) << "the word stands over its number";
    EXPECT_EQ(word.anchoredPosition().x, number.anchoredPosition().x);
    // The word swells to 1.5 times its size, so its room is reckoned at its widest and compared
    // with that of the number.
    const float width = std::max(effect->text()->preferredWidth() * 1.5f, effect->damageText()->preferredWidth());
    ASSERT_GT(width, 0) << "the texts are measured";
    auto lens = hud->renderCamera();
    // The right edge of the screen in world units, taken at the depth where the marks stand.
    const float right = lens->ViewportToWorldPoint({1, 0.5f, IndicatorTools::kHudDepth}).x;
    // Carries the hit from one camera to the other: the game camera gives its share of the
    // screen's width, and the HUD camera turns that share into a place.
    const float hit =
        lens->ViewportToWorldPoint({camera->WorldToViewportPoint(kill.hitPosition).x, 0.5f, IndicatorTools::kHudDepth})
            .x;
    // Half the width in world units, by way of the effect's overall scale.
    const float half = width / 2 * effect->transform().lossyScale().x;
    // Proves that the position really needs correcting; if the label fitted anyway, the check
    // after it would pass without testing anything.
    EXPECT_GT(hit + half, right) << "the case: standing at its hit, the swelling word would run off the screen";
    // Half a unit is allowed for rounding.
    EXPECT_LE(effect->transform().position().x + half, right + 0.5f);
}

TEST_F(WorldMarksTest, APlainNumberAtTheScreensEdgeStaysWholeOnScreenThroughItsFlight) {
    UseShippedContent(std::filesystem::temp_directory_path() / "kelvo-world-marks");
    auto pool = Pools({HidingPoolOf<DamageNumberGui>(1, [](DamageNumberGui& template_) {
        auto content = Engine::GameObject::Create("Content", &template_.transform());
        Set(template_, "m_Transform", content->AddComponent<Engine::RectTransform>());
        auto label = Engine::GameObject::Create("Number", &content->transform());
        label->AddComponent<Engine::RectTransform>()->SetSizeDelta({300, 100});
        auto text = label->AddComponent<Engine::Text>();
        text->SetFontSize(100);
        Set(template_, "m_Text", text);
    })});
    // A little farther out than in the head shot test, as a bare number is narrower and does not
    // get the word's swelling.
    Body body = MakeBody("Target", {2.55f, 0, 8});
    numbers = body.health->gameObject().AddComponent<DamageNumbers>();
    numbers->Construct(hud, pool, player, {});
    DamageInfo hit = PlayerHit(body, 120);
    body.health->DoDamage(hit);

    // The pool has one copy, so the first instance is the number this hit showed.
    auto effect =
        pool->Get<Tarnwick::Core::HideObjectPool, DamageNumberGui>().front()->instances().front().As<DamageNumberGui>();
    ASSERT_TRUE(effect->rented());
    auto lens = hud->renderCamera();
    const float right = lens->ViewportToWorldPoint({1, 0.5f, IndicatorTools::kHudDepth}).x;
    const float hitX =
        lens->ViewportToWorldPoint({camera->WorldToViewportPoint(hit.hitPosition).x, 0.5f, IndicatorTools::kHudDepth})
            .x;
    // Starts far below any position on screen, so the first frame sets it.
    float farthest = -1e9f, widest = 0;
    // Measures every frame of the flight, since the number may move and change size on its way.
    // Ends early once the number is back in the pool.
    for (int frame = 0; frame < 60 && effect->rented(); ++frame) {
        Frames(1);
        Engine::Text& text = *effect->text();
        const float half = text.preferredWidth() / 2 * std::abs(text.transform().lossyScale().x);
        // The widest half goes into the check of the case, the farthest right edge into the real
        // one: the two need not fall in the same frame.
        widest = std::max(widest, half);
        farthest = std::max(farthest, text.transform().position().x + half);
    }
    ASSERT_GT(widest, 0) << "the number is measured";
    EXPECT_GT(hitX + widest, right) << "the case: standing at its hit, the number would run off the screen";
    EXPECT_LE(farthest, right + 0.5f);
}

}  // namespace HudTests
