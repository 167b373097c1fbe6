#pragma once
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/zones/gui/DarkZoneStaminaRow.h"

namespace Kelvo {

/// A team slot of the zones' mission dialogs and of their hero selection: the campaign's slot with the hero's
/// dark-zone stamina below it.
class DarkZoneHeroGui : public MissionHeroGUI {
public:
    static void Describe(Engine::Type<DarkZoneHeroGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);

    bool Initialize(const Engine::Ref<Hero>& hero, WeaponType weaponType, int32_t tier, ElementType element,
                    Faction faction, const Enemies& enemyProbabilities, bool isLeader, float delay, int32_t& power,
                    int32_t& bonusPower, const std::vector<Engine::Ref<Hero>>& equippedHeroes,
                    const Engine::Ref<Hero>& selectedHero, bool showPassiveSkill, GameModesGui::GameMode gameMode,
                    bool animateHighlight) override;
    void BeforeHide() override;
    const DarkZoneStaminaRow& stamina() const { return m_Stamina; }

private:
    void InitializeStamina(const Engine::Ref<Hero>& hero);

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Engine::GameObject> m_UnlimitedStamina;
    DarkZoneStaminaRow m_Stamina;
};

}  // namespace Kelvo
