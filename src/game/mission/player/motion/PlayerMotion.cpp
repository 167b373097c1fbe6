/*
 * Sets the mover's maximum speed each frame from the requested speed, the enemies around the
 * player and the checkpoints on the path. A trigger volume feeds a list of close zombies through
 * its detected and lost callbacks, and Update drops the dead from it before using it. Nothing is
 * steered until StartGame has supplied the mission settings. The forward-movement flag outlives
 * the frame, so a halt for enemies lasts at least until none is visible.
 */
#include "game/mission/player/motion/PlayerMotion.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/PlayerMover.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/ZombieDetector.h"

namespace Kelvo {

KELVO_REGISTER(PlayerMotion);

void PlayerMotion::Awake() {
    if (!m_Player) m_Player = GetComponent<PlayerController>();
    // Without a trigger volume the close-range list stays empty, and a crowd is judged by the
    // visible count and the flag alone.
    if (!m_DestroyableObjectsTrigger) return;
    m_DestroyableObjectsTrigger->ObjectDetected.Add(this, &PlayerMotion::OnObjectDetected);
    m_DestroyableObjectsTrigger->ObjectLost.Add(this, &PlayerMotion::OnObjectLost);
    // Started after both handlers are attached, so that the first reports already reach the list.
    m_DestroyableObjectsTrigger->StartDetecting();
}

void PlayerMotion::StartGame(Engine::Ref<MissionSetting> settings) {
    m_Settings = std::move(settings);
    if (!m_Player) m_Player = GetComponent<PlayerController>();
    if (m_Player) m_PathCheckPointRestrictions = m_Player->restrictions();
}

void PlayerMotion::OnObjectDetected(const Engine::Ref<DestroyableObject>& object, const Engine::Vector3&) {
    auto zombie = object->GetComponent<Zombie>();
    // Objects without a Zombie component are ignored, and a zombie reported twice is listed once,
    // so the size of the list is a true head count.
    if (zombie && std::ranges::find(m_AliensInCloseRange, zombie) == m_AliensInCloseRange.end())
        m_AliensInCloseRange.push_back(zombie);
}

void PlayerMotion::OnObjectLost(const Engine::Ref<DestroyableObject>& object) {
    std::erase(m_AliensInCloseRange, object->GetComponent<Zombie>());
}

void PlayerMotion::ForgetDead() {
    std::erase_if(m_AliensInCloseRange, [](const Engine::Ref<Zombie>& zombie) {
        return !zombie || !zombie->destroyableObject() || !zombie->destroyableObject()->isAlive();
    });
}

void PlayerMotion::Update() {
    if (!m_Settings || !m_Player || !m_Player->mover()) return;
    PlayerMover& mover = *m_Player->mover();
    if (!m_Player->isAlive()) {
        // A dead player is stopped at once, without easing.
        mover.maximumSpeed(0);
        return;
    }
    ForgetDead();
    float target = m_Player->requestedSpeed();
    const auto& detector = m_Player->zombieDetector();
    const int visible = detector ? detector->visibleAlienCount() : 0;
    const int near =
        detector ? static_cast<int>(detector->GetAliensWithinRange(float(m_MaxEnemyDistanceToStop)).size()) : 0;
    const auto pathMovement = m_Player->pathMovement();
    const bool onPath = static_cast<bool>(pathMovement);
    const PathLocation location = onPath ? pathMovement->pathLocation() : PathLocation();
    const auto& player = m_Settings->playerSettings;
    const bool stopRule = player && player->nearbyEnemiesStopPlayerMovement;
    const bool reverseRule = stopRule && player->detectedEnemiesReversePlayerMovement;
    // At or behind the final retreat point the player backs up no further, though the stop rule
    // below can still hold him. Without a path or restrictions there is no such limit.
    const bool atRetreatLimit = onPath && m_PathCheckPointRestrictions &&
                                m_PathCheckPointRestrictions->finalRetreatPoint().CompareTo(location) >= 0;
    // The flag is cleared only here. With the stop rule on and the default limit of 4, a fifth
    // visible enemy sets it, and killing two of the five does not release the player.
    if (visible == 0) m_ForwardMovementDisallowed = false;
    if (reverseRule && m_Settings->supportsTacticalRetreat() && near >= m_EnemyCountToRetreat && !atRetreatLimit) {
        // A requested speed of 2 becomes -0.3 with the default factor of 0.15. The flag makes the
        // crowd test below true, and the min there keeps -0.3 because it is already under 0.
        m_ForwardMovementDisallowed = true;
        target = -(target * m_RetreatSpeed);
    }
    const bool crowded = m_ForwardMovementDisallowed || visible > m_EnemyCountToStop || !m_AliensInCloseRange.empty();
    const bool blocked =
        onPath && m_PathCheckPointRestrictions && m_PathCheckPointRestrictions->HasBlockingCheckpoint(location);
    // Speeding up is eased over about half a second, a halt or retreat over a tenth of that.
    float smoothTime = 0.5f;
    // A checkpoint blocks whatever the mission's settings say, a crowd only where the stop rule is
    // on.
    if (blocked || (stopRule && crowded)) {
        m_ForwardMovementDisallowed = true;
        target = std::min(target, 0.0f);
        smoothTime = 0.05f;
    }
    // SmoothDamp keeps its rate of change in m_Acceleration from frame to frame; a local variable
    // would restart the easing on each update.
    mover.maximumSpeed(Engine::Mathf::SmoothDamp(mover.maximumSpeed(), target, m_Acceleration, smoothTime,
                                                 Engine::Time::deltaTime(), m_MaxAcceleration));
}

}  // namespace Kelvo
