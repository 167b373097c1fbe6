/*
 * Declares an overlay with a single registered text field, driven from outside by ShowOverlay and
 * then repeated UpdateProgress calls. Hiding is an override of the base class and stays protected,
 * so callers cannot invoke it through this type.
 */
#pragma once
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

/// The progress of the first mission's loading, as a percentage.
class TutorialLoadingOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<TutorialLoadingOverlay>& type) {
        type.Name("Kelvo::TutorialLoadingOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_LoadingProgress", &TutorialLoadingOverlay::m_LoadingProgress);
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    void ShowOverlay();
    /// A fraction from 0 to 1.
    void UpdateProgress(float progress);
    const Engine::Ref<Engine::Text>& progressText() const { return m_LoadingProgress; }

protected:
    void Hide() override;

private:
    // Registered in Describe, unlike the module below it, which comes from Construct.
    Engine::Ref<Engine::Text> m_LoadingProgress;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
};

}  // namespace Kelvo
