/*
 * Fills, plays and leaves the screen shown after a versus match. Initialize copies the last
 * results from the versus manager into the header, the title and both side panels, hides them,
 * marks the screen ready and claims the rewards. Present then starts the title tweens and the two
 * staggered side entrances, and StopPresentation ends them with the titles at full size. The
 * continue button and OnDisable claim as well. In a pre-recording run nothing is filled or
 * claimed, and continue does nothing.
 */
#include "game/modes/versus/gui/MultiplayerEndScreen.h"

#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/presets/PresetGui.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/gui/MultiplayerPlayerEndScreen.h"
#include "game/modes/versus/gui/MultiplayerScreen.h"
#include "game/modes/versus/players/INetworkedPlayer.h"

namespace Kelvo {

using PVP::PlayerVsPlayerManager;

KELVO_REGISTER(MultiplayerEndScreen);

namespace {
// Frames at which the local side enters, and after which the opponent's follows; a frame is a sixtieth of a second.
constexpr float kLocalAt = 20, kOpponentAfter = 55, kFrame = 1.0f / 60;
}  // namespace

void MultiplayerEndScreen::Describe(Engine::Type<MultiplayerEndScreen>& type) {
    using S = MultiplayerEndScreen;
    type.Name("Kelvo::MultiplayerEndScreen")
        .Base<MissionEndScreenBase>()
        .Field("m_Left", &S::m_Left)
        .Field("m_Right", &S::m_Right)
        .Field("m_TitleTransform", &S::m_TitleTransform)
        .Field("m_TitleGlowTransform", &S::m_TitleGlowTransform)
        .Field("m_TitleCurve", &S::m_TitleCurve)
        .Field("m_TitleGlowCurve", &S::m_TitleGlowCurve);
}

// Both dependencies may be absent: without the manager Initialize stops early and Claim does
// nothing, and without the menu continue has no screen to open.
void MultiplayerEndScreen::Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerManager>> versus,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Versus = std::move(versus.value);
    if (menu.value) m_MultiplayerScreen = menu.value->Reference<MultiplayerScreen>();
}

void MultiplayerEndScreen::FirstInitialize() {
    MissionEndScreenBase::FirstInitialize();
    // The flag keeps a second call from adding the click handler twice; without a button it stays
    // false, so OnDestroy has nothing to remove.
    if (m_Connected || !m_ContinueButton) return;
    m_ContinueButton->onClick.Add(this, &MultiplayerEndScreen::OnContinueClicked);
    m_Connected = true;
}

void MultiplayerEndScreen::Initialize() {
    MissionEndScreenBase::Initialize();
    // Lowered before the early return, so a screen that was not filled is never left marked as
    // ready from an earlier showing.
    m_ReadyForStart = false;
    if (!m_Versus || isPreRecording()) return;
    const auto& results = m_Versus->lastMissionResults();
    const auto text = [this](const char* id) { return localization ? localization->Localize(id) : std::string(id); };
    // A map whose look failed to load leaves its name out rather than the whole screen unfilled.
    const auto map = MultiplayerEnvironmentGui::GetDefinition(m_Versus->data()->environment());
    m_WinAnimation = results.win;
    ShowHeader(text("ID_Versus"), map ? text(map->localizationId.c_str()) : std::string(), results.win, false);
    ShowTitle(text(results.win ? "ID_YouWin" : "ID_YouLose"));
    // The two sides get opposite win flags, so one of them is always the winner; both get the same
    // match length.
    if (m_Left) m_Left->Initialize(true, results.win, results.myself, results.totalSeconds);
    if (m_Right) m_Right->Initialize(false, !results.win, results.opponent, results.totalSeconds);
    const auto& data = *m_Versus->data();
    // A ranked match shows the trophies it moved on the local side; an unranked one moves none.
    const auto trophies = m_Versus->lastMatchWasRanked()
                              ? std::optional(results.win ? data.victoryTrophies() : data.defeatTrophies())
                              : std::nullopt;
    for (const auto& side : {m_Left, m_Right})
        if (side) side->SetReward(m_Versus->endMissionTokens(), trophies);
    // Hiding follows the filling, and the claim comes last, after everything shown has been read
    // from the manager.
    HideForPresentation();
    m_ReadyForStart = true;
    Claim();
}

void MultiplayerEndScreen::HideForPresentation() {
    MissionEndScreenBase::HideForPresentation();
    for (const auto& side : {m_Left, m_Right})
        if (side) side->HideEverything();
    for (const auto& title : {m_TitleTransform, m_TitleGlowTransform})
        if (title) title->transform().SetLocalScale({0, 0, 1});
}

// The sides take their start in frames, not seconds: left at 20 (a third of a second), right at 20
// + 55 = 75 (1.25 seconds).
void MultiplayerEndScreen::Present() {
    StartAnimations();
    if (m_Left) m_Left->StartAnimations(kLocalAt);
    if (m_Right) m_Right->StartAnimations(kLocalAt + kOpponentAfter);
}

void MultiplayerEndScreen::StartAnimations() {
    // Each row holds target, curve, length and start in frames: the glow runs from 0 to 8 and the
    // title from 5 to 21, so they overlap for three frames.
    const std::tuple<Engine::RectTransform*, const Engine::AnimationCurve*, float, float> titles[] = {
        {m_TitleGlowTransform.get(), &m_TitleGlowCurve, 8, 0}, {m_TitleTransform.get(), &m_TitleCurve, 16, 5}};
    for (const auto& [title, curve, frames, at] : titles) {
        if (!title) continue;
        // Zeroed here too, so the swelling starts from nothing whatever scale the title had
        // before.
        title->transform().SetLocalScale({0, 0, 1});
        Keep(Engine::UiTweens::ScaleTo(title->transform(), {1, 1, 1}, frames * kFrame)
                 .SetDelay(at * kFrame)
                 .SetEase(*curve)
                 .SetUpdate(true));
    }
}

void MultiplayerEndScreen::StopPresentation() {
    MissionEndScreenBase::StopPresentation();
    for (const auto& side : {m_Left, m_Right})
        if (side) side->StopAnimations();
    // A tween cut short would leave a title at a partial scale, so both are set to full size.
    for (const auto& title : {m_TitleTransform, m_TitleGlowTransform})
        if (title) title->transform().SetLocalScale({1, 1, 1});
}

bool MultiplayerEndScreen::isPreRecording() const { return m_Versus && m_Versus->debug().isRunningForPreRecording; }

// No flag here records an earlier claim: one showing can call the manager from Initialize, from
// continue and from OnDisable.
void MultiplayerEndScreen::Claim() {
    if (m_Versus && !isPreRecording()) m_Versus->ClaimRewardsLocal();
}

void MultiplayerEndScreen::OnContinueClicked() {
    if (isPreRecording()) return;
    Claim();
    // The reference or its screen may be null; the rewards are then claimed but this screen stays
    // open.
    if (const auto screen = m_MultiplayerScreen ? m_MultiplayerScreen->Value() : nullptr)
        m_GuiModule->ShowScreen(screen);
}

void MultiplayerEndScreen::OnDisable() {
    for (const auto& side : {m_Left, m_Right})
        if (side) side->BeforeHide();
    Claim();
    StopPresentation();
    MissionEndScreenBase::OnDisable();
}

void MultiplayerEndScreen::OnDestroy() {
    // The button must not keep a handler that points to a destroyed screen.
    if (m_Connected && m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
    MissionEndScreenBase::OnDestroy();
}

}  // namespace Kelvo
