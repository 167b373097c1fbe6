#pragma once
#include <string>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

class AutoPlay;

/// The banner that slides in when the player's finger takes over from auto-play ("ID_YouAreInControl"), and again
/// when auto-play takes back control ("ID_AutoplayInControl"): the text comes in from the right for the one and from
/// the left for the other, over a bar that opens and then fades.
class AutoplayTakeoverIndicatorGui : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoplayTakeoverIndicatorGui>& type);
    void Construct(Engine::Ref<AutoPlay> autoPlay,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();
    const std::string& textContent() const { return m_TextContent; }

private:
    void OnDisable() override { FinishAnimations(); }
    void OnDestroy() override { BeforeHide(); }
    void OnPlayerAssumedTempControl(bool state);
    void OnAutoPlayStateChange(bool on);
    void RunBanner();
    void FinishAnimations();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_MiddleImage;
    Engine::Ref<Engine::Text> m_Text;
    Engine::AnimationCurve m_EasingCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::Ref<AutoPlay> m_Autoplay;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localize;
    Engine::Ref<Engine::RectTransform> m_AnimatedText;
    Engine::Ref<Engine::RectTransform> m_AnimatedImage;
    bool m_ConnectedEvents = false;
    std::string m_TextContent;
    Engine::Tween m_ImageTween;
    Engine::Tween m_TextTween;
    Engine::Tween m_CanvasTween;
};

}  // namespace Kelvo
