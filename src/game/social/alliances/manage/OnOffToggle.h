#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/RealTimeTweens.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// An on/off switch for a setting its owner keeps: a tap asks the owner to set the opposite of what it reads,
/// then the switch slides to what the owner reads now, so it stays put when the owner only asked for a
/// confirmation.
class OnOffToggle : public Engine::Component {
public:
    using GetBool = std::function<bool()>;
    using SetBool = std::function<void(bool)>;

    static void Describe(Engine::Type<OnOffToggle>& type);
    void Initialize(GetBool getBool, SetBool setBool);
    void BeforeHide();

protected:
    void Draw(bool animate);
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> m_OnOffButton;
    Engine::Ref<Engine::Text> m_OnText;
    Engine::Ref<Engine::Text> m_OffText;
    Engine::Ref<Engine::Image> m_OnOffSlideImage;
    float m_PositionX = 100;
    GetBool m_GetBool;
    SetBool m_SetBool;
    bool m_Connected = false;
    Engine::RealTimeTweens m_Tweens;
};

/// The switch whose owner redraws it after a confirmation it asked for.
class OnOffToggleWithUpdate final : public OnOffToggle {
public:
    static void Describe(Engine::Type<OnOffToggleWithUpdate>& type);
    void UpdateOnOffButton(bool animate) { Draw(animate); }
};

}  // namespace Kelvo
