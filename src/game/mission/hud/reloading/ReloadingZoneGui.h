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

/// The view of one fast-reload zone on the reload bar: the zone, its perfect part and that part's backing.
class ReloadingZoneGui : public Engine::Object {
public:
    ReloadingZoneGui(Engine::Ref<Engine::Image> zone, Engine::Ref<Engine::Image> perfect,
                     Engine::Ref<Engine::Image> perfectBackground);

    /// Sized to the zone's share of a bar `width` wide and centred on its middle; shown.
    void UpdatePositions(const ReloadingZone& zone, float width, Engine::Color defaultColor);
    void SetColor(Engine::Color color);
    void SetZoneSuccessAnimation(bool perfect, float duration);
    /// Flashes the zone; the tween ends when the flash does.
    Engine::Tween SetZoneFailedAnimation();
    void StopAnimations();
    void Show(bool show);
    bool shown() const;
    const Engine::Ref<Engine::Image>& zone() const { return m_Zone; }
    const Engine::Ref<Engine::Image>& perfect() const { return m_Perfect; }

private:
    Engine::Ref<Engine::Image> m_Zone;
    Engine::Ref<Engine::Image> m_Perfect;
    Engine::Ref<Engine::Image> m_PerfectBackground;
    std::vector<Engine::Tween> m_Tweens;
};

}  // namespace Kelvo
