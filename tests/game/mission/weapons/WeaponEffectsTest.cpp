/*
 * Checks what temporary weapon effects change on a player's weapon and what their removal puts
 * back. Weapon() builds the object with its weapon, renderer and controller, keeps the weapon in
 * the fixture and returns the controller, so a test calls it before it uses setup() or flash(). A
 * frenzy or critical effect enters the controller's list when it is constructed and ends with
 * Remove(), while the zoom effect is a component that is started, ended and interrupted by weapon
 * events. The tests raise those events by hand, so no reload has to be played out.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/mission/weapons/effects/MuzzleFlash.h"
#include "game/mission/weapons/effects/WeaponTemporaryEffects.h"
#include "game/mission/weapons/effects/WeaponZoomEffects.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace MissionTests {

/// A player's weapon with a muzzle flash, for the effects that change it for a while.
class WeaponEffectsTest : public EnemyTest {
protected:
    template <class C = WeaponController>
    Ref<C> Weapon() {
        // The weapon's own setup runs before the controller's Init(), and two frames pass before a
        // test sees the controller. The template parameter lets a test put a more special
        // controller, such as the sniper's, on the same object.
        auto object = Make("Weapon");
        weapon = object->AddComponent<PlayerWeapon>();
        weapon->muzzleFlashPrefab = Make("Flash")->AddComponent<MuzzleFlash>();
        object->AddComponent<WeaponRenderer>();
        auto controller = object->AddComponent<C>();
        input = New<AimInputProcessor>();
        controller->Construct({}, input, {}, {}, {}, {}, {});
        weapon->Initialize();
        controller->Init();
        Frames(2);
        return controller;
    }
    // Dereferences the weapon that Weapon() stored, so it may be called only after it.
    WeaponFireSetup& setup() { return *weapon->fireSetup(); }
    Engine::Color flash() { return weapon->muzzleFlash()->color(); }

    Ref<PlayerWeapon> weapon;
    Ref<AimInputProcessor> input;
};

TEST_F(WeaponEffectsTest, FrenziesStackAndTheirSwitchesResetOnlyWithTheLast) {
    auto controller = Weapon();
    // Copied by value before an effect starts, so the last check compares against the untouched
    // tuning.
    const float cadence = setup().cadence;
    auto first = New<WeaponFrenzyEffect>(controller, 2.0f, 1.5f);
    auto second = New<WeaponFrenzyEffect>(controller, 3.0f, 1.0f);
    EXPECT_EQ(controller->weaponTemporaryEffects.size(), 2u);
    // The shot comes before the checks, so the switches are read after firing under both effects.
    setup().Fire();
    EXPECT_TRUE(setup().unlimitedAmmo);
    EXPECT_TRUE(controller->shootWithoutTarget());
    EXPECT_FALSE(weapon->cameraRecoilEnabled());
    EXPECT_EQ(flash(), KelvoColors::redDefeat());
    EXPECT_FLOAT_EQ(weapon->muzzleFlashScale.x, 1.5f);

    first->Remove();
    EXPECT_TRUE(setup().unlimitedAmmo) << "the second frenzy still runs";
    EXPECT_EQ(flash(), KelvoColors::redDefeat());
    // The first frenzy's scale of 1.5 leaves with it and the second's 1.0 remains. The scale
    // belongs to one effect, while the switches are shared and must outlive the first removal.
    EXPECT_FLOAT_EQ(weapon->muzzleFlashScale.x, 1);
    second->Remove();
    EXPECT_FALSE(setup().unlimitedAmmo);
    EXPECT_FALSE(controller->shootWithoutTarget());
    EXPECT_TRUE(weapon->cameraRecoilEnabled());
    EXPECT_TRUE(controller->weaponTemporaryEffects.empty());
    EXPECT_FLOAT_EQ(setup().cadence, cadence) << "the tuning itself never changes";
}

TEST_F(WeaponEffectsTest, ACriticalBoostAddsWhileItLastsAndItsEndResetsTheFlashUnderAFrenzy) {
    auto controller = Weapon();
    setup().critical = 0.1f;
    auto frenzy = New<WeaponFrenzyEffect>(controller, 2.0f, 1.0f);
    auto critical = New<WeaponCriticalEffect>(controller, 0.2f, 2.0f);
    // The boost is added, not multiplied: 0.1 + 0.2 = 0.3. The comparison has a tolerance because
    // these fractions are not exact in floating point.
    EXPECT_NEAR(setup().critical, 0.3f, 1e-6);
    EXPECT_EQ(flash(), KelvoColors::green());
    critical->Remove();
    EXPECT_NEAR(setup().critical, 0.1f, 1e-6);
    EXPECT_FLOAT_EQ(weapon->muzzleFlashScale.x, 1);
    EXPECT_NE(flash(), KelvoColors::green()) << "the last critical effect resets the colour";
    EXPECT_TRUE(setup().unlimitedAmmo) << "the frenzy's own changes stay";
    frenzy->Remove();
}

TEST_F(WeaponEffectsTest, AFrenzyChargesASniperShotFasterUntilItEnds) {
    auto sniper = Weapon<WeaponControllerSniper>();
    const float full = sniper->maximumChargeTime();
    auto frenzy = New<WeaponFrenzyEffect>(sniper, 2.0f, 1.0f);
    // The frenzy's first number, 2, divides the charge time.
    EXPECT_FLOAT_EQ(sniper->maximumChargeTime(), full / 2);
    frenzy->Remove();
    EXPECT_FLOAT_EQ(sniper->maximumChargeTime(), full);
    sniper->ImproveChargeTime(true, 2);
    sniper->ImproveChargeTime(true, 2);
    EXPECT_FLOAT_EQ(sniper->maximumChargeTime(), full / 4) << "improvements compound";
    // One call with false returns to the full time after two improvements. It does not undo a
    // single step, which would leave full / 2.
    sniper->ImproveChargeTime(false, 2);
    EXPECT_FLOAT_EQ(sniper->maximumChargeTime(), full);
}

TEST_F(WeaponEffectsTest, TheZoomDropsForAReloadAndReturnsWithTheRefilledMagazine) {
    auto controller = Weapon();
    auto zoom = controller->gameObject().AddComponent<WeaponZoomEffect>();
    zoom->Initialize(controller);
    setup().zoomedAccuracyAngle = 2;
    // Taken before the zoom starts, to show that ending it brings back the same recoil.
    const Vector3 recoil = weapon->motionPositionRecoil;
    zoom->StartEffect();
    EXPECT_TRUE(zoom->effectRunning());
    EXPECT_FLOAT_EQ(setup().accuracyAngle, 2);
    EXPECT_TRUE(controller->isAimCrossVisibleState()) << "the crosshair stays ready while zoomed";

    weapon->ReloadingStarted.Raise(weapon->fireSetup().get());
    EXPECT_FALSE(zoom->effectRunning());
    EXPECT_FLOAT_EQ(setup().accuracyAngle, setup().baseAccuracyAngle);
    EXPECT_EQ(weapon->motionPositionRecoil, recoil);
    // A report of 0 out of 30 uses up the wait that the reload began.
    setup().AmmoChanged.Raise(0, 30);
    EXPECT_FALSE(zoom->effectRunning()) << "an empty report ends the wait without zooming";
    weapon->ReloadingStarted.Raise(weapon->fireSetup().get());
    setup().AmmoChanged.Raise(30, 30);
    EXPECT_FALSE(zoom->effectRunning()) << "it did not run when this reload began";

    // Now the zoom runs when the reload starts, so the report of 30 out of 30 brings it back. The
    // same report did nothing in the round before.
    zoom->StartEffect();
    weapon->ReloadingStarted.Raise(weapon->fireSetup().get());
    setup().AmmoChanged.Raise(30, 30);
    EXPECT_TRUE(zoom->effectRunning());
    zoom->EndEffect();
}

}  // namespace MissionTests
