#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// A hero's dark-zone stamina as a row of marks, lit for each point left, under a team slot, a hero's name or a
/// record of the hero selection; a hero with unlimited stamina shows its own mark instead, a hero with no point
/// left the tired mark, and no hero or a locked one shows nothing.
class DarkZoneStaminaGui : public Engine::Component {
public:
    /// What the row shows of a hero.
    struct Look {
        int32_t marks = 0;
        int32_t lit = 0;
        bool unlimited = false;
        bool tired = false;
        bool operator==(const Look&) const = default;
    };

    static void Describe(Engine::Type<DarkZoneStaminaGui>& type);
    static Look LookOf(bool locked, bool unlimited, int32_t maxStamina, int32_t stamina);
    void Initialize(const Engine::Ref<Hero>& hero);

private:
    std::vector<Engine::Ref<Engine::Image>> m_Marks;
    Engine::Ref<Engine::Image> m_UnlimitedStamina;
    Engine::Ref<Engine::RectTransform> m_HeroTiredPart;
    Engine::Ref<Engine::Text> m_Name;
};

}  // namespace Kelvo
