/*
 * Shows where the player or the alliance stands in a live event and which rank rewards go with
 * that place, and starts the claim of the end rewards. Initialize takes the event, subscribes once
 * and hands over to InitializeRank, which reads the standing, finds the rank and fills the texts,
 * the reward preview and the buttons. A leaderboard update reruns that pass at once, while an
 * event state change only raises a flag that Update picks up. OnDisable drops the subscriptions
 * and zeroes the standing, so Initialize has to run again before the part reacts to anything.
 */
#include "game/menu/events/dialog/EventRankPartGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/EventStanding.h"
#include "game/menu/events/RegularEventRankVisualDefinition.h"
#include "game/menu/events/rewards/EventRankRewardsDialog.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/RewardSwitcherGui.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/leaderboards/AllianceEventLeaderBoardClientCache.h"
#include "game/modes/leaderboards/LeaderBoardClientCache.h"

namespace Kelvo {

KELVO_REGISTER(EventRankPartGui);

using RegularEvents::State;

void EventRankPartGui::Describe(Engine::Type<EventRankPartGui>& type) {
    using G = EventRankPartGui;
    type.Name("Kelvo::EventRankPartGui")
        .Base<Engine::Component>()
        .Field("m_TypeTitle", &G::m_TypeTitle)
        .Field("m_RankIcon", &G::m_RankIcon)
        .Field("m_RankName", &G::m_RankName)
        .Field("m_NameLeftWithIcon", &G::m_NameLeftWithIcon)
        .Field("m_NameLeftWithoutIcon", &G::m_NameLeftWithoutIcon)
        .Field("m_RewardsButton", &G::m_RewardsButton)
        .Field("m_RewardsButtonIcon", &G::m_RewardsButtonIcon)
        .Field("m_ClaimButton", &G::m_ClaimButton)
        .Field("m_RewardsTitle", &G::m_RewardsTitle)
        .Field("m_RewardsGroup", &G::m_RewardsGroup)
        .Field("m_RewardSwitcher", &G::m_RewardSwitcher);
}

// Localization and the events manager are used without null checks and must be given. The optional
// ones may be null: a missing leaderboard cache is simply not subscribed to, and without a menu or
// GUI module a click on the rewards button does nothing.
void EventRankPartGui::Construct(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    Engine::Ref<RegularEvents::EventsManager> eventsManager,
    Engine::Optional<Engine::Ref<LeaderBoardClientCache>> leaderboards,
    Engine::Optional<Engine::Ref<AllianceEventLeaderBoardClientCache>> allianceLeaderboards,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization);
    m_EventsManager = std::move(eventsManager);
    m_Leaderboards = std::move(leaderboards.value);
    m_AllianceLeaderboards = std::move(allianceLeaderboards.value);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_RankRewardsDialog = menu.value->Reference<EventRankRewardsDialog>();
}

void EventRankPartGui::Initialize(Engine::Ref<RegularEvents::RegularEvent> event) {
    m_RegularEvent = std::move(event);
    Connect();
    InitializeRank();
}

void EventRankPartGui::Connect() {
    // Only the first call since the last OnDisable gets past this, so repeated Initialize calls
    // don't add the handlers twice.
    if (std::exchange(m_ConnectedEvents, true)) return;
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Add(this, &EventRankPartGui::OnDataUpdated);
    if (m_AllianceLeaderboards) m_AllianceLeaderboards->DataUpdated.Add(this, &EventRankPartGui::OnDataUpdated);
    m_EventsManager->EventStateChanged.Add(this, &EventRankPartGui::OnEventStateChanged);
    if (m_RewardsButton) m_RewardsButton->onClick.Add(this, &EventRankPartGui::OnRewardsClicked);
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &EventRankPartGui::OnClaimClicked);
}

// Needs m_RegularEvent to be set, which InitializeRank checks before calling. OnClaimClicked later
// finds the rank from the position and count stored here.
void EventRankPartGui::UpdatePosition() {
    const EventStanding standing =
        EventStanding::Of(*m_RegularEvent, m_Leaderboards.get(), m_AllianceLeaderboards.get());
    m_Position = standing.position;
    m_Count = standing.count;
}

void EventRankPartGui::InitializeRank() {
    if (!m_RegularEvent) return;
    const auto& event = *m_RegularEvent;
    const bool solo = static_cast<bool>(m_RegularEvent.As<RegularEvents::SoloRegularEvent>());
    if (m_TypeTitle) m_TypeTitle->SetText(m_Localization->Localize(solo ? "ID_YourRank" : "ID_AllianceRank"));
    UpdatePosition();
    // Positions count from 1, so position 0 on a board of 250 is not ranked, and neither is any
    // position on an empty board.
    const bool ranked = m_Position >= 1 && m_Count > 0;
    const State state = event.currentState();
    if (ranked) {
        const auto rank = event.GetRank(m_Count, m_Position);
        InitializeRankIconAndName(rank.get());
        // Rank index 0 is the best. Once the event is over, the preview holds the reached rank's
        // own rewards, at half alpha after the claim. While it runs, index 0 also shows its own,
        // as nothing better is left, and other ranks show the entry one step up: index 3 reads
        // ranks()[2]. A negative index becomes a huge number in the cast and fails the size check.
        if (rank && (state == State::Ended || state == State::Expired))
            InitializeRewards(rank->rewards, true, event.claimedEndRewards() ? 0.5f : 1.f);
        else if (rank && rank->rankIndex == 0)
            InitializeRewards(rank->rewards, true, 1.f);
        else if (rank && static_cast<size_t>(rank->rankIndex) <= event.ranks().size())
            InitializeRewards(event.ranks()[static_cast<size_t>(rank->rankIndex - 1)]->rewards, false, 1.f);
    } else {
        InitializeRankIconAndName(nullptr);
        // Without a rank, the last entry of the list is previewed as the next goal; an empty list
        // leaves the earlier preview in place.
        if (!event.ranks().empty()) InitializeRewards(event.ranks().back()->rewards, false, 1.f);
    }
    // The two buttons replace each other: claiming needs both a place on the board and end rewards
    // that the event lets the player claim.
    const bool claim = ranked && event.canClaimEndRewards();
    if (m_ClaimButton) m_ClaimButton->gameObject().SetActive(claim);
    if (m_RewardsButton) m_RewardsButton->gameObject().SetActive(!claim);
    const auto alliance = m_RegularEvent.As<RegularEvents::AllianceRegularEvent>();
    if (m_RewardsButtonIcon)
        m_RewardsButtonIcon->SetColor(alliance && alliance->hasLowContribution() ? KelvoColors::redLowContribution()
                                                                                 : KelvoColors::azure());
}

// A null rank hides the icon and gives the "not ranked yet" text in gray blue at 0.6 alpha. A rank
// whose look is missing or names no sprite also hides the icon, but its name stays yellow and
// starts further over at the offset without icon.
void EventRankPartGui::InitializeRankIconAndName(const RegularEvents::RegularEventRank* rank) {
    const auto look = rank ? RegularEventRankVisualDefinition::GetDefinition(rank->rankIndex) : nullptr;
    const bool icon = look && !look->rankIconSpriteName.empty();
    if (m_RankIcon) {
        m_RankIcon->gameObject().SetActive(icon);
        if (icon) m_RankIcon->SetSprite(look->rankIconSpriteName);
    }
    if (!m_RankName) return;
    m_RankName->SetText(rank && rank->definition ? rank->definition->GetRankName(*m_Localization)
                                                 : m_Localization->Localize("ID_NotRankedYet"));
    m_RankName->SetColor(rank ? KelvoColors::yellow() : KelvoColors::grayBlue());
    m_RankName->SetAlpha(rank ? 1.f : 0.6f);
    auto& rect = m_RankName->rectTransform();
    // Only the left edge moves; the y offset is written back as it was.
    rect.SetOffsetMin({icon ? m_NameLeftWithIcon : m_NameLeftWithoutIcon, rect.offsetMin().y});
}

void EventRankPartGui::InitializeRewards(const std::vector<Engine::Ref<GameReward>>& rewards, bool current,
                                         float alpha) {
    if (m_RewardsTitle) {
        // Claimed end rewards win over the current flag, so after a claim the title is the same
        // for either kind of preview.
        const char* id = m_RegularEvent->claimedEndRewards() ? "ID_AllRewardsClaimed"
                         : current                           ? "ID_CurrentRankRewards"
                                                             : "ID_NextRankRewards";
        m_RewardsTitle->SetText(m_Localization->Localize(id));
    }
    if (m_RewardsGroup) m_RewardsGroup->SetAlpha(alpha);
    if (m_RewardSwitcher) m_RewardSwitcher->Initialize(rewards, false);
}

void EventRankPartGui::OnDataUpdated(const std::string& id) {
    if (m_RegularEvent && id == m_RegularEvent->eventId()) InitializeRank();
}

// The caches drop the board of an event that has just ended on the same change; read after them.
void EventRankPartGui::OnEventStateChanged() { m_RankOutdated = true; }

void EventRankPartGui::Update() {
    // The flag is cleared as it is read, so several state changes before one frame cost a single
    // refill.
    if (std::exchange(m_RankOutdated, false)) InitializeRank();
}

void EventRankPartGui::OnRewardsClicked() {
    if (!m_GuiModule || !m_RankRewardsDialog) return;
    if (auto dialog = m_RankRewardsDialog->Value()) m_GuiModule->ShowDialog(dialog);
}

// The event is asked again at the click, since its answer may have changed after the button was
// shown. The refill then makes the buttons and title follow what the event reports by that time.
void EventRankPartGui::OnClaimClicked() {
    if (!m_RegularEvent || !m_RegularEvent->canClaimEndRewards()) return;
    // The server pays the band of its own final ranking; the events' reward presenter shows it.
    if (const auto rank = m_RegularEvent->GetRank(m_Count, m_Position)) m_RegularEvent->ClaimEndedRewards(*rank);
    InitializeRank();
}

void EventRankPartGui::OnDisable() {
    // These resets stand before the early return, so they happen even when nothing was connected.
    m_RankOutdated = false;
    m_Position = 0;
    m_Count = 0;
    if (!std::exchange(m_ConnectedEvents, false)) return;
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Remove(this, &EventRankPartGui::OnDataUpdated);
    if (m_AllianceLeaderboards) m_AllianceLeaderboards->DataUpdated.Remove(this, &EventRankPartGui::OnDataUpdated);
    m_EventsManager->EventStateChanged.Remove(this, &EventRankPartGui::OnEventStateChanged);
    if (m_RewardsButton) m_RewardsButton->onClick.RemoveAll(this);
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
