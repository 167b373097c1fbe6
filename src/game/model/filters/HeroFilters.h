#pragma once
#include <string>
#include <vector>

#include "game/model/filters/IHeroFilter.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// Passes the heroes whose class is exactly the weapon type: `All` passes only a hero whose class is `All`.
class HeroClassFilter : public IHeroFilter {
public:
    static void Describe(Engine::Type<HeroClassFilter>& type) {
        type.Name("Kelvo::HeroClassFilter").Base<IHeroFilter>().Field("weaponType", &HeroClassFilter::weaponType);
    }
    std::vector<size_t> Select(std::span<const Hero* const> heroes) const override;
    WeaponType weaponType = WeaponType::None;
};

/// Passes the heroes of one element.
class HeroElementFilter : public IHeroFilter {
public:
    static void Describe(Engine::Type<HeroElementFilter>& type) {
        type.Name("Kelvo::HeroElementFilter").Base<IHeroFilter>().Field("elementType", &HeroElementFilter::elementType);
    }
    std::vector<size_t> Select(std::span<const Hero* const> heroes) const override;
    ElementType elementType = ElementType::None;
};

/// Passes the heroes of one faction.
class HeroFactionFilter : public IHeroFilter {
public:
    static void Describe(Engine::Type<HeroFactionFilter>& type) {
        type.Name("Kelvo::HeroFactionFilter").Base<IHeroFilter>().Field("faction", &HeroFactionFilter::faction);
    }
    std::vector<size_t> Select(std::span<const Hero* const> heroes) const override;
    Faction faction = Faction::None;
};

/// Passes the heroes whose id is listed, compared exactly; an empty list passes nobody.
class HeroIdFilter : public IHeroFilter {
public:
    static void Describe(Engine::Type<HeroIdFilter>& type) {
        type.Name("Kelvo::HeroIdFilter").Base<IHeroFilter>().Field("m_Ids", &HeroIdFilter::m_Ids);
    }
    std::vector<size_t> Select(std::span<const Hero* const> heroes) const override;
    std::vector<std::string> m_Ids;
};

/// Passes by place in the list it is given: the first is the leader, the next two the wingmen. Placed after other
/// filters it sees the squad they narrowed.
class HeroRoleFilter : public IHeroFilter {
public:
    static void Describe(Engine::Type<HeroRoleFilter>& type) {
        type.Name("Kelvo::HeroRoleFilter")
            .Base<IHeroFilter>()
            .Field("leader", &HeroRoleFilter::leader)
            .Field("wingman", &HeroRoleFilter::wingman);
    }
    std::vector<size_t> Select(std::span<const Hero* const> heroes) const override;
    bool leader = false;
    bool wingman = false;
};

}  // namespace Kelvo
