/*
 * Runs the hands' clip for a used ability and waits for it. Each Run method checks
 * AnimationCanBePlayed, finds the hands, raises the weapon through a HoldUpRelease, fits the prop
 * to the left hand if there is one, then awaits PlayOnHands. That order matters: an early return
 * leaves the weapon untouched, and the release object lives in the coroutine's frame until the
 * wait is over.
 */
#include "game/mission/abilities/AbilityAnimations.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/abilities/AbilitySetup.h"
#include "game/mission/abilities/props/MobilePhone.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/view/WeaponModel.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

namespace {

/// Lets the weapon down again however the hands' routine ends, also when it is stopped at a wait.
class HoldUpRelease {
public:
    explicit HoldUpRelease(const Engine::Ref<WeaponController>& controller) : m_Controller(controller) {
        if (controller) controller->forceHoldUp = true;
    }
    // A copy would lower the weapon when it is destroyed, while the first still holds it up.
    HoldUpRelease(const HoldUpRelease&) = delete;
    HoldUpRelease& operator=(const HoldUpRelease&) = delete;
    ~HoldUpRelease() {
        // The controller can be destroyed during the clip; the weak reference then locks to
        // nothing and there is no flag to clear.
        if (auto controller = m_Controller.Lock()) controller->forceHoldUp = false;
    }

private:
    Engine::Weak<WeaponController> m_Controller;
};

bool Reloading(const PlayerController& player) {
    auto weapon = player.weapon();
    auto setup = weapon ? weapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
    // A progress of 0.4 means reloading and 1 means ready; no weapon or no setup counts as not
    // reloading.
    return setup && setup->GetReloadProgress() < 1.0f;
}

/// Plays a hands routine on the hands and waits for its end; a reload that begins meanwhile ends the wait, as
/// the reload's own clip takes the hands over.
Engine::Task<> PlayOnHands(Engine::Ref<HandsAnimator> hands, Engine::Ref<PlayerController> player, Engine::Task<> clip,
                           Engine::Ref<AbilityAnimationPrefab> prop = {}) {
    // The clip runs as a routine of its own, so ending the wait early does not stop it here.
    Engine::Routine routine = hands->StartRoutine(clip);
    if (prop) prop->HoldDuring(routine);
    // The lambda copies the references because it is called again after this line has suspended; a
    // player that is gone also ends the wait.
    co_await Engine::Wait::Until([routine, player] { return !routine.IsRunning() || !player || Reloading(*player); });
}

}  // namespace

// Any other kind of hero leaves m_PlayerController empty, which makes AnimationCanBePlayed false
// and every Run method return at once.
AbilityAnimations::AbilityAnimations(const Engine::Ref<HeroController>& heroController, Engine::Ref<KelvoPool> pool)
    : m_PlayerController(heroController.As<PlayerController>()), m_KelvoPool(std::move(pool)) {}

// Any link from the player to the model may be missing, so callers must test the result.
Engine::Ref<HandsAnimator> AbilityAnimations::HandsOf(const PlayerController& player) {
    auto controller = player.weaponController();
    if (!controller || !controller->playerWeapon()) return {};
    auto renderer = controller->playerWeapon()->weaponRenderer();
    auto model = renderer ? renderer->weaponModelComponent() : Engine::Ref<WeaponModel>();
    return model ? model->handsAnimator : Engine::Ref<HandsAnimator>();
}

bool AbilityAnimations::AnimationCanBePlayed() const { return m_PlayerController && !Reloading(*m_PlayerController); }

Engine::Task<> AbilityAnimations::RunMobilePhoneAnimation(Engine::Ref<AbilitySetup> setup, std::string spriteName) {
    // Checked first because the lines below dereference m_PlayerController.
    if (!AnimationCanBePlayed() || !setup) co_return;
    auto hands = HandsOf(*m_PlayerController);
    if (!hands) co_return;
    HoldUpRelease hold(m_PlayerController->weaponController());
    auto phone = m_KelvoPool->Rent<MobilePhone>(setup->abilityAnimationPrefab);
    // Without a phone the clip still plays, with nothing put in the hand.
    if (phone) {
        phone->transform().SetParent(&hands->GetLeftHandFingerParent(), false);
        phone->InitializePrefab(spriteName);
        phone->gameObject().SetActive(true);
        // Cleared before the hide call, so a true left by an earlier ability does not carry into
        // this one.
        hands->hideAbilityAnimationPrefab = false;
        phone->HideAnimationPrefab();
    }
    // Awaited here, since leaving this body would destroy `hold` and lower the weapon in mid-clip.
    co_await PlayOnHands(hands, m_PlayerController, hands->UseMobilePhone(), phone);
}

Engine::Task<> AbilityAnimations::RunStimPackAnimation(Engine::Ref<AbilitySetup> setup) {
    if (!AnimationCanBePlayed() || !setup) co_return;
    auto hands = HandsOf(*m_PlayerController);
    if (!hands) co_return;
    HoldUpRelease hold(m_PlayerController->weaponController());
    auto pack = m_KelvoPool->Rent<StimPack>(setup->abilityAnimationPrefab);
    if (pack) {
        pack->transform().SetParent(&hands->GetLeftHandFingerParent(), false);
        pack->InitializePrefab();
        hands->hideAbilityAnimationPrefab = false;
        pack->HideAnimationPrefab();
        pack->gameObject().SetActive(true);
    }
    co_await PlayOnHands(hands, m_PlayerController, hands->UseStimPack(), pack);
}

Engine::Task<> AbilityAnimations::RunGrenadeLauncherAnimation(int32_t grenadeAmount,
                                                              Engine::Ref<GrenadeLauncher> grenadeLauncher) {
    if (!AnimationCanBePlayed()) co_return;
    auto hands = HandsOf(*m_PlayerController);
    if (!hands) co_return;
    HoldUpRelease hold(m_PlayerController->weaponController());
    // The launcher comes from the caller, not from the pool, and may be null.
    if (grenadeLauncher) {
        grenadeLauncher->transform().SetParent(&hands->GetLeftHandParent(), false);
        grenadeLauncher->InitializePrefab();
    }
    co_await PlayOnHands(hands, m_PlayerController, hands->ThrowGrenade(grenadeAmount), grenadeLauncher);
}

Engine::Task<> AbilityAnimations::RunForceWaveAnimation() {
    if (!AnimationCanBePlayed()) co_return;
    auto hands = HandsOf(*m_PlayerController);
    if (!hands) co_return;
    HoldUpRelease hold(m_PlayerController->weaponController());
    co_await PlayOnHands(hands, m_PlayerController, hands->ForceWave());
}

}  // namespace Kelvo
