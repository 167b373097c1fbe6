/*
 * Makes an arena's boss during mission loading and wires it to the places authored in the map. The
 * loading event starts it, a task handed back to that event does the work, and the finished boss
 * is kept in m_Boss. Until that task has run, boss() is null. Nothing here starts the fight or the
 * movement.
 */
#include "game/mission/enemies/bosses/arena/ArenaBossSpawner.h"

#include <stdexcept>

#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/enemies/bosses/arena/ArenaBossMovement.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(ArenaBossSpawner);

void ArenaBossSpawner::Describe(Engine::Type<ArenaBossSpawner>& type) {
    type.Name("Kelvo::ArenaBossSpawner")
        .Base<Engine::Component>()
        .Field("spawnPlace", &ArenaBossSpawner::m_SpawnPlace)
        .Field("lookTarget", &ArenaBossSpawner::m_LookTarget)
        .Field("pathSupplier", &ArenaBossSpawner::m_PathSupplier)
        .Field("bossPrefab", &ArenaBossSpawner::m_BossPrefab)
        .Field("isTeleporting", &ArenaBossSpawner::m_IsTeleporting)
        .Field("teleportPositionsParent", &ArenaBossSpawner::m_TeleportPositionsParent);
}

void ArenaBossSpawner::Construct(Ref<Tarnwick::Core::EventAggregator> events, Ref<Engine::Container> container) {
    m_DiContainer = std::move(container);
    // Without an event aggregator nothing triggers the loading, and LoadBossAsync has to be called
    // directly.
    if (events) m_Loading = events->Subscribe<LoadingMissionComponentsEvent>(this, &ArenaBossSpawner::OnLoadingStarted);
}

void ArenaBossSpawner::OnLoadingStarted(const Ref<LoadingMissionComponentsEvent>& loading) {
    // Only the spawner of the mission being loaded makes its boss.
    auto own = GetComponentInParent<MissionSetting>();
    auto loadingSetting = loading->map ? loading->map->missionSetting() : nullptr;
    // The test of own matters: with no parent setting and no loading map both sides would be null
    // and compare equal.
    if (own && own == loadingSetting) loading->WaitForLoad(LoadBossAsync());
}

Engine::Task<> ArenaBossSpawner::LoadBossAsync() {
    // The work resumes a frame later, so a missing template fails inside the task and not inside
    // the event's handler.
    co_await Engine::Wait::NextFrame();
    auto prefab = m_BossPrefab.Load<Engine::GameObject>();
    if (!prefab) throw std::runtime_error("Missing arena boss template " + m_BossPrefab.key);
    // The boss becomes a child of this spawner; the project's container stands in when none was
    // injected.
    auto made = m_DiContainer ? m_DiContainer->Instantiate(*prefab, &transform())
                              : Engine::Container::project().Instantiate(*prefab, &transform());
    m_Boss = made->GetComponent<ArenaBoss>();
    if (!m_Boss) throw std::runtime_error("The template " + m_BossPrefab.key + " holds no arena boss");
    m_Boss->spawnPlace(m_SpawnPlace);
    m_Boss->lookTarget(m_LookTarget);
    m_Boss->transform().SetPosition(kParkedPosition);
    // When teleporting is off, the boss keeps the values its template gave it.
    if (m_IsTeleporting) {
        m_Boss->isTeleporting = true;
        m_Boss->teleportPositionsParent = m_TeleportPositionsParent;
    }
    // Movement is optional on the template. The path must be set before StartWanderAround, which
    // does nothing without one.
    if (auto movement = m_Boss->GetComponent<ArenaBossMovement>()) movement->pathSupplier(m_PathSupplier);
}

}  // namespace Kelvo
