/*
 * Checks the challenge that counts fully charged sniper shots, using a real weapon, sniper
 * controller and player. The fixture wires these together once; a test then picks the mission's
 * leader by name, makes the challenge and raises the weapon's Fired event. Whether a shot counts
 * depends on the leader, on the charge at that moment and on the challenge not being disposed.
 */
#include <gtest/gtest.h>

#include "game/mission/challenges/ChallengeSimpleKinds.h"
#include "game/mission/challenges/ChallengesFactory.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/mission/weapons/view/WeaponRenderer.h"
#include "game/model/heroes/HeroesFixture.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/modes/missions/NeutralMission.h"

namespace ChallengesTests {
namespace {

using namespace Kelvo;
using HeroesTests::HeroesTest;

/// A mission led by a hero of the roster.
class LedMission : public NeutralMission {
public:
    std::string levelName() const override { return "street"; }
    int32_t levelMissionNumber() const override { return 1; }
    Ref<Hero> leader() const override { return hero; }
    Ref<Hero> wingMan1() const override { return {}; }
    Ref<Hero> wingMan2() const override { return {}; }
    Ref<Hero> hero;
};

/// The player with a sniper rifle, whose charge a test sets through the time a full charge takes: none is full
/// at once, a long one is still empty.
class SniperChallengeTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        LoadRoster();
        // The weapon, its renderer and the sniper controller share one object. The weapon is
        // initialised before the controller, and the player gets the controller when both are
        // ready.
        auto object = Engine::GameObject::Create("Weapon");
        weapon = object->AddComponent<PlayerWeapon>();
        object->AddComponent<WeaponRenderer>();
        sniper = object->AddComponent<WeaponControllerSniper>();
        sniper->Construct({}, New<AimInputProcessor>(), {}, {}, {}, {}, {});
        weapon->Initialize();
        sniper->Init();
        references.player = Engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        references.player->SetWeapon(sniper);
    }
    Ref<ChallengeChargeSniperRifle> Challenge(const std::string& leader, float target) {
        // The leader is set before the challenge is made and initialised, because the leader
        // decides whether it listens to the rifle at all.
        mission.hero = HeroOf(leader);
        auto row = New<MissionChallengeConfigRow>();
        row->Deserialize(
            {{"id", "challenge28"}, {"challengeType", "ChargeSniperRifle"}, {"targetValue1", std::to_string(target)}});
        auto made =
            ChallengesFactory::Create("ChargeSniperRifle", row, &mission, 0, false).As<ChallengeChargeSniperRifle>();
        made->Init(references);
        return made;
    }
    // A charge time of 0 makes the rifle full at once, while with 10 s and no frame run in between
    // it has no charge to speak of. Raising the event directly avoids the need to aim or pull the
    // trigger.
    void Fire(bool fullyCharged) {
        sniper->maximumChargeTime(fullyCharged ? 0 : 10);
        weapon->Fired.Raise(weapon.get(), {});
    }

    LedMission mission;
    Ref<PlayerWeapon> weapon;
    Ref<WeaponControllerSniper> sniper;
    ChallengeReferences references;
};

TEST_F(SniperChallengeTest, OnlyASniperLeadersFullyChargedShotsCountUntilDisposed) {
    // The count goes 1, 1, 2 over the next three shots, so the target of 2 is met by the third.
    auto charged = Challenge("Nolan", 2);
    Fire(true);
    Fire(false);
    EXPECT_FALSE(charged->isSuccess()) << "a shot short of a full charge does not count";
    Fire(true);
    EXPECT_TRUE(charged->isSuccess());
    charged->Dispose();
    charged->Dispose();

    auto disposed = Challenge("Nolan", 1);
    disposed->Dispose();
    Fire(true);
    EXPECT_FALSE(disposed->isSuccess()) << "a disposed challenge no longer listens";

    // The player still holds the same rifle and the target is 1, so the leader is the one thing
    // that can keep this full shot from counting.
    auto shotgun = Challenge("Kara", 1);
    Fire(true);
    EXPECT_FALSE(shotgun->isSuccess()) << "a leader of another class never hooks the rifle";
    shotgun->Dispose();
}

}  // namespace
}  // namespace ChallengesTests
