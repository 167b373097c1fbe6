/*
 * Decides whether a wingman may fire at an entity, by its enemy kind and its distance from the
 * attacked object. Construct subscribes to the mission start, and that handler hands this
 * component to both wingmen and turns the configured kinds into a set that ShouldShoot looks up.
 * Until the mission starts the set is empty, so no kind is held back.
 */
#include "game/mission/targeting/WingmanTargetingOverride.h"

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/wingmen/WingmenController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(WingmanTargetingOverride);

void WingmanTargetingOverride::Describe(Engine::Type<WingmanTargetingOverride>& type) {
    type.Name("Kelvo::WingmanTargetingOverride")
        .Base<Engine::Component>()
        .Field("nonShootableZombieTypes", &WingmanTargetingOverride::m_NonShootableZombieTypes)
        .Field("forcedShootingDistance", &WingmanTargetingOverride::m_ForcedShootingDistance);
}

void WingmanTargetingOverride::Construct(Engine::Ref<KelvoGameManager> kelvoGameManager,
                                         Engine::Ref<PlayerController> playerController,
                                         Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_KelvoGameManager = std::move(kelvoGameManager);
    m_PlayerController = std::move(playerController);
    m_MissionStartedEventSubscription =
        eventAggregator->Subscribe<MissionStartedEvent>(this, &WingmanTargetingOverride::OnMissionStarted);
}

void WingmanTargetingOverride::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    // Only the first start counts.
    m_MissionStartedEventSubscription.Dispose();
    const Engine::Ref<WingmanTargetingOverride> self(this);
    if (m_PlayerController)
        for (const auto& wingman : {m_PlayerController->wingmen1(), m_PlayerController->wingmen2()})
            if (wingman) wingman->targetingOverride(self);
    // The set holds bare pointers for a quick lookup by identity, while the references in the list
    // keep the kinds alive. Empty entries are left out, or an enemy without a kind would match
    // them.
    for (const auto& kind : m_NonShootableZombieTypes)
        if (kind) m_NonShootableZombieTypesMap.insert(kind.get());
}

bool WingmanTargetingOverride::ShouldShoot(const Engine::Ref<IGameEntity>& entity) const {
    if (!entity) return true;
    auto zombie = entity.As<Zombie>();
    if (!zombie) return true;
    if (!m_NonShootableZombieTypesMap.contains(zombie->zombieType().get())) return true;
    // The mission setting is asked for only once the manager has a map; without one, a listed kind
    // counts as having nothing to attack and is held back.
    auto setting = m_KelvoGameManager && m_KelvoGameManager->map() ? m_KelvoGameManager->missionSetting()
                                                                   : Engine::Ref<MissionSetting>();
    const auto& attacked = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
    // Without an attacked object there is nothing the kind could come close to.
    if (!attacked) return false;
    const Engine::Vector3 offset = zombie->transform().position() - attacked->transform().position();
    // Compares squares to spare a root, and height counts too. With a forced distance of 5, an
    // enemy offset by (3, 0, 4) gives 25 < 25 and is still held back; the default distance of 0
    // holds listed kinds back everywhere.
    return glm::dot(offset, offset) < m_ForcedShootingDistance * m_ForcedShootingDistance;
}

}  // namespace Kelvo
