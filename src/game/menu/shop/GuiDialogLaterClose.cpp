/*
 * Holds back a dialog's close control for a configured time and blocks the back key meanwhile.
 * EnableButtonAfter either opens the control at once or hides it, sets a deadline and starts a
 * task that polls the clock each frame. m_EnabledVariable is the state that the task, OnBack and
 * closeEnabled share.
 */
#include "game/menu/shop/GuiDialogLaterClose.h"

#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/tables/client/PlayerConstants.h"

namespace Kelvo {

KELVO_REGISTER(GuiDialogLaterClose);

void GuiDialogLaterClose::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_ConfigurationModule = std::move(configurations.value);
}

void GuiDialogLaterClose::EnableButtonAfter(Engine::Ref<Engine::CanvasGroup> canvasGroup, bool instantShow) {
    // A null group returns before the flag is touched, so the back key keeps its former state.
    if (!canvasGroup) return;
    const auto constants =
        m_ConfigurationModule ? m_ConfigurationModule->GetConfig<PlayerConstants>("PlayerConstants") : nullptr;
    const auto row = constants ? constants->GetRow(PlayerConstants::Ids::showCloseAfter) : nullptr;
    // Without the table there is no delay to honour: the player must never be stuck in the dialog.
    if (!row || instantShow) {
        canvasGroup->SetInteractable(true);
        canvasGroup->SetAlpha(1);
        m_EnabledVariable = true;
        return;
    }
    m_EnabledVariable = false;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetAlpha(0);
    // The row holds milliseconds: a value of 2500 puts the deadline 2.5 s from now.
    m_ButtonEnableTime = static_cast<float>(Engine::Time::time()) + row->value() / 1000.f;
    EnableButtonAfterTask(std::move(canvasGroup)).Forget();
}

// The destroyed test comes first, so gameObject() is not asked on a destroyed dialog.
bool GuiDialogLaterClose::stillShown() const { return !destroyed() && gameObject().activeInHierarchy(); }

Engine::Task<> GuiDialogLaterClose::EnableButtonAfterTask(Engine::Ref<Engine::CanvasGroup> canvasGroup) {
    co_await Engine::Wait::NextFrame();
    while (stillShown() && m_ButtonEnableTime > static_cast<float>(Engine::Time::time()))
        co_await Engine::Wait::NextFrame();
    // A dialog hidden while waiting keeps its control hidden; the next show starts the wait again.
    if (!stillShown() || !canvasGroup) co_return;
    // Set before the fade starts, so the back key works while the control is still fading in.
    m_EnabledVariable = true;
    canvasGroup->SetInteractable(true);
    Engine::UiTweens::Fade(*canvasGroup, 1, kFadeSeconds);
}

void GuiDialogLaterClose::OnBack() {
    if (!isBusy() && m_EnabledVariable) GUIDialog::OnBack();
}

}  // namespace Kelvo
