#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class Hero;
class RaidManager;
class RaidSlotRaw;

/// One hero slot of a raid: its restriction (a faction, an element, a weapon class, one named hero, or anyone) and
/// the hero put in it. The restriction and the hero are read from the raw slot once; a selection is written back
/// to the raw slot, where it lives until the raids are loaded again.
class RaidSlot : public Engine::Object {
public:
    enum class RaidSlotType : int32_t { Any = 0, Faction = 1, DamageType = 2, WeaponType = 3, Hero = 4 };

    static void Describe(Engine::Type<RaidSlot>& type) { type.Name("Kelvo::RaidSlot"); }
    RaidSlot(Engine::Weak<RaidManager> raids, std::string raidId, int32_t slotIndex);

    bool CanSelectHero(const Engine::Ref<Hero>& hero) const;
    bool Accepts(const Hero& hero) const;
    /// A hero that passes the restriction goes in; null empties the slot; any other hero is ignored.
    void SelectHero(const Engine::Ref<Hero>& hero);
    void UnselectHero() { SelectHero(nullptr); }

    const Engine::Ref<Hero>& selectedHero() const { return m_SelectedHero; }
    RaidSlotType type() const { return m_Type; }
    Faction faction() const { return m_Faction; }
    ElementType damageType() const { return m_DamageType; }
    WeaponType weaponType() const { return m_WeaponType; }
    /// The one hero a hero slot takes; null for other slots or a hero not in the roster.
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    int32_t slotIndex() const { return m_SlotIndex; }
    const std::string& raidId() const { return m_RaidId; }
    bool isInitialized() const { return m_IsInitialized; }

    /// The restriction a raw slot's type names; an unknown text is logged and taken for anyone.
    static RaidSlotType ParseType(const std::string& slotType);

private:
    void ReadRestriction(const RaidSlotRaw& raw);

    Engine::Weak<RaidManager> m_Raids;
    std::string m_RaidId;
    int32_t m_SlotIndex = 0;
    Engine::Ref<Hero> m_SelectedHero;
    RaidSlotType m_Type = RaidSlotType::Any;
    Faction m_Faction{};
    ElementType m_DamageType{};
    WeaponType m_WeaponType{};
    Engine::Ref<Hero> m_Hero;
    bool m_IsInitialized = false;
};

}  // namespace Kelvo
