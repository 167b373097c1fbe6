#include "game/modes/arena/gui/ArenaAutoLaunchOverlayGui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/modes/arena/ArenaManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaAutoLaunchOverlayGui);

using Tarnwick::Core::NumberFormatting;

namespace {
constexpr float kFadeSeconds = 0.2f;
}  // namespace

void ArenaAutoLaunchOverlayGui::Describe(Engine::Type<ArenaAutoLaunchOverlayGui>& type) {
    using O = ArenaAutoLaunchOverlayGui;
    type.Name("Kelvo::ArenaAutoLaunchOverlayGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &O::m_CanvasGroup)
        .Field("m_TicketPart", &O::m_TicketPart)
        .Field("m_TicketText", &O::m_TicketText)
        .Field("m_FreeAttemptPart", &O::m_FreeAttemptPart)
        .Field("m_FreeAttemptText", &O::m_FreeAttemptText)
        .Field("m_Progress", &O::m_Progress)
        .Field("m_ProgressSeconds", &O::m_ProgressSeconds)
        .Field("m_CancelButton", &O::m_CancelButton)
        .Field("m_CountdownSound", &O::m_CountdownSound);
}

void ArenaAutoLaunchOverlayGui::Construct(
    Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_ArenaManager = std::move(arenaManager.value);
    m_Localization = std::move(localization.value);
    m_SoundsManager = std::move(soundsManager.value);
}

ArenaAutoLaunchOverlayGui::Tick ArenaAutoLaunchOverlayGui::Step(double startTime, float launchSeconds, double now) {
    Tick tick;
    tick.remaining = std::max(0.0, startTime + launchSeconds - now);
    tick.shown = std::max(1, static_cast<int32_t>(std::ceil(tick.remaining)));
    // The ring runs from full to empty within each second.
    tick.fill = std::clamp(1.0f - static_cast<float>(tick.shown - tick.remaining), 0.0f, 1.0f);
    return tick;
}

void ArenaAutoLaunchOverlayGui::FirstInitialize(PlayArena playArena) {
    m_PlayArena = std::move(playArena);
    if (m_CancelButton && !std::exchange(m_Connected, true))
        m_CancelButton->onClick.Add(this, &ArenaAutoLaunchOverlayGui::OnCancelClicked);
    if (m_Progress) m_Progress->SetFillAmount(0);
}

void ArenaAutoLaunchOverlayGui::SetShown(bool shown) {
    if (!m_CanvasGroup) return;
    m_CanvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    m_CanvasGroup->SetInteractable(shown);
    m_CanvasGroup->SetBlocksRaycasts(shown);
}

void ArenaAutoLaunchOverlayGui::Initialize(bool isAutoLaunchEnabled, bool canAutoLaunchBeShown) {
    m_TweenList.KillAll();
    m_Enabled = isAutoLaunchEnabled && canAutoLaunchBeShown;
    SetShown(m_Enabled);
    ShowCost();
    m_StartTime = -1;
    m_LaunchSeconds = m_ArenaManager ? m_ArenaManager->autoLaunchSeconds() : 5;
    if (m_Progress) m_Progress->SetFillAmount(0);
    SetSeconds(static_cast<int32_t>(std::floor(m_LaunchSeconds)), true);
}

void ArenaAutoLaunchOverlayGui::ShowCost() {
    if (!m_ArenaManager || !m_Localization) return;
    const int32_t free = m_ArenaManager->freeEntries();
    const int32_t price = m_ArenaManager->entryPrice();
    if (m_FreeAttemptPart) m_FreeAttemptPart->SetActive(free > 0);
    if (m_TicketPart) m_TicketPart->SetActive(free <= 0);
    if (m_FreeAttemptText && free > 0)
        m_FreeAttemptText->SetText(
            m_Localization->LocalizeFormat("ID_FreeAttemptWillBeUsed", {NumberFormatting::Format(free)}));
    if (m_TicketText && free <= 0)
        m_TicketText->SetText(m_Localization->LocalizeFormat(
            price == 1 ? "ID_ArenaTicketWillBePaid" : "ID_XArenaTicketsWillBePaid", {NumberFormatting::Format(price)}));
}

void ArenaAutoLaunchOverlayGui::StartCountDown() {
    m_StartTime = Engine::Time::realtimeSinceStartup();
    if (m_Progress) m_Progress->SetFillAmount(0);
    SetSeconds(static_cast<int32_t>(std::floor(m_LaunchSeconds)), true);
}

void ArenaAutoLaunchOverlayGui::Update() {
    if (!isCounting()) return;
    const Tick tick = Step(m_StartTime, m_LaunchSeconds, Engine::Time::realtimeSinceStartup());
    if (m_Progress) m_Progress->SetFillAmount(tick.fill);
    SetSeconds(tick.shown, false);
    if (tick.remaining > 0) return;
    m_StartTime = -1;
    if (m_PlayArena) m_PlayArena();
}

void ArenaAutoLaunchOverlayGui::SetSeconds(int32_t seconds, bool forced) {
    if (seconds == m_ShownSeconds && !forced) return;
    m_ShownSeconds = seconds;
    if (m_ProgressSeconds) m_ProgressSeconds->SetText(NumberFormatting::Format(seconds));
    if (!forced && m_SoundsManager && m_CountdownSound) m_SoundsManager->PlayMenuSoundOnce(m_CountdownSound);
}

void ArenaAutoLaunchOverlayGui::OnCancelClicked() {
    if (!m_Enabled) return;
    m_Enabled = false;
    if (!m_CanvasGroup) return;
    m_CanvasGroup->SetInteractable(false);
    m_CanvasGroup->SetBlocksRaycasts(false);
    m_TweenList.Keep(Engine::UiTweens::Fade(*m_CanvasGroup, 0, kFadeSeconds));
}

void ArenaAutoLaunchOverlayGui::OnDisable() {
    // A hidden screen starts no run.
    m_TweenList.KillAll();
    m_Enabled = false;
    if (m_CanvasGroup) {
        m_CanvasGroup->SetInteractable(false);
        m_CanvasGroup->SetBlocksRaycasts(false);
    }
}

void ArenaAutoLaunchOverlayGui::OnDestroy() {
    if (m_CancelButton && std::exchange(m_Connected, false)) m_CancelButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
