/*
 * Adapts the mission hero selection to raid slots. Show keeps the tapped slot and opens the base
 * overlay with the slot's own restriction as the filter; a choice then goes through the callback
 * given to SetSelectHero, together with the kept slot's raid and index. Whether a listed hero may
 * be taken is a separate question, answered by CanTake, and refusals are explained by OnRefused.
 */
#include "game/modes/raids/gui/RaidHeroSelectOverlayGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/raids/RaidSlot.h"
#include "game/modes/raids/gui/RaidHeroSlotGui.h"

namespace Kelvo {

KELVO_REGISTER(RaidHeroSelectOverlayGui);

void RaidHeroSelectOverlayGui::Describe(Engine::Type<RaidHeroSelectOverlayGui>& type) {
    // Only the slot's copy is described as a field; m_SlotData is set by each Show.
    type.Name("Kelvo::RaidHeroSelectOverlayGui")
        .Base<MissionHeroSelectOverlayGUI>()
        .Field("m_SelectingSlot", &RaidHeroSelectOverlayGui::m_SelectingSlot);
}

// The slot is read when a hero is chosen, not when the callback is set, so one call serves every
// slot shown later.
void RaidHeroSelectOverlayGui::SetSelectHero(SelectHero selectHero) {
    FirstInitialize(
        [this, select = std::move(selectHero)](const Engine::Ref<Hero>& hero, bool selected) {
            // Closing the overlay leaves the slot as it was.
            if (selected && select && m_SlotData) select(hero, m_SlotData->raidId(), m_SlotData->slotIndex());
        },
        {});
}

// The slot must not be null, as its index is read at once. The filter holds its own reference, so
// it keeps testing against this slot even if m_SlotData changes.
void RaidHeroSelectOverlayGui::Show(Engine::Ref<RaidSlot> slotData, Engine::Vector3 clickSlotPosition) {
    m_SlotData = std::move(slotData);
    const Engine::Ref<RaidSlot> shown = m_SlotData;
    MissionHeroSelectOverlayGUI::Show(
        shown->slotIndex(), [shown](const Hero& hero) { return shown->Accepts(hero); }, {}, {},
        GameModesGui::GameMode::Raid);
    if (!m_SelectingSlot) return;
    // Above the list, straight over the slot tapped: a slot low on the screen would stand over the list itself.
    Engine::Vector3 place = m_SelectingSlot->transform().position();
    // Only x follows the tap: a copy at (540, 1400) for a slot tapped at (300, 600) moves to (300,
    // 1400).
    place.x = clickSlotPosition.x;
    m_SelectingSlot->transform().SetPosition(place);
    // The empty callback keeps the copy from being tapped to open another selection; true makes
    // its highlight breathe.
    m_SelectingSlot->Initialize(m_SlotData, {}, true);
}

std::string RaidHeroSelectOverlayGui::Title(const RaidSlot& slot, const Tarnwick::Core::LocalizationModule& text) {
    switch (slot.type()) {
        case RaidSlot::RaidSlotType::Faction:
            return text.LocalizeFormat("ID_SelectAFactionHero",
                                       {text.Localize(FactionGui::GetLocalizationName(slot.faction()))});
        case RaidSlot::RaidSlotType::DamageType:
            return text.LocalizeFormat("ID_SelectAElementHero",
                                       {text.Localize(ElementTypeGui::GetLocalizationName(slot.damageType()))});
        case RaidSlot::RaidSlotType::WeaponType:
            return text.LocalizeFormat("ID_SelectAClassHero",
                                       {text.Localize(WeaponTypeGui::GetLocalizationName(slot.weaponType()))});
        // A hero missing from the roster leaves the name in the title empty.
        case RaidSlot::RaidSlotType::Hero:
            return text.LocalizeFormat("ID_SelectHeroX", {slot.hero() ? slot.hero()->name() : std::string()});
        case RaidSlot::RaidSlotType::Any:
            break;
    }
    return text.Localize("ID_SelectAHero");
}

std::string RaidHeroSelectOverlayGui::TitleText(const Tarnwick::Core::LocalizationModule& localization) const {
    return m_SlotData ? Title(*m_SlotData, localization) : std::string();
}

// The restriction is not tested here, since the filter given in Show has already done that.
bool RaidHeroSelectOverlayGui::CanTake(const Hero& hero) const {
    return !hero.isLockedHero() && hero.heroRaidStatus() == RaidStatus::None;
}

// CanTake refuses for two reasons. A locked hero gets the base overlay's answer; one that is not
// locked was refused for its raid status, which is explained instead.
void RaidHeroSelectOverlayGui::OnRefused(const Engine::Ref<Hero>& hero) {
    if (hero->isLockedHero()) return MissionHeroSelectOverlayGUI::OnRefused(hero);
    ExplainOnRaid(hero);
}

}  // namespace Kelvo
