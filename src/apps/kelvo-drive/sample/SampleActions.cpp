/*
 * Carries out the window tour's clicks, swipes and starting volumes by calling the framework's
 * GUI, sound and localization classes. SampleButton listens to the button beside it while enabled
 * and passes a click to the derived class's Clicked. The news pager ties its swipe listener to
 * enabling in the same way.
 */
#include "apps/kelvo-drive/sample/SampleActions.h"

#include <cmath>

#include "apps/kelvo-drive/sample/SampleWindows.h"
#include "engine/ui/Image.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Kelvo::Sample {

KELVO_REGISTER(SampleOpen);
KELVO_REGISTER(SampleOpenListed);
KELVO_REGISTER(SampleBack);
KELVO_REGISTER(SampleLanguage);
KELVO_REGISTER(SampleTabButton);
KELVO_REGISTER(SampleStart);
KELVO_REGISTER(SampleVolumes);
KELVO_REGISTER(SampleNewsPager);

void SampleButton::OnEnable() {
    if (auto button = GetComponent<Engine::Button>()) button->onClick.Add(this, &SampleButton::Clicked);
}

// Undoes OnEnable's registration; without this, a component enabled a second time would be
// registered twice.
void SampleButton::OnDisable() {
    if (auto button = GetComponent<Engine::Button>()) button->onClick.RemoveAll(this);
}

// The window is held by its base class, so its real type picks the call. The first cast that
// succeeds returns, and a window of none of the three kinds opens nothing.
void SampleOpen::Clicked() {
    if (auto screen = m_Window.As<Tarnwick::Core::GUIScreen>()) return m_Gui->ShowScreen(screen);
    if (auto dialog = m_Window.As<Tarnwick::Core::GUIDialog>()) return m_Gui->ShowDialog(dialog);
    if (auto overlay = m_Window.As<Tarnwick::Core::GUIOverlay>()) return m_Gui->ShowOverlay(overlay);
}

// Waits for the reference to deliver the dialog and shows it only if there is one. Clicked forgets
// the task, so nothing waits for the outcome.
Engine::Task<> SampleOpenListed::Open() {
    Engine::Ref<SampleCatalogueDialog> dialog = co_await m_Menu->Reference<SampleCatalogueDialog>()->GetValueAsync();
    if (dialog) m_Gui->ShowDialog(dialog);
}

void SampleBack::Clicked() {
    if (auto window = GetComponentInParent<Tarnwick::Core::GUIWindow>()) window->DoBack();
}

void SampleTabButton::Initialize(bool /*animate*/, bool isHighlighted, float /*duration*/) {
    if (auto image = GetComponent<Engine::Image>())
        image->SetColor(isHighlighted ? Engine::Color{1, 1, 1, 1} : Engine::Color{0.45f, 0.5f, 0.6f, 1});
}

void SampleVolumes::Start() {
    if (auto sounds = GetComponent<Tarnwick::Core::SoundsManager>()) {
        sounds->SetSfxVolume(1);
        sounds->SetMusicVolume(1);
    }
}

void SampleNewsPager::OnEnable() {
    if (auto swipes = GetComponent<Tarnwick::Core::GUISwipeDetection>())
        swipes->OnSwipeEnd.Add(this, &SampleNewsPager::Swiped);
}

void SampleNewsPager::OnDisable() {
    if (auto swipes = GetComponent<Tarnwick::Core::GUISwipeDetection>()) swipes->OnSwipeEnd.RemoveAll(this);
}

void SampleNewsPager::Swiped(Engine::Vector2 stroke) {
    // A mostly vertical stroke scrolls whatever lies under the band; it turns no page.
    if (m_Pages.empty() || !m_Label || std::abs(stroke.x) <= std::abs(stroke.y)) return;
    const size_t count = m_Pages.size();
    // Both directions wrap round. With 3 pages, a left stroke on page 2 gives 3 % 3 = 0, and a
    // right stroke on page 0 gives (0 + 3 - 1) % 3 = 2. Adding the count first keeps the unsigned
    // index from dropping below zero.
    m_Page = stroke.x < 0 ? (m_Page + 1) % count : (m_Page + count - 1) % count;
    m_Label->SetId(m_Pages[m_Page]);
    m_Label->SetDirty();
    // Enabling again translates a dirty label at once.
    m_Label->SetEnabled(false);
    m_Label->SetEnabled(true);
}

}  // namespace Kelvo::Sample
