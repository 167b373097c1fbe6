#pragma once
#include "engine/core/Ref.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/versus/gui/MultiplayerDogTagGui.h"

namespace Engine {
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// One team slot of the versus lobby: the campaign's slot, and under the hero its dog tags, or the mark of
/// unlimited ones.
class MultiplayerHeroGui : public MissionHeroGUI {
public:
    static void Describe(Engine::Type<MultiplayerHeroGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);

    bool Initialize(const Engine::Ref<Hero>& hero, WeaponType weaponType, int32_t tier, ElementType element,
                    Faction faction, const Enemies& enemyProbabilities, bool isLeader, float delay, int32_t& power,
                    int32_t& bonusPower, const std::vector<Engine::Ref<Hero>>& equippedHeroes,
                    const Engine::Ref<Hero>& selectedHero, bool showPassiveSkill, GameModesGui::GameMode gameMode,
                    bool animateHighlight) override;
    /// Also gives the pips back to the pool.
    void BeforeHide() override;

private:
    Engine::Ref<Engine::GameObject> m_Grid;
    Engine::Ref<Engine::GameObject> m_UnlimitedDogTags;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    PVP::MultiplayerDogTagRow m_DogTagsRecords;
};

}  // namespace Kelvo
