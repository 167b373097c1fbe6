/*
 * Simulates a finger on the trigger for auto-play. Each AutoPlayUpdate first lets go of targets
 * that are dying or hidden, then waits out any aim delay, and then begins, holds or aims the
 * touch. Two timers pace this: m_DelayedPositionTimer holds back shooting altogether, and
 * m_DelayTimer spaces the steps of the touch. Fired closes the circle by ending the touch and
 * drawing a new pause.
 */
#include "game/mission/weapons/controllers/WeaponAutoPlayBehaviorBase.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Touch.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"

namespace Kelvo {

KELVO_REGISTER(WeaponAutoPlayBehaviorBase);

namespace {
float Draw(float min, float max) { return Engine::Random::Shared().Range(min, max); }

bool PlannedDeath(const Engine::Ref<IGameEntity>& entity) {
    const auto body = entity ? entity->destroyableObject() : Engine::Ref<DestroyableObject>();
    return body && body->havePlannedDeath();
}
}  // namespace

void WeaponAutoPlayBehaviorBase::Init(Engine::Ref<AutoPlay> autoPlay, Engine::Ref<AimInputProcessor> input,
                                      Engine::Ref<WeaponController> controller, Engine::Ref<PlayerWeapon> weapon) {
    m_AutoPlay = autoPlay;
    m_InputProcessor = std::move(input);
    m_WeaponController = controller;
    m_PlayerWeapon = weapon;
    m_DelayedPositionTimer = 0;
    m_ManualFired = false;
    m_InTouch = false;
    m_DelayTimer = Draw(0.1f, 0.25f);
}

void WeaponAutoPlayBehaviorBase::SetWeaponTypeSettings(const WeaponTypesSetup::WeaponTypeSettingsItem* item) {
    m_RetargetingKillDelay = item ? item->autoplayRetargetingKillDelay : WeaponTypesSetup::DEFAULT_RETARGETING_DELAY;
    m_RetargetingHideDelay = item ? item->autoplayRetargetingHideDelay : WeaponTypesSetup::DEFAULT_RETARGETING_DELAY;
}

void WeaponAutoPlayBehaviorBase::Fired() {
    m_ManualFired = true;
    m_InTouch = false;
    m_DelayTimer = Draw(0.2f, 0.4f);
}

void WeaponAutoPlayBehaviorBase::AutoPlayUpdate() {
    const float dt = Engine::Time::deltaTime();
    // Targets go first, so that a delay set for a kill already holds back Aim and Shoot in this
    // frame.
    RemoveTarget(dt);
    if (Engine::Time::timeScale() > 0) {
        if (Aim(dt)) Shoot(dt);
        return;
    }
    if (m_InputProcessor) m_InputProcessor->AllClickProcessed();
    m_InTouch = false;
    // Drawn anew on each frame while time stands still, so a fresh pause has to run out once time
    // moves again.
    m_DelayTimer = Draw(0.25f, 0.75f);
}

void WeaponAutoPlayBehaviorBase::RemoveTarget(float dt) {
    auto autoPlay = m_AutoPlay.Lock();
    if (!autoPlay) return;
    // With a touch down or a shot just fired, a dying target holds back shooting for the kill
    // delay; without either, the branch below drops it and delays the touch alone.
    if (PlannedDeath(autoPlay->aimed()) && (m_InTouch || m_ManualFired)) {
        autoPlay->AimedRemove();
        m_DelayedPositionTimer = m_RetargetingKillDelay;
    } else if (m_ManualFired && autoPlay->sniperMission()) {
        m_DelayedPositionTimer = Draw(0.1f, 0.15f);
    }
    if (const auto aimed = autoPlay->aimed()) {
        if (PlannedDeath(aimed)) {
            autoPlay->AimedRemove();
            m_DelayTimer = std::max(m_DelayTimer, m_RetargetingHideDelay);
        } else if (autoPlay->IsEnemyVisible(autoPlay->aimedPoint())) {
            autoPlay->AimedVisible(true);
        } else if (autoPlay->aimedVisible()) {
            // The first hidden frame just starts the timer and later ones count it down, so with
            // 0.3 seconds and frames of 0.125 the target is dropped on the third of them. Coming
            // back into sight stops the count.
            autoPlay->AimedVisible(false);
            m_HiddenTimer = m_RetargetingHideDelay;
        } else {
            m_HiddenTimer -= dt;
            if (m_HiddenTimer <= 0) autoPlay->AimedRemove();
        }
    }
    m_ManualFired = false;
}

bool WeaponAutoPlayBehaviorBase::Aim(float dt) {
    if (m_DelayedPositionTimer <= 0) return true;
    if (auto autoPlay = m_AutoPlay.Lock()) autoPlay->AimAtTarget();
    m_DelayedPositionTimer -= dt;
    return false;
}

void WeaponAutoPlayBehaviorBase::Shoot(float dt) {
    auto autoPlay = m_AutoPlay.Lock();
    if (!autoPlay || !m_InputProcessor) return;
    if (autoPlay->aimed()) {
        autoPlay->ResetCameraRotateTimer();
        if (m_InTouch) {
            if (m_DelayTimer <= 0) {
                // Aiming closes the input's frame itself: it moves the touch or releases it to fire.
                autoPlay->AimAtTarget();
                return;
            }
            m_DelayTimer -= dt;
            m_InputProcessor->ProcessClick(Engine::TouchPhase::Stationary, autoPlay->lastTouch(), kTouchId, false);
        } else if (m_DelayTimer > 0) {
            m_DelayTimer -= dt;
        } else {
            // The timer has run out by now, so the next frame goes straight to aiming unless a
            // dropped target has raised the delay meanwhile.
            m_InTouch = true;
            autoPlay->LastTouchReset();
            m_InputProcessor->ProcessClick(Engine::TouchPhase::Began, autoPlay->lastTouch(), kTouchId, false);
        }
    } else {
        autoPlay->TimedCameraRotate();
        m_InTouch = false;
    }
    m_InputProcessor->AllClickProcessed();
}

}  // namespace Kelvo
