/*
 * Drives the mission progress panel: it listens for a change of progress reporter and passes the
 * new one to the widgets and the boss caption. The first reporter is set at once, while later ones
 * go through a coroutine that waits for the active widgets, slides the panel out, swaps the
 * reporter and slides the panel back. A shared flag per switch tells an older coroutine that a
 * newer switch, or the panel's destruction, has overtaken it.
 */
#include "game/mission/hud/progress/MissionProgressGui.h"

#include "game/modes/versus/gui/MultiplayerMissionProgressGui.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/mission/hud/progress/BossCaptionGui.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionModes.h"

namespace Kelvo {

KELVO_REGISTER(MissionProgressGui);

void MissionProgressGui::Describe(Engine::Type<MissionProgressGui>& type) {
    type.Name("Kelvo::MissionProgressGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &MissionProgressGui::m_RectTransform)
        .Field("m_MissionProgresses", &MissionProgressGui::m_MissionProgresses)
        .Field("m_BossCaption", &MissionProgressGui::m_BossCaption);
}

void MissionProgressGui::FirstInitialize() {
    if (!m_MissionModes) return;
    // The flag keeps a repeated call from adding the handler twice, and tells BeforeDestroy
    // whether there is one to remove.
    if (!m_Subscribed)
        m_MissionModes->ProgressReporterChanged.Add(this, &MissionProgressGui::OnProgressReporterChanged);
    m_Subscribed = true;
    // A reporter the mission set before the HUD opened (a boss standing from the start) wins over the mode's own.
    auto settings = m_MissionModes->modeSetting();
    auto reporter = m_MissionModes->missionProgressReporter();
    if (!reporter && settings) reporter = settings->progressReporter;
    SetProgressReporter(reporter, true);
}

void MissionProgressGui::Initialize() {
    for (auto& widget : m_MissionProgresses)
        if (widget && widget->isActive()) widget->Initialize();
    // A boss may have taken the progress over while the HUD was away (behind its introduction card, say), which
    // cuts the widgets' change short: the caption follows the reporter that holds now.
    if (m_BossCaption && m_MissionModes && m_MissionModes->missionProgressReporter())
        m_BossCaption->Show(m_MissionModes->missionProgressReporter());
    // Cleared before the search, so a panel without a versus widget does not keep a marker from an
    // earlier call. The first match wins.
    m_MultiplayerEnemyPositionRectTransform = {};
    for (auto& widget : m_MissionProgresses)
        if (const auto versus = widget.As<MultiplayerMissionProgressGui>()) {
            m_MultiplayerEnemyPositionRectTransform = versus->enemyPositionRectTransform();
            break;
        }
}

void MissionProgressGui::ForceUpdate() {
    for (auto& widget : m_MissionProgresses)
        if (widget && widget->isActive()) widget->ForceUpdate();
}

void MissionProgressGui::BeforeHide() {
    // Inactive widgets are told too, unlike in Initialize and ForceUpdate.
    for (auto& widget : m_MissionProgresses)
        if (widget) widget->BeforeHide();
}

void MissionProgressGui::BeforeDestroy() {
    if (m_Subscribed && m_MissionModes)
        m_MissionModes->ProgressReporterChanged.Remove(this, &MissionProgressGui::OnProgressReporterChanged);
    // BeforeDestroy can be called directly and again from OnDestroy; with the flag down, the
    // second call does not remove the handler again.
    m_Subscribed = false;
    if (m_CancelSource) *m_CancelSource = true;
}

void MissionProgressGui::OnProgressReporterChanged(const Engine::Ref<Engine::Object>& reporter) {
    SetProgressReporter(reporter, false);
}

void MissionProgressGui::SetProgressReporter(Engine::Ref<Engine::Object> reporter, bool isStart) {
    // The old flag is raised before it is replaced. The running coroutine holds its own pointer to
    // it, so it still sees true after m_CancelSource points to a new flag. A start does this as
    // well, which keeps a pending switch from overwriting the reporter set here.
    if (m_CancelSource) *m_CancelSource = true;
    m_CancelSource = std::make_shared<bool>(false);
    if (isStart) return InitializeNewProgressReporter(reporter);
    SwitchReporter(std::move(reporter), m_CancelSource).Forget();
}

void MissionProgressGui::InitializeNewProgressReporter(const Engine::Ref<Engine::Object>& reporter) {
    for (auto& widget : m_MissionProgresses)
        if (widget) widget->SetReporter(reporter);
    if (m_BossCaption) m_BossCaption->Show(reporter);
}

Engine::Task<> MissionProgressGui::SwitchReporter(Engine::Ref<Engine::Object> reporter,
                                                  std::shared_ptr<bool> cancelled) {
    // The loop runs over a copy because it suspends at each Finish, and a change to the member
    // list meanwhile would invalidate its iterators. The widgets finish one after another, not
    // together.
    for (auto widget : std::vector(m_MissionProgresses))
        if (widget && widget->isActive()) co_await widget->Finish();
    float slideOut = kSlideOutY;
    // The panel's position is relative to its parent, so the parent's own offset is taken out of
    // the target: with the parent at -50 the panel moves to 80 + 50 = 130.
    if (m_RectTransform)
        if (auto parent = m_RectTransform->parentRect()) slideOut -= parent->anchoredPosition().y;
    co_await MoveGui(m_RectTransform, slideOut, m_CancelSource);
    // A newer switch may have begun during the waits above; leaving here keeps this older reporter
    // from replacing the newer one.
    if (*cancelled) co_return;
    InitializeNewProgressReporter(reporter);
    co_await MoveGui(m_RectTransform, kRestingY, m_CancelSource);
}

Engine::Task<> MissionProgressGui::MoveGui(Engine::Ref<Engine::RectTransform> rect, float positionY,
                                           std::shared_ptr<bool> cancelled) {
    if (!rect) co_return;
    // Polling once a frame lets the wait end on whichever comes first, the end of the tween or the
    // raised flag.
    Engine::Tween tween = Engine::UiTweens::AnchoredY(*rect, positionY, kSlideSeconds);
    while (tween.IsActive() && !*cancelled) co_await Engine::Wait::NextFrame();
}

Engine::Vector3 MissionProgressGui::GetScreenPosition() const {
    if (!m_RectTransform) return Engine::Vector3(0);
    const Engine::Vector2 screen = m_RectTransform->LocalToScreen({0, 0});
    return {screen.x, screen.y, 0};
}

}  // namespace Kelvo
