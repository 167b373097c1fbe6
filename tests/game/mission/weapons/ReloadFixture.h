#pragma once
#include "../enemies/EnemyFixture.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"

namespace MissionTests {

/// A two-second reload of a 30-round magazine, followed by the active reload; the test sets its progress in `bar`.
class ReloadTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto asset = New<WeaponFireSetupBullet>();
        asset->magazineSize = 30;
        asset->fullReloadTime = 2;
        setup = asset->Clone().As<WeaponFireSetupBullet>();
        setup->InitWeapon({});
        weapon = Make("weapon")->AddComponent<PlayerWeapon>();
        game = Make("managers")->AddComponent<ReloadingMiniGame>();
        game->Follow(weapon);
        game->ReloadProgressChange([this] { return bar; });
    }
    void StartReload() {
        setup->StartReloading();
        bar = 0;
        weapon->ReloadingStarted.Raise(setup.get());
    }

    Ref<WeaponFireSetupBullet> setup;
    Ref<PlayerWeapon> weapon;
    Ref<ReloadingMiniGame> game;
    float bar = 1;
};

}  // namespace MissionTests
