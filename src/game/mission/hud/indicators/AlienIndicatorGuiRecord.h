#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class Zombie;

/// The marker at the screen's edge that points at an alien the player cannot see: an icon and an arrow turned
/// outwards, both blinking faster as the alien nears the place it is heading for.
class AlienIndicatorGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<AlienIndicatorGuiRecord>& type);

    void Preset(float lowDangerRadius, float highDangerRadius);
    /// The icon's alpha and then the arrow's, each evaluated in turn, so each advances the blink clock.
    void Show(Engine::Vector3 hudPosition, const Zombie& zombie, bool arrowBlinking, bool iconBlinking);
    void Show(Engine::Vector3 hudPosition);
    void SetAlpha(float alpha);
    void Hide();
    void Resize(float scale);
    void Resize();
    /// The alpha for one redraw: steady when not blinking or far from the alien's goal, else a blink whose
    /// half-period shrinks from the longest to the shortest as the alien closes in.
    float GetAlpha(const Zombie& zombie, bool transparent);

private:
    void PlaceIndicator(Engine::Vector3 hudPosition);

    Engine::Ref<Engine::RectTransform> m_Transform;
    Engine::Ref<Engine::Image> m_CenterIndicator;
    Engine::Ref<Engine::RectTransform> m_ArrowHolder;
    Engine::Ref<Engine::Image> m_ArrowIndicator;
    float m_MinBlinkInterval = 0.5f;
    float m_MaxBlinkInterval = 1;
    float m_LowDangerRadiusSquare = 0;
    float m_HighDangerRadiusSquare = 0;
    float m_IndicatorBlinkTimer = 0;
    bool m_IndicatorDisappearing = false;
    int m_IndicatorGroupCount = 1;
};

}  // namespace Kelvo
