/*
 * Runs the life cycle that windows share. Showing and hiding go through the animator and are then
 * announced as events, while filling and event connection hang on the object's activation. Two
 * flags keep the first initialization and the connection from running twice, and deactivation
 * undoes the connection so that the next activation can make it again.
 */
#include "framework/gui/windows/GUIWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/localization/Localize.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GuiNames.h"
#include "framework/gui/windows/GuiWindowEvents.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIWindow);
KELVO_REGISTER(GuiWindowShownEvent);
KELVO_REGISTER(GuiWindowHiddenEvent);

void GUIWindow::Construct(Engine::Ref<GUIModule> guiModule, Engine::Ref<EventAggregator> eventAggregator,
                          Engine::Optional<Engine::Ref<LocalizationModule>> localizationModule) {
    m_GuiModule = std::move(guiModule);
    m_EventAggregator = std::move(eventAggregator);
    localization = std::move(localizationModule.value);
    FindAnimators();
}

// An animator that is already set is kept; only an empty reference is looked up on the object.
void GUIWindow::FindAnimators() {
    if (!windowAnimator) windowAnimator = GetComponent<GUIAnimator>();
}

void GUIWindow::OnEnable() {
    FirstInitializeOnce();
    Initialize();
    ConnectToEventsWhenShowingWindow();
}

void GUIWindow::Start() { FirstInitializeOnce(); }

void GUIWindow::FirstInitializeOnce() {
    // The flag is raised before the call, so whichever of OnEnable and Start comes first does the
    // work and the other returns.
    if (std::exchange(m_FirstInitialized, true)) return;
    FirstInitialize();
}

void GUIWindow::ConnectToEventsWhenShowingWindow() {
    if (std::exchange(m_ConnectedEvents, true)) return;
    ConnectEvents();
}

void GUIWindow::DisconnectFromEventsWhenHidingWindow() {
    // Disconnects only what was connected, so DisconnectEvents never runs without an earlier
    // ConnectEvents.
    if (!std::exchange(m_ConnectedEvents, false)) return;
    DisconnectEvents();
}

void GUIWindow::Show() {
    // Read before the animator runs, because that may activate the object and so fill the window
    // through OnEnable.
    const bool wasActive = gameObject().activeSelf();
    windowAnimator->AnimateShow();
    // No activation follows for a window that was already on, so it is filled here.
    if (wasActive) Initialize();
    PublishShown();
}

void GUIWindow::Hide() {
    if (!gameObject().activeSelf())
        Engine::Log::Warning("Trying to hide {} that is already hidden", GuiNames::TypeName(*this));
    windowAnimator->AnimateHide();
    PublishHidden();
}

void GUIWindow::OnDisable() {
    // The true argument takes in inactive children too. Localized texts are marked dirty because
    // their contents have just been blanked.
    for (const Engine::Ref<Engine::Text>& text : GetComponentsInChildren<Engine::Text>(true)) text->SetText("");
    for (const Engine::Ref<Localize>& localize : GetComponentsInChildren<Localize>(true)) localize->SetDirty();
    DisconnectFromEventsWhenHidingWindow();
    m_Disposables.Clear();
}

void GUIWindow::OnDestroy() {
    // From here on isBusy answers false without touching the animator.
    m_Destroyed = true;
    m_Disposables.Clear();
    m_LifeTimeDisposables.Clear();
}

bool GUIWindow::isBusy() const { return !m_Destroyed && windowAnimator->isBusy(); }

void GUIWindow::SetAsCorrectSibling() { transform().SetAsLastSibling(); }

void GUIWindow::PublishShown() {
    if (m_EventAggregator) m_EventAggregator->Publish(Engine::New<GuiWindowShownEvent>(Engine::Ref<GUIWindow>(this)));
}

void GUIWindow::PublishHidden() {
    if (m_EventAggregator) m_EventAggregator->Publish(Engine::New<GuiWindowHiddenEvent>(Engine::Ref<GUIWindow>(this)));
}

}  // namespace Tarnwick::Core
