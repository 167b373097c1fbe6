/*
 * Declares an overlay built from four side rectangles, a centre image, a button and a tap prompt
 * group, all registered by name in Describe. Callers choose what stays lit through SetHighlight or
 * SetHighlightOutOfScreen, and set the tap behaviour separately through SetTapToContinue. The two
 * managers arrive through Construct, apart from the registered fields.
 */
#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Tarnwick::Core {
// Used here only inside Ref, so a forward declaration is enough. SoundsManager needs its full
// header because its nested Sound type is a member held by value.
class GUIModule;
}

namespace Kelvo {

/// Dims the screen around one lit window, and closes on a tap while tapping is enabled.
class TutorialHighlightOverlay : public Tarnwick::Core::GUIOverlay {
public:
    // Each string is the name a field is registered under, independent of the C++ identifier, so
    // renaming a member does not change its registered name.
    static void Describe(Engine::Type<TutorialHighlightOverlay>& type) {
        type.Name("Kelvo::TutorialHighlightOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_RectTransform", &TutorialHighlightOverlay::m_RectTransform)
            .Field("m_Button", &TutorialHighlightOverlay::m_Button)
            .Field("m_LeftSide", &TutorialHighlightOverlay::m_LeftSide)
            .Field("m_RightSide", &TutorialHighlightOverlay::m_RightSide)
            .Field("m_TopSide", &TutorialHighlightOverlay::m_TopSide)
            .Field("m_BottomSide", &TutorialHighlightOverlay::m_BottomSide)
            .Field("m_CenterImage", &TutorialHighlightOverlay::m_CenterImage)
            .Field("m_TapPartCanvasGroup", &TutorialHighlightOverlay::m_TapPartCanvasGroup)
            .Field("m_TutorialTapToContinue", &TutorialHighlightOverlay::m_TutorialTapToContinue);
    }
    // Both managers are optional, so either reference may be empty and has to be tested before
    // use.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule);

    void SetHighlight(const Engine::Ref<Engine::RectTransform>& targetRectTransform);
    /// Dims the whole screen.
    void SetHighlightOutOfScreen();
    void SetTapToContinue(bool enableTap, bool animate, float alpha);
    bool buttonClickEnabled() const { return m_ButtonClickEnabled; }
    const Engine::Ref<Engine::Image>& centerImage() const { return m_CenterImage; }

protected:
    void FirstInitialize() override;
    void OnDestroy() override;

private:
    void LayOut(Engine::Vector2 centre, Engine::Vector2 size);
    void OnButton();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RectTransform> m_LeftSide;
    Engine::Ref<Engine::RectTransform> m_RightSide;
    Engine::Ref<Engine::RectTransform> m_TopSide;
    Engine::Ref<Engine::RectTransform> m_BottomSide;
    Engine::Ref<Engine::Image> m_CenterImage;
    Engine::Ref<Engine::CanvasGroup> m_TapPartCanvasGroup;
    Tarnwick::Core::SoundsManager::Sound m_TutorialTapToContinue;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Tween m_TapFade;
    // True from construction, so buttonClickEnabled() reports taps as enabled until something
    // turns them off.
    bool m_ButtonClickEnabled = true;
};

}  // namespace Kelvo
