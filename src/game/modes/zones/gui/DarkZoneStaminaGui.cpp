#include "game/modes/zones/gui/DarkZoneStaminaGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStaminaGui);

void DarkZoneStaminaGui::Describe(Engine::Type<DarkZoneStaminaGui>& type) {
    type.Name("Kelvo::DarkZoneStaminaGui")
        .Base<Engine::Component>()
        .Field("m_Marks", &DarkZoneStaminaGui::m_Marks)
        .Field("m_UnlimitedStamina", &DarkZoneStaminaGui::m_UnlimitedStamina)
        .Field("m_HeroTiredPart", &DarkZoneStaminaGui::m_HeroTiredPart)
        .Field("m_Name", &DarkZoneStaminaGui::m_Name);
}

DarkZoneStaminaGui::Look DarkZoneStaminaGui::LookOf(bool locked, bool unlimited, int32_t maxStamina, int32_t stamina) {
    if (locked) return {};
    if (unlimited) return {.unlimited = true};
    const int32_t marks = std::max<int32_t>(maxStamina, 0);
    const int32_t lit = std::clamp<int32_t>(stamina, 0, marks);
    return {.marks = marks, .lit = lit, .tired = stamina <= 0};
}

void DarkZoneStaminaGui::Initialize(const Engine::Ref<Hero>& hero) {
    const Look look = hero ? LookOf(hero->isLockedHero(), hero->hasUnlimitedDarkZoneStamina(),
                                    hero->maxDarkZoneStamina(), hero->darkZoneStamina())
                           : Look{};
    GuiParts::SetActive(m_UnlimitedStamina, look.unlimited);
    GuiParts::SetActive(m_HeroTiredPart, look.tired);
    if (m_Name) GuiParts::SetText(m_Name, hero ? hero->name() : std::string());
    for (size_t i = 0; i < m_Marks.size(); ++i) {
        if (!m_Marks[i]) continue;
        const auto index = static_cast<int32_t>(i);
        GuiParts::SetActive(m_Marks[i], index < look.marks);
        m_Marks[i]->SetSprite(index < look.lit ? "kelvo-menu-dark-zone-stamina-small"
                                               : "kelvo-menu-dark-zone-stamina-empty");
    }
}

}  // namespace Kelvo
