/*
 * Carries out the GUI module's transitions, one state for changing the screen and one for changing
 * a set of dialogs. Setup fills a state, Enter starts the windows' animations, and DoUpdate polls
 * the busy flags until the machine can go on to the state given as switchState. The dialog stack
 * changes already in Enter, the current screen only in Exit. Windows are held weakly, so one
 * destroyed midway counts as finished and cannot hold up the machine.
 */
#include "framework/gui/module/GuiStates.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/module/GuiLists.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/gui/windows/GuiNames.h"

namespace Tarnwick::Core {

namespace {

IGuiScreen& Driven(GUIScreen& screen) { return screen; }
IGuiDialog& Driven(GUIDialog& dialog) { return dialog; }

}  // namespace

void ShowingScreenState::Setup(GUIModule& guiModule, Engine::Ref<GUIScreen> currentScreen,
                               Engine::Ref<GUIScreen> newScreen, Engine::Ref<StateMachineState> switchState) {
    m_GuiModule = Engine::Weak<GUIModule>(&guiModule);
    m_CurrentScreen = currentScreen;
    m_NewScreen = newScreen;
    m_SwitchState = std::move(switchState);
}

void ShowingScreenState::Enter() {
    // Both screens animate at the same time. When no screen arrives, there is none to choose the
    // widgets, so those still up are hidden here.
    if (auto leaving = m_CurrentScreen.Lock()) Driven(*leaving).DoHide();
    if (auto arriving = m_NewScreen.Lock())
        Driven(*arriving).DoShow();
    else if (auto guiModule = m_GuiModule.Lock())
        guiModule->HideWidgets();
}

void ShowingScreenState::DoUpdate() {
    auto arriving = m_NewScreen.Lock();
    auto leaving = m_CurrentScreen.Lock();
    if ((arriving && arriving->isBusy()) || (leaving && leaving->isBusy())) return;
    if (auto guiModule = m_GuiModule.Lock()) guiModule->screenStateMachine.ChangeState(m_SwitchState);
}

Engine::Ref<GUIScreen> ShowingScreenState::newScreen() const { return m_NewScreen.Lock(); }

// Until this runs, currentScreen() still gives the leaving screen. After a Reset it leaves the
// module with no current screen.
void ShowingScreenState::Exit() {
    if (auto guiModule = m_GuiModule.Lock()) guiModule->SetCurrentScreen(m_NewScreen.Lock());
}

void ShowingScreenState::FastForward() {
    if (auto leaving = m_CurrentScreen.Lock()) Driven(*leaving).DoEndHideAnimation();
    if (auto arriving = m_NewScreen.Lock()) Driven(*arriving).DoEndShowAnimation();
    // Changes state at once instead of waiting for the next DoUpdate, so the new screen can be
    // current straight after the call.
    if (auto guiModule = m_GuiModule.Lock()) guiModule->screenStateMachine.ChangeState(m_SwitchState);
}

void ShowingScreenState::ReTranslate() {
    // The leaving screen is still the module's current one, and OnLanguageChanged re-translates
    // that itself.
    if (auto arriving = m_NewScreen.Lock()) Driven(*arriving).DoReTranslate();
}

void ShowingScreenState::Reset() {
    m_CurrentScreen = {};
    m_NewScreen = {};
}

std::string ShowingScreenState::ToString() const {
    return "[ShowingScreenState]: screen " + GuiNames::ObjectName(m_CurrentScreen.get()) + " => " +
           GuiNames::ObjectName(m_NewScreen.get());
}

void SwitchMoreDialogsState::Setup(GUIModule& guiModule, const Dialogs& toShow, const Dialogs& toHide,
                                   Engine::Ref<StateMachineState> switchState) {
    m_GuiModule = Engine::Weak<GUIModule>(&guiModule);
    // Copies, because a hide list may be the stack itself.
    m_DialogsToShow = Living(toShow);
    m_DialogsToHide = Living(toHide);
    m_DialogsToStopRendering.clear();
    m_SwitchState = std::move(switchState);
}

// Leaves out null and destroyed dialogs at the start; those that die later are skipped wherever
// the lists are walked.
SwitchMoreDialogsState::Dialogs SwitchMoreDialogsState::Living(const Dialogs& dialogs) {
    Dialogs living;
    for (const auto& dialog : dialogs)
        if (dialog) living.push_back(dialog);
    return living;
}

void SwitchMoreDialogsState::Enter() {
    auto guiModule = m_GuiModule.Lock();
    if (!guiModule) return;
    Dialogs& stack = guiModule->visibleDialogs;
    // Leaving dialogs come off the stack first and arriving ones go on before SortRendering runs,
    // because it decides from the final stack which two dialogs draw.
    HideLeavingDialogs(stack);
    std::vector<const void*> arrived;
    ShowArrivingDialogs(stack, arrived);
    SortRendering(stack, arrived);
}

void SwitchMoreDialogsState::HideLeavingDialogs(Dialogs& stack) {
    const Dialogs leaving = m_DialogsToHide;
    for (const auto& weak : leaving) {
        auto dialog = weak.Lock();
        if (!dialog) continue;
        const size_t index = GuiLists::IndexOf(stack, dialog.get());
        if (index == GuiLists::npos) {
            Engine::Log::Error("GuiModule HideAndShowDialogs - Trying to hide not visible dialog {}",
                               GuiNames::ObjectName(dialog.get()));
            continue;
        }
        // A dialog below the drawn two has stopped drawing and must draw its hide.
        if (index + GUIModule::MAX_NUMBER_OF_DIALOGS_ON_SCREEN < stack.size()) Driven(*dialog).DoResumeRendering();
        Driven(*dialog).DoHide();
    }
    // Erased only after the loop, so that each index is measured against the full stack. When C
    // and then A leave the stack A, B, C, A gives 0 + 2 < 3 and draws its hide; with C already
    // erased, 0 + 2 < 2 would fail and A would hide unseen.
    for (const auto& dialog : leaving) GuiLists::RemoveFirst(stack, dialog.get());
}

void SwitchMoreDialogsState::ShowArrivingDialogs(Dialogs& stack, std::vector<const void*>& arrived) {
    const Dialogs arriving = m_DialogsToShow;
    for (const auto& weak : arriving) {
        auto dialog = weak.Lock();
        if (!dialog) continue;
        // Dialogs are only listed and ordered here. SortRendering shows them once all are on the
        // stack, since a dialog with two others above it gets no animation.
        stack.emplace_back(dialog);
        dialog->transform().SetAsLastSibling();
        arrived.push_back(dialog.get());
    }
}

void SwitchMoreDialogsState::SortRendering(Dialogs& stack, const std::vector<const void*>& arrived) {
    // Walks a copy: a dialog's show may change the stack.
    const Dialogs walk = stack;
    const size_t count = walk.size();
    for (size_t i = 0; i < count; ++i) {
        auto dialog = walk[i].Lock();
        if (!dialog) continue;
        // Read before DoResumeRendering can change the answer: it tells a dialog that comes back
        // into view, which fades in, from one that was drawn all along.
        const bool wasRendering = dialog->isRendering();
        const bool isNew = std::find(arrived.begin(), arrived.end(), dialog.get()) != arrived.end();
        // When C joins the stack A, B, the count is 3: A fails with 0 + 2 >= 3 and fades out, B
        // passes and stays as it is, and C passes and plays its show.
        if (i + GUIModule::MAX_NUMBER_OF_DIALOGS_ON_SCREEN >= count) {
            Driven(*dialog).DoResumeRendering();
            if (isNew)
                Driven(*dialog).DoShow();
            else if (!wasRendering)
                Driven(*dialog).DoFadeInDialogLook();
        } else if (isNew) {
            // When three dialogs arrive together on an empty stack, the lowest is covered from the
            // start, so it goes straight to its shown state and stops drawing.
            Driven(*dialog).DoShowWithoutAnimation();
            Driven(*dialog).DoStopRendering();
        } else if (wasRendering) {
            // The dialog must keep drawing for its fade to be seen, so stopping it is put off
            // until Exit.
            Driven(*dialog).DoFadeOutDialogLook();
            m_DialogsToStopRendering.push_back(walk[i]);
        }
    }
}

// Only arriving and leaving dialogs are waited for, not the covered ones that fade out. With both
// lists empty the transition ends at the first DoUpdate.
bool SwitchMoreDialogsState::anyBusy() const {
    for (const Dialogs* list : {&m_DialogsToShow, &m_DialogsToHide})
        for (const auto& weak : *list)
            if (auto dialog = weak.Lock(); dialog && dialog->isBusy()) return true;
    return false;
}

void SwitchMoreDialogsState::DoUpdate() {
    if (anyBusy()) return;
    if (auto guiModule = m_GuiModule.Lock()) guiModule->dialogStateMachine.ChangeState(m_SwitchState);
}

void SwitchMoreDialogsState::Exit() {
    m_DialogsToShow.clear();
    m_DialogsToHide.clear();
    // The list is emptied before the calls, so the state holds nothing of this transition while
    // the dialogs are driven.
    const Dialogs covered = std::exchange(m_DialogsToStopRendering, {});
    for (const auto& weak : covered)
        if (auto dialog = weak.Lock()) Driven(*dialog).DoStopRendering();
}

void SwitchMoreDialogsState::FastForward() {
    // Only ends the animations; the machine moves on at the next DoUpdate that finds no dialog
    // busy. The copies protect the walk if a dialog calls back and the lists change.
    const Dialogs arriving = m_DialogsToShow;
    const Dialogs leaving = m_DialogsToHide;
    for (const auto& weak : arriving)
        if (auto dialog = weak.Lock()) Driven(*dialog).DoEndShowAnimation();
    for (const auto& weak : leaving)
        if (auto dialog = weak.Lock()) Driven(*dialog).DoEndHideAnimation();
}

void SwitchMoreDialogsState::ReTranslate() {
    const Dialogs arriving = m_DialogsToShow;
    for (const auto& weak : arriving)
        if (auto dialog = weak.Lock(); dialog && dialog->isBusy()) Driven(*dialog).DoReTranslate();
}

// Forgets the covered dialogs without stopping them, so an Exit that follows has nothing left to
// act on.
void SwitchMoreDialogsState::Reset() {
    m_DialogsToShow.clear();
    m_DialogsToHide.clear();
    m_DialogsToStopRendering.clear();
}

}  // namespace Tarnwick::Core
