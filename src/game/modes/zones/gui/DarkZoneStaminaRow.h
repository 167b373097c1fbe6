#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"
#include "game/modes/campaign/records/StaminaRowOf.h"
#include "game/modes/zones/gui/DarkZoneStaminaGui.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Kelvo {

class Hero;

/// A hero's dark-zone stamina under a team slot, a record of the hero selection or a hero card of the end screens:
/// a row of pooled marks, lit for each point left; a hero with unlimited stamina shows its own mark instead, a hero
/// with no point left the tired mark (where the holder has one), and no hero or a locked one shows nothing.
class DarkZoneStaminaRow {
public:
    /// What the row shows of a hero.
    struct Look {
        int32_t marks = 0;
        int32_t lit = 0;
        bool unlimited = false;
        bool tired = false;
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(bool locked, bool unlimited, int32_t maxStamina, int32_t stamina);
    /// The look before a play that spent one point, and the mark that play emptied; none for a hero who never
    /// tires, or one motivated since, whose marks are all lit.
    static std::pair<Look, int32_t> LookBeforeSpend(bool locked, bool unlimited, int32_t maxStamina, int32_t stamina);
    static Look LookOf(const Engine::Ref<Hero>& hero);

    void Use(Engine::Ref<Engine::RectTransform> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool,
             Engine::Ref<Engine::GameObject> unlimited, Engine::Ref<Engine::GameObject> tired = {});
    void Show(const Look& look);
    void Clear();
    StaminaRowOf<DarkZoneStaminaGui>& marks() { return m_Marks; }
    const StaminaRowOf<DarkZoneStaminaGui>& marks() const { return m_Marks; }

private:
    StaminaRowOf<DarkZoneStaminaGui> m_Marks;
    Engine::Ref<Engine::GameObject> m_UnlimitedStamina;
    Engine::Ref<Engine::GameObject> m_HeroTiredPart;
};

}  // namespace Kelvo
