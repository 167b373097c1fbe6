/*
 * Runs the two leaderboard tabs of an alliance event and decides whether they can be shown at all.
 * FirstInitialize wires the buttons once, then Initialize takes the event, hands it to the tabs
 * and picks between a note and the alliances tab. While the dialog is open, a change of event
 * state runs Initialize again with the same event. BeforeHide ends that subscription and lets go
 * of the event.
 */
#include "game/menu/events/leaderboards/AllianceEventLeaderBoardGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/leaderboards/AllianceEventAlliancesTabGui.h"
#include "game/menu/events/leaderboards/AllianceEventLeaderBoardTopButton.h"
#include "game/menu/events/leaderboards/AllianceEventMembersTabGui.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(AllianceEventLeaderBoardGui);

void AllianceEventLeaderBoardGui::Describe(Engine::Type<AllianceEventLeaderBoardGui>& type) {
    using G = AllianceEventLeaderBoardGui;
    type.Name("Kelvo::AllianceEventLeaderBoardGui")
        .Base<Engine::Component>()
        .Field("m_AlliancesTabButton", &G::m_AlliancesTabButton)
        .Field("m_MembersTabButton", &G::m_MembersTabButton)
        .Field("m_AlliancesTab", &G::m_AlliancesTab)
        .Field("m_MembersTab", &G::m_MembersTab)
        .Field("m_NotStartedPart", &G::m_NotStartedPart)
        .Field("m_NotInAlliancePart", &G::m_NotInAlliancePart)
        .Field("m_SearchAllianceButton", &G::m_SearchAllianceButton)
        .Field("m_Duration", &G::m_Duration);
}

void AllianceEventLeaderBoardGui::Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                                            Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_EventsManager = std::move(eventsManager);
    m_Alliances = std::move(alliances.value);
    m_GuiModule = std::move(guiModule.value);
    m_Menu = std::move(menu.value);
}

// Meant for one call per instance, since the click handler is added without a guard. The tabs
// start at alpha 0, so neither is seen before one is chosen.
void AllianceEventLeaderBoardGui::FirstInitialize() {
    ConnectTabButtons([this](int32_t index) { OpenTab(index); });
    ForEachTab([](AllianceEventTabGui& tab) { tab.SetAlpha(0); });
    if (m_SearchAllianceButton)
        m_SearchAllianceButton->onClick.Add(this, &AllianceEventLeaderBoardGui::OnSearchAllianceClicked);
}

// The event is taken by value, so OnEventStateChanged can pass m_Event itself: the argument is a
// copy of the reference by the time the member is assigned. An empty event stops here, before tabs
// or notes are touched.
void AllianceEventLeaderBoardGui::Initialize(Engine::Ref<RegularEvents::AllianceRegularEvent> event) {
    m_Event = std::move(event);
    if (!m_Event) return;
    // The tabs need their event before one of them is shown, because they fill themselves from it.
    ForEachTab([this](AllianceEventTabGui& tab) { tab.SetEvent(m_Event); });
    if (!std::exchange(m_ConnectedEvents, true))
        m_EventsManager->EventStateChanged.Add(this, &AllianceEventLeaderBoardGui::OnEventStateChanged);
    const bool coming = m_Event->currentState() == RegularEvents::State::Coming;
    // A missing alliance manager counts as being outside an alliance.
    const bool inAlliance = m_Alliances && m_Alliances->isInAlliance();
    if (m_NotStartedPart) m_NotStartedPart->SetActive(coming);
    // The notes exclude each other: a coming event shows only the first, even to a player without
    // an alliance. Once it has started, a player without an alliance gets the search note and a
    // member gets the tabs.
    if (m_NotInAlliancePart) m_NotInAlliancePart->SetActive(!coming && !inAlliance);
    if (coming || !inAlliance) return ShowNothing();
    // Zero duration switches at once. As this also runs on a state change, a player reading the
    // members tab is brought back to the alliances.
    ShowAlliances(0);
}

// Draws the alliances button as selected but locks both buttons, then hides both tabs at once, so
// a tap cannot open a tab behind a note.
void AllianceEventLeaderBoardGui::ShowNothing() {
    for (const auto& button : {m_AlliancesTabButton, m_MembersTabButton}) {
        if (!button) continue;
        button->Initialize(false, button == m_AlliancesTabButton, 0);
        button->SetInteractable(false);
    }
    ForEachTab([](AllianceEventTabGui& tab) { tab.Animate(0, false); });
}

void AllianceEventLeaderBoardGui::ShowTab(int32_t index, float duration) {
    // The tabs fade over the switch's time.
    SwitchTabs(index, duration, [duration](AllianceEventTabGui& tab, bool shown) { tab.Animate(duration, shown); });
}

// Any index but the alliances' opens the members.
void AllianceEventLeaderBoardGui::OpenTab(int32_t index) { ShowTab(index, m_Duration); }

// The tabs are told first, while the event is still held. The exchange makes a second call skip
// the removal.
void AllianceEventLeaderBoardGui::BeforeHide() {
    ForEachTab([](AllianceEventTabGui& tab) { tab.BeforeHide(); });
    if (std::exchange(m_ConnectedEvents, false))
        m_EventsManager->EventStateChanged.Remove(this, &AllianceEventLeaderBoardGui::OnEventStateChanged);
    m_Event = {};
}

// The steps have a fixed order: the download is awaited while the dialog is still open, and only
// its success closes the dialogs and shows the search screen.
Engine::Task<> AllianceEventLeaderBoardGui::SearchAlliance() {
    // A screen is looked up only when both the GUI module and the menu exist, so a non-null screen
    // also means that m_GuiModule can be used below.
    const auto screen = m_GuiModule && m_Menu ? m_Menu->Reference<AllianceSearchScreen>()->Value() : nullptr;
    // The search screen's hero pictures come first; a declined or failed download leaves the dialog open.
    if (!screen || !co_await screen->PreDownloadGuiAssets()) co_return;
    m_GuiModule->HideAllDialogs();
    m_GuiModule->ShowScreen(screen);
}

// Only the click handler from FirstInitialize is removed here; the event subscription belongs to
// BeforeHide.
void AllianceEventLeaderBoardGui::OnDestroy() {
    if (m_SearchAllianceButton) m_SearchAllianceButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
