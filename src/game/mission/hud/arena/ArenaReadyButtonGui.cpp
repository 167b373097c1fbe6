/*
 * Drives the skip button from two sources: a reporter change, which hands over the wave reporter,
 * and a poll in Update, which compares the reporter's wave number and countdown with the last
 * values it acted on. A new wave number brings the button up, and a countdown that reaches zero
 * takes it away. Showing works on the canvas group's object and enabling works on the button
 * itself, so a button can be shown yet refuse clicks. Construct must come before FirstInitialize,
 * which subscribes to what it stored, and BeforeDestroy undoes those subscriptions.
 */
#include "game/mission/hud/arena/ArenaReadyButtonGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/hud/arena/ArenaWaveSeconds.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"
#include "game/mission/runtime/progress/ArenaProgressReporter.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaReadyButtonGui);

namespace {
constexpr int kShownFromSeconds = 1;
constexpr int kShownToSeconds = 3;
constexpr float kRightHandedX = 569;
constexpr float kStunnedAlpha = 0.5f;
}  // namespace

void ArenaReadyButtonGui::Describe(Engine::Type<ArenaReadyButtonGui>& type) {
    type.Name("Kelvo::ArenaReadyButtonGui")
        .Base<Engine::Component>()
        .Field("m_ButtonCanvasGroup", &ArenaReadyButtonGui::m_ButtonCanvasGroup)
        .Field("m_ButtonRectTransform", &ArenaReadyButtonGui::m_ButtonRectTransform)
        .Field("m_ReadyButton", &ArenaReadyButtonGui::m_ReadyButton);
}

void ArenaReadyButtonGui::Construct(Engine::Ref<PlayerController> playerController,
                                    Engine::Ref<MissionModes> missionModes,
                                    Engine::Ref<SettingsManager> settingsManager) {
    m_PlayerController = std::move(playerController);
    m_MissionModes = std::move(missionModes);
    m_SettingsManager = std::move(settingsManager);
}

void ArenaReadyButtonGui::FirstInitialize() {
    // The change event only tells of later reporters, so the one already in place is read here.
    // This sits before the guard, so a repeated call still picks up the current reporter without
    // subscribing twice.
    OnProgressReporterChanged(ArenaWaveSeconds::FirstReporter(m_MissionModes));
    if (m_Subscribed) return;
    m_Subscribed = true;
    if (m_ReadyButton) m_ReadyButton->Clicked.Add(this, &ArenaReadyButtonGui::OnReadyClicked);
    if (m_MissionModes)
        m_MissionModes->ProgressReporterChanged.Add(this, &ArenaReadyButtonGui::OnProgressReporterChanged);
}

void ArenaReadyButtonGui::BeforeDestroy() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (m_ReadyButton) m_ReadyButton->Clicked.Remove(this, &ArenaReadyButtonGui::OnReadyClicked);
    if (m_MissionModes)
        m_MissionModes->ProgressReporterChanged.Remove(this, &ArenaReadyButtonGui::OnProgressReporterChanged);
}

// A reporter of neither type changes nothing: the last wave reporter is kept, and so is the boss
// flag.
void ArenaReadyButtonGui::OnProgressReporterChanged(const Engine::Ref<Engine::Object>& reporter) {
    if (auto waves = reporter.As<ArenaProgressReporter>())
        m_WaveReporter = waves;
    else if (reporter.As<ArenaBossProgressReporter>())
        m_IsBoss = true;
}

void ArenaReadyButtonGui::Initialize() {
    const float wait = m_WaveReporter ? m_WaveReporter->timeToWaveStart() : 0;
    // Both ends count: a wait of 2.5 shows the button, while 0.4 or 5 hides it. With no reporter
    // it stays hidden.
    ShowButton(m_WaveReporter && wait >= kShownFromSeconds && wait <= kShownToSeconds);
    if (!m_ButtonRectTransform) return;
    const bool leftHand = m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->isLeftHand();
    // Left-handed play mirrors the button: the anchor moves from x 0 to x 1 and the offset from
    // 569 to -569. Both y values are kept as the layout set them.
    const float corner = leftHand ? 1.0f : 0.0f;
    m_ButtonRectTransform->SetAnchors({corner, m_ButtonRectTransform->anchorMin().y},
                                      {corner, m_ButtonRectTransform->anchorMax().y});
    m_ButtonRectTransform->SetAnchoredPosition(
        {leftHand ? -kRightHandedX : kRightHandedX, m_ButtonRectTransform->anchoredPosition().y});
}

void ArenaReadyButtonGui::Update() {
    if (!m_WaveReporter) return;
    const int wave = m_WaveReporter->currentWaveNumber();
    // The poll runs each frame, so the stored number limits enabling and showing to the first
    // frame of each new wave number.
    if (wave != m_LastShownWaveNumber) {
        m_LastShownWaveNumber = wave;
        if (!m_IsBoss) {
            EnableButton(true);
            ShowButton(true);
        }
    }
    const int seconds = ArenaWaveSeconds::Shown(m_WaveReporter->timeToWaveStart());
    // Counts above 3 are passed over and a repeated count is ignored. Waits of 2.4, 1.7 and 0 give
    // 3, 2 and 0, and only the 0 hides the button.
    if (seconds < 0 || seconds > kShownToSeconds || seconds == m_LastShownCountDown) return;
    m_LastShownCountDown = seconds;
    if (seconds == 0) ShowButton(false);
}

void ArenaReadyButtonGui::OnReadyClicked() {
    if (m_WaveReporter) m_WaveReporter->SkipWaveWaitingTime();
    // Disabling at once keeps a second tap from asking for another skip; Update enables the button
    // again when the wave number changes.
    EnableButton(false);
}

void ArenaReadyButtonGui::SetStunned(bool stunned, float duration) {
    EnableButton(!stunned);
    SetLook(stunned, duration);
}

void ArenaReadyButtonGui::SetLook(bool stunned, float duration) {
    // A fade still running would go on writing alpha over the new look, so it is brought to its
    // end first.
    if (m_Tween.IsActive()) m_Tween.Complete();
    if (!m_ButtonCanvasGroup) return;
    const float alpha = stunned ? kStunnedAlpha : 1.0f;
    if (duration <= 0)
        m_ButtonCanvasGroup->SetAlpha(alpha);
    else
        m_Tween = Engine::UiTweens::Fade(*m_ButtonCanvasGroup, alpha, duration);
}

void ArenaReadyButtonGui::ShowButton(bool show) {
    if (m_ButtonCanvasGroup) m_ButtonCanvasGroup->gameObject().SetActive(show);
}

void ArenaReadyButtonGui::EnableButton(bool enable) {
    if (m_ReadyButton) m_ReadyButton->SetEnabled(enable);
}

bool ArenaReadyButtonGui::isButtonShown() const {
    return m_ButtonCanvasGroup && m_ButtonCanvasGroup->gameObject().activeSelf();
}

bool ArenaReadyButtonGui::isButtonEnabled() const { return m_ReadyButton && m_ReadyButton->enabled(); }

}  // namespace Kelvo
