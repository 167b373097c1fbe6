/*
 * Takes requests to show and hide windows, drives the windows through their interfaces and keeps
 * weak lists of those that are up. A screen change runs in screenStateMachine and is refused while
 * another runs. Dialog requests are coroutines that wait for dialogStateMachine to be idle, check
 * the stack as it is then and start a transition. Overlays and widgets have no state machine and
 * are driven at once. The busy checks look for the idle state that Init puts into both machines,
 * so requests depend on Init having run.
 */
#include "framework/gui/module/GUIModule.h"

#include <algorithm>
#include <set>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LanguageChangedEvent.h"
#include "framework/gui/module/GuiLists.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIMenuInstaller.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/gui/windows/GUIWidget.h"
#include "framework/gui/windows/GuiNames.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIModule);

namespace {

IGuiWindow& Drive(GUIWindow& window) { return window; }
IGuiDialog& Drive(GUIDialog& dialog) { return dialog; }
IGuiOverlay& Drive(GUIOverlay& overlay) { return overlay; }
IGuiWidget& Drive(GUIWidget& widget) { return widget; }

// Requests that wait carry weak entries, so a waiting request does not keep its windows alive.
template <class T>
std::vector<Engine::Weak<T>> WeakList(const std::vector<Engine::Ref<T>>& windows) {
    return {windows.begin(), windows.end()};
}

/// Drops, from the last entry to the first, windows that are gone or switched off.
template <class T>
void DropHidden(std::vector<Engine::Weak<T>>& list) {
    // Going backwards keeps the indexes still to be visited valid after an erase.
    for (size_t i = list.size(); i-- > 0;) {
        auto window = list[i].Lock();
        if (!window || !window->gameObject().activeSelf()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

// The states are made once and used again for every transition, so Setup has to refill a
// transition state before its machine enters it. Both machines share the one idle state.
GUIModule::GUIModule()
    : m_StateShowScreen(Engine::New<ShowingScreenState>()),
      m_SwitchMoreDialogsState(Engine::New<SwitchMoreDialogsState>()),
      m_IdleState(Engine::New<IdleState>()) {}

void GUIModule::Init(ModuleManager& moduleManager) {
    BaseModule::Init(moduleManager);
    GUIMenuInstaller::ListenToSceneLoads();
    screenStateMachine.Init(m_IdleState);
    dialogStateMachine.Init(m_IdleState);
    disposables().Add(eventAggregator().Subscribe<LanguageChangedEvent>(this, &GUIModule::OnLanguageChanged));
}

void GUIModule::DoUpdate() {
    screenStateMachine.DoUpdate();
    dialogStateMachine.DoUpdate();
    // The machines step first, so the back key sees the stack and the current screen as this
    // frame's step left them.
    if (Engine::InputSystem::GetKeyDown(Engine::Key::Escape)) HandleBackKey();
}

// Offers the key to overlays from the last one down, then to the top dialog, then to the screen.
// Overlays outside the back button system are passed over; a busy one inside it ends the overlay
// search and the dialogs get their turn. While a dialog is on the stack the screen does not get
// the key, even if that dialog is busy and does nothing with it.
void GUIModule::HandleBackKey() {
    DropHidden(shownOverlays);
    // Only the last dialog is asked below, so a dead or switched-off entry left at the end would
    // swallow the key.
    DropHidden(visibleDialogs);
    for (size_t i = shownOverlays.size(); i-- > 0;) {
        auto overlay = shownOverlays[i].Lock();
        if (!overlay || !overlay->isIncludedInBackButtonSystem()) continue;
        if (!overlay->isBusy()) return Drive(*overlay).DoBack();
        break;
    }
    if (!visibleDialogs.empty()) {
        auto top = visibleDialogs.back().Lock();
        if (top && !top->isBusy()) Drive(*top).DoBack();
        return;
    }
    if (auto screen = currentScreen(); screen && !screen->isBusy()) Drive(*screen).DoBack();
}

// Screens.

void GUIModule::ShowScreen(const Engine::Ref<GUIScreen>& screen) {
    // A request made during a running change is dropped with a warning, not queued, so the caller
    // has to ask again.
    if (!isScreenStateMachineInIdleState()) {
        Engine::Log::Warning("GuiModule Trying to show screen '{}' when GUIModule is busy! {}",
                             screen ? GuiNames::TypeName(*screen) : std::string("null"), m_StateShowScreen->ToString());
        return;
    }
    // Asking for the screen that is already current does nothing. A null screen is a valid request
    // while one is shown: it hides that screen and leaves none.
    if (screen.get() == m_CurrentScreen.get()) return;
    Engine::Log::Info("GuiModule Showing screen {}", GuiNames::ObjectName(screen.get()));
    // Setup comes before ChangeState because the state reads its screens as soon as it is entered.
    m_StateShowScreen->Setup(*this, currentScreen(), screen, m_IdleState);
    screenStateMachine.ChangeState(m_StateShowScreen);
}

void GUIModule::FastForwardShowScreen() {
    if (!isScreenStateMachineInIdleState()) screenStateMachine.FastForwardCurrentState();
}

Engine::Ref<GUIScreen> GUIModule::currentScreen() const { return m_CurrentScreen.Lock(); }

Engine::Ref<GUIScreen> GUIModule::arrivingScreen() const {
    // During a change to no screen there is no arriving one, so the leaving screen is returned: it
    // stays current until the state exits.
    if (screenStateMachine.IsActive(m_StateShowScreen))
        if (auto arriving = m_StateShowScreen->newScreen()) return arriving;
    return currentScreen();
}

void GUIModule::SetCurrentScreen(const Engine::Ref<GUIScreen>& screen) { m_CurrentScreen = screen; }

// Resets both machines and the widget lists whichever screen is destroyed, the current one or not.
// The transition states are emptied before the machines leave them, so that their exit finds no
// arriving screen to make current and no covered dialogs to stop. The dialog stack and the overlay
// list are kept.
void GUIModule::ScreenDestroy(GUIScreen& guiScreen) {
    if (m_CurrentScreen.SameAs(&guiScreen)) m_CurrentScreen = {};
    m_StateShowScreen->Reset();
    m_SwitchMoreDialogsState->Reset();
    m_IdleState->Reset();
    screenStateMachine.ChangeState(m_IdleState);
    dialogStateMachine.ChangeState(m_IdleState);
    m_InstancedWidgets.clear();
    m_VisibleWidgets.clear();
    Engine::Log::Info("GuiModule Resetting GUIModule");
}

// Dialogs.

Engine::Task<> GUIModule::WaitForDialogMachine() {
    // Does not suspend at all when the machine is idle. With frames of 0.5 the loop waits four
    // times and gives up when waited reaches 2.0. It does not tell the caller which way it ended,
    // so each request asks warnIfDialogsBusy afterwards.
    float waited = 0;
    while (!isDialogInIdleState() && waited < kDialogRequestPatience) {
        co_await Engine::Wait::NextFrame();
        waited += Engine::Time::deltaTime();
    }
}

// True means that the wait ran out with the machine still busy, and the caller must drop its
// request.
bool GUIModule::warnIfDialogsBusy(const std::string& warning) const {
    if (isDialogInIdleState()) return false;
    Engine::Log::Warning("{}", warning);
    return true;
}

// Visible means listed on the stack, drawn or not. Null is not visible, so a request to hide a
// null dialog ends quietly.
bool GUIModule::isVisible(const void* dialog) const { return GuiLists::Contains(visibleDialogs, dialog); }

// Call it only when the dialog machine is idle: Setup overwrites the one shared state, and a
// running transition would lose its lists.
void GUIModule::StartDialogTransition(const Dialogs& toShow, const Dialogs& toHide) {
    m_SwitchMoreDialogsState->Setup(*this, toShow, toHide, m_IdleState);
    dialogStateMachine.ChangeState(m_SwitchMoreDialogsState);
}

void GUIModule::ShowDialog(const Engine::Ref<GUIDialog>& dialog) {
    // The type name is taken now, while the dialog surely exists; after the wait it may be gone
    // and the warning still needs the name.
    ShowDialogWhenIdle(dialog, dialog ? GuiNames::TypeName(*dialog) : "null").Forget();
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references to the caller's arguments would dangle after the first suspension.
Engine::Task<> GUIModule::ShowDialogWhenIdle(Engine::Weak<GUIDialog> dialog, std::string name) {
    co_await WaitForDialogMachine();
    if (warnIfDialogsBusy("GuiModule ShowDialog - can't show dialog " + name + ", GUI module is not idle!")) co_return;
    // Checked after the wait, since another request may have shown the dialog in the meantime.
    if (isVisible(dialog.get())) co_return;
    StartDialogTransition({dialog}, {});
}

void GUIModule::HideDialog(const Engine::Ref<GUIDialog>& dialog) {
    HideDialogWhenIdle(dialog, dialog ? GuiNames::TypeName(*dialog) : "null").Forget();
}

Engine::Task<> GUIModule::HideDialogWhenIdle(Engine::Weak<GUIDialog> dialog, std::string name) {
    co_await WaitForDialogMachine();
    if (warnIfDialogsBusy("GuiModule HideDialog - can't hide dialog " + name + ", GUI module is not idle!")) co_return;
    if (!isVisible(dialog.get())) co_return;
    StartDialogTransition({}, {dialog});
}

void GUIModule::SwitchDialog(const Engine::Ref<GUIDialog>& showDialog, const Engine::Ref<GUIDialog>& hideDialog) {
    SwitchDialogWhenIdle(showDialog, hideDialog, showDialog ? GuiNames::TypeName(*showDialog) : "null",
                         hideDialog ? GuiNames::TypeName(*hideDialog) : "null")
        .Forget();
}

Engine::Task<> GUIModule::SwitchDialogWhenIdle(Engine::Weak<GUIDialog> showDialog, Engine::Weak<GUIDialog> hideDialog,
                                               std::string showName, std::string hideName) {
    co_await WaitForDialogMachine();
    if (warnIfDialogsBusy("GuiModule ShowAndHideDialog - can't show dialog " + showName + " and hide dialog " +
                          hideName + ", GUI module is not idle!"))
        co_return;
    // Both halves must fit or nothing changes: the dialog to hide has to be on the stack and the
    // one to show must not be.
    if (!isVisible(hideDialog.get()) || isVisible(showDialog.get())) co_return;
    StartDialogTransition({showDialog}, {hideDialog});
}

void GUIModule::HideAllDialogs() { HideAllDialogsWhenIdle().Forget(); }

Engine::Task<> GUIModule::HideAllDialogsWhenIdle() {
    co_await WaitForDialogMachine();
    if (warnIfDialogsBusy("GuiModule HideAllDialogs - can't hide dialogs, GUI module is not idle!")) co_return;
    // The stack is read after the wait, so dialogs that arrived while this request waited are
    // hidden as well.
    StartDialogTransition({}, visibleDialogs);
}

void GUIModule::HideAndShowDialogs(const std::vector<Engine::Ref<GUIDialog>>& hideDialogs,
                                   const std::vector<Engine::Ref<GUIDialog>>& showDialogs) {
    HideAndShowDialogsWhenIdle(WeakList(hideDialogs), WeakList(showDialogs)).Forget();
}

Engine::Task<> GUIModule::HideAndShowDialogsWhenIdle(Dialogs hideDialogs, Dialogs showDialogs) {
    co_await WaitForDialogMachine();
    if (warnIfDialogsBusy("GuiModule HideAndShowDialogs - can't hide and show dialogs, GUI module is not idle!"))
        co_return;
    // All or nothing: the whole request ends if one dialog to hide is not on the stack or is also
    // in the show list, or if one to show is already up. A null entry in the hide list ends it
    // too, while one in the show list passes and is left out by the transition's Setup.
    for (const auto& dialog : hideDialogs)
        if (!isVisible(dialog.get()) || GuiLists::Contains(showDialogs, dialog.get())) co_return;
    for (const auto& dialog : showDialogs)
        if (isVisible(dialog.get())) co_return;
    StartDialogTransition(showDialogs, hideDialogs);
}

void GUIModule::RemoveDestroyedDialog(GUIDialog& dialog) {
    if (!isVisible(&dialog)) return;
    RemoveDestroyedDialogWhenIdle(&dialog, GuiNames::TypeName(dialog)).Forget();
}

Engine::Task<> GUIModule::RemoveDestroyedDialogWhenIdle(const void* dialog, std::string name) {
    // Only the identity is kept: the dialog is gone by the time this resumes.
    co_await WaitForDialogMachine();
    if (warnIfDialogsBusy("GuiModule Remove Destroyed Dialog - can't remove dialog " + name +
                          ", GUI module is not idle!"))
        co_return;
    // Matches by address and only takes the entry out; no hide is played and the dialogs below are
    // not told to draw again.
    GuiLists::RemoveFirst(visibleDialogs, dialog);
}

// Works at once, without waiting for the dialog machine or starting a transition, and then sets
// the drawing of the dialogs that remain.
void GUIModule::InstantHideDialogs(const std::vector<Engine::Ref<GUIDialog>>& dialogs) {
    for (const auto& dialog : dialogs) {
        if (!dialog || !isVisible(dialog.get())) continue;
        // Taken off the stack before it is driven, so a call back into the module during the hide
        // finds it already gone.
        GuiLists::RemoveFirst(visibleDialogs, dialog.get());
        Drive(*dialog).DoResumeRendering();
        Drive(*dialog).DoHideWithoutAnimation();
    }
    // The walk uses a copy, so a dialog that changes the stack during its call does not disturb
    // the loop.
    const Dialogs remaining = visibleDialogs;
    const size_t count = remaining.size();
    for (size_t i = 0; i < count; ++i) {
        // With three dialogs left, index 0 gives 2 >= 3, which is false, and indexes 1 and 2 give
        // true, so the top two draw. Adding to i rather than subtracting from count avoids an
        // unsigned wrap when fewer than two are left.
        const bool onTop = i + MAX_NUMBER_OF_DIALOGS_ON_SCREEN >= count;
        if (auto dialog = remaining[i].Lock()) Drive(*dialog).DoInstantAndRendering(onTop, onTop);
    }
}

// Only lists the dialog on top of the stack; it neither shows it nor starts a transition. A dialog
// already listed keeps its place.
void GUIModule::AddShownDialog(const Engine::Ref<GUIDialog>& dialog) { GuiLists::AddOnce(visibleDialogs, dialog); }

void GUIModule::FastForwardDialogs() {
    if (!isDialogInIdleState()) dialogStateMachine.FastForwardCurrentState();
}

// Overlays.

void GUIModule::ShowOverlay(const Engine::Ref<GUIOverlay>& overlay) {
    // Busy and shown means that the overlay is on its way in, so there is nothing to do. Busy and
    // not shown means that it is on its way out; that hide is finished at once so that the new
    // show starts from a hidden overlay.
    if (overlay->isBusy()) {
        if (overlay->isOverlayShown()) return;
        Drive(*overlay).DoInstantHide();
    }
    Drive(*overlay).DoShow();
    // An overlay shown again keeps one entry, moved to the end; two would outlive its one hide.
    GuiLists::RemoveFirst(shownOverlays, overlay.get());
    shownOverlays.emplace_back(overlay);
}

void GUIModule::HideOverlay(const Engine::Ref<GUIOverlay>& overlay) {
    // The mirror of ShowOverlay: a switched-off overlay has nothing to hide, one already leaving
    // is left to finish, and one still arriving is put fully up before its hide starts.
    if (!overlay->gameObject().activeSelf()) return;
    if (overlay->isBusy()) {
        if (!overlay->isOverlayShown()) return;
        Drive(*overlay).DoInstantShow();
    }
    Drive(*overlay).DoHide();
    // The overlay leaves shownOverlays as its hide starts, so shownOverlaysCount no longer counts
    // it while it fades; NoteHiding keeps track of it from here.
    GuiLists::RemoveFirst(shownOverlays, overlay.get());
    NoteHiding(overlay);
}

// Living overlays stay listed after their fade has ended, because isAnyOverlayHiding tests the
// state of each entry again. Dropping dead entries and adding each overlay once keeps the list
// from growing with every hide.
void GUIModule::NoteHiding(const Engine::Ref<GUIOverlay>& overlay) {
    std::erase_if(m_HidingOverlays, [](const Engine::Weak<GUIOverlay>& entry) { return !entry.Lock(); });
    GuiLists::AddOnce(m_HidingOverlays, overlay);
}

bool GUIModule::isAnyOverlayHiding() const {
    return std::ranges::any_of(m_HidingOverlays, [](const Engine::Weak<GUIOverlay>& entry) {
        auto overlay = entry.Lock();
        // An overlay that was shown again, or switched off when its fade ended, is still listed
        // but no longer counts.
        return overlay && !overlay->isOverlayShown() && overlay->gameObject().activeSelf();
    });
}

void GUIModule::InstantShowOverlay(const Engine::Ref<GUIOverlay>& overlay) {
    if (!overlay->isOverlayShown() || overlay->isBusy()) Drive(*overlay).DoInstantShow();
    // An overlay already listed keeps its position here, whereas ShowOverlay moves it to the end,
    // which changes its turn for the back key.
    GuiLists::AddOnce(shownOverlays, overlay);
}

void GUIModule::InstantHideOverlay(const Engine::Ref<GUIOverlay>& overlay) {
    if (overlay->isOverlayShown() || overlay->isBusy()) Drive(*overlay).DoInstantHide();
    GuiLists::RemoveFirst(shownOverlays, overlay.get());
}

void GUIModule::HideAllOverlays() { HideOtherOverlays({}); }

void GUIModule::HideOtherOverlays(const Engine::Ref<GUIOverlay>& overlayToKeepShown) {
    // HideOneOverlay erases from shownOverlays, so the loop walks a copy, from the last overlay
    // shown to the first. With a null overlayToKeepShown none is spared.
    const std::vector<Engine::Weak<GUIOverlay>> walk = shownOverlays;
    for (size_t i = walk.size(); i-- > 0;) {
        if (overlayToKeepShown && walk[i].SameAs(overlayToKeepShown.get())) continue;
        auto overlay = walk[i].Lock();
        if (!overlay) {
            Engine::Log::Info("GuiModule Overlay was already destroyed - quietly disposing (but should not happen)");
            continue;
        }
        HideOneOverlay(overlay);
    }
}

void GUIModule::HideOneOverlay(const Engine::Ref<GUIOverlay>& overlay) {
    // An overlay still arriving is put fully up first, so that its hide starts from a settled
    // state. One that is not shown is left alone.
    if (overlay->isBusy() && overlay->isOverlayShown()) Drive(*overlay).DoInstantShow();
    if (!overlay->isOverlayShown()) return;
    Drive(*overlay).DoHide();
    GuiLists::RemoveFirst(shownOverlays, overlay.get());
    NoteHiding(overlay);
}

// Widgets.

void GUIModule::ShowHideWidgets(const Engine::Ref<WidgetLook>& widgetLook, const Engine::Ref<GUIMenu>& menu) {
    // A destroyed widget is looked up again from the menu, so its dead entry goes.
    std::erase_if(m_InstancedWidgets, [](const auto& weak) { return !weak; });
    // One set serves both loops. The first enters each class that the look names, so in the second
    // loop insert fails for those, and only widgets of other classes are hidden.
    std::set<std::type_index> handled;
    for (const WidgetLook::WidgetInfo& info : widgetLook->widgets) {
        if (!info.widgetPrefab) continue;
        // Widgets are matched by class, so two entries of the same class in a look count as one.
        const std::type_info& type = GuiNames::ClassOf(*info.widgetPrefab);
        if (!handled.insert(type).second) continue;
        auto instanced = std::find_if(m_InstancedWidgets.begin(), m_InstancedWidgets.end(), [&](const auto& weak) {
            auto widget = weak.Lock();
            return widget && GuiNames::ClassOf(*widget) == type;
        });
        Engine::Ref<GUIWidget> widget = instanced != m_InstancedWidgets.end() ? instanced->Lock() : nullptr;
        if (!widget) {
            // The prefab only supplies the class to look for. The widget itself must already exist
            // in the menu; without a menu or a match the entry is skipped.
            widget = menu ? menu->GetExistingWindow(type).As<GUIWidget>() : Engine::Ref<GUIWidget>();
            if (!widget) continue;
            m_InstancedWidgets.emplace_back(widget);
        }
        // A widget that is already on carries over from the previous look without playing its show
        // again.
        if (widget->gameObject().activeSelf()) continue;
        Drive(*widget).DoShow();
        m_VisibleWidgets.emplace_back(widget);
    }
    // The copy keeps the walk steady should a hide lead to RemoveWidget, which shortens the list.
    const std::vector<Engine::Weak<GUIWidget>> walk = m_InstancedWidgets;
    for (size_t i = walk.size(); i-- > 0;) {
        auto widget = walk[i].Lock();
        if (!widget || !handled.insert(GuiNames::ClassOf(*widget)).second) continue;
        if (!widget->gameObject().activeSelf()) continue;
        Drive(*widget).DoHide();
        GuiLists::RemoveFirst(m_VisibleWidgets, widget.get());
    }
}

void GUIModule::HideWidgets() {
    while (!m_VisibleWidgets.empty()) {
        auto widget = m_VisibleWidgets.back().Lock();
        // The entry is popped before the widget is driven, so dead entries go as well and each
        // pass shortens the list.
        m_VisibleWidgets.pop_back();
        if (widget) Drive(*widget).DoHide();
    }
}

void GUIModule::FastForwardWidgetAnimations() {
    const std::vector<Engine::Weak<GUIWidget>> walk = m_InstancedWidgets;
    for (const auto& weak : walk) {
        auto widget = weak.Lock();
        if (!widget || !widget->isBusy()) continue;
        // A widget is taken off m_VisibleWidgets when it is told to hide, so a busy one still
        // listed is arriving and any other busy one is leaving.
        if (GuiLists::Contains(m_VisibleWidgets, widget.get()))
            Drive(*widget).DoEndShowAnimation();
        else
            Drive(*widget).DoEndHideAnimation();
    }
}

void GUIModule::RemoveWidget(GUIWidget& guiWidget) {
    GuiLists::RemoveFirst(m_InstancedWidgets, &guiWidget);
    GuiLists::RemoveFirst(m_VisibleWidgets, &guiWidget);
}

// Language and re-initialisation.

void GUIModule::OnLanguageChanged(const Engine::Ref<LanguageChangedEvent>& event) {
    Engine::Log::Info("GuiModule Language changed to \"{}\" - re-translate gui", event->newLanguage);
    if (auto screen = currentScreen()) Drive(*screen).DoReTranslate();
    // Each list is copied before its walk, so a window that shows or hides others while it
    // re-translates does not invalidate the iterators.
    const auto widgets = m_VisibleWidgets;
    for (const auto& weak : widgets)
        if (auto widget = weak.Lock()) Drive(*widget).DoReTranslate();
    const auto dialogs = visibleDialogs;
    for (const auto& weak : dialogs)
        if (auto dialog = weak.Lock()) Drive(*dialog).DoReTranslate();
    const auto overlays = shownOverlays;
    for (const auto& weak : overlays)
        if (auto overlay = weak.Lock()) Drive(*overlay).DoReTranslate();
    // A screen on its way in is not the current one until its state exits, so the machine has to
    // pass the change on to it.
    if (!isScreenStateMachineInIdleState()) screenStateMachine.ReTranslate();
    if (!isDialogInIdleState()) dialogStateMachine.ReTranslate();
}

// Reaches the current screen, the listed dialogs and the visible widgets; overlays and a screen
// still arriving are not touched.
void GUIModule::ReinitializeGui() {
    if (auto screen = currentScreen()) screen->ReInitialize();
    const auto dialogs = visibleDialogs;
    for (const auto& weak : dialogs)
        if (auto dialog = weak.Lock()) dialog->ReInitialize();
    const auto widgets = m_VisibleWidgets;
    for (const auto& weak : widgets)
        if (auto widget = weak.Lock()) widget->ReInitialize();
}

}  // namespace Tarnwick::Core
