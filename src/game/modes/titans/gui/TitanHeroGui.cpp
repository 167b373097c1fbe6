#include "game/modes/titans/gui/TitanHeroGui.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(TitanHeroGui);

void TitanHeroGui::Describe(Engine::Type<TitanHeroGui>& type) {
    type.Name("Kelvo::TitanHeroGui").Base<MissionHeroGUI>().Field("m_StaminaGrid", &TitanHeroGui::m_StaminaGrid);
}

void TitanHeroGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    MissionHeroGUI::Construct(std::move(localization));
    m_Pool = std::move(pool.value);
}

bool TitanHeroGui::Initialize(const Engine::Ref<Hero>& hero, WeaponType weaponType, int32_t tier, ElementType element,
                              Faction faction, const Enemies& enemyProbabilities, bool isLeader, float delay,
                              int32_t& power, int32_t& bonusPower, const std::vector<Engine::Ref<Hero>>& equippedHeroes,
                              const Engine::Ref<Hero>& selectedHero, bool showPassiveSkill,
                              GameModesGui::GameMode gameMode, bool animateHighlight) {
    const bool animated = MissionHeroGUI::Initialize(hero, weaponType, tier, element, faction, enemyProbabilities,
                                                     isLeader, delay, power, bonusPower, equippedHeroes, selectedHero,
                                                     showPassiveSkill, gameMode, animateHighlight);
    if (weaponType == WeaponType::None) return animated;
    m_Stamina.Use(m_StaminaGrid, m_Pool);
    m_Stamina.Show(hero ? hero->titanStamina() : 0, hero ? hero->maxTitanStamina() : 0);
    return animated;
}

void TitanHeroGui::BeforeHide() {
    MissionHeroGUI::BeforeHide();
    m_Stamina.Clear();
}

}  // namespace Kelvo
