/*
 * Works out what a hero's stamina row shows and applies it to the pooled marks and the unlimited
 * and tired parts. The calculation touches no scene object, so a look can be computed and compared
 * before it is passed to Show, for which Use has to supply the grid, pool and parts.
 */
#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

DarkZoneStaminaRow::Look DarkZoneStaminaRow::LookOf(bool locked, bool unlimited, int32_t maxStamina, int32_t stamina) {
    if (locked) return {};
    if (unlimited) return {.unlimited = true};
    const int32_t marks = std::max<int32_t>(maxStamina, 0);
    // Stamina 5 of 3 lights 3 marks; -1 of 3 lights none and is tired; a maximum of 0 gives no
    // marks and no tired part.
    const int32_t lit = std::clamp<int32_t>(stamina, 0, marks);
    return {.marks = marks, .lit = lit, .tired = marks > 0 && stamina <= 0};
}

std::pair<DarkZoneStaminaRow::Look, int32_t> DarkZoneStaminaRow::LookBeforeSpend(bool locked, bool unlimited,
                                                                                 int32_t maxStamina, int32_t stamina) {
    // Adds the spent point back: 1 left of 3 gives 2 lit marks, and the emptied one has index 1,
    // the same as the stamina left. At 3 of 3 no mark was emptied, hence -1.
    Look look = LookOf(locked, unlimited, maxStamina, stamina + 1);
    look.tired = false;
    const int32_t spent = stamina < look.marks ? stamina : -1;
    return {look, look.marks == 0 ? -1 : spent};
}

DarkZoneStaminaRow::Look DarkZoneStaminaRow::LookOf(const Engine::Ref<Hero>& hero) {
    if (!hero) return {};
    return LookOf(hero->isLockedHero(), hero->hasUnlimitedDarkZoneStamina(), hero->maxDarkZoneStamina(),
                  hero->darkZoneStamina());
}

void DarkZoneStaminaRow::Use(Engine::Ref<Engine::RectTransform> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool,
                             Engine::Ref<Engine::GameObject> unlimited, Engine::Ref<Engine::GameObject> tired) {
    m_Marks.Use(std::move(grid), std::move(pool));
    m_UnlimitedStamina = std::move(unlimited);
    m_HeroTiredPart = std::move(tired);
}

void DarkZoneStaminaRow::Show(const Look& look) {
    GuiParts::SetActive(m_UnlimitedStamina, look.unlimited);
    GuiParts::SetActive(m_HeroTiredPart, look.tired);
    m_Marks.Show(look.lit, look.marks);
}

void DarkZoneStaminaRow::Clear() {
    m_Marks.Clear();
    GuiParts::SetActive(m_UnlimitedStamina, false);
    GuiParts::SetActive(m_HeroTiredPart, false);
}

}  // namespace Kelvo
