#pragma once
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/titans/gui/TitanStaminaRow.h"

namespace Kelvo {

/// A team slot of the titan screen: the mission dialogs' slot with the hero's titan stamina as a row of pips.
class TitanHeroGui : public MissionHeroGUI {
public:
    static void Describe(Engine::Type<TitanHeroGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);

    bool Initialize(const Engine::Ref<Hero>& hero, WeaponType weaponType, int32_t tier, ElementType element,
                    Faction faction, const Enemies& enemyProbabilities, bool isLeader, float delay, int32_t& power,
                    int32_t& bonusPower, const std::vector<Engine::Ref<Hero>>& equippedHeroes,
                    const Engine::Ref<Hero>& selectedHero, bool showPassiveSkill, GameModesGui::GameMode gameMode,
                    bool animateHighlight) override;
    void BeforeHide() override;
    /// The pips lit now.
    int32_t staminaShown() const { return m_Stamina.lit(); }
    size_t staminaPips() const { return m_Stamina.size(); }

private:
    Engine::Ref<Engine::RectTransform> m_StaminaGrid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    TitanStaminaRow m_Stamina;
};

}  // namespace Kelvo
