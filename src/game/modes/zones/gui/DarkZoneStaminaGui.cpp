#include "game/modes/zones/gui/DarkZoneStaminaGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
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
        .Field("m_Name", &DarkZoneStaminaGui::m_Name);
}

void DarkZoneStaminaGui::Initialize(const Engine::Ref<Hero>& hero) {
    const bool unlimited = hero && hero->hasUnlimitedDarkZoneStamina();
    GuiParts::SetActive(m_UnlimitedStamina, unlimited);
    if (m_Name) GuiParts::SetText(m_Name, hero ? hero->name() : std::string());
    const int32_t marks = hero && !unlimited ? hero->maxDarkZoneStamina() : 0;
    const int32_t left = hero ? hero->darkZoneStamina() : 0;
    for (size_t i = 0; i < m_Marks.size(); ++i) {
        if (!m_Marks[i]) continue;
        const auto index = static_cast<int32_t>(i);
        GuiParts::SetActive(m_Marks[i], index < marks);
        m_Marks[i]->SetSprite(index < left ? "kelvo-menu-dark-zone-stamina-small"
                                           : "kelvo-menu-dark-zone-stamina-small-empty");
    }
}

}  // namespace Kelvo
