/*
 * Puts the tutorial windows of one menu behind small show, hide and place calls, so that a script
 * needs no null checks of its own. The constructor keeps references, and the window behind each is
 * looked up again on every call. Calls that place something first show the overlay through the GUI
 * module and then set its target or text. Nothing is remembered here about what is on the screen;
 * questions such as blockerShown are put to the windows themselves.
 */
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/header/HeaderWidget.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/tutorial/overlays/TutorialClickOverlay.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
#include "game/menu/tutorial/overlays/TutorialOverlay.h"
#include "game/menu/tutorial/overlays/TutorialPreventClickOverlay.h"

namespace Kelvo {

namespace {

/// Every line of the menus is spoken by the guide, turned to face the screen's middle.
constexpr const char* kGuideHeroId = "Luter";
constexpr float kGuideAngle = 180;

}  // namespace

GuiTutorialOverlays::GuiTutorialOverlays(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                         Engine::Ref<Tarnwick::Core::GUIMenu> menu,
                                         Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
    : m_GuiModule(std::move(guiModule)), m_Localization(std::move(localization)) {
    // Without a menu the references stay null, WindowOf turns them into null windows, and the
    // later calls fall through.
    if (!menu) return;
    m_TutorialClickOverlay = menu->Reference<TutorialClickOverlay>();
    m_TutorialPreventClickOverlay = menu->Reference<TutorialPreventClickOverlay>();
    m_HeaderWidget = menu->Reference<HeaderWidget>();
    m_TutorialOverlay = menu->Reference<TutorialOverlay>();
    m_TutorialHighlightOverlay = menu->Reference<TutorialHighlightOverlay>();
}

Engine::Ref<TutorialClickOverlay> GuiTutorialOverlays::Pointer() const { return WindowOf(m_TutorialClickOverlay); }

Engine::Ref<TutorialPreventClickOverlay> GuiTutorialOverlays::Blocker() const {
    return WindowOf(m_TutorialPreventClickOverlay);
}

Engine::Ref<TutorialOverlay> GuiTutorialOverlays::Guide() const { return WindowOf(m_TutorialOverlay); }

Engine::Ref<TutorialHighlightOverlay> GuiTutorialOverlays::HighlightOverlay() const {
    return WindowOf(m_TutorialHighlightOverlay);
}

// The overlay is returned so that the caller can go on to set its tap handling, as the item card
// step does. Null means that nothing was shown, for want of either the window or the GUI module.
Engine::Ref<TutorialHighlightOverlay> GuiTutorialOverlays::Highlight(const Engine::Ref<Engine::RectTransform>& target) {
    const auto highlight = HighlightOverlay();
    if (!highlight || !m_GuiModule) return nullptr;
    m_GuiModule->ShowOverlay(highlight.As<Tarnwick::Core::GUIOverlay>());
    highlight->SetHighlight(target);
    return highlight;
}

void GuiTutorialOverlays::ShowBlocker() {
    if (auto blocker = Blocker(); blocker && m_GuiModule)
        m_GuiModule->ShowOverlay(blocker.As<Tarnwick::Core::GUIOverlay>());
}

void GuiTutorialOverlays::HideBlocker() {
    if (auto blocker = Blocker(); blocker && m_GuiModule)
        m_GuiModule->HideOverlay(blocker.As<Tarnwick::Core::GUIOverlay>());
}

bool GuiTutorialOverlays::blockerShown() const {
    const auto blocker = Blocker();
    return blocker && blocker->isOverlayShown();
}

// Gives the pointer a second place that takes a press, the header's profile button. With no header
// window the pointer is left as it was.
void GuiTutorialOverlays::SetHeaderEscape(TutorialClickOverlay& pointer) const {
    const auto header = WindowOf(m_HeaderWidget);
    if (!header) return;
    // The pointer stores the callback, so a strong capture would keep the header alive through it.
    // If the header is gone when the press comes, Lock yields null and the press does nothing.
    const Engine::Weak<HeaderWidget> escape(header);
    const auto press = [escape] {
        if (auto widget = escape.Lock()) widget->TutorialClickThrough();
    };
    pointer.SetClickThrough(press, header->tutorialProfileButtonTransform(), true);
}

// With headerEscape false no click-through is set here; the level-up interlude uses that for its
// continue button.
void GuiTutorialOverlays::PointAt(const Engine::Ref<Engine::RectTransform>& target, bool headerEscape) {
    const auto pointer = Pointer();
    if (!pointer || !m_GuiModule) return;
    m_GuiModule->ShowOverlay(pointer.As<Tarnwick::Core::GUIOverlay>());
    if (headerEscape) SetHeaderEscape(*pointer);
    pointer->SetPosition(target, false, true);
}

void GuiTutorialOverlays::PointAtRecord(const Engine::Ref<Engine::RectTransform>& record,
                                        Engine::Tween synchronizationTween) {
    const auto pointer = Pointer();
    if (!pointer || !m_GuiModule) return;
    m_GuiModule->ShowOverlay(pointer.As<Tarnwick::Core::GUIOverlay>());
    SetHeaderEscape(*pointer);
    pointer->SetSynchronizedPosition(record, synchronizationTween, true, true);
}

void GuiTutorialOverlays::HidePointer() {
    if (auto pointer = Pointer(); pointer && m_GuiModule)
        m_GuiModule->HideOverlay(pointer.As<Tarnwick::Core::GUIOverlay>());
}

void GuiTutorialOverlays::InstantHidePointer() {
    if (auto pointer = Pointer(); pointer && m_GuiModule)
        m_GuiModule->InstantHideOverlay(pointer.As<Tarnwick::Core::GUIOverlay>());
}

// Without a localization module the bare text id is shown instead of a translation.
void GuiTutorialOverlays::Say(Engine::Vector2 position, const std::string& textId) {
    SayText(position, m_Localization ? m_Localization->Localize(textId) : textId);
}

void GuiTutorialOverlays::Say(Engine::Vector2 position, const std::string& textId, const std::string& argument) {
    SayText(position, m_Localization ? m_Localization->LocalizeFormat(textId, {argument}) : textId);
}

void GuiTutorialOverlays::SayText(Engine::Vector2 position, const std::string& text) {
    const auto guide = Guide();
    if (!guide || !m_GuiModule) return;
    m_GuiModule->ShowOverlay(guide.As<Tarnwick::Core::GUIOverlay>());
    guide->SetText(position, text, kGuideHeroId, kGuideAngle);
}

// Unlike the pointer and the text, the highlight is asked whether it is shown first, so no hide
// request goes out for one that is not up.
void GuiTutorialOverlays::HideHighlight() {
    if (auto highlight = HighlightOverlay(); highlight && highlight->isOverlayShown() && m_GuiModule)
        m_GuiModule->HideOverlay(highlight.As<Tarnwick::Core::GUIOverlay>());
}

void GuiTutorialOverlays::HideText() {
    if (auto guide = Guide(); guide && m_GuiModule) m_GuiModule->HideOverlay(guide.As<Tarnwick::Core::GUIOverlay>());
}

// A missing guide counts as not busy, so a script waiting for the text to settle is not held up by
// it.
bool GuiTutorialOverlays::textBusy() const {
    const auto guide = Guide();
    return guide && guide->isBusy();
}

// Both parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's dialog or function could dangle after the first suspension.
Engine::Task<> GuiTutorialOverlays::LevelUpInterludeAsync(Engine::Ref<PlayerLevelUpDialog> dialog,
                                                          std::function<bool()> running) {
    if (!dialog) co_return;
    co_await Engine::Wait::Until([dialog, running] { return !running() || (!dialog->isBusy() && dialog->isReady()); });
    // The wait above also ends when the run stops, and the dialog may have closed meanwhile;
    // pointing then would frame a button that is not on the screen.
    if (!running() || !dialog->gameObject().activeInHierarchy()) co_return;
    PointAt(dialog->continueButtonRectTransform(), false);
    // The same busy flag is read twice: turning true, it shows that the dialog has begun to close,
    // so the pointer goes; turning false again, it shows that the closing is done. If the run
    // stops, both waits end at once and the pointer is still hidden.
    co_await Engine::Wait::Until([dialog, running] { return !running() || dialog->isBusy(); });
    HidePointer();
    co_await Engine::Wait::Until([dialog, running] { return !running() || !dialog->isBusy(); });
}

// Each window is tested on its own, so a menu that lacks one still has the others cleared.
void GuiTutorialOverlays::InstantHideAll() {
    if (!m_GuiModule) return;
    if (auto guide = Guide()) m_GuiModule->InstantHideOverlay(guide.As<Tarnwick::Core::GUIOverlay>());
    InstantHidePointer();
    if (auto highlight = HighlightOverlay(); highlight && highlight->isOverlayShown())
        m_GuiModule->InstantHideOverlay(highlight.As<Tarnwick::Core::GUIOverlay>());
    if (auto blocker = Blocker()) m_GuiModule->InstantHideOverlay(blocker.As<Tarnwick::Core::GUIOverlay>());
}

}  // namespace Kelvo
