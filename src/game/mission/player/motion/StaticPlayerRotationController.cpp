/*
 * Plays a scripted list of waits and turns for a player, started once by the mission start event.
 * Construct subscribes to that event; its handler injects every step through the container and
 * then starts one routine, which awaits the steps in list order. Injection has to come before the
 * routine, because the turning step and the enemies step end at once when they lack what it gives
 * them. The conditional steps poll until their condition holds, so a condition that stays false
 * holds back all the steps after it.
 */
#include "game/mission/player/motion/StaticPlayerRotationController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/motion/PlayerYawTween.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Step = StaticPlayerRotationController;

KELVO_REGISTER(StaticPlayerRotationController);
KELVO_REGISTER(StaticPlayerRotationController::IRotationStep);
KELVO_REGISTER(StaticPlayerRotationController::WaitForSeconds);
KELVO_REGISTER(StaticPlayerRotationController::RotateToAngle);
KELVO_REGISTER(StaticPlayerRotationController::WaitForSpawnPoint);
KELVO_REGISTER(StaticPlayerRotationController::WaitForEnemiesToDie);

void Describe(Engine::EnumType<StaticPlayerRotationController::SpawnTrigger>& type) {
    KELVO_ENUM_VALUES(type, StaticPlayerRotationController::SpawnTrigger, SpawningStarted, SpawningStopped);
}

void Step::WaitForSeconds::Describe(Engine::Type<WaitForSeconds>& type) {
    type.Name("Kelvo::StaticPlayerRotationController::WaitForSeconds")
        .Base<IRotationStep>()
        .Field("waitDuration", &WaitForSeconds::waitDuration);
}

Engine::Task<> Step::WaitForSeconds::ExecuteStepAsync() { co_await Engine::Wait::Seconds(waitDuration); }

void Step::RotateToAngle::Describe(Engine::Type<RotateToAngle>& type) {
    type.Name("Kelvo::StaticPlayerRotationController::RotateToAngle")
        .Base<IRotationStep>()
        .Field("lookAngle", &RotateToAngle::lookAngle)
        .Field("rotationDuration", &RotateToAngle::rotationDuration);
}

void Step::RotateToAngle::Construct(Engine::Ref<PlayerController> playerController) {
    m_PlayerController = std::move(playerController);
}

Engine::Task<> Step::RotateToAngle::ExecuteStepAsync() {
    if (!m_PlayerController) co_return;
    Engine::Weak<PlayerController> player(m_PlayerController.get());
    // In the late phase, after the camera has taken this frame's input.
    const Engine::Tween turn =
        PlayerYawTween::Start(m_PlayerController, lookAngle, rotationDuration).SetUpdate(Engine::UpdateType::Late);
    // The condition captures the tween and a weak player reference by value, so polling reads
    // nothing from this step. It ends when the tween is no longer active, or when the player can
    // no longer be locked, whatever state the tween is in.
    co_await Engine::Wait::Until([turn, player] { return !turn.IsActive() || !player.Lock(); });
}

void Step::WaitForSpawnPoint::Describe(Engine::Type<WaitForSpawnPoint>& type) {
    type.Name("Kelvo::StaticPlayerRotationController::WaitForSpawnPoint")
        .Base<IRotationStep>()
        .Field("spawnPoint", &WaitForSpawnPoint::spawnPoint)
        .Field("trigger", &WaitForSpawnPoint::trigger);
}

Engine::Task<> Step::WaitForSpawnPoint::ExecuteStepAsync() {
    // Any other stored number ends the step here; without this check the choice below would treat
    // it as SpawningStopped.
    if (trigger != SpawnTrigger::SpawningStarted && trigger != SpawnTrigger::SpawningStopped) co_return;
    // The state is sampled rather than an event awaited, so a point that is already spawning
    // satisfies SpawningStarted at once. An empty reference also ends the wait, which keeps the
    // list from stalling.
    co_await Engine::Wait::Until([this] {
        if (!spawnPoint) return true;
        return trigger == SpawnTrigger::SpawningStarted ? spawnPoint->isSpawning() : spawnPoint->depleted();
    });
}

void Step::WaitForEnemiesToDie::Describe(Engine::Type<WaitForEnemiesToDie>& type) {
    type.Name("Kelvo::StaticPlayerRotationController::WaitForEnemiesToDie").Base<IRotationStep>();
}

Engine::Task<> Step::WaitForEnemiesToDie::ExecuteStepAsync() {
    co_await Engine::Wait::Until(
        [this] { return !m_ZombieSpawner || m_ZombieSpawner->didCompleteActiveSpawnPoints(); });
}

void StaticPlayerRotationController::Construct(Engine::Ref<Engine::Container> container,
                                               Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    // Kept because the steps are injected only when the mission starts, not here.
    m_DiContainer = std::move(container);
    m_MissionStartedEvent =
        eventAggregator->Subscribe<MissionStartedEvent>(this, &StaticPlayerRotationController::OnMissionStarted);
}

void StaticPlayerRotationController::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    // Dropped before the active check, so a second start event cannot run the list twice, and a
    // controller that is inactive now will not run it when activated later.
    m_MissionStartedEvent.Dispose();
    if (!gameObject().activeInHierarchy()) return;
    for (const auto& step : steps)
        if (step && m_DiContainer) m_DiContainer->Inject(*step);
    StartRoutine(RunSteps());
}

Engine::Task<> StaticPlayerRotationController::RunSteps() {
    // A routine of this component: it ends with the component, so a removed controller runs no further step.
    try {
        // The loop copies each reference, which keeps the step owned while its coroutine is
        // suspended. It also holds its place in the vector across those suspensions, so the list
        // must not change size while the routine runs.
        for (auto step : steps)
            if (step) co_await step->ExecuteStepAsync();
    } catch (const std::exception& error) {
        // The try block surrounds the whole loop, so an exception from one step is logged and ends
        // the list; the later steps do not run.
        Engine::Log::Exception(error, "StaticPlayerRotationController");
    }
}

}  // namespace Kelvo
