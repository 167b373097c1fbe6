#include "game/modes/arena/gui/ArenaScreen.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/gui/ArenaInfoDialog.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/ArenaPlayButtonGui.h"
#include "game/modes/arena/gui/ArenaRankRewardsDialog.h"
#include "game/modes/arena/gui/ArenaRequirementGui.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Kelvo {

KELVO_REGISTER(ArenaScreen);

using Tarnwick::Core::NumberFormatting;

void ArenaScreen::Describe(Engine::Type<ArenaScreen>& type) {
    using S = ArenaScreen;
    type.Name("Kelvo::ArenaScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_RanksButton", &S::m_RanksButton)
        .Field("m_PlayButtonGui", &S::m_PlayButtonGui)
        .Field("m_ArenaRequirementGui", &S::m_ArenaRequirementGui)
        .Field("m_TimerText", &S::m_TimerText)
        .Field("m_BestWaveText", &S::m_BestWaveText)
        .Field("m_StartWaveText", &S::m_StartWaveText)
        .Field("m_BracketText", &S::m_BracketText)
        .Field("m_TeamText", &S::m_TeamText)
        .Field("m_LoadingText", &S::m_LoadingText)
        .Field("m_Records", &S::m_Records)
        .Field("m_PlayerRecord", &S::m_PlayerRecord);
}

void ArenaScreen::Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                            Engine::Optional<Engine::Ref<ArenaLeaderBoardClientCache>> leaderboards,
                            Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_ArenaManager = std::move(arenaManager.value);
    m_Leaderboards = std::move(leaderboards.value);
    m_HeroManager = std::move(heroManager.value);
    if (menu.value) {
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
        m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
        m_InfoDialog = menu.value->Reference<ArenaInfoDialog>();
        m_RanksDialog = menu.value->Reference<ArenaRankRewardsDialog>();
    }
}

void ArenaScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Connected) return;
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ArenaScreen::OnCloseClicked);
    if (m_InfoButton) m_InfoButton->onClick.Add(this, &ArenaScreen::OnInfoClicked);
    if (m_RanksButton) m_RanksButton->onClick.Add(this, &ArenaScreen::OnRanksClicked);
    if (PlayButton()) PlayButton()->onClick.Add(this, &ArenaScreen::OnPlayClicked);
    if (m_Leaderboards) m_Leaderboards->DataUpdated.Add(this, &ArenaScreen::OnLeaderboardUpdated);
    m_Connected = true;
}

std::string ArenaScreen::Format(const char* id, const std::string& value) const {
    return localization ? localization->LocalizeFormat(id, {value}) : value;
}

void ArenaScreen::Initialize() {
    GUIScreen::Initialize();
    if (!m_ArenaManager) return;
    const auto& data = *m_ArenaManager->data();
    if (m_HeroManager) {
        m_Team =
            m_HeroManager->GetAutoFillHeroes([](const Hero&) { return true; }, WeaponType::All, WeaponType::All, {});
        std::erase(m_Team, nullptr);
    }
    std::string team;
    for (const auto& hero : m_Team) team += (team.empty() ? "" : "  ") + hero->name();
    if (m_TeamText) m_TeamText->SetText(team);
    const auto member = [this](size_t i) { return i < m_Team.size() ? m_Team[i] : nullptr; };
    m_Requirements = !m_ArenaRequirementGui || m_ArenaRequirementGui->Initialize(member(0), member(1), member(2));
    if (m_BestWaveText) m_BestWaveText->SetText(Format("ID_BestWaveX", std::to_string(data.reachedWave())));
    if (m_StartWaveText) m_StartWaveText->SetText(Format("ID_PlayFromWaveX", std::to_string(data.startWave() + 1)));
    if (m_BracketText) m_BracketText->SetText(Format("ID_BracketX", std::to_string(data.leaderBoardIndex() + 1)));
    m_ShownSeconds = -1;
    ShowCountdown();
    ShowEntry();
    ShowLeaderboard();
}

const Engine::Ref<Engine::Button>& ArenaScreen::PlayButton() const {
    static const Engine::Ref<Engine::Button> none;
    return m_PlayButtonGui ? m_PlayButtonGui->button() : none;
}

void ArenaScreen::ShowEntry() {
    const auto& data = *m_ArenaManager->data();
    if (m_PlayButtonGui) m_PlayButtonGui->Initialize(data.isBoss(), data.startWave());
    const bool running = static_cast<bool>(data.currentBracket());
    if (PlayButton()) PlayButton()->SetInteractable(running && !m_Launching && !m_Team.empty() && m_Requirements);
}

void ArenaScreen::ShowCountdown() {
    const int64_t seconds = m_ArenaManager->secondsTillMidnight();
    if (seconds == m_ShownSeconds || !m_TimerText || !localization) return;
    m_ShownSeconds = seconds;
    m_TimerText->SetText(localization->LocalizeFormat(
        "ID_ArenaEndsInX", {NumberFormatting::FormatTime(static_cast<int>(seconds), *localization)}));
}

void ArenaScreen::Update() {
    GUIScreen::Update();
    if (m_ArenaManager) ShowCountdown();
}

void ArenaScreen::ShowLeaderboard() {
    const auto& data = *m_ArenaManager->data();
    const auto rows = m_Leaderboards ? m_Leaderboards->GetData(data.leaderBoardIndex(), true) : nullptr;
    if (m_LoadingText) m_LoadingText->gameObject().SetActive(!rows);
    ArenaLeaderBoardPlayerRecordGui::ShowRows(m_Records, rows.get(), localization.get());
    if (!m_PlayerRecord) return;
    const auto own = rows ? m_Leaderboards->GetCurrentPlayer() : nullptr;
    if (own)
        m_PlayerRecord->Show(*own, localization.get());
    else
        m_PlayerRecord->Hide();
}

void ArenaScreen::OnLeaderboardUpdated(const std::string& id) {
    if (!m_ArenaManager || !gameObject().activeInHierarchy()) return;
    if (id == std::to_string(m_ArenaManager->data()->leaderBoardIndex())) ShowLeaderboard();
}

void ArenaScreen::OnPlayClicked() {
    if (!m_ArenaManager || m_Launching || m_Team.empty() || !m_Requirements) return;
    if (m_ArenaManager->freeEntries() <= 0) {
        // Too few tickets: the find-currency dialog shows the ways to them, and no run is asked for.
        const auto dialog = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
        if (!FindCurrencyDialog::HasEnoughOrShow(dialog, m_ArenaManager->walletData(), CurrencyType::ArenaTicket,
                                                 m_ArenaManager->entryPrice()))
            return;
    }
    Play().Forget();
}

Engine::Task<> ArenaScreen::Play() {
    m_Launching = true;
    ShowEntry();
    const auto mission = m_ArenaManager->CreateMission(m_Team);
    const bool started = co_await m_ArenaManager->PlayArena(mission);
    m_Launching = false;
    // A refused or failed start spent nothing: the button comes back.
    if (!started) ShowEntry();
}

void ArenaScreen::OnInfoClicked() {
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void ArenaScreen::OnRanksClicked() {
    if (const auto dialog = m_RanksDialog ? m_RanksDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void ArenaScreen::OnCloseClicked() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(GameModesGui::GameMode::Arena);
}

void ArenaScreen::OnDestroy() {
    if (m_Connected) {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        if (m_InfoButton) m_InfoButton->onClick.RemoveAll(this);
        if (m_RanksButton) m_RanksButton->onClick.RemoveAll(this);
        if (PlayButton()) PlayButton()->onClick.RemoveAll(this);
        if (m_Leaderboards) m_Leaderboards->DataUpdated.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
