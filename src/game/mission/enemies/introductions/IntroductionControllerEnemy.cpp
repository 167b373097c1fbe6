/*
 * Watches the spawner of the running mission and holds the first entity that needs an introduction
 * until its effect has ended. The spawn handler chooses the entity, protects it and loads its
 * delay; DoUpdate then counts the delay down and starts the effect once ReadyToStart agrees. The
 * held entity is the shared state: while it is set, other spawns are passed over, and
 * OnEffectEnded clears it to let the next one in.
 */
#include "game/mission/enemies/introductions/IntroductionControllerEnemy.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/enemies/introductions/IIntroducible.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(IntroductionControllerEnemy);

void IntroductionControllerEnemy::Describe(Engine::Type<IntroductionControllerEnemy>& type) {
    type.Name("Kelvo::IntroductionControllerEnemy").Base<IntroductionController>();
}

namespace {
// Obstacles, the scenery's other layers and the hit areas.
constexpr uint32_t kVisibilityMask = 0x50000101u;
}  // namespace

// Without a pause manager the game counts as not paused, and the delay runs on.
void IntroductionControllerEnemy::Construct(Engine::Optional<Engine::Ref<PauseManager>> pauseManager) {
    m_PauseManager = std::move(pauseManager.value);
}

Engine::Task<> IntroductionControllerEnemy::InitAsync() {
    co_await IntroductionController::InitAsync();
    // Stays subscribed after the first mission start, so a later mission brings its own spawner;
    // the ally controller drops its subscription at the first event.
    disposables().Add(
        eventAggregator().Subscribe<MissionStartedEvent>(this, &IntroductionControllerEnemy::OnMissionStarted));
}

void IntroductionControllerEnemy::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // Leaves the previous spawner first, otherwise its spawns would still reach this controller
    // after the switch. An event without a spawner leaves none subscribed.
    Unsubscribe();
    m_ZombieSpawner = started ? started->zombieSpawner : Engine::Ref<ZombieSpawner>();
    if (m_ZombieSpawner) m_ZombieSpawner->EntitySpawned.Add(this, &IntroductionControllerEnemy::OnEntitySpawned);
}

void IntroductionControllerEnemy::Unsubscribe() {
    if (m_ZombieSpawner) m_ZombieSpawner->EntitySpawned.Remove(this, &IntroductionControllerEnemy::OnEntitySpawned);
    // Clearing the reference makes a second call do nothing, as happens when Dispose follows a
    // mission start that had no spawner.
    m_ZombieSpawner = {};
}

void IntroductionControllerEnemy::Dispose() {
    Unsubscribe();
    IntroductionController::Dispose();
}

void IntroductionControllerEnemy::OnEntitySpawned(const Engine::Ref<IGameEntity>& entity) {
    // One entity at a time: its settings and delay live in single members, which a second spawn
    // would overwrite during the wait.
    if (!enabled() || m_EntityToIntroduce || !m_IntroductionManager) return;
    auto introducible = entity.As<IIntroducible>();
    if (!introducible || !m_IntroductionManager->RequiresIntroduction(*introducible)) return;
    m_IntroductionSettings = m_IntroductionManager->GetSettingsForAlienType(*introducible);
    m_EntityToIntroduce = introducible;
    // Immortal from the spawn on, so that it can't be killed during the delay or while it waits to
    // be seen. OnEffectEnded takes this back, along with the exact bounds.
    if (auto health = introducible->destroyableObject()) health->isImmortal(true);
    introducible->exactVisualBounds(true);
    m_DelayBeforeIntroduction = m_IntroductionSettings->introductionDelay;
    if (m_IntroductionEffect) m_IntroductionEffect->PrepareToPlay();
}

void IntroductionControllerEnemy::DoUpdate() {
    IntroductionController::DoUpdate();
    // Returning before the subtraction freezes the delay during a pause. With a delay of 1 and 0.4
    // already counted, 0.6 is still to go after the pause.
    if (!m_EntityToIntroduce || m_EffectStartTriggered || (m_PauseManager && m_PauseManager->isPaused())) return;
    m_DelayBeforeIntroduction -= Engine::Time::deltaTime();
    if (!ReadyToStart()) return;
    // The callbacks outlive this call, so they hold the entity weakly and lock it on use; a strong
    // reference would tie its lifetime to the effect.
    Engine::Weak<IIntroducible> entity = m_EntityToIntroduce;
    StartEffect(
        m_IntroductionSettings,
        [entity]() {
            auto alive = entity.Lock();
            return alive ? alive->visualBounds() : Engine::Bounds{};
        },
        [entity]() {
            auto alive = entity.Lock();
            return alive ? alive->sound() : EnemyIntroductionEffect::Sound();
        });
}

// Asked anew on each unpaused frame while an entity waits. The delay may run far below zero
// meanwhile, so the effect starts on the first frame where the remaining conditions hold.
bool IntroductionControllerEnemy::ReadyToStart() const {
    if (m_DelayBeforeIntroduction > 0 || m_DelayIntroductionStart) return false;
    // A reload in progress holds the start back until its progress reaches 1.
    if (m_ReloadingMiniGame && m_ReloadingMiniGame->progress() < 1) return false;
    // The arena boss is flown to wherever it stands.
    if (!m_IntroductionSettings->startWhenVisible || !m_EntityToIntroduce.As<Zombie>()) return true;
    return InView();
}

// The detector is asked before the camera, so no cast is made for a zombie that it hasn't
// detected. A missing detector or camera counts as not in view, and the introduction goes on
// waiting.
bool IntroductionControllerEnemy::InView() const {
    auto zombie = m_EntityToIntroduce.As<Zombie>();
    const auto& detector = m_PlayerController ? m_PlayerController->zombieDetector() : Engine::Ref<ZombieDetector>();
    if (!detector || !detector->HasDetectedAlien(zombie)) return false;
    const auto camera = gameCamera();
    return camera && camera->mainCamera() && IsAlienFullyVisible(*m_EntityToIntroduce, *camera->mainCamera());
}

bool IntroductionControllerEnemy::IsAlienFullyVisible(const IIntroducible& entity, const Engine::SceneCamera& camera) {
    const Engine::Bounds box = entity.visualBounds();
    // Half the diagonal of the footprint, halved again. Extents of 0.3 and 0.4 give a length of
    // 0.5, so half is 0.25 and r is 0.165.
    const float half = 0.5f * glm::length(Engine::Vector3(box.extents.x, 0, box.extents.z));
    const float r = 0.66f * half;
    // A body without width (nothing drawn yet) gives no cast, and the stack of casts would never climb.
    if (!(r > 0)) return true;
    // Keeps the casts below the top of the box. For r = 0.165 and a height of 2, top is about
    // 0.629, so h takes 0.041 and 0.371 and stops before 0.701. A box so flat that top lies under
    // the first h gets no cast and counts as visible.
    const double top = 0.5 * box.size().y - 2.25 * r;
    const Engine::Vector3 from = camera.transform().position();
    for (float h = 0.25f * r; top >= static_cast<double>(h); h += 2 * r) {
        const Engine::Vector3 point = box.center + Engine::Vector3(0, h, 0);
        const Engine::Vector3 way = point - from;
        const float distance = glm::length(way);
        // With the camera practically at the point, dividing by the distance would give no usable
        // direction.
        if (distance < 1e-5f) continue;
        // The cast ends short of the body's middle, so that things beside or behind it don't count
        // as cover. At a distance of 10 with half = 0.25 and r = 0.165 it travels 9.535.
        const auto hit = Engine::Physics::SphereCast(from, 0.9f * r, way / distance, distance - 1.2f * half - r,
                                                     kVisibilityMask, Engine::QueryTriggers::Ignore);
        if (hit && hit->collider && !hit->collider->gameObject().CompareTag("Shield")) return false;
    }
    return true;
}

void IntroductionControllerEnemy::OnEffectEnded() {
    IntroductionController::OnEffectEnded();
    // Undoes what the spawn handler switched on. The reference is cleared last, since both calls
    // need it, and from then on a new spawn can be taken.
    if (m_EntityToIntroduce) {
        if (auto health = m_EntityToIntroduce->destroyableObject()) health->isImmortal(false);
        m_EntityToIntroduce->exactVisualBounds(false);
    }
    m_EntityToIntroduce = {};
}

}  // namespace Kelvo
