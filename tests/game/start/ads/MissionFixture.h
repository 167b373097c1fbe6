/*
 * Builds a campaign mission by hand: bare game objects get the components a mission needs, and
 * fields are filled by name through reflection. SetUp leaves the game manager constructed and its
 * InitAsync begun, with the selected mission, the enemies and the player already in place. A test
 * then calls StartMission, which initializes and starts the game and publishes the event that
 * announces it. The time scale is shared by the whole process, so it is put to 1 both before and
 * after a test.
 */
#pragma once
#include "AdsFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/animators/GUIAnimatorNone.h"
#include "game/menu/shell/ReviveAdOverlay.h"
#include "game/mission/commentaries/CommentariesGameManager.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace AdsTests {

/// The mission that the selected-mission manager hands out.
class TestMissionManager : public MissionManager {
public:
    // Reads the field at the moment of the call, so the mission can be put in after the manager
    // has been made.
    Ref<IMission> selectedMission() const override { return mission; }
    Ref<IMission> mission;
};

/// A running campaign mission of the game scene: a player with a weapon and one wingman, the health that the
/// enemies attack (1000 at the origin) and three enemies, one of them on the target and one dead.
class MissionTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Engine::Time::SetTimeScale(1);
        mission = New<CampaignMission>(5, false);
        missionManager = Manager<TestMissionManager>();
        // Filled in before the game manager is constructed, because that manager is handed
        // missionManager and can ask it for the selected mission from then on.
        missionManager->mission = mission;
        timeScaler = Manager<TimeScaler>();
        overlay = MakeOverlay();
        target = Body("Target", {0, 0, 0})->AddComponent<DestroyableObject>();
        // The limit is written first, so that Refill(1) works from 1000 and not from the
        // component's default.
        Set(*target, "maxHP", 1000.0f);
        target->Refill(1);
        spawner = managers->AddComponent<ZombieSpawner>();
        // Seen from the target at the origin, the first enemy is sqrt(9 + 1 + 16), about 5.1,
        // away, the second is at distance 0 and the third at 6. The order matters: the third is
        // picked by index 2 below and marked dead.
        for (Engine::Vector3 at : {Engine::Vector3(3, 1, 4), Engine::Vector3(0, 0, 0), Engine::Vector3(-6, 0, 0)})
            spawner->Add(Body("Enemy", at)->AddComponent<Zombie>());
        spawner->aliens()[2]->isAlive(false);
        player = PlayerWithWeapons();
        setting = managers->AddComponent<MissionSetting>();
        Set(*setting, "attackTarget", target);
        map = Manager<Map>();
        Set(*map, "missionSetting", setting);
        Set(*map, "playerController", player);
        game = Manager<KelvoGameManager>();
        game->Construct(missionManager, player, spawner, managers->AddComponent<KelvoPool>(), config,
                        managers->AddComponent<CommentariesGameManager>());
        game->InitAsync().Forget();
    }
    void TearDown() override {
        // The scale outlives the fixture, so a test that slowed or stopped time must not pass that
        // on to the next one.
        Engine::Time::SetTimeScale(1);
        AdsTest::TearDown();
    }
    /// The revive overlay with its two buttons, under a GUI module of its own and an animator that never waits.
    Ref<ReviveAdOverlay> MakeOverlay() {
        auto object = Engine::GameObject::Create("ReviveAdOverlay");
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>();
        auto made = object->AddComponent<ReviveAdOverlay>();
        made->windowAnimator = object->AddComponent<Tarnwick::Core::GUIAnimatorNone>();
        // The string serves twice: it names the child object and, through Set, the overlay's field
        // that is to hold the button. It must therefore match the field's name exactly.
        for (const char* button : {"m_WatchAdButton", "m_ContinueButton"}) {
            auto child = Engine::GameObject::Create(button);
            child->transform().SetParent(&object->transform(), false);
            Set(*made, button, child->AddComponent<ButtonInGame>());
        }
        made->GUIWindow::Construct(New<Tarnwick::Core::GUIModule>(), core->eventAggregator(), {});
        made->Construct(ads);
        return made;
    }
    // Finds the field by name in the type description of T and writes through its raw address. V
    // is deduced from the argument and nothing converts it, so the argument must have the field's
    // exact type: 1000.0f for a float, since a plain 1000 would store the bits of an int.
    template <class T, class V>
    static void Set(T& object, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&object)) = std::move(value);
    }
    Ref<Engine::GameObject> Body(const char* name, Engine::Vector3 at) {
        auto body = Engine::GameObject::Create(name);
        body->transform().SetPosition(at);
        return body;
    }
    Ref<PlayerController> PlayerWithWeapons() {
        auto body = Body("Player", {0, 0, -1});
        auto health = body->AddComponent<DestroyableObject>();
        Set(*health, "maxHP", 1000.0f);
        health->Refill(1);
        auto made = body->AddComponent<PlayerController>();
        auto weapon = made->gameObject().AddComponent<BulletWeaponBase>();
        Set(*made, "weapon", weapon);
        Set(*made, "abilityController", made->gameObject().AddComponent<AbilityController>());
        Set(*made, "autoPlay", made->gameObject().AddComponent<AutoPlay>());
        // The wingman is a body of its own, one unit beside the player, with its own weapon and
        // abilities; the player knows it through wingmen1.
        auto wingman = Body("Wingman", {1, 0, -1})->AddComponent<WingmenController>();
        Set(*wingman, "weapon", wingman->gameObject().AddComponent<BulletWeaponBase>());
        Set(*wingman, "abilityController", wingman->gameObject().AddComponent<AbilityController>());
        Set(*made, "wingmen1", wingman);
        return made;
    }
    /// The map has set the mission up and started it.
    void StartMission() {
        game->InitializeGame(map).Forget();
        game->StartGame();
        // Published last, so listeners hear of a mission whose game has already been told to
        // start.
        auto started = New<MissionStartedEvent>();
        started->mission = mission;
        started->map = map;
        started->zombieSpawner = spawner;
        core->eventAggregator()->Publish(started);
    }

    Ref<CampaignMission> mission;
    Ref<TestMissionManager> missionManager;
    Ref<TimeScaler> timeScaler;
    Ref<ReviveAdOverlay> overlay;
    Ref<DestroyableObject> target;
    Ref<ZombieSpawner> spawner;
    Ref<PlayerController> player;
    Ref<MissionSetting> setting;
    Ref<Map> map;
    Ref<KelvoGameManager> game;
};

}  // namespace AdsTests
