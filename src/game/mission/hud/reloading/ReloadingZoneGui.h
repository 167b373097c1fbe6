#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Kelvo {

class ReloadingZone;

/// The view of one fast-reload zone on the reload bar: the zone, its perfect part and the flash behind that part.
/// A view made without images draws nothing and ignores every call.
class ReloadingZoneGui : public Engine::Object {
public:
    ReloadingZoneGui() = default;
    ReloadingZoneGui(Engine::Ref<Engine::Image> zone, Engine::Ref<Engine::Image> perfect,
                     Engine::Ref<Engine::Image> perfectBackground);

    /// Sized to the zone's share of a bar `backgroundSize` wide, centred on the bar's origin, in the colour.
    void UpdatePositions(const ReloadingZone& zoneInfo, float backgroundSize, Engine::Color defaultColor);
    void SetZoneColor(Engine::Color color);
    void SetActive(bool activate);
    /// Flashes the zone red five times and leaves it red; the returned tween ends with the flash.
    Engine::Tween SetZoneFailedAnimation();
    /// `endAnimationDuration` is the reload view's end time, of which each step takes a share.
    void SetZoneSuccessAnimation(bool perfect, float endAnimationDuration);
    void StopAnimations();

    bool shown() const;
    bool hasPerfectZone() const { return m_HasPerfectZone; }
    const Engine::Tween& zoneTween() const { return m_ZoneTween; }
    const Engine::Ref<Engine::Image>& zone() const { return m_ZoneImage; }
    const Engine::Ref<Engine::Image>& perfect() const { return m_PerfectZoneImage; }

private:
    static void SetPosition(Engine::Image& image, float size, float middle, float backgroundSize, Engine::Color color);
    void FadeTwice(Engine::Image& image, float first, float second);
    Engine::Tween ColorTo(Engine::Image& image, Engine::Color color, float duration);

    bool m_HasPerfectZone = false;
    float m_DefaultAlpha = 1;
    Engine::Color m_DefaultGoodColor{1, 1, 1, 1};
    std::vector<Engine::Tween> m_TweenList;
    Engine::Ref<Engine::Image> m_ZoneImage;
    Engine::Ref<Engine::Image> m_PerfectZoneImage;
    Engine::Ref<Engine::Image> m_PerfectZoneBackground;
    Engine::Tween m_ZoneTween;
};

}  // namespace Kelvo
