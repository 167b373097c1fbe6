/*
 * Shows a loading percentage: ShowOverlay asks the GUI module to display this overlay, and
 * UpdateProgress then rewrites the text. The module and the text are each tested before use, so a
 * missing one skips only its own step.
 */
#include "game/menu/tutorial/overlays/TutorialLoadingOverlay.h"

#include "engine/core/Log.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(TutorialLoadingOverlay);

void TutorialLoadingOverlay::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_GuiModule = std::move(guiModule.value);
}

void TutorialLoadingOverlay::ShowOverlay() {
    if (m_GuiModule) m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
    // Empties the label so that a percentage from an earlier showing is not seen before the first
    // UpdateProgress.
    if (m_LoadingProgress) m_LoadingProgress->SetText({});
    Engine::Log::Info("Show tutorial overlay");
}

void TutorialLoadingOverlay::UpdateProgress(float progress) {
    if (m_LoadingProgress) m_LoadingProgress->SetText(Tarnwick::Core::NumberFormatting::FormatPercent(progress));
}

void TutorialLoadingOverlay::Hide() {
    GUIOverlay::Hide();
    Engine::Log::Info("Hide tutorial overlay");
}

}  // namespace Kelvo
