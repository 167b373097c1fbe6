#include "game/modes/arena/gui/ArenaEndScreenOf.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/ArenaPlayButtonGui.h"
#include "game/modes/arena/gui/ArenaScreen.h"
#include "game/modes/arena/gui/HolidayArenaPlayButtonGui.h"
#include "game/modes/arena/gui/HolidayArenaScreen.h"
#include "game/modes/arena/gui/waves/ArenaEndWaveProgressGui.h"

namespace Kelvo {

namespace {
// Time units between two waves of the count-up, and when it starts.
constexpr float kWaveStep = 8, kWavesAt = 30, kWavesFade = 20;
// Steps of the boss damage's count-up, and how long it takes in the presentation's time unit.
constexpr int kDamageSteps = 30;
constexpr float kDamageLength = 80;
}  // namespace

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Construct(
    Engine::Optional<Engine::Ref<TManager>> manager, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<TLeaderBoards>> leaderBoards) {
    m_Manager = std::move(manager.value);
    m_LeaderBoards = std::move(leaderBoards.value);
    if (menu.value) m_ModeScreen = menu.value->template Reference<TScreen>();
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    if (m_Connected) return;
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &ArenaEndScreenOf::OnContinueClicked);
    if (m_PlayButtonGui && m_PlayButtonGui->button())
        m_PlayButtonGui->button()->onClick.Add(this, &ArenaEndScreenOf::OnPlayClicked);
    m_Connected = true;
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Initialize() {
    MissionEndScreenBase::Initialize();
    m_ReadyForStart = false;
    if (!m_Manager) return;
    ShowTop();
    m_Rewards.clear();
    for (const auto& reward : m_Manager->lastRewards())
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    FillRewardGrid(m_Rewards);
    ShowNeighbourhood();
    m_Claimed = false;
    m_ReplayRefused = false;
    // The replay shows once the run's rewards are handed over.
    if (m_PlayButtonGui) m_PlayButtonGui->gameObject().SetActive(false);
    HideForPresentation();
    m_ReadyForStart = true;
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
const char* ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::VerdictId(int32_t wavesGained) {
    if (wavesGained < 1) return "ID_AtLeastYouTried";
    if (wavesGained < 3) return "ID_WellDone";
    if (wavesGained < 5) return "ID_UpgradeHeroesToReachNextCheckPoint";
    return "ID_NewCheckPointReached";
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::ShowWave(int32_t wave) {
    if (m_WavesText)
        m_WavesText->SetText(localization ? localization->LocalizeFormat("ID_WaveX", {std::to_string(wave)})
                                          : std::to_string(wave));
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::ShowTop() {
    const auto format = [this](const char* id, std::initializer_list<int32_t> values) {
        // The arguments view the texts, which must outlive them.
        std::vector<std::string> texts;
        for (const int32_t value : values) texts.push_back(std::to_string(value));
        const std::vector<Tarnwick::Core::FormatArg> arguments(texts.begin(), texts.end());
        return localization ? localization->LocalizeFormat(id, std::span<const Tarnwick::Core::FormatArg>(arguments))
                            : std::string();
    };
    // A run has no victory: it ends where the player fell, so the title names the mode. A run in the boss stage
    // is told by its damage to the boss, any other by the wave reached of the bracket's last.
    const bool bossStage = snapshot().isBoss;
    ShowHeader(format("ID_BracketX", {m_Manager->bracketIndex() + 1}),
               bossStage ? (localization ? localization->Localize("ID_BossDamage") : std::string())
                         : format("ID_ReachedXY", {reachedWave(), snapshot().maxWave}),
               true, false);
    if (m_WinVsLoseText) m_WinVsLoseText->SetText(ModeTitle());
    if (m_ProgressNewBest) m_ProgressNewBest->SetActive(!bossStage && snapshot().guiReachedWave < reachedWave());
    if (bossStage)
        ShowDamage(0);
    else
        ShowWave(snapshot().startWave);
    if (m_TopText) {
        // Past the last wave the boss's damage speaks for the run.
        const bool boss = reachedTheBoss();
        m_TopText->gameObject().SetActive(!boss && localization);
        if (!boss && localization)
            m_TopText->SetText(localization->Localize(VerdictId(reachedWave() - snapshot().startWave)));
    }
    if (m_TotalDamagePart) m_TotalDamagePart->SetActive(reachedTheBoss());
    if (reachedTheBoss()) ShowDamage(0);
    if (m_ArenaEndWaveProgressGui) {
        m_ArenaEndWaveProgressGui->gameObject().SetActive(!bossStage);
        m_ArenaEndWaveProgressGui->Initialize(snapshot().startWave);
    }
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
int32_t ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::reachedWave() const {
    const int32_t reached = lastRunStats().waveReached;
    return snapshot().maxWave > 0 ? std::min(reached, snapshot().maxWave) : reached;
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
bool ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::reachedTheBoss() const {
    if (!m_Manager) return false;
    const auto& stats = lastRunStats();
    return snapshot().isBoss || stats.bossDamage > 0 || stats.waveReached > snapshot().maxWave;
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
int32_t ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::runBossDamage() const {
    const double damage = m_Manager ? lastRunStats().bossDamage : 0;
    return std::isfinite(damage) ? Engine::RoundToInt<int32_t>(static_cast<float>(damage)) : 0;
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::ShowDamage(int64_t run) {
    // In the boss stage the progress is the run's own damage; the total adds it to the damage before the run.
    if (m_WavesText && snapshot().isBoss) m_WavesText->SetText(Tarnwick::Core::NumberFormatting::Format(run));
    if (m_TotalDamageText)
        m_TotalDamageText->SetText(Tarnwick::Core::NumberFormatting::Format(snapshot().bossDamaged + run));
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::PresentBossDamage() {
    const int64_t to = runBossDamage();
    for (int step = 1; step <= kDamageSteps; ++step) {
        const int64_t value = to * step / kDamageSteps;
        After((kWavesAt + kDamageLength * static_cast<float>(step) / kDamageSteps) * m_Dur,
              [this, value] { ShowDamage(value); });
    }
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::PresentWaves() {
    const float d = m_Dur;
    const int32_t from = snapshot().startWave;
    const int32_t to = reachedWave();
    const float barEnd =
        m_ArenaEndWaveProgressGui ? m_ArenaEndWaveProgressGui->Animate(to, d, kWavesAt * d) : kWavesAt * d;
    // The count follows the bar when it takes longer than the plain count-up.
    const float step = std::max(kWaveStep * d, (barEnd - kWavesAt * d) / static_cast<float>(std::max(1, to - from)));
    for (int32_t wave = from + 1; wave <= to; ++wave)
        After(kWavesAt * d + step * static_cast<float>(wave - from), [this, wave] { ShowWave(wave); });
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::ShowNeighbourhood() {
    const auto& rows = *m_Manager->lastLeaderboard();
    int64_t position = 0;
    for (const auto& row : rows)
        if (row && row->isCurrentItem) position = row->position();
    if (m_PositionText)
        m_PositionText->SetText(position > 0 && localization
                                    ? localization->LocalizeFormat("ID_YourPositionX", {std::to_string(position)})
                                    : std::string());
    ArenaLeaderBoardPlayerRecordGui::ShowRows(m_Records, &rows, localization.get(),
                                              m_Manager->data()->runningBrackets());
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    if (m_WavesCanvasGroup) m_WavesCanvasGroup->SetAlpha(0);
    HideRewardTiles();
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Present() {
    const float d = m_Dur;
    FadeIn(m_WavesCanvasGroup, kWavesAt, kWavesFade);
    if (m_Manager && reachedTheBoss()) PresentBossDamage();
    if (m_Manager && !snapshot().isBoss) PresentWaves();
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    const int tiles = AnimateRewardTiles();
    After(RewardsEnd(tiles, d), [this] {
        Claim();
        if (m_RewardsCanvasGroup) {
            m_RewardsCanvasGroup->SetInteractable(true);
            m_RewardsCanvasGroup->SetBlocksRaycasts(true);
        }
        m_Claimed = true;
        ShowBottom();
    });
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::StopPresentation() {
    MissionEndScreenBase::StopPresentation();
    if (m_WavesCanvasGroup) m_WavesCanvasGroup->SetAlpha(1);
    if (m_Manager && reachedTheBoss()) ShowDamage(runBossDamage());
    if (m_Manager && !snapshot().isBoss) ShowWave(reachedWave());
    if (m_Manager && m_ArenaEndWaveProgressGui) m_ArenaEndWaveProgressGui->SetEndState(reachedWave());
    ResetRewardTiles();
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Claim() {
    if (m_Manager) m_Manager->ClaimLastRewardsLocal();
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::ShowBottom() {
    if (!m_Manager || !m_PlayButtonGui) return;
    const bool shown = m_Claimed && replayAvailable();
    m_PlayButtonGui->gameObject().SetActive(shown);
    if (!shown) return;
    const auto& data = *m_Manager->data();
    m_PlayButtonGui->Initialize(data.isBoss(), data.startWave());
    m_PlayButtonGui->SetLaunchable(!m_Replaying);
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::OnPlayClicked() {
    if (!m_Manager || m_Replaying || !replayAvailable() || !MayReplay()) return;
    Replay().Forget();
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
Engine::Task<> ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Replay() {
    Claim();
    m_Replaying = true;
    ShowBottom();
    const bool started = co_await m_Manager->PlayArena(m_Manager->CreateMission(snapshot().team()));
    m_Replaying = false;
    // A refused or failed start spent nothing: the button comes back, and no countdown asks again by itself.
    m_ReplayRefused = !started;
    if (!started) ShowBottom();
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::OnContinueClicked() {
    Claim();
    // The run moved the player on the board: the boards are asked for afresh.
    if (m_LeaderBoards) m_LeaderBoards->ClearCache();
    if (ReturnToCardSearch()) return;
    if (const auto screen = m_ModeScreen ? m_ModeScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::OnDisable() {
    EmptyRewardGrid();
    Claim();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::OnDestroy() {
    if (m_Connected) {
        if (m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
        if (m_PlayButtonGui && m_PlayButtonGui->button()) m_PlayButtonGui->button()->onClick.RemoveAll(this);
    }
    MissionEndScreenBase::OnDestroy();
}

template class ArenaEndScreenOf<ArenaManager, ArenaScreen, ArenaPlayButtonGui, ArenaLeaderBoardClientCache>;
template class ArenaEndScreenOf<HolidayArena::HolidayArenaManager, HolidayArenaScreen, HolidayArenaPlayButtonGui,
                                HolidayArenaLeaderBoardClientCache>;

}  // namespace Kelvo
