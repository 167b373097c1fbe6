/*
 * Finds the ally that the started mission's attack target belongs to and introduces it while time
 * stands still. The mission start event leads to GetObjectToIntroduce, which pairs the object with
 * its settings, and then to the Introduce coroutine. That picks a renderer to frame, stops time,
 * waits for the overlays and starts the shared effect. The renderer is the link to the effect,
 * which reads its world bounds through a callback for as long as it exists.
 */
#include "game/mission/enemies/introductions/IntroductionControllerNpc.h"

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SkinnedMeshRenderer.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/module/GUIModule.h"
#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyVehicle.h"
#include "game/mission/allies/AllyZone.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/KeepOutZoneController.h"
#include "game/mission/runtime/Map.h"
#include "game/modes/missions/IMission.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(IntroductionControllerNpc);

void IntroductionControllerNpc::Describe(Engine::Type<IntroductionControllerNpc>& type) {
    type.Name("Kelvo::IntroductionControllerNpc").Base<IntroductionController>();
}

void IntroductionControllerNpc::Construct(Engine::Optional<Engine::Ref<TimeScaler>> timeScaler) {
    m_TimeScaler = std::move(timeScaler.value);
}

Engine::Task<> IntroductionControllerNpc::InitAsync() {
    co_await IntroductionController::InitAsync();
    // Kept in a member of its own, so that the handler can end the subscription as soon as the
    // first event arrives.
    m_MissionStartedEvent =
        eventAggregator().Subscribe<MissionStartedEvent>(this, &IntroductionControllerNpc::OnMissionStarted);
}

void IntroductionControllerNpc::Dispose() {
    m_MissionStartedEvent.Dispose();
    IntroductionController::Dispose();
}

IntroductionControllerNpc::ObjectToIntroduce IntroductionControllerNpc::GetObjectToIntroduce(
    const MissionSetting& setting) const {
    // The kinds are tried in the order character, vehicle, zone, and the first match decides.
    // Character and zone are also looked for among the parents, the vehicle on the target's own
    // object. A zone must both be flagged as an ally zone and lie under an AllyZone.
    const Engine::Ref<DestroyableObject>& target = setting.attackTarget();
    if (!target || !m_IntroductionManager || !target->owner()) return {};
    ObjectToIntroduce found;
    if (target->GetComponentInParent<AllyCharacter>())
        found.settings = m_IntroductionManager->GetSettingsForNpc();
    else if (target->GetComponent<AllyVehicle>())
        found.settings = m_IntroductionManager->GetSettingsForVehicle();
    else if (auto zone = target->GetComponentInParent<KeepOutZoneController>();
             zone && zone->isAllyZone && target->GetComponentInParent<AllyZone>())
        found.settings = m_IntroductionManager->GetSettingsForZone();
    if (!found.settings) return {};
    // The owner has to be a component to lead to a game object. Otherwise the result is wholly
    // empty, so callers can test the object alone.
    if (auto owner = target->owner().As<Engine::Component>())
        found.object = Engine::Ref<Engine::GameObject>(&owner->gameObject());
    return found.object ? found : ObjectToIntroduce{};
}

Engine::Ref<Engine::MeshRenderer> IntroductionControllerNpc::FramingRenderer(const Engine::GameObject& object) {
    if (auto skinned = object.GetComponentInChildren<Engine::SkinnedMeshRenderer>())
        return skinned.As<Engine::MeshRenderer>();
    Engine::Ref<Engine::MeshRenderer> largest;
    // Starts below zero so that even a mesh of zero size is chosen when there is no other.
    float largestSize = -1;
    for (const auto& renderer : object.GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (!renderer->mesh()) continue;
        const Engine::Vector3 size = WorldBounds(*renderer).size();
        // Compares squared diagonals, which order the same as the lengths. A box of 1 x 2 x 1
        // gives 6 and a flat one of 3 x 1 x 0 gives 10, so the flat one wins despite having no
        // volume.
        if (glm::dot(size, size) > largestSize) {
            largestSize = glm::dot(size, size);
            largest = renderer;
        }
    }
    return largest;
}

// Computed from the current transform at each call, so the framing follows a renderer that moves.
// Without a mesh the bounds are empty.
Engine::Bounds IntroductionControllerNpc::WorldBounds(const Engine::MeshRenderer& renderer) {
    if (!renderer.mesh()) return {};
    return renderer.mesh()->bounds().Transformed(renderer.transform().localToWorldMatrix());
}

void IntroductionControllerNpc::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // Dropped before the checks, so the first mission start uses up the chance even when nothing
    // is introduced.
    m_MissionStartedEvent.Dispose();
    if (!m_IntroductionManager || !started || !started->map || !started->map->missionSetting()) return;
    ObjectToIntroduce found = GetObjectToIntroduce(*started->map->missionSetting());
    // The group shown is the one asked: asking the soldier's for a vehicle or a zone would show their card again
    // in every mission, as only the shown group is recorded.
    if (!found.object || !m_IntroductionManager->RequiresIntroduction(found.settings)) return;
    // The handler doesn't wait for the introduction; the coroutine runs on over later frames.
    Introduce(std::move(found), started->mission).Forget();
}

// Takes its arguments by value because the caller returns at the first wait; references to its
// locals would dangle after that.
Engine::Task<> IntroductionControllerNpc::Introduce(ObjectToIntroduce found, Engine::Ref<IMission> mission) {
    if (m_IntroductionEffect) m_IntroductionEffect->PrepareToPlay();
    m_NpcRenderer = FramingRenderer(*found.object);
    // An ally with nothing drawn is not introduced, and time goes on.
    if (!m_NpcRenderer) co_return;
    if (m_TimeScaler) m_TimeScaler->ChangeTo(0, 0);
    // The controller may be destroyed during the waits. The condition then turns true to end the
    // wait, and the check after it leaves before any member is touched.
    Engine::Weak<IntroductionControllerNpc> self(this);
    co_await Engine::Wait::NextFrame();
    // The flight and the card wait for the loading overlays to fade out, so that the street shows under them.
    co_await Engine::Wait::Until([self] {
        auto controller = self.Lock();
        return !controller || !controller->m_GuiModule || !controller->m_GuiModule->isAnyOverlayHiding();
    });
    if (!self.Lock()) co_return;
    // Set before StartEffect receives the settings, so that they already carry this mission's
    // text. Without a mission they keep the description they came with.
    if (mission) found.settings->localizedDescription = mission->missionDescription();
    Engine::Weak<Engine::MeshRenderer> renderer = m_NpcRenderer;
    // The last argument is an empty sound provider: unlike an enemy, the ally supplies no sound of
    // its own.
    StartEffect(found.settings,
                [renderer]() {
                    auto alive = renderer.Lock();
                    return alive ? WorldBounds(*alive) : Engine::Bounds{};
                },
                {});
    // Asked again after StartEffect, because Forward is meant for an effect that is really
    // playing. The enemy controller makes no such call.
    if (m_IntroductionEffect && m_IntroductionEffect->isPlaying()) m_IntroductionEffect->Forward();
}

}  // namespace Kelvo
