#include "game/modes/zones/gui/DarkZoneHeroGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneHeroGui);

void DarkZoneHeroGui::Describe(Engine::Type<DarkZoneHeroGui>& type) {
    type.Name("Kelvo::DarkZoneHeroGui")
        .Base<MissionHeroGUI>()
        .Field("m_Grid", &DarkZoneHeroGui::m_Grid)
        .Field("m_UnlimitedStamina", &DarkZoneHeroGui::m_UnlimitedStamina);
}

void DarkZoneHeroGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_Pool = std::move(pool.value);
}

bool DarkZoneHeroGui::Initialize(const Engine::Ref<Hero>& hero, WeaponType weaponType, int32_t tier,
                                 ElementType element, Faction faction, const Enemies& enemyProbabilities, bool isLeader,
                                 float delay, int32_t& power, int32_t& bonusPower,
                                 const std::vector<Engine::Ref<Hero>>& equippedHeroes,
                                 const Engine::Ref<Hero>& selectedHero, bool showPassiveSkill,
                                 GameModesGui::GameMode gameMode, bool animateHighlight) {
    const bool flashed = MissionHeroGUI::Initialize(hero, weaponType, tier, element, faction, enemyProbabilities,
                                                    isLeader, delay, power, bonusPower, equippedHeroes, selectedHero,
                                                    showPassiveSkill, gameMode, animateHighlight);
    // A slot the mission does not have shows no hero, so neither marks of one.
    InitializeStamina(weaponType == WeaponType::None ? nullptr : hero);
    return flashed;
}

void DarkZoneHeroGui::InitializeStamina(const Engine::Ref<Hero>& hero) {
    m_Stamina.Use(m_Grid, m_Pool, m_UnlimitedStamina);
    auto look = DarkZoneStaminaRow::LookOf(hero);
    // The slot has no tired mark: the overlay keeps tired heroes out of it.
    look.tired = false;
    m_Stamina.Show(look);
}

void DarkZoneHeroGui::BeforeHide() {
    MissionHeroGUI::BeforeHide();
    m_Stamina.Clear();
}

}  // namespace Kelvo
