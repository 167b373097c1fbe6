#include "game/menu/events/rules/EventRulesShortcutManager.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/liveops/events/rules/CampaignRules.h"
#include "game/liveops/events/rules/CurrencyRules.h"
#include "game/menu/shop/ShopAccessed.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/CampaignScreen.h"

namespace Kelvo {

KELVO_REGISTER(EventRulesShortcutManager);

void EventRulesShortcutManager::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                          Engine::Ref<CampaignManager> campaignManager,
                                          Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                          Engine::Optional<Engine::Ref<ShopScreen>> shopScreen,
                                          Engine::Optional<Engine::Ref<CampaignScreen>> missionScreen) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_ShopScreen = std::move(shopScreen.value);
    m_MissionScreen = std::move(missionScreen.value);
}

void EventRulesShortcutManager::ShowGui(const Engine::Ref<RegularEvents::EventRule>& rule) {
    if (!rule || !rule->hasShortcut()) return;
    if (rule.As<RegularEvents::EventRuleBucks>()) return ShowExchangeShop();
    if (rule.As<RegularEvents::EventRuleGold>()) return ShowGoldShop();
    const Difficulty difficulty =
        rule->gameMode() == GameModesGui::GameMode::HardMode ? Difficulty::Hard : Difficulty::Normal;
    if (rule.As<RegularEvents::EventRuleCampaignStars>()) return ShowCampaign(difficulty, true);
    if (rule.As<RegularEvents::EventRuleCampaignEnergy>()) return ShowCampaign(difficulty, false);
    // TODO(events): the shop's crate rules, the crate, hard campaign, zone, raid, arena, versus and titan
    // rules lead to their places once those rules score events in the game.
}

void EventRulesShortcutManager::ShowExchangeShop() {
    m_GuiModule->HideAllDialogs();
    if (m_ShopScreen) m_ShopScreen->ShowExchangeShop(ShopAccessFrom::Rest);
}

void EventRulesShortcutManager::ShowGoldShop() {
    m_GuiModule->HideAllDialogs();
    if (m_ShopScreen) m_ShopScreen->ShowGoldShop(ShopAccessFrom::Rest);
}

void EventRulesShortcutManager::ShowCampaign(Difficulty difficulty, bool frontier) {
    m_GuiModule->HideAllDialogs();
    m_CampaignManager->SetDifficulty(difficulty);
    if (frontier) m_SelectCampaignManager->SetActualCampaign();
    if (m_MissionScreen) m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(m_MissionScreen.get()));
}

}  // namespace Kelvo
