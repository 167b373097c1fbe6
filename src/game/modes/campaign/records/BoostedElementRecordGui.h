#pragma once
#include <utility>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// One icon of an enemy element that a mission boosts, in a centred row; it flashes when a team hero of that
/// element is chosen.
class BoostedElementRecordGui : public Engine::Component {
public:
    static constexpr float kSpacing = 100;

    static void Describe(Engine::Type<BoostedElementRecordGui>& type) {
        type.Name("Kelvo::BoostedElementRecordGui")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &BoostedElementRecordGui::m_RectTransform)
            .Field("m_EnemyType", &BoostedElementRecordGui::m_EnemyType)
            .Field("m_Flash", &BoostedElementRecordGui::m_Flash)
            .Field("m_FlashScaleCurve", &BoostedElementRecordGui::m_FlashScaleCurve);
    }
    /// The x of record `index` in a row of `count`, centred on 0.
    static float PositionX(int index, int count) {
        return ((1.0f - static_cast<float>(count)) * 0.5f + static_cast<float>(index)) * kSpacing;
    }

    void Initialize(int index, int count, std::pair<float, ElementType> data);
    void Animate(float delay);
    ElementType element() const { return m_Element; }

private:
    void OnDisable() override { StopTweens(); }
    void StopTweens();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_EnemyType;
    Engine::Ref<Engine::Image> m_Flash;
    /// The flash's growth: past full size, then back to it.
    Engine::AnimationCurve m_FlashScaleCurve{{{0, 0, 0, 3.2f}, {0.65f, 1.12f, 0, 0}, {1, 1, 0, 0}}};
    float m_FlashScale = 0;
    ElementType m_Element = ElementType::None;
    Engine::Tween m_FlashTween;
    Engine::Tween m_ScaleTween;
};

}  // namespace Kelvo
