/*
 * Turns the claim signals of the events manager into a reward dialog: both handlers end in
 * ShowRewards, which passes no reward data along. InitAsync subscribes and Dispose removes the
 * same pair, so the presenter reacts on every menu screen in between.
 */
#include "game/menu/events/EventRewardsPresenter.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/EventsManager.h"
#include "game/menu/rewards/RewardDialog.h"

namespace Kelvo {

KELVO_REGISTER(EventRewardsPresenter);

void EventRewardsPresenter::Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                                      Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_EventsManager = std::move(eventsManager);
    m_GuiModule = std::move(guiModule);
    // Without a menu the reference stays null and ShowRewards does nothing.
    if (menu.value) m_RewardDialog = menu.value->Reference<RewardDialog>();
}

Engine::Task<> EventRewardsPresenter::InitAsync() {
    // Subscribed before the base's initialisation is awaited, so a claim made during that wait is
    // heard too.
    m_EventsManager->TiersClaimed.Add(this, &EventRewardsPresenter::OnTiersClaimed);
    m_EventsManager->EndRewardsClaimed.Add(this, &EventRewardsPresenter::ShowRewards);
    co_await GameManager::InitAsync();
}

void EventRewardsPresenter::Dispose() {
    m_EventsManager->TiersClaimed.Remove(this, &EventRewardsPresenter::OnTiersClaimed);
    m_EventsManager->EndRewardsClaimed.Remove(this, &EventRewardsPresenter::ShowRewards);
    GameManager::Dispose();
}

void EventRewardsPresenter::ShowRewards() {
    if (!m_RewardDialog) return;
    if (auto dialog = m_RewardDialog->Value()) m_GuiModule->ShowDialog(dialog);
}

}  // namespace Kelvo
