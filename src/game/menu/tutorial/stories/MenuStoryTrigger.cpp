/*
 * Turns game events into requests to tell a menu story. Initialize stores the row id and, in the
 * derived triggers, reads the parameter and subscribes to an event; a matching event then goes
 * through Fire to the story manager with that id. Construct has to run first, because those
 * subscriptions go through the event aggregator it stores. The subscriptions are kept in the
 * inherited disposables, which Dispose clears.
 */
#include "game/menu/tutorial/stories/MenuStoryTrigger.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberTools.h"
#include "game/menu/heroes/unlock/AfterHeroUnlocked.h"
#include "game/menu/tutorial/stories/MenuStoryManager.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/map/records/MissionGui.h"

namespace Kelvo {

KELVO_REGISTER(MenuStoryTrigger);
KELVO_REGISTER(MenuStoryTriggerMission);
KELVO_REGISTER(MenuStoryTriggerFinishedMission);
KELVO_REGISTER(MenuStoryTriggerOpenedMission);
KELVO_REGISTER(MenuStoryTriggerUnlockHero);

void MenuStoryTrigger::Construct(Engine::Ref<MenuStoryManager> menuStoryManager,
                                 Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_MenuStoryManager = std::move(menuStoryManager);
    m_EventAggregator = std::move(eventAggregator);
}

bool MenuStoryTrigger::Initialize(int32_t configRowId, const std::string&) {
    m_Id = configRowId;
    return true;
}

// Keeps no record of having fired, so each matching event asks the manager again; without a
// manager nothing happens.
void MenuStoryTrigger::Fire() {
    if (m_MenuStoryManager) m_MenuStoryManager->Triggered(m_Id);
}

bool MenuStoryTriggerMission::Initialize(int32_t configRowId, const std::string& parameter) {
    MenuStoryTrigger::Initialize(configRowId, parameter);
    // The parameter is read before subscribing, so a row whose text does not convert is logged and
    // refused without ever listening.
    try {
        m_MissionId = Tarnwick::Core::NumberTools::ConvertToInt(parameter);
    } catch (const std::exception&) {
        Engine::Log::Error("MenuStoryManager story {} names no mission: {}", configRowId, parameter);
        return false;
    }
    disposables.Add(
        m_EventAggregator->Subscribe<MissionOpenedAnimation>(this, &MenuStoryTriggerMission::OnMissionOpenedAnimation));
    return true;
}

void MenuStoryTriggerMission::OnMissionOpenedAnimation(const Engine::Ref<MissionOpenedAnimation>& animation) {
    if (!animation || !m_CampaignManager) return;
    // On another difficulty the animation is ignored even if its mission id matches.
    if (m_CampaignManager->difficulty() != CampaignManager::Difficulty::Normal) return;
    if (Matches(*animation)) Fire();
}

// One animation can carry both missions: with 4 finished and 5 newly opened, this matches a row
// for 4 while the opened-mission trigger matches a row for 5.
bool MenuStoryTriggerFinishedMission::Matches(const MissionOpenedAnimation& animation) const {
    return animation.missionFinished && animation.missionFinished->missionId() == m_MissionId;
}

bool MenuStoryTriggerOpenedMission::Matches(const MissionOpenedAnimation& animation) const {
    return animation.newOpenedMission && animation.newOpenedMission->missionId() == m_MissionId;
}

bool MenuStoryTriggerUnlockHero::Initialize(int32_t configRowId, const std::string& parameter) {
    MenuStoryTrigger::Initialize(configRowId, parameter);
    // The text is kept unchecked, so no row is refused here; an id that equals no unlocked hero's
    // just never fires.
    m_HeroId = parameter;
    disposables.Add(
        m_EventAggregator->Subscribe<AfterHeroUnlocked>(this, &MenuStoryTriggerUnlockHero::OnAfterHeroUnlocked));
    return true;
}

void MenuStoryTriggerUnlockHero::OnAfterHeroUnlocked(const Engine::Ref<AfterHeroUnlocked>& unlocked) {
    if (unlocked && unlocked->unlockedHero && unlocked->unlockedHero->heroId() == m_HeroId) Fire();
}

}  // namespace Kelvo
