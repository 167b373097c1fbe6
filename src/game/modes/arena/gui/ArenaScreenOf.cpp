/*
 * Runs the part of an arena screen that the daily and the holiday kind share, with TKind choosing
 * the service, leaderboard cache, dialogs and hub mode. m_Team is the state most steps turn on: a
 * pick or a choice in the hero selection changes it, the slots and the hero offer are drawn from
 * it, and a play tap turns it into the mission that is started. The leaderboard follows its own
 * path, from the cache's update through m_LeaderBoardPlayers to the pooled rows. m_Launching spans
 * a start request and holds back taps and team changes until the answer is in. Button handlers are
 * added once and live until OnDestroy.
 */
#include "game/modes/arena/gui/ArenaScreenOf.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
// The hub's screen describes its buttons and dialogs: their complete types are needed where it is referenced.
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaInfoDialog.h"
#include "game/modes/arena/gui/ArenaLeaderBoardDialog.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/ArenaRankRewardsDialog.h"
#include "game/modes/arena/gui/ArenaRewardsDialog.h"
#include "game/modes/arena/gui/ArenaScreenKinds.h"
#include "game/modes/arena/gui/HolidayArenaInfoDialog.h"
#include "game/modes/arena/gui/HolidayArenaLeaderBoardDialog.h"
#include "game/modes/arena/gui/HolidayArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/HolidayArenaRanksDialog.h"
#include "game/modes/arena/gui/HolidayArenaRewardsDialog.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/zones/gui/ZoneTeamSlots.h"
#include "game/start/login/RelogEvent.h"

namespace Kelvo {

template <class TKind>
void ArenaScreenOf<TKind>::Construct(Engine::Optional<Engine::Ref<TManager>> manager,
                                     Engine::Optional<Engine::Ref<TCache>> leaderboards,
                                     Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                     Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                     Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_DialogCache = std::move(dialogCache.value);
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
    m_Leaderboards = std::move(leaderboards.value);
    m_HeroManager = std::move(heroManager.value);
    m_RewardParsing = std::move(rewardParsing.value);
    // Without a menu the dialog references stay unset, while the services taken above are kept.
    if (!menu.value) return;
    m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    // The four dialogs come from TKind, so one body fetches the daily or the holiday dialogs; the
    // hub and the store are the same for both.
    m_BoardDialog = menu.value->template Reference<typename TKind::BoardDialog>();
    m_InfoDialog = menu.value->template Reference<typename TKind::InfoDialog>();
    m_RanksDialog = menu.value->template Reference<typename TKind::RanksDialog>();
    m_RewardsDialog = menu.value->template Reference<typename TKind::RewardsDialog>();
    m_StoreDialog = menu.value->Reference<StoreDialog>();
}

template <class TKind>
void ArenaScreenOf<TKind>::ConstructOffers(Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                                           Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                                           Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlocks,
                                           Engine::Optional<Engine::Ref<GameModesUnlockManager>> modeUnlocks) {
    m_ModeUnlocks = std::move(modeUnlocks.value);
    m_HeroOffer.Construct(std::move(offersManager.value), std::move(offersGuiManager.value), m_EventAggregator);
    m_HeroUnlocks = std::move(heroUnlocks.value);
}

template <class TKind>
void ArenaScreenOf<TKind>::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // The flag lets the handlers be added once: a second call would otherwise make one tap run its
    // handler twice. OnDestroy clears it again.
    if (std::exchange(m_Connected, true)) return;
    // The table holds the addresses of the references, not copies, so PlayButton() has to return a
    // reference to something that lasts; ArenaScreen returns a static empty one when it has no
    // play panel. A button the layout lacks is null and is skipped below.
    const std::pair<const Engine::Ref<Engine::Button>*, void (ArenaScreenOf::*)()> buttons[] = {
        {&m_CloseButton, &ArenaScreenOf::OnCloseClicked},
        {&m_InfoButton, &ArenaScreenOf::OnInfoClicked},
        {&m_RanksButton, &ArenaScreenOf::OnRanksClicked},
        {&m_RewardsButton, &ArenaScreenOf::OnRewardsClicked},
        {&m_LeaderboardButton, &ArenaScreenOf::OnLeaderboardClicked},
        {&PlayButton(), &ArenaScreenOf::OnPlayButtonClicked},
    };
    for (const auto& [button, handler] : buttons)
        if (*button) (*button)->onClick.Add(this, handler);
    m_HeroOffer.Bind(m_HeroOfferPart, m_HeroOfferButton);
    m_Rewards.Bind(m_RewardsPooledGrid, m_Pool, m_RewardCardScale);
    m_LeaderBoardRows.Bind<typename TKind::Record>(
        m_LeaderBoardPooledGrid, m_Pool,
        [this](ArenaLeaderBoardPlayerRecordGui& record, size_t index) { return DrawLeaderBoardRow(record, index); });
    // The overlay reports a choice without its slot; SelectHero finds the slot in
    // m_SelectingIndex, which OpenSlot has set.
    ZoneTeamSlots::Connect(
        m_Heroes, m_HeroSelectOverlay.get(), [this](int slot) { OpenSlot(slot); },
        [this](const Engine::Ref<Hero>& hero, bool selected) { SelectHero(hero, selected); },
        [this] { return AutoFillHeroes(); });
    // These two stay subscribed while the screen is hidden, unlike the ones ConnectEvents adds, so
    // both handlers check for themselves that the screen is active.
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Add(this, &ArenaScreenOf::OnDataUpdated);
    if (m_Manager) m_Manager->data()->DataLoaded.Add(this, &ArenaScreenOf::OnDataLoaded);
}

template <class TKind>
void ArenaScreenOf<TKind>::OnDestroy() {
    // A screen that was never initialized has added no handlers, so there is nothing to take back.
    // The base class is called last in either case.
    if (std::exchange(m_Connected, false)) {
        const Engine::Ref<Engine::Button>* buttons[] = {&m_CloseButton,   &m_InfoButton,        &m_RanksButton,
                                                        &m_RewardsButton, &m_LeaderboardButton, &PlayButton()};
        for (const auto* button : buttons)
            if (*button) (*button)->onClick.RemoveAll(this);
        if (m_Leaderboards) m_Leaderboards->DataUpdated.RemoveAll(this);
        if (m_Manager) m_Manager->data()->DataLoaded.RemoveAll(this);
        m_HeroOffer.Release();
    }
    GUIScreen::OnDestroy();
}

template <class TKind>
void ArenaScreenOf<TKind>::OnDisable() {
    GUIScreen::OnDisable();
    m_Rewards.Empty();
    m_LeaderBoardRows.Clear();
    // Dropping the list makes the next OnDataUpdated count from -1, so the cleared rows are built
    // again and not merely refreshed.
    m_LeaderBoardPlayers = {};
    if (m_PlayerRecord) m_PlayerRecord->BeforeHide();
}

template <class TKind>
void ArenaScreenOf<TKind>::ConnectEvents() {
    GUIScreen::ConnectEvents();
    m_HeroOffer.Connect([this] { UpdateHeroOffer(); });
    // Removed by hand in DisconnectEvents, so the two methods must stay paired; the relog
    // subscription goes into disposables() instead.
    if (m_HeroUnlocks) m_HeroUnlocks->HeroUnlocked.Add(this, &ArenaScreenOf::OnHeroUnlocked);
    if (m_EventAggregator) disposables().Add(m_EventAggregator->Subscribe<RelogEvent>(this, &ArenaScreenOf::OnRelog));
}

template <class TKind>
void ArenaScreenOf<TKind>::OnRelog(const Engine::Ref<RelogEvent>& /*relog*/) {
    // A start still waiting for the server keeps the button off: its own answer brings it back, and a second
    // tap meanwhile would ask for a second run.
    if (m_Manager && !m_Launching) ShowPlayButton();
}

template <class TKind>
void ArenaScreenOf<TKind>::DisconnectEvents() {
    m_HeroOffer.Disconnect();
    if (m_HeroUnlocks) m_HeroUnlocks->HeroUnlocked.RemoveAll(this);
    GUIScreen::DisconnectEvents();
}

template <class TKind>
void ArenaScreenOf<TKind>::OnHeroUnlocked() {
    // The new hero may fit the run better than the team picked before: the pick is made again and shown, so that
    // the team that plays is the one the slots show.
    if (!m_Manager || m_Launching) return;
    // UpdateAutofillHeroes replaces m_Team, hand-picked heroes included, and redraws the slots.
    // OnTeamChosen must follow it, since the requirements and the play button are judged on the
    // new team.
    UpdateAutofillHeroes();
    OnTeamChosen();
}

template <class TKind>
void ArenaScreenOf<TKind>::UpdateHeroOffer() {
    // The offer is worked out from a mission made with the current team, so this has to run after
    // m_Team is set. Without a manager or a mission the offer is updated with null.
    const auto mission = m_Manager ? m_Manager->CreateMission(m_Team) : nullptr;
    m_HeroOffer.Update(mission ? mission.template As<IMission>() : nullptr);
}

template <class TKind>
void ArenaScreenOf<TKind>::OnBack() {
    // Back first goes to the hero selection; just when CloseOnBack reports nothing closed does it
    // act as the close button.
    if (!ZoneTeamSlots::CloseOnBack(m_HeroSelectOverlay.get())) OnCloseClicked();
}

// Expects m_Team to hold the new pick already. The text in none is kept, because InitializeHeroes
// shows it whenever the team is empty, also later when the player has taken the last hero out.
template <class TKind>
void ArenaScreenOf<TKind>::FillHeroesFromAutofill(const std::string& none) {
    // This copy is what AutoFillHeroes restores, so later choices by hand must change m_Team
    // alone.
    m_AutofillHeroes = m_Team;
    m_NoTeamNote = none;
    // -1 stands for no slot being chosen for; OpenSlot sets the real index.
    m_SelectingIndex = -1;
    HideHeroSelection();
    InitializeHeroes();
    UpdateHeroOffer();
    // The offers hear the picked team, so that a run without a leader of its class can fire the pack of one.
    const auto mission = m_Manager ? m_Manager->CreateMission(m_Team) : nullptr;
    if (mission) m_HeroOffer.TellAutoFill(mission.template As<IMission>(), m_Team);
}

template <class TKind>
void ArenaScreenOf<TKind>::HideHeroSelection() {
    if (m_HeroSelectOverlay) m_HeroSelectOverlay->InstantHide();
}

template <class TKind>
void ArenaScreenOf<TKind>::InitializeHeroes(const Engine::Ref<Hero>& selected) {
    // True both for a team with no entries and for one whose entries are all null, as none_of
    // holds on an empty range.
    const bool empty = std::none_of(m_Team.begin(), m_Team.end(), [](const auto& hero) { return bool(hero); });
    if (m_TeamText) m_TeamText->SetText(empty ? m_NoTeamNote : std::string());
    const auto mission = m_Manager ? m_Manager->CreateMission(m_Team) : nullptr;
    // With no mission to play the slots are hidden altogether, not drawn empty.
    for (const auto& slot : m_Heroes)
        if (slot) slot->gameObject().SetActive(static_cast<bool>(mission));
    if (mission) ZoneTeamSlots::Show(m_Heroes, m_Team, *mission, TKind::teamMode, selected);
}

template <class TKind>
void ArenaScreenOf<TKind>::OpenSlot(int slot) {
    const auto mission = m_Manager ? m_Manager->CreateMission(m_Team) : nullptr;
    if (!mission || !m_HeroSelectOverlay || m_Launching) return;
    // Set before the overlay is shown, because SelectHero puts the chosen hero into this slot.
    m_SelectingIndex = slot;
    // Slot 0 is the leader's and takes the weapon type the arena asks for; slots 1 and 2 pass
    // WeaponType::All. The type is captured by value, so the filter does not depend on this call's
    // locals when the overlay uses it later.
    const WeaponType slotType = slot == 0 ? leaderType() : WeaponType::All;
    m_HeroSelectOverlay->Show(
        slot,
        [this, slotType](const Hero& hero) { return ZoneTeamSlots::FitsSlot(hero, slotType) && AllowsHero(hero); },
        mission.template As<IMission>(), m_Team, TKind::teamMode, m_HeroOffer.offer());
}

template <class TKind>
void ArenaScreenOf<TKind>::SelectHero(const Engine::Ref<Hero>& hero, bool selected) {
    // A false result means the choice changed nothing to act on, so neither the slots nor the play
    // button are drawn again.
    if (!ZoneTeamSlots::SelectHeroIntoSlot(m_Team, m_SelectingIndex, hero, selected)) return;
    // A team of nulls alone becomes an empty one, the same form the automatic pick uses: {null,
    // null, null} turns into {}. A team such as {null, hero, null} keeps its places, so the hero
    // stays in slot 1.
    if (std::none_of(m_Team.begin(), m_Team.end(), [](const auto& member) { return bool(member); })) m_Team.clear();
    InitializeHeroes(hero);
    OnTeamChosen();
}

template <class TKind>
std::vector<Engine::Ref<Hero>> ArenaScreenOf<TKind>::AutoFillHeroes() {
    // The selection's auto-fill puts back the screen's own pick, as it was made at the showing.
    m_Team = m_AutofillHeroes;
    InitializeHeroes();
    // The restored team may meet other requirements than the one it replaces, so these and the
    // play button are judged again before the team is handed back to the overlay.
    OnTeamChosen();
    return m_Team;
}

// Puts the board into its loading state and then fills it at once if the cache already has the
// bracket. That case goes through OnDataUpdated with the bracket's own id, so cached and fetched
// rows are shown by the same code.
template <class TKind>
void ArenaScreenOf<TKind>::InitializeLeaderBoards() {
    if (!m_Manager) return;
    if (m_LoadingText) m_LoadingText->gameObject().SetActive(true);
    if (m_PlayerRecord) m_PlayerRecord->Hide();
    SetScrollBottom(false);
    m_LeaderBoardRows.Clear();
    // The list must be null here, not empty: an empty cached board then compares 0 with -1 and
    // shows its empty sign. With an empty list left in place, 0 would equal 0 and the sign turned
    // off below would stay off.
    m_LeaderBoardPlayers = {};
    if (m_EmptyLeaderBoard) m_EmptyLeaderBoard->SetActive(false);
    // A bracket not cached fresh is asked for here, and its rows come with the cache's update.
    if (m_Leaderboards && m_Leaderboards->GetData(m_Manager->bracketIndex(), true))
        OnDataUpdated(std::to_string(m_Manager->bracketIndex()));
}

template <class TKind>
void ArenaScreenOf<TKind>::SetScrollBottom(bool ownRowShown) {
    // The larger offset lifts the list's lower edge by 79 units, from 165 to 244, which leaves
    // room for the player's own row beneath it.
    constexpr float kBottom = 165, kBottomOverOwnRow = 244;
    if (m_ScrollRectTransform) m_ScrollRectTransform->SetOffsetMin({0, ownRowShown ? kBottomOverOwnRow : kBottom});
}

template <class TKind>
bool ArenaScreenOf<TKind>::DrawLeaderBoardRow(ArenaLeaderBoardPlayerRecordGui& record, size_t index) {
    // False tells the pool that there is no row to draw: the list is gone, the index is past its
    // end, or the entry is null. The manager needs no check, since the list is set just in
    // OnDataUpdated, which returns early without one.
    if (!m_LeaderBoardPlayers || index >= m_LeaderBoardPlayers->size() || !(*m_LeaderBoardPlayers)[index]) return false;
    record.Show(*(*m_LeaderBoardPlayers)[index], localization.get(), m_Manager->data()->runningBrackets());
    return true;
}

template <class TKind>
void ArenaScreenOf<TKind>::ShowRewards() {
    if (!m_Manager || !localization) return;
    const auto& data = *m_Manager->data();
    const bool boss = data.isBoss();
    if (m_RewardsTitleText)
        m_RewardsTitleText->SetText(
            localization->LocalizeFormat(boss ? "ID_WaveRewards" : "ID_WaveXRewards",
                                         {Tarnwick::Core::NumberFormatting::Format(data.nextCheckpoint())}));
    // The boss stage has no checkpoint rewards, so this part takes their place and the list below
    // stays empty.
    if (m_NoRewardsPart) m_NoRewardsPart->SetActive(boss);
    std::vector<Engine::Ref<GameReward>> rewards;
    if (!boss && m_RewardParsing) {
        const auto records = data.GetCheckpointRewards(data.nextCheckpoint());
        rewards = m_RewardParsing->ConvertToGameRewards(&records, nullptr, false);
    }
    // Called with an empty list too, so that the boss stage does not skip the grid and keep an
    // earlier wave's cards.
    m_Rewards.Fill(std::move(rewards));
}

template <class TKind>
void ArenaScreenOf<TKind>::OnDataUpdated(const std::string& id) {
    if (!m_Manager || !m_Leaderboards || !gameObject().activeInHierarchy()) return;
    // The id is the bracket index written as decimal text, so bracket 3 answers to "3"; updates
    // for other brackets are ignored.
    if (id != std::to_string(m_Manager->bracketIndex())) return;
    if (m_LoadingText) m_LoadingText->gameObject().SetActive(false);
    // -1 marks a board not yet shown, which no real count can equal. It is read before the list is
    // replaced below.
    const int64_t before = m_LeaderBoardPlayers ? static_cast<int64_t>(m_LeaderBoardPlayers->size()) : -1;
    m_LeaderBoardPlayers = m_Leaderboards->GetData(m_Manager->bracketIndex(), true);
    // From here on the list is never null, so a bracket without data is treated as one with no
    // rows.
    if (!m_LeaderBoardPlayers) m_LeaderBoardPlayers = std::make_shared<std::vector<Engine::Ref<typename TKind::Row>>>();
    const auto own = m_Leaderboards->GetCurrentPlayer();
    SetScrollBottom(static_cast<bool>(own));
    if (m_PlayerRecord) {
        if (own)
            m_PlayerRecord->Show(*own, localization.get(), m_Manager->data()->runningBrackets());
        else
            m_PlayerRecord->Hide();
    }
    const auto count = static_cast<int64_t>(m_LeaderBoardPlayers->size());
    // With 50 rows before and 50 now, the existing rows are refreshed in place; 50 to 51, or -1 to
    // 0, builds them anew. The empty sign can be left alone on an equal count, since it depends on
    // the count only.
    if (count == before) return m_LeaderBoardRows.UpdateLeaderBoardRecords();
    m_LeaderBoardRows.InitializeLeaderBoardRecords(m_LeaderBoardPlayers->size());
    if (m_EmptyLeaderBoard) m_EmptyLeaderBoard->SetActive(count == 0);
}

// Initialize picks the team and draws everything afresh, so it is not run from here while a start
// is under way.
template <class TKind>
void ArenaScreenOf<TKind>::OnDataLoaded() {
    // A new day's arena, or the record a reload brought, is shown at once while the screen is open.
    if (gameObject().activeInHierarchy() && !m_Launching) Initialize();
}

template <class TKind>
void ArenaScreenOf<TKind>::OnPlayButtonClicked() {
    if (!m_Manager || m_Launching) return;
    // A team without its leader is sent to choose one first.
    if (m_Team.empty() || !m_Team.front()) return OpenSlot(0);
    // Asked after the leader check, since MayPlay can itself open a dialog: ArenaScreen shows the
    // ways to get tickets when they run short.
    if (!MayPlay()) return;
    Play().Forget();
}

template <class TKind>
Engine::Task<> ArenaScreenOf<TKind>::Play() {
    // Until the server has answered, a second tap asks for no second run.
    m_Launching = true;
    // ShowPlayButton reads m_Launching, so the flag is changed before each call: here it turns the
    // button off, after a failed start it lets it on again.
    ShowPlayButton();
    if (m_GuiModule) m_GuiModule->HideAllDialogs();
    const bool started = co_await m_Manager->PlayArena(m_Manager->CreateMission(m_Team));
    m_Launching = false;
    // A refused or failed start spent nothing: the button comes back.
    if (!started) ShowPlayButton();
}

template <class TKind>
void ArenaScreenOf<TKind>::OnLeaderboardClicked() {
    Open(m_BoardDialog);
}

template <class TKind>
void ArenaScreenOf<TKind>::OnCloseClicked() {
    // Without the hub's screen the tap does nothing and this screen stays open.
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(TKind::hubMode);
}

template <class TKind>
void ArenaScreenOf<TKind>::ExplainOnFirstVisit() {
    const auto unlocks = m_ModeUnlocks ? m_ModeUnlocks->data() : nullptr;
    if (!unlocks) return;
    // No mission opens the holiday arena: its first visit is the moment the player meets it.
    if constexpr (TKind::unlockedByVisit) unlocks->AddUnlock(TKind::teamMode);
    // Checked after the unlock is added, so that a kind unlocked by its visit can explain itself
    // on that same visit.
    if (!unlocks->IsScreenUnlockNotification(TKind::teamMode)) return;
    // Marked as seen before the dialog opens; the screen is drawn many times, and each later
    // drawing stops at the check above.
    unlocks->SetUnlockAsSeen(TKind::teamMode, true);
    Open(m_InfoDialog);
}

template <class TKind>
void ArenaScreenOf<TKind>::OpenStore(const Engine::Ref<IStoreData>& store, bool canChange) {
    if (!store || !m_DialogCache) return;
    // The dialog is opened by its reference alone, so the store and the permission to change it
    // are put into the cache first.
    m_DialogCache->SetStoreData(store);
    m_DialogCache->SetCanChangeStore(canChange);
    Open(m_StoreDialog);
}

// The template's bodies live in this source file, so a further kind needs its own line here, with
// its manager, cache, row and dialog types complete, or its screen will not link.
template class ArenaScreenOf<ArenaScreenKind>;
template class ArenaScreenOf<HolidayArenaScreenKind>;

}  // namespace Kelvo
