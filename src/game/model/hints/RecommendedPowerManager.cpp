/*
 * Turns the two saved warning flags into switches the game can read and set. The manager creates
 * the data object at start-up and fills it from the stored record; each setter then writes the
 * whole record back. The flags are stored negated, so a record with default values shows both
 * warnings.
 */
#include "game/model/hints/RecommendedPowerManager.h"

#include "engine/inject/Container.h"
#include "framework/core/persistence/PersistenceModule.h"

namespace Kelvo {

KELVO_REGISTER(RecommendedPowerDataRaw);
KELVO_REGISTER(RecommendedPowerData);
KELVO_REGISTER(RecommendedPowerManager);

void RecommendedPowerData::SetShowLowPowerWarning(bool show) {
    rawData().doNotShowAgain = !show;
    SaveRecord();
}

void RecommendedPowerData::SetShowNotEnoughPowerWarning(bool show) {
    rawData().doNotShowNotEnoughPowerAgain = !show;
    SaveRecord();
}

void RecommendedPowerData::SaveRecord() { m_PersistenceModule->Save(raw()); }

void RecommendedPowerManager::Construct(Engine::Ref<Engine::Container> diContainer,
                                        Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule) {
    m_DiContainer = std::move(diContainer);
    m_PersistenceModule = std::move(persistenceModule);
}

Engine::Task<> RecommendedPowerManager::InitAsync() {
    m_Data = m_DiContainer->Create<RecommendedPowerData>();
    m_Data->Load(m_PersistenceModule->Load<RecommendedPowerDataRaw>());
    // Awaited last, so the switches are already loaded while the base start-up runs.
    co_await GameManager::InitAsync();
}

}  // namespace Kelvo
