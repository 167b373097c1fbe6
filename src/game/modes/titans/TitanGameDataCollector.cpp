/*
 * Turns the events of one titan fight into a single record. The start event opens the record and
 * attaches a listener to the enemy spawner, the listener picks up the damage counter of a titan as
 * it spawns, and the event before the end reads that counter and publishes the record. An open
 * record marks a fight in progress, so the other handlers depend on the start handler having run
 * first.
 */
#include "game/modes/titans/TitanGameDataCollector.h"

#include "engine/core/Time.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitanGameData.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(TitanGameDataCollector);

void TitanGameDataCollector::Describe(Engine::Type<TitanGameDataCollector>& type) {
    type.Name("Kelvo::TitanGameDataCollector").Base<Engine::Component>();
}

void TitanGameDataCollector::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> events,
                                       Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                                       Engine::Optional<Engine::Ref<ZombieSpawner>> zombieSpawner) {
    m_Events = std::move(events);
    m_TitansManager = std::move(titansManager.value);
    m_ZombieSpawner = std::move(zombieSpawner.value);
    // Without an aggregator neither handler is subscribed, which is why the end handler can
    // publish through m_Events unchecked.
    if (!m_Events) return;
    m_StartEvent = m_Events->Subscribe<MissionStartedEvent>(this, &TitanGameDataCollector::OnMissionStart);
    m_EndEvent = m_Events->Subscribe<BeforeMissionEndedEvent>(this, &TitanGameDataCollector::OnBeforeMissionEnd);
}

void TitanGameDataCollector::OnMissionStart(const Engine::Ref<MissionStartedEvent>& started) {
    // Must come before m_ZombieSpawner is replaced below: the listener is removed through that
    // pointer, so a later call would miss the old spawner.
    StopListening();
    m_TitanGameData = {};
    m_Titan = {};
    const auto mission = started ? started->mission.As<TitanMission>() : nullptr;
    // Any other mission leaves the record null after the reset above, and the end handler then
    // publishes nothing.
    if (!mission || !m_TitansManager) return;
    auto record = Engine::New<TitanGameData>();
    record->titanRarity = static_cast<Alliances::TitanRarity>(mission->titanRarity());
    record->missionId = mission->missionId();
    if (const auto titan = m_TitansManager->data()->GetTitan(static_cast<int32_t>(mission->titanRarity()))) {
        // actualHearts() is -1 while the titan has no raw record; the clamp turns that into 0,
        // whereas 5 stays 5.
        record->startHearts = std::max(titan->actualHearts(), 0);
        record->maxHearts = titan->maxHearts();
    }
    m_TitanGameData = record;
    m_TitanMissionStartTime = Engine::Time::time();
    if (started->zombieSpawner) m_ZombieSpawner = started->zombieSpawner;
    if (m_ZombieSpawner) {
        m_ZombieSpawner->AlienSpawned.Add(this, &TitanGameDataCollector::OnZombieSpawned);
        m_Listening = true;
    }
}

// Attached only while a record is open, so m_TitanGameData needs no check here. A null zombie or
// one without a titan behaviour fails the cast and is ignored; a later titan replaces an earlier
// one.
void TitanGameDataCollector::OnZombieSpawned(const Engine::Ref<Zombie>& zombie) {
    const auto behaviour = zombie ? zombie->behaviour() : nullptr;
    const auto* titan = dynamic_cast<const ITitanBehaviour*>(behaviour.get());
    if (!titan || !titan->titanDamage()) return;
    m_Titan = titan->titanDamage();
    if (const auto body = zombie->destroyableObject()) m_TitanGameData->maxHP = static_cast<float>(body->maxHP());
}

void TitanGameDataCollector::OnBeforeMissionEnd(const Engine::Ref<BeforeMissionEndedEvent>& ending) {
    const auto mission = ending ? ending->mission.As<TitanMission>() : nullptr;
    if (!mission || !m_TitanGameData) return;
    StopListening();
    auto record = m_TitanGameData;
    record->time = Engine::Time::time() - m_TitanMissionStartTime;
    record->titanType = mission->titanType();
    // Before the titan landed nothing was broken: the record says 0 rather than leaving the last fight's figures.
    record->titanDamage = m_Titan ? m_Titan->dealtDamage() : 0.0;
    record->heartsLost = m_Titan ? m_Titan->level() : 0;
    record->missionLevel = mission->levelMissionNumber();
    // Cleared before publishing, so a second end event finds no record and a fight started by a
    // subscriber is not wiped afterwards; the local reference keeps the record alive.
    m_TitanGameData = {};
    m_Titan = {};
    m_Events->Publish(record);
}

void TitanGameDataCollector::StopListening() {
    // The flag pairs one removal with one attachment, so repeated calls do nothing.
    if (m_Listening && m_ZombieSpawner)
        m_ZombieSpawner->AlienSpawned.Remove(this, &TitanGameDataCollector::OnZombieSpawned);
    m_Listening = false;
}

void TitanGameDataCollector::OnDestroy() {
    StopListening();
    m_StartEvent.Dispose();
    m_EndEvent.Dispose();
    Component::OnDestroy();
}

}  // namespace Kelvo
