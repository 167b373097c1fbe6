/*
 * Shows the result of an arena run for both arena kinds, built on the mission end screen base.
 * Initialize copies the mode's snapshot and statistics into members and fills every part with its
 * starting value, then HideForPresentation makes the animated groups transparent. Present plays
 * the fades and count-ups, while StopPresentation writes the same end values at once, so a number
 * animated in one needs its final value set in the other. Several ways out of the screen lead
 * through Claim, so rewards are handed over even when the animation is cut short.
 */
#include "game/modes/arena/gui/ArenaEndScreenOf.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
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
// When the counts start, how long they take at least, and how fast the waves' group fades in, in time units.
constexpr float kCountAt = 30, kCountLength = 80, kWavesFade = 20;
// The first boss damage: when it follows the wave bar, the bar's move aside and the count.
constexpr float kFirstBossDamageAfterBar = 40, kBarAside = 10, kFirstBossDamageCount = 40;
// The leaderboard groups start 10 units after the counts begin at kCountAt, so both are briefly in
// motion together.
constexpr float kLeaderBoardAt = 40, kLeaderBoardFade = 30;
// The gap between a number and its icon.
constexpr float kIconGap = 15;
}  // namespace

// Each dependency is optional, and one that was not supplied leaves its member null; the methods
// below check for that before use. The mode's screen is held as a menu reference, and its value is
// read only when the player returns.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Construct(
    Engine::Optional<Engine::Ref<TManager>> manager, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<TLeaderBoards>> leaderBoards) {
    m_Manager = std::move(manager.value);
    m_LeaderBoards = std::move(leaderBoards.value);
    if (menu.value) m_ModeScreen = menu.value->template Reference<TScreen>();
}

// The handlers are added once, because a second pass through here would otherwise make one tap run
// its handler twice.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    if (m_Connected) return;
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &ArenaEndScreenOf::OnReturnClicked);
    if (m_PlayButtonGui && m_PlayButtonGui->button())
        m_PlayButtonGui->button()->onClick.Add(this, &ArenaEndScreenOf::OnPlayClicked);
    m_Connected = true;
}

// The order matters: InitializeTop sets m_IsBoss, m_ReachedWave and m_BossDamaged, which
// InitializeBottom reads for the replay button, and the reward tiles must exist before
// HideForPresentation hides them. m_ReadyForStart stays false until everything is filled, and also
// when there is no manager.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Initialize() {
    MissionEndScreenBase::Initialize();
    m_ReadyForStart = false;
    if (!m_Manager) return;
    // Every run ends where the player fell: the screen plays the result's fanfare, never a defeat's.
    m_WinAnimation = true;
    InitializeTop(stats());
    InitializeMiddle(m_Manager->lastRewards());
    InitializeLeaderBoards();
    InitializeBottom();
    HideForPresentation();
    m_ReadyForStart = true;
}

// The bands are below 1, 1 to 2, 3 to 4, and 5 or more. A run from wave 10 to wave 13 gained 3 and
// gets the upgrade hint; one from 10 to 15 gained 5 and gets the checkpoint text. A negative gain
// falls into the first band.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
const char* ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::VerdictId(int32_t wavesGained) {
    if (wavesGained < 1) return "ID_AtLeastYouTried";
    if (wavesGained < 3) return "ID_WellDone";
    if (wavesGained < 5) return "ID_UpgradeHeroesToReachNextCheckPoint";
    return "ID_NewCheckPointReached";
}

// Infinity and NaN count as 0, since neither has a whole number to round to. With halves going to
// even, 2.5 becomes 2 and 3.5 becomes 4. Because the value passes through float, large damage
// loses its lowest digits: 16777217 becomes 16777216.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
int32_t ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::BossDamageOf(double damage) {
    return std::isfinite(damage) ? Engine::RoundToInt<int32_t>(static_cast<float>(damage)) : 0;
}

// Without localization the bare wave number is shown, so the count-up still reads sensibly.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::ShowWave(int32_t wave) {
    if (m_WavesText)
        m_WavesText->SetText(localization ? localization->LocalizeFormat("ID_WaveX", {std::to_string(wave)})
                                          : std::to_string(wave));
}

// Copies what the later steps need out of the snapshot and the statistics, then draws the state
// before the animation: the wave at the run's start, or zero damage. It needs m_Manager, which
// Initialize has checked.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::InitializeTop(const ArenaGameStats& stats) {
    const auto& before = snapshot();
    m_IsBoss = before.isBoss;
    m_StartWave = before.startWave;
    // A maxWave of 0 or less means there is no cap. With a maxWave of 50, a run recorded at wave
    // 52 is shown as 50, and without a cap it stays 52.
    m_ReachedWave = before.maxWave > 0 ? std::min(stats.waveReached, before.maxWave) : stats.waveReached;
    m_StartTotalDamage = before.bossDamaged;
    m_BossDamaged = BossDamageOf(stats.bossDamage);
    // Builds a localized text from whole numbers, and gives an empty string when there is no
    // localization.
    const auto format = [this](const char* id, std::initializer_list<int32_t> values) {
        // The arguments view the texts, which must outlive them.
        std::vector<std::string> texts;
        for (const int32_t value : values) texts.push_back(std::to_string(value));
        const std::vector<Tarnwick::Core::FormatArg> arguments(texts.begin(), texts.end());
        return localization ? localization->LocalizeFormat(id, std::span<const Tarnwick::Core::FormatArg>(arguments))
                            : std::string();
    };
    const auto localize = [this](const char* id) { return localization ? localization->Localize(id) : std::string(); };
    // A run has no victory: it ends where the player fell, so the title names the mode. A run in the boss stage
    // is told by its damage to the boss, any other by the wave reached of the bracket's last.
    ShowHeader(format("ID_BracketX", {m_Manager->bracketIndex() + 1}),
               m_IsBoss ? localize("ID_BossDamage") : format("ID_ReachedXY", {m_ReachedWave, before.maxWave}), true,
               false);
    ShowTitle(ModeTitle());
    if (m_ProgressIcon) m_ProgressIcon->gameObject().SetActive(!m_IsBoss);
    // The mark compares with guiReachedWave from the snapshot, and equalling it is not enough:
    // with 20 there, reaching 20 shows nothing and reaching 21 shows the mark.
    if (m_ProgressNewBest) m_ProgressNewBest->SetActive(!m_IsBoss && before.guiReachedWave < m_ReachedWave);
    if (m_TopText) m_TopText->SetText(localize(m_IsBoss ? "ID_TotalDamage" : VerdictId(m_ReachedWave - m_StartWave)));
    if (m_TotalBossDamagePart) m_TotalBossDamagePart->SetActive(m_IsBoss);
    // Hidden at first even for a run that hit the boss; PresentFirstBossDamage or StopPresentation
    // turns it on later.
    if (m_FirstBossDamagePart) m_FirstBossDamagePart->SetActive(false);
    if (m_IsBoss)
        ShowDamage(0);
    else
        ShowWave(m_StartWave);
    // The text is reset while its part is hidden, so that the part does not appear with an older
    // number in it.
    if (!m_IsBoss && m_BossDamaged > 0) ShowFirstBossDamage(0);
    if (m_ArenaEndWaveProgressGui) {
        m_ArenaEndWaveProgressGui->gameObject().SetActive(!m_IsBoss);
        // An earlier showing may have left the bar at m_WaveBarBossX, so it is put back in the
        // middle before it is filled again.
        m_ArenaEndWaveProgressGui->SetX(0);
        m_ArenaEndWaveProgressGui->Initialize(m_StartWave);
    }
}

// The end screen's rewards are picked into a list of its own, so sorting them leaves the order of
// the manager's list as it was. Clearing first keeps a second showing from adding to the last
// one's rewards.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::InitializeMiddle(
    const std::vector<Engine::Ref<GameReward>>& rewards) {
    m_Rewards.clear();
    for (const auto& reward : rewards)
        if (GameRewardParsing::IsEndScreenReward(reward)) m_Rewards.push_back(reward);
    GameRewardParsing::Sort(m_Rewards, &GameRewardParsing::SortRewards);
    FillRewardGrid(m_Rewards);
}

// With 1000 damage before the run and 250 in it, the progress text shows 250 and the total shows
// 1250. The icon is centred together with the amount again at each step, because the text grows
// wider as the number rises.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::ShowDamage(int64_t run) {
    // In the boss stage the progress is the run's own damage; the total adds it to the damage before the run.
    if (m_WavesText) m_WavesText->SetText(Tarnwick::Core::NumberFormatting::Format(run));
    const std::string total = Tarnwick::Core::NumberFormatting::Format(m_StartTotalDamage + run);
    if (m_TotalBossDamage && m_TotalBossDamageIcon)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_TotalBossDamageIcon, *m_TotalBossDamage, total, kIconGap);
}

template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::ShowFirstBossDamage(int64_t damage) {
    if (m_FirstBossDamage) m_FirstBossDamage->SetText(Tarnwick::Core::NumberFormatting::Format(damage));
}

// Both times are given in unscaled units and multiplied by m_Dur here, so callers must not scale
// them first. With an m_Dur of 0.5, a start of 30 and a length of 80 become a delay of 15 and a
// duration of 40.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::CountUp(int64_t from, int64_t to, float at,
                                                                              float length,
                                                                              std::function<void(int64_t)> show) {
    // The running value is shared by the getter and the setter, which outlive this call; a local
    // variable would be gone by the time the tween runs.
    auto value = std::make_shared<float>(static_cast<float>(from));
    Keep(Engine::Tween::To(
             this, [value] { return *value; },
             [value, show](float v) {
                 *value = v;
                 show(Engine::RoundToInt<int64_t>(v));
             },
             static_cast<float>(to), length * m_Dur)
             .SetDelay(at * m_Dur)
             .SetUpdate(true));
}

// The boss stage has no wave bar to wait for, so this count runs for the plain kCountLength.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::PresentBossDamage() {
    CountUp(0, m_BossDamaged, kCountAt, kCountLength, [this](int64_t value) { ShowDamage(value); });
}

// Animate gets scaled times, and barEnd is scaled too, also when there is no bar. It is divided by
// d for CountUp, which multiplies by m_Dur again: with d at 0.5, a barEnd of 60 is 120 units and
// replaces the minimum of 80, while a barEnd of 30 is 60 units and the 80 stays.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::PresentWaves() {
    const float d = m_Dur;
    const float barEnd =
        m_ArenaEndWaveProgressGui ? m_ArenaEndWaveProgressGui->Animate(m_ReachedWave, d, kCountAt * d) : kCountAt * d;
    // The count follows the bar when the bar takes longer than the plain count-up.
    CountUp(m_StartWave, m_ReachedWave, kCountAt, std::max(barEnd / d, kCountLength),
            [this](int64_t wave) { ShowWave(static_cast<int32_t>(wave)); });
    // Passed on in scaled time, as PresentFirstBossDamage adds its own scaled pause to it.
    if (m_BossDamaged >= 1) PresentFirstBossDamage(barEnd);
}

// Three steps follow one another: a pause after the bar, the bar's slide to m_WaveBarBossX, and
// the count, which starts from the slide's completion and therefore needs no delay of its own.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::PresentFirstBossDamage(float barEnd) {
    // The bar moves aside once it is done, and the boss damage the run dealt counts up beside it.
    After(barEnd + kFirstBossDamageAfterBar * m_Dur, [this] {
        // Without a bar there is no slide whose end could start the count, so the sequence stops
        // here.
        if (!m_ArenaEndWaveProgressGui || !m_ArenaEndWaveProgressGui->rectTransform()) return;
        Keep(Engine::UiTweens::AnchoredX(*m_ArenaEndWaveProgressGui->rectTransform(), m_WaveBarBossX, kBarAside * m_Dur)
                 .SetUpdate(true)
                 .OnComplete([this] {
                     if (m_FirstBossDamagePart) m_FirstBossDamagePart->SetActive(true);
                     CountUp(0, m_BossDamaged, 0, kFirstBossDamageCount,
                             [this](int64_t value) { ShowFirstBossDamage(value); });
                 }));
    });
}

// The player's place is taken from the row marked as the current item. Places count from 1, so 0
// stands for no such row and leaves the text empty. The manager's last leaderboard is dereferenced
// unchecked and must exist by now, even if it holds no rows.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::InitializeLeaderBoards() {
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

// Runs at the end of Initialize, once the contents are in place. The groups hidden here are the
// ones Present fades in and StopPresentation shows, so a group added to one belongs in all three.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    // The rewards take no taps until they are handed over.
    if (m_RewardsCanvasGroup) m_RewardsCanvasGroup->SetInteractable(false);
    if (m_WavesCanvasGroup) m_WavesCanvasGroup->SetAlpha(0);
    for (const auto& group : leaderBoardGroups())
        if (group) group->SetAlpha(0);
    HideRewardTiles();
}

// Starts all parts side by side, each with its own delay, rather than one after the other. After
// takes a delay already multiplied by m_Dur, while the delays for CountUp are unscaled.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Present() {
    const float d = m_Dur;
    FadeIn(m_WavesCanvasGroup, kCountAt, kWavesFade);
    if (m_IsBoss)
        PresentBossDamage();
    else
        PresentWaves();
    After(kButtonsFade * d, [this] { OnButtonsShown(); });
    FadeIn(m_RewardsCanvasGroup, kRewardsAt, kRewardsFade);
    // The number of tiles decides when the reward animation is over, so it has to be known before
    // the hand-over below is scheduled.
    const int tiles = AnimateRewardTiles();
    After(RewardsEnd(tiles, d), [this] {
        // The hand-over comes before the taps are let through, so a tile can be tapped only once
        // its reward has been claimed.
        Claim();
        if (m_RewardsCanvasGroup) {
            m_RewardsCanvasGroup->SetInteractable(true);
            m_RewardsCanvasGroup->SetBlocksRaycasts(true);
        }
    });
    for (const auto& group : leaderBoardGroups()) FadeIn(group, kLeaderBoardAt, kLeaderBoardFade);
}

// Sets each animated part to the value its animation would have ended on. This runs after the base
// has done its own stopping, and it is also reached from OnDisable, so it must work at any point
// of the presentation, including before it began.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::StopPresentation() {
    MissionEndScreenBase::StopPresentation();
    if (m_WavesCanvasGroup) m_WavesCanvasGroup->SetAlpha(1);
    for (const auto& group : leaderBoardGroups())
        if (group) group->SetAlpha(1);
    if (m_IsBoss)
        ShowDamage(m_BossDamaged);
    else
        ShowWave(m_ReachedWave);
    if (m_ArenaEndWaveProgressGui) {
        m_ArenaEndWaveProgressGui->SetEndState(m_ReachedWave);
        // A run outside the boss stage that still hurt the boss ends with the bar aside and the
        // damage beside it, the same picture PresentFirstBossDamage builds up to.
        if (!m_IsBoss && m_BossDamaged > 0) m_ArenaEndWaveProgressGui->SetX(m_WaveBarBossX);
    }
    if (!m_IsBoss && m_BossDamaged > 0) {
        if (m_FirstBossDamagePart) m_FirstBossDamagePart->SetActive(true);
        ShowFirstBossDamage(m_BossDamaged);
    }
    ResetRewardTiles();
}

// Called after the reward animation, before a replay, on return and on disable, so one run can
// bring several calls. The manager's claim has to give the rewards on the first of them only.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Claim() {
    if (m_Manager) m_Manager->ClaimLastRewardsLocal();
}

// Hides the play button when no replay is available; otherwise it is filled from the run's result
// and can be launched unless a replay is already on its way. Replay runs this again to bring the
// button in line with m_Replaying.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::InitializeBottom() {
    if (!m_Manager || !m_PlayButtonGui) return;
    const bool shown = replayAvailable();
    m_PlayButtonGui->gameObject().SetActive(shown);
    if (!shown) return;
    // The start wave is the reached wave cut down to a multiple of five: 13 gives 13 / 5 * 5 = 10,
    // 15 stays 15, and anything below 5 gives 0.
    m_PlayButtonGui->Initialize(reachedTheBoss(), replayStartWave());
    m_PlayButtonGui->SetLaunchable(!m_Replaying);
}

// MayReplay is asked last because it may open something for the player, which must not happen when
// a replay is already running or none is available.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::OnPlayClicked() {
    if (!m_Manager || m_Replaying || !replayAvailable() || !MayReplay()) return;
    Replay().Forget();
}

// Claims the finished run's rewards before a new mission is created. m_Replaying is set before the
// wait, so taps arriving while the start is still pending are turned away in OnPlayClicked.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
Engine::Task<> ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::Replay() {
    Claim();
    m_Replaying = true;
    InitializeBottom();
    const bool started = co_await m_Manager->PlayArena(m_Manager->CreateMission(replayTeam()));
    m_Replaying = false;
    // A refused or failed start spent nothing: the button comes back.
    if (!started) InitializeBottom();
}

// Back and the continue button both end here. When ReturnToCardSearch reports that it took over,
// the mode's screen is not shown; it is also left out when its reference yields nothing.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::OnReturnClicked() {
    Claim();
    // The run moved the player on the board: the boards are asked for afresh.
    if (m_LeaderBoards) m_LeaderBoards->ClearCache();
    if (ReturnToCardSearch()) return;
    if (const auto screen = m_ModeScreen ? m_ModeScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

// Covers every way of leaving, including one before the delayed claim in Present has run.
// StopPresentation then leaves the parts in their end state before the base is disabled.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::OnDisable() {
    EmptyRewardGrid();
    Claim();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

// The buttons' events hold this object as the receiver, so its handlers are taken off before it
// goes away.
template <class TManager, class TScreen, class TPlayButton, class TLeaderBoards>
void ArenaEndScreenOf<TManager, TScreen, TPlayButton, TLeaderBoards>::OnDestroy() {
    if (m_Connected) {
        if (m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
        if (m_PlayButtonGui && m_PlayButtonGui->button()) m_PlayButtonGui->button()->onClick.RemoveAll(this);
    }
    MissionEndScreenBase::OnDestroy();
}

// The member definitions stand in this source file, so each arena kind has to be instantiated here
// to link; a further kind needs its own line.
template class ArenaEndScreenOf<ArenaManager, ArenaScreen, ArenaPlayButtonGui, ArenaLeaderBoardClientCache>;
template class ArenaEndScreenOf<HolidayArena::HolidayArenaManager, HolidayArenaScreen, HolidayArenaPlayButtonGui,
                                HolidayArenaLeaderBoardClientCache>;

}  // namespace Kelvo
