#include "game/modes/arena/gui/ArenaScreenOf.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
// The hub's screen describes its buttons and dialogs: their complete types are needed where it is referenced.
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaLeaderBoardDialog.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/HolidayArenaLeaderBoardDialog.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Kelvo {

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::Construct(
    Engine::Optional<Engine::Ref<TManager>> manager, Engine::Optional<Engine::Ref<TCache>> leaderboards,
    Engine::Optional<Engine::Ref<HeroManager>> heroManager,
    Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Manager = std::move(manager.value);
    m_Leaderboards = std::move(leaderboards.value);
    m_HeroManager = std::move(heroManager.value);
    m_RewardParsing = std::move(rewardParsing.value);
    if (!menu.value) return;
    m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    m_BoardDialog = menu.value->template Reference<TBoardDialog>();
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (std::exchange(m_Connected, true)) return;
    const std::pair<const Engine::Ref<Engine::Button>*, void (ArenaScreenOf::*)()> buttons[] = {
        {&m_CloseButton, &ArenaScreenOf::OnCloseClicked},
        {&m_InfoButton, &ArenaScreenOf::OnInfoClicked},
        {&m_RanksButton, &ArenaScreenOf::OnRanksClicked},
        {&m_RewardsButton, &ArenaScreenOf::OnRewardsClicked},
        {&m_LeaderboardButton, &ArenaScreenOf::OnLeaderboardClicked},
        {&PlayButton(), &ArenaScreenOf::OnPlayClicked},
    };
    for (const auto& [button, handler] : buttons)
        if (*button) (*button)->onClick.Add(this, handler);
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Add(this, &ArenaScreenOf::OnLeaderboardUpdated);
    if (m_Manager) m_Manager->data()->DataLoaded.Add(this, &ArenaScreenOf::OnDataLoaded);
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::OnDestroy() {
    if (std::exchange(m_Connected, false)) {
        const Engine::Ref<Engine::Button>* buttons[] = {&m_CloseButton,   &m_InfoButton,        &m_RanksButton,
                                                        &m_RewardsButton, &m_LeaderboardButton, &PlayButton()};
        for (const auto* button : buttons)
            if (*button) (*button)->onClick.RemoveAll(this);
        if (m_Leaderboards) m_Leaderboards->DataUpdated.RemoveAll(this);
        if (m_Manager) m_Manager->data()->DataLoaded.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::ShowTeam(const std::string& none) {
    std::string team;
    for (const auto& hero : m_Team)
        if (hero) team += (team.empty() ? "" : "  ") + hero->name();
    if (m_TeamText) m_TeamText->SetText(team.empty() ? none : team);
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::ShowLeaderboard() {
    if (!m_Manager) return;
    const auto rows = m_Leaderboards ? m_Leaderboards->GetData(m_Manager->bracketIndex(), true) : nullptr;
    if (m_LoadingText) m_LoadingText->gameObject().SetActive(!rows);
    const auto* brackets = m_Manager->data()->runningBrackets();
    ArenaLeaderBoardPlayerRecordGui::ShowRows(m_Records, rows.get(), localization.get(), brackets);
    if (!m_PlayerRecord) return;
    const auto own = rows ? m_Leaderboards->GetCurrentPlayer() : nullptr;
    if (own)
        m_PlayerRecord->Show(*own, localization.get(), brackets);
    else
        m_PlayerRecord->Hide();
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::ShowRewards() {
    if (!m_Manager || !localization) return;
    const auto& data = *m_Manager->data();
    const bool boss = data.isBoss();
    if (m_RewardsTitleText)
        m_RewardsTitleText->SetText(
            boss ? localization->Localize("ID_WaveRewards")
                 : localization->LocalizeFormat("ID_WaveXRewards", {std::to_string(data.nextCheckpoint())}));
    if (m_NoRewardsPart) m_NoRewardsPart->SetActive(boss);
    std::vector<Engine::Ref<GameReward>> rewards;
    if (!boss && m_RewardParsing) {
        const auto records = data.GetCheckpointRewards(data.nextCheckpoint());
        rewards = m_RewardParsing->ConvertToGameRewards(&records, nullptr, false);
    }
    for (size_t i = 0; i < m_RewardCards.size(); ++i) {
        if (!m_RewardCards[i]) continue;
        const bool shown = i < rewards.size();
        m_RewardCards[i]->gameObject().SetActive(shown);
        if (shown) m_RewardCards[i]->Initialize(rewards[i]);
    }
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::OnLeaderboardUpdated(const std::string& id) {
    if (!m_Manager || !gameObject().activeInHierarchy()) return;
    if (id == std::to_string(m_Manager->bracketIndex())) ShowLeaderboard();
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::OnDataLoaded() {
    // A new day's arena, or the record a reload brought, is shown at once while the screen is open.
    if (gameObject().activeInHierarchy() && !m_Launching) Initialize();
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::OnPlayClicked() {
    if (!m_Manager || m_Launching || m_Team.empty() || !MayPlay()) return;
    Play().Forget();
}

template <class TManager, class TCache, class TBoardDialog>
Engine::Task<> ArenaScreenOf<TManager, TCache, TBoardDialog>::Play() {
    // Until the server has answered, a second tap asks for no second run.
    m_Launching = true;
    ShowPlayButton();
    const bool started = co_await m_Manager->PlayArena(m_Manager->CreateMission(m_Team));
    m_Launching = false;
    // A refused or failed start spent nothing: the button comes back.
    if (!started) ShowPlayButton();
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::OnLeaderboardClicked() {
    Open(m_BoardDialog);
}

template <class TManager, class TCache, class TBoardDialog>
void ArenaScreenOf<TManager, TCache, TBoardDialog>::OnCloseClicked() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) hub->ShowScreenScrolledTo(hubMode());
}

template class ArenaScreenOf<ArenaManager, ArenaLeaderBoardClientCache, ArenaLeaderBoardDialog>;
template class ArenaScreenOf<HolidayArena::HolidayArenaManager, HolidayArenaLeaderBoardClientCache,
                             HolidayArenaLeaderBoardDialog>;

}  // namespace Kelvo
