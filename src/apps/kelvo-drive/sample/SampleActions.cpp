#include "apps/kelvo-drive/sample/SampleActions.h"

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

void SampleButton::OnEnable() {
    if (auto button = GetComponent<Engine::Button>()) button->onClick.Add(this, &SampleButton::Clicked);
}

void SampleButton::OnDisable() {
    if (auto button = GetComponent<Engine::Button>()) button->onClick.RemoveAll(this);
}

void SampleOpen::Clicked() {
    if (auto screen = m_Window.As<Tarnwick::Core::GUIScreen>()) return m_Gui->ShowScreen(screen);
    if (auto dialog = m_Window.As<Tarnwick::Core::GUIDialog>()) return m_Gui->ShowDialog(dialog);
    if (auto overlay = m_Window.As<Tarnwick::Core::GUIOverlay>()) return m_Gui->ShowOverlay(overlay);
}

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

}  // namespace Kelvo::Sample
