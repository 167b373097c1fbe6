/*
 * Lays a countdown over the arena's screen that starts a run by itself unless the player cancels,
 * and tells what the run will cost. FirstInitialize takes the callback that launches the run.
 * Initialize then decides whether the overlay shows, fills in the cost and reads the countdown's
 * length, but leaves the clock stopped until StartCountDown. From there Update recomputes the time
 * left each frame and calls the callback once it reaches zero. Cancelling or disabling the
 * component clears `m_Enabled`, which the end of a fade also reads before it lets taps through.
 */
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
#include "game/model/data/competition/ArenaData.h"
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

// Each dependency is optional: without the manager or the localization the cost texts stay as they
// are, and without the sounds the countdown is silent.
void ArenaAutoLaunchOverlayGui::Construct(
    Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_ArenaManager = std::move(arenaManager.value);
    m_Localization = std::move(localization.value);
    m_SoundsManager = std::move(soundsManager.value);
}

// Works from the clock alone, so a slow frame shortens nothing. With a start at 100, 5 seconds to
// launch and now at 102.3, 2.7 seconds remain, 3 is shown and the ring is 0.7 full. At 105 nothing
// remains, yet the number stays at 1 and the ring is empty, so a 0 is never shown.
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
    // The flag keeps a repeated call from adding the click handler twice, while the callback above
    // is replaced each time.
    if (m_CancelButton && !std::exchange(m_Connected, true))
        m_CancelButton->onClick.Add(this, &ArenaAutoLaunchOverlayGui::OnCancelClicked);
    if (m_Progress) m_Progress->SetFillAmount(0);
}

void ArenaAutoLaunchOverlayGui::SetTouchable(bool touchable) {
    m_CanvasGroup->SetInteractable(touchable);
    m_CanvasGroup->SetBlocksRaycasts(touchable);
}

void ArenaAutoLaunchOverlayGui::Show(bool shown, bool animate) {
    if (!m_CanvasGroup) return;
    const float alpha = shown ? 1.0f : 0.0f;
    if (!animate) {
        m_CanvasGroup->SetAlpha(alpha);
        SetTouchable(shown);
        return;
    }
    // Taps reach the overlay only once it has faded in, and only if no cancel came meanwhile; a fade out takes them
    // away at its end.
    const Engine::Weak<ArenaAutoLaunchOverlayGui> self(this);
    m_TweenList.Keep(Engine::UiTweens::Fade(*m_CanvasGroup, alpha, kFadeSeconds)).OnComplete([self] {
        if (const auto overlay = self.Lock(); overlay && overlay->m_CanvasGroup)
            overlay->SetTouchable(overlay->m_Enabled);
    });
}

void ArenaAutoLaunchOverlayGui::Initialize(bool isAutoLaunchEnabled, bool canAutoLaunchBeShown, bool animate) {
    m_TweenList.KillAll();
    // Set before Show, whose fade reads it on completion.
    m_Enabled = isAutoLaunchEnabled && canAutoLaunchBeShown;
    Show(m_Enabled, animate);
    InitializeCost();
    m_StartTime = -1;
    m_LaunchSeconds = m_ArenaManager ? m_ArenaManager->autoLaunchSeconds() : 5;
    if (m_Progress) m_Progress->SetFillAmount(0);
    SetSeconds(static_cast<int32_t>(std::floor(m_LaunchSeconds)), true);
}

void ArenaAutoLaunchOverlayGui::InitializeCost() {
    const auto data = m_ArenaManager ? m_ArenaManager->data() : nullptr;
    if (!data || !m_Localization) return;
    // Exactly one of the two parts is active. A free run shows how many free entries are left, a
    // paid one its ticket price, with a text of its own for a price of 1.
    const bool free = data->isFree();
    const int32_t price = data->ticketPrice();
    if (m_TicketPart) m_TicketPart->SetActive(!free);
    if (m_FreeAttemptPart) m_FreeAttemptPart->SetActive(free);
    if (free && m_FreeAttemptText)
        m_FreeAttemptText->SetText(m_Localization->LocalizeFormat(
            "ID_FreeAttemptWillBeUsed", {NumberFormatting::Format(data->freeEntriesAmount())}));
    if (!free && m_TicketText)
        m_TicketText->SetText(m_Localization->LocalizeFormat(
            price == 1 ? "ID_ArenaTicketWillBePaid" : "ID_XArenaTicketsWillBePaid", {NumberFormatting::Format(price)}));
}

// Needs Initialize first, which sets the length counted here and would stop a countdown already
// started.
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
    // Cleared before the callback, so that a countdown started from within it is not wiped
    // afterwards.
    m_StartTime = -1;
    if (m_PlayArena) m_PlayArena();
}

// A forced call rewrites the number silently; otherwise only a changed number is written and
// sounded. A 5 second countdown opens on a silent 5 and then sounds at 4, 3, 2 and 1.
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
    // Taps are cut at once rather than at the end of the fade, so the fading overlay no longer
    // blocks the screen beneath.
    SetTouchable(false);
    m_TweenList.Keep(Engine::UiTweens::Fade(*m_CanvasGroup, 0, kFadeSeconds));
}

void ArenaAutoLaunchOverlayGui::OnDisable() {
    // A hidden screen starts no run.
    m_TweenList.KillAll();
    m_Enabled = false;
    if (m_CanvasGroup) SetTouchable(false);
}

void ArenaAutoLaunchOverlayGui::OnDestroy() {
    if (m_CancelButton && std::exchange(m_Connected, false)) m_CancelButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
