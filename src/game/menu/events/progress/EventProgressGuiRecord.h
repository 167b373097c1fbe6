#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class LocalizationModule;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class EventsScreen;
namespace RegularEvents {
class RegularEvent;
}

/// The pop-up of an event that got points: its name, picture and the progress towards the tier it works on. It
/// slides in from the right edge, flashes, waits and slides out, on unscaled time; a tap opens the running events.
class EventProgressGuiRecord : public Engine::Component {
public:
    static constexpr float m_LeftX = -268.0f;
    static constexpr float m_RightX = 268.0f;
    static constexpr float kFlashSeconds = 0.8f;
    /// The slides last this many time units of the overlay.
    static constexpr float kSlideUnits = 12.0f;

    static void Describe(Engine::Type<EventProgressGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<EventsScreen>> eventsScreen);

    void Initialize(Engine::Ref<RegularEvents::RegularEvent> regularEvent);
    void Animate(float duration);
    void HideWithAnimationRecord(float duration);
    void BeforeHide();
    bool animating() const { return m_Animating; }
    bool isShown() const { return m_IsShown; }
    /// How long the pop-up stays in place: twice as long when it can be tapped.
    float shownSeconds() const;

private:
    void FillProgress();
    void LoadImage();
    void OnTextureReady(std::string textureId);
    void OnButtonClicked();
    void ConnectEvents();
    void DisconnectEvents();
    void SlideOut(float duration);
    void PlayFlash();
    void ClearAnimations();
    void StopAnimations();
    void StopFlash();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Text> m_EventName;
    Engine::Ref<Engine::RawImage> m_EventImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Slider> m_ProgressSlider;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Image> m_Flash;
    float m_ShownSeconds = 2.0f;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<EventsScreen> m_EventsScreen;
    Engine::Ref<RegularEvents::RegularEvent> m_RegularEvent;
    std::string m_LoadedTexture;
    bool m_ConnectedEvents = false;
    std::vector<Engine::Tween> m_TweenList;
    Engine::Tween m_FlashTween;
    bool m_Animating = false;
    bool m_IsShown = false;
};

}  // namespace Kelvo
