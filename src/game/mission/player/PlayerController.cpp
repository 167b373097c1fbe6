#include "game/mission/player/PlayerController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/player/PlayerMover.h"
#include "game/mission/runtime/GameFinishState.h"
#include "game/mission/runtime/Map.h"
#include "game/start/missionend/GameController.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(WingmenController);
KELVO_REGISTER(PlayerController);

namespace {

float GameTime() { return static_cast<float>(Engine::Time::time()); }

}  // namespace

void PlayerController::Construct(Engine::Ref<PlayerInput> playerInput, Engine::Ref<KelvoGameManager> gameManager,
                                 Engine::Ref<GameController> gameController, Engine::Ref<AimInputProcessor> aimInput) {
    m_PlayerInput = std::move(playerInput);
    m_GameManager = std::move(gameManager);
    m_GameController = std::move(gameController);
    m_AimInput = std::move(aimInput);
}

void PlayerController::Awake() {
    if (!m_DestroyableObject) m_DestroyableObject = GetComponent<DestroyableObject>();
    if (!m_AutoPlay) m_AutoPlay = GetComponent<AutoPlay>();
    // TODO(mission): the hit shake of the camera on the destroyable object's health changes.
    if (m_GameController) {
        Engine::Weak<PlayerController> self(this);
        m_GameController->missionEnded.push_back([self](GameFinishState state) {
            if (auto player = self.Lock()) player->OnMissionEnded(state);
        });
    }
}

void PlayerController::OnEnable() { isAlive(true); }

void PlayerController::PrepareForMission(Engine::Ref<Map> map, Engine::Ref<MissionSetting> setting) {
    m_MissionSetting = std::move(setting);
    // TODO(mission): the weapon's element, the wingmen's places, the camera's fire shake and the player's motion.
    // TODO(mission): the mover from the player settings' template, made through the map's container.
    if (m_Movement) {
        m_Movement->SnapToFirstPoint();
        m_PathMovement = m_Movement.As<IPathBasedMover>();
    }
    // TODO(mission): the first look, the passive skills and the weapon's hit slow-down.
    if (m_Movement) m_Movement->StartMoving();
    (void)map;
}

Engine::Ref<IPlayerMover> PlayerController::movement() const { return m_Movement; }

Engine::Vector3 PlayerController::velocity() const {
    return m_PathMovement ? m_PathMovement->velocity() : Engine::Vector3(0, 0, 0);
}

PathLocation PlayerController::pathLocation() const {
    return m_PathMovement ? m_PathMovement->pathLocation() : PathLocation::zero();
}

bool PlayerController::isAlive() const { return m_DestroyableObject && m_DestroyableObject->isAlive(); }

void PlayerController::isAlive(bool alive) {
    if (!m_DestroyableObject || alive == m_DestroyableObject->isAlive()) return;
    if (alive) {
        m_DestroyableObject->Refill(1);
        return;
    }
    DamageInfo hit;
    hit.damageAmount = m_DestroyableObject->actualHP();
    m_DestroyableObject->DoDamage(hit);
}

void PlayerController::ApplyStun(float seconds) {
    if (m_StunTillTime < 0 && m_AimInput) m_AimInput->enabled(false);
    m_StunTillTime = GameTime() + seconds;
    if (m_AutoPlay) m_AutoPlay->DisableTemporarily(true);
    Stunned.Raise(true);
}

float PlayerController::remainingStunTime() const { return m_StunTillTime - GameTime(); }

void PlayerController::Update() {
    if (m_StunTillTime <= 0 || GameTime() <= m_StunTillTime) return;
    m_StunTillTime = -1;
    if (m_AimInput) m_AimInput->enabled(true);
    if (m_AutoPlay) m_AutoPlay->DisableTemporarily(false);
    Stunned.Raise(false);
}

void PlayerController::StartFaceHuggerTimer(float seconds) { StartRoutine(FaceHuggerTimer(seconds)); }

Engine::Task<> PlayerController::FaceHuggerTimer(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    facehuggered = false;
}

DamageInfo PlayerController::TutorialHealthSaver(DamageInfo info) {
    if (info.damageAmount <= 0) return info;
    Engine::Ref<DestroyableObject> target =
        m_MissionSetting && m_MissionSetting->attackTarget() ? m_MissionSetting->attackTarget() : m_DestroyableObject;
    if (!target) return info;
    const float floor = 0.05f * target->maxHP();
    const float spare = target->actualHP() - floor - info.damageAmount;
    target->ForceHeal(spare < 0 ? -spare : 0, true);
    info.damageAmount = std::min(target->actualHP() - floor, info.damageAmount);
    return info;
}

void PlayerController::EnableInput() {
    if (m_PlayerInput) m_PlayerInput->Enable();
}

void PlayerController::DisableInput() {
    if (m_PlayerInput) m_PlayerInput->Disable();
}

bool PlayerController::IsPlayerTouchingScreen() const { return m_AimInput && m_AimInput->pressed; }

void PlayerController::EnableWeaponInput() {
    if (m_AimInput) m_AimInput->enabled(true);
}

void PlayerController::DisableWeaponInput() {
    if (m_AimInput) m_AimInput->enabled(false);
}

void PlayerController::OnMissionEnded(GameFinishState /*state*/) {
    // TODO(mission): unload the passive skills, idle the weapon and print its statistics.
    if (m_AutoPlay) m_AutoPlay->EndAutoplay(true);
    if (m_PlayerInput) m_PlayerInput->Disable();
}

}  // namespace Kelvo
