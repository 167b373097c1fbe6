#include "game/modes/versus/gui/MultiplayerHeroGui.h"

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerHeroGui);

void MultiplayerHeroGui::Describe(Engine::Type<MultiplayerHeroGui>& type) {
    type.Name("Kelvo::MultiplayerHeroGui")
        .Base<MissionHeroGUI>()
        .Field("m_Grid", &MultiplayerHeroGui::m_Grid)
        .Field("m_UnlimitedDogTags", &MultiplayerHeroGui::m_UnlimitedDogTags);
}

void MultiplayerHeroGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    MissionHeroGUI::Construct(std::move(localization));
    m_Pool = std::move(pool.value);
}

bool MultiplayerHeroGui::Initialize(const Engine::Ref<Hero>& hero, WeaponType weaponType, int32_t tier,
                                    ElementType element, Faction faction, const Enemies& enemyProbabilities,
                                    bool isLeader, float delay, int32_t& power, int32_t& bonusPower,
                                    const std::vector<Engine::Ref<Hero>>& equippedHeroes,
                                    const Engine::Ref<Hero>& selectedHero, bool showPassiveSkill,
                                    GameModesGui::GameMode gameMode, bool animateHighlight) {
    const bool flashed = MissionHeroGUI::Initialize(hero, weaponType, tier, element, faction, enemyProbabilities,
                                                    isLeader, delay, power, bonusPower, equippedHeroes, selectedHero,
                                                    showPassiveSkill, gameMode, animateHighlight);
    m_DogTagsRecords.Bind(m_Pool, m_Grid, m_UnlimitedDogTags);
    m_DogTagsRecords.Show(weaponType != WeaponType::None ? hero.get() : nullptr);
    return flashed;
}

void MultiplayerHeroGui::BeforeHide() {
    MissionHeroGUI::BeforeHide();
    m_DogTagsRecords.Release();
}

}  // namespace Kelvo
