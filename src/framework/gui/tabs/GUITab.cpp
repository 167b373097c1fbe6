/*
 * Runs a page's life between its owner's show and hide calls. Showing connects events and hiding
 * or disabling disconnects them, with one shared flag keeping the two paired however often either
 * is asked for. Dialog pages add a show without animation and a separate fading animator; screen
 * pages add early ends to animations and an event on hiding.
 */
#include "framework/gui/tabs/GUITab.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUITab);
KELVO_REGISTER(GUIDialogTab);
KELVO_REGISTER(GUIScreenTab);
KELVO_REGISTER(GuiScreenTabHiddenEvent);

void GUITab::Construct(Engine::Ref<GUIModule> guiModule, Engine::Ref<EventAggregator> eventAggregator,
                       Engine::Optional<Engine::Ref<LocalizationModule>> localizationModule) {
    m_GuiModule = std::move(guiModule);
    m_EventAggregator = std::move(eventAggregator);
    localization = std::move(localizationModule.value);
    // A template leaves the tab's own animator to be found on its object.
    if (!windowAnimator) windowAnimator = GetComponent<GUIAnimator>();
}

void GUITab::Dispose() {
    m_Disposables.Clear();
    m_LifeTimeDisposables.Clear();
}

void GUITab::Show() {
    windowAnimator->AnimateShow();
    ConnectToEventsWhenShowingTab();
    // Filled in only if the object is active once the animator has started the show.
    if (gameObject().activeSelf()) Initialize();
}

void GUITab::Hide() {
    DisconnectAndEndSubscriptions();
    windowAnimator->AnimateHide();
}

void GUITab::ConnectToEventsWhenShowingTab() {
    // The flag is set before the hook runs, so a repeated show does not connect twice.
    if (std::exchange(m_ConnectedEvents, true)) return;
    ConnectEvents();
}

void GUITab::DisconnectAndEndSubscriptions() {
    // Hide followed by OnDisable reaches this twice, but the hook runs once for each connection.
    if (std::exchange(m_ConnectedEvents, false)) DisconnectEvents();
    m_Disposables.Clear();
}

void GUIDialogTab::DoShowTabWithoutAnimation() {
    gameObject().SetActive(true);
    Initialize();
    ConnectToEventsWhenShowingTab();
}

void GUIDialogTab::DoFadeInTabLook() {
    if (m_SimpleAnimator) m_SimpleAnimator->AnimateShow();
}

void GUIDialogTab::DoFadeOutTabLook() {
    if (m_SimpleAnimator) m_SimpleAnimator->AnimateHide();
}

void GUIDialogTab::DoBack() { Engine::Log::Info("DoBack for DialogTab is not supported"); }

void GUIScreenTab::DoEndShowAnimation() {
    if (windowAnimator->isBusy()) windowAnimator->EndShowAnimation();
}

void GUIScreenTab::DoEndHideAnimation() {
    if (windowAnimator->isBusy()) windowAnimator->EndHideAnimation();
}

void GUIScreenTab::DoBack() { Engine::Log::Info("DoBack for ScreenTab is not supported"); }

void GUIScreenTab::Hide() {
    GUITab::Hide();
    // Published after the base Hide, so the tab's own events are already disconnected when
    // listeners hear of it.
    if (m_EventAggregator)
        m_EventAggregator->Publish(Engine::New<GuiScreenTabHiddenEvent>(Engine::Ref<GUIScreenTab>(this)));
}

}  // namespace Tarnwick::Core
