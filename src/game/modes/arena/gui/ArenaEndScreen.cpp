#include "game/modes/arena/gui/ArenaEndScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/ArenaScreen.h"

namespace Kelvo {

KELVO_REGISTER(ArenaEndScreen);

namespace {
// Time units between two waves of the count-up, and when it starts.
constexpr float kWaveStep = 8, kWavesAt = 30, kWavesFade = 20;
}  // namespace

void ArenaEndScreen::Describe(Engine::Type<ArenaEndScreen>& type) {
    using S = ArenaEndScreen;
    type.Name("Kelvo::ArenaEndScreen")
        .Base<MissionEndScreenBase>()
        .Field("m_WavesCanvasGroup", &S::m_WavesCanvasGroup)
        .Field("m_WavesText", &S::m_WavesText)
        .Field("m_PositionText", &S::m_PositionText)
        .Field("m_Records", &S::m_Records);
}

void ArenaEndScreen::Construct(Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_ArenaManager = std::move(arenaManager.value);
    if (menu.value) m_ArenaScreen = menu.value->Reference<ArenaScreen>();
}

void ArenaEndScreen::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    if (m_Connected || !m_ContinueButton) return;
    m_ContinueButton->onClick.Add(this, &ArenaEndScreen::OnContinueClicked);
    m_Connected = true;
}

void ArenaEndScreen::Initialize() {
    MissionEndScreenBase::Initialize();
    m_ReadyForStart = false;
    if (!m_ArenaManager) return;
    const auto& stats = m_ArenaManager->lastStats();
    const auto format = [this](const char* id, int32_t value) {
        return localization ? localization->LocalizeFormat(id, {std::to_string(value)}) : std::to_string(value);
    };
    // A run has no victory: it ends where the player fell, so the title names the mode.
    ShowHeader(format("ID_BracketX", m_ArenaManager->data()->leaderBoardIndex() + 1),
               format("ID_ReachedWaveX", stats.waveReached), true, false);
    if (m_WinVsLoseText) m_WinVsLoseText->SetText(localization ? localization->Localize("ID_Arena") : "ARENA");
    m_Rewards.clear();
    for (const auto& reward : m_ArenaManager->lastRewards())
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    FillRewardGrid(m_Rewards);
    ShowWave(m_ArenaManager->lastStartWave());
    ShowNeighbourhood();
    HideForPresentation();
    m_ReadyForStart = true;
}

void ArenaEndScreen::ShowWave(int32_t wave) {
    if (m_WavesText)
        m_WavesText->SetText(localization ? localization->LocalizeFormat("ID_WaveX", {std::to_string(wave)})
                                          : std::to_string(wave));
}

void ArenaEndScreen::ShowNeighbourhood() {
    const auto& rows = *m_ArenaManager->lastLeaderboard();
    int64_t position = 0;
    for (const auto& row : rows)
        if (row && row->isCurrentItem) position = row->position();
    if (m_PositionText)
        m_PositionText->SetText(position > 0 && localization
                                    ? localization->LocalizeFormat("ID_YourPositionX", {std::to_string(position)})
                                    : std::string());
    for (size_t i = 0; i < m_Records.size(); ++i) {
        if (!m_Records[i]) continue;
        if (i < rows.size() && rows[i])
            m_Records[i]->Show(*rows[i], localization.get());
        else
            m_Records[i]->Hide();
    }
}

void ArenaEndScreen::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    if (m_WavesCanvasGroup) m_WavesCanvasGroup->SetAlpha(0);
    HideRewardTiles();
}

void ArenaEndScreen::Present() {
    const float d = m_Dur;
    FadeIn(m_WavesCanvasGroup, kWavesAt, kWavesFade);
    const int32_t from = m_ArenaManager ? m_ArenaManager->lastStartWave() : 0;
    const int32_t to = m_ArenaManager ? m_ArenaManager->lastStats().waveReached : 0;
    for (int32_t wave = from + 1; wave <= to; ++wave)
        After((kWavesAt + kWaveStep * static_cast<float>(wave - from)) * d, [this, wave] { ShowWave(wave); });
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    const int tiles = AnimateRewardTiles();
    After(RewardsEnd(tiles, d), [this] {
        Claim();
        if (m_RewardsCanvasGroup) {
            m_RewardsCanvasGroup->SetInteractable(true);
            m_RewardsCanvasGroup->SetBlocksRaycasts(true);
        }
    });
}

void ArenaEndScreen::StopPresentation() {
    MissionEndScreenBase::StopPresentation();
    if (m_WavesCanvasGroup) m_WavesCanvasGroup->SetAlpha(1);
    if (m_ArenaManager) ShowWave(m_ArenaManager->lastStats().waveReached);
    ResetRewardTiles();
}

void ArenaEndScreen::Claim() {
    if (m_ArenaManager) m_ArenaManager->ClaimLastRewardsLocal();
}

void ArenaEndScreen::OnContinueClicked() {
    Claim();
    if (const auto screen = m_ArenaScreen ? m_ArenaScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void ArenaEndScreen::OnDisable() {
    EmptyRewardGrid();
    Claim();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

void ArenaEndScreen::OnDestroy() {
    if (m_Connected && m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
    MissionEndScreenBase::OnDestroy();
}

}  // namespace Kelvo
