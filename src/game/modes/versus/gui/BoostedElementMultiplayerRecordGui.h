#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// One of the day's boosted elements on the versus lobby: its icon and name, and a flash that swells out of it when
/// a hero of that element takes a place in the team.
class BoostedElementMultiplayerRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BoostedElementMultiplayerRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(ElementType element);
    /// The flash, `delay` seconds from now: it lights at once, then fades and swells along the curve.
    void Animate(float delay);
    ElementType element() const { return m_Element; }

private:
    void OnDisable() override { StopTween(); }
    void PlayFlash();
    void StopTween();

    Engine::Ref<Engine::Image> m_ElementIcon;
    Engine::Ref<Engine::Text> m_ElementName;
    Engine::Ref<Engine::Image> m_Flash;
    Engine::AnimationCurve m_FlashScaleCurve;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Tween m_FlashTween;
    Engine::Tween m_ScaleTween;
    ElementType m_Element = ElementType::None;
};

}  // namespace Kelvo
