/*
 * Supplies what sets the regular and the abyssal selection apart: which list of stages each walks
 * and which stage class it accepts. The abyssal one also listens for bought stages and passes that
 * news on through its own StageUnlocked event.
 */
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"

#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(SelectDarkZoneManager);
KELVO_REGISTER(SelectAbyssalZoneManager);

std::vector<Engine::Ref<DarkZoneStageBase>> SelectDarkZoneManager::KindStages() const {
    // The manager is dereferenced unchecked here, so callers must make sure it exists.
    const auto& stages = m_DarkZoneManager->data()->regularStages();
    return {stages.begin(), stages.end()};
}

bool SelectDarkZoneManager::IsOfKind(const DarkZoneStageBase& stage) const {
    return dynamic_cast<const RegularDarkZoneStage*>(&stage) != nullptr;
}

Engine::Task<> SelectAbyssalZoneManager::InitAsync() {
    if (m_DarkZoneManager) m_DarkZoneManager->StageUnlock.Add(this, &SelectAbyssalZoneManager::OnStageBought);
    co_await ZoneSelectionManager::InitAsync();
}

// Removes the handler added in InitAsync, so the zone manager keeps no callback to a disposed
// object.
void SelectAbyssalZoneManager::Dispose() {
    ZoneSelectionManager::Dispose();
    if (m_DarkZoneManager) m_DarkZoneManager->StageUnlock.RemoveAll(this);
}

std::vector<Engine::Ref<DarkZoneStageBase>> SelectAbyssalZoneManager::KindStages() const {
    const auto& stages = m_DarkZoneManager->data()->abyssalStages();
    return {stages.begin(), stages.end()};
}

bool SelectAbyssalZoneManager::IsOfKind(const DarkZoneStageBase& stage) const {
    return dynamic_cast<const AbyssalZoneStage*>(&stage) != nullptr;
}

void SelectAbyssalZoneManager::OnStageBought(const Engine::Ref<AbyssalZoneStage>& /*stage*/) { StageUnlocked.Raise(); }

}  // namespace Kelvo
