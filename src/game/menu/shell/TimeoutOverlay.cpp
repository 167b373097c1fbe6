/*
 * Plays one slide-in, hold and slide-out cycle for the retry notice. ShowOverlay sets the text and
 * has the GUI module show the overlay, Initialize parks the record at x -140, and Update starts a
 * chain of tweens whose last callback hides the overlay again. OnDisable resets the shared tween
 * and flag, so a later showing can run the cycle afresh.
 */
#include "game/menu/shell/TimeoutOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(TimeoutOverlay);

void TimeoutOverlay::ShowOverlay(int retryNumber) {
    m_Text->SetText(
        localization->LocalizeFormat("ID_RetryingX", {Tarnwick::Core::NumberFormatting::Format(retryNumber)}));
    if (!isOverlayShown()) m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void TimeoutOverlay::Initialize() {
    auto position = m_RecordRectTransform->anchoredPosition();
    m_RecordRectTransform->SetAnchoredPosition({-140, position.y});
}

void TimeoutOverlay::Update() {
    // The flag lets only the first update that finds the overlay not busy start the chain.
    if (m_CycleStarted || isBusy()) return;
    m_CycleStarted = true;
    Slide(140, [this] {
        m_Tween = Engine::Tween::DelayedCall(
            1.0f, [this] { Slide(-140, [this] { m_GuiModule->HideOverlay(Engine::Ref<GUIOverlay>(this)); }); }, this);
    });
}

void TimeoutOverlay::Slide(float x, std::function<void()> then) {
    Engine::RectTransform* record = m_RecordRectTransform.get();
    // Each stage stores its tween in m_Tween, so OnDisable can kill whichever one is running.
    m_Tween = Engine::Tween::ToAxis(
                  this, [record] { return record->anchoredPosition(); },
                  [record](Engine::Vector2 position) { record->SetAnchoredPosition(position); }, 0, x, 0.3f)
                  .SetUpdate(true)
                  .OnComplete(std::move(then));
}

void TimeoutOverlay::OnDisable() {
    GUIOverlay::OnDisable();
    m_Tween.Kill();
    m_Tween = {};
    m_CycleStarted = false;
}

}  // namespace Kelvo
