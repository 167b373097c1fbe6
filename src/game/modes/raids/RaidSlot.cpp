/*
 * Decides which heroes one raid slot takes and keeps the chosen hero in step with the raid data.
 * The constructor reads the slot's stored record for its restriction and locked hero; later
 * choices go through SelectHero, which tests them with Accepts and passes them on to RaidData by
 * raid id and slot index. The manager is held weakly and locked at each use.
 */
#include "game/modes/raids/RaidSlot.h"

#include "engine/core/Log.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidSlot);

RaidSlot::RaidSlot(Engine::Weak<RaidManager> raids, std::string raidId, int32_t slotIndex)
    : m_Raids(std::move(raids)), m_RaidId(std::move(raidId)), m_SlotIndex(slotIndex) {
    const auto manager = m_Raids.Lock();
    RaidSlotRaw* raw = manager && manager->data() ? manager->data()->GetRaidSlot(m_RaidId, m_SlotIndex) : nullptr;
    if (raw) {
        ReadRestriction(*raw);
        // Restores the stored hero directly instead of through SelectHero, so it is neither tested
        // against the restriction nor written back.
        if (!raw->lockedHero.empty() && manager->heroManager())
            m_SelectedHero = manager->heroManager()->GetHero(raw->lockedHero);
    }
    // Set even when no stored record was found.
    m_IsInitialized = true;
}

// The match is case-sensitive: "Faction" restricts the slot, while "faction" is logged as an error
// and yields Any, which accepts every hero.
RaidSlot::RaidSlotType RaidSlot::ParseType(const std::string& slotType) {
    if (slotType.empty() || slotType == "any") return RaidSlotType::Any;
    if (slotType == "Faction") return RaidSlotType::Faction;
    if (slotType == "Element") return RaidSlotType::DamageType;
    if (slotType == "Class") return RaidSlotType::WeaponType;
    if (slotType == "Hero") return RaidSlotType::Hero;
    Engine::Log::Error("Did not parsed slot type {}", slotType);
    return RaidSlotType::Any;
}

// The type decides how slotParam is read, and only the field belonging to that type is filled.
void RaidSlot::ReadRestriction(const RaidSlotRaw& raw) {
    m_Type = ParseType(raw.slotType);
    switch (m_Type) {
        case RaidSlotType::Faction:
            m_Faction = ConfigParsing::GetFaction(raw.slotParam, true);
            break;
        case RaidSlotType::DamageType:
            m_DamageType = ConfigParsing::GetDamageType(raw.slotParam, true);
            break;
        case RaidSlotType::WeaponType:
            m_WeaponType = ConfigParsing::GetHeroType(raw.slotParam, true);
            break;
        case RaidSlotType::Hero:
            if (const auto manager = m_Raids.Lock(); manager && manager->heroManager())
                m_Hero = manager->heroManager()->GetHero(raw.slotParam);
            break;
        case RaidSlotType::Any:
            break;
    }
}

bool RaidSlot::CanSelectHero(const Engine::Ref<Hero>& hero) const { return hero && Accepts(*hero); }

bool RaidSlot::Accepts(const Hero& hero) const {
    switch (m_Type) {
        case RaidSlotType::Faction:
            return hero.faction() == m_Faction;
        case RaidSlotType::DamageType:
            return hero.damageType() == m_DamageType;
        case RaidSlotType::WeaponType:
            return hero.classType() == m_WeaponType;
        case RaidSlotType::Hero:
            // Compares ids, so another Hero object with the same id fits too. While m_Hero is null
            // the slot refuses everyone.
            return m_Hero && hero.heroId() == m_Hero->heroId();
        case RaidSlotType::Any:
            return true;
    }
    return true;
}

void RaidSlot::SelectHero(const Engine::Ref<Hero>& hero) {
    const auto manager = m_Raids.Lock();
    const auto data = manager ? manager->data() : nullptr;
    if (!hero) {
        m_SelectedHero = nullptr;
        if (data) data->RemoveHeroFromRaidSlot(m_RaidId, m_SlotIndex);
        return;
    }
    // A refused hero leaves both the earlier selection and the raid data as they were.
    if (!CanSelectHero(hero)) return;
    m_SelectedHero = hero;
    if (data) data->EquipHeroToRaidSlot(m_RaidId, m_SlotIndex, hero->heroId());
}

}  // namespace Kelvo
