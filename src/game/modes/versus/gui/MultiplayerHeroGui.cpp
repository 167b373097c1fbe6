/*
 * Fills the dog tag row of a versus team slot through the stamina hook of the slot class it
 * derives from.
 */
#include "game/modes/versus/gui/MultiplayerHeroGui.h"

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerHeroGui);

void MultiplayerHeroGui::Describe(Engine::Type<MultiplayerHeroGui>& type) {
    type.Name("Kelvo::MultiplayerHeroGui")
        .Base<MissionHeroGUI>()
        .Field("m_Grid", &MultiplayerHeroGui::m_Grid)
        .Field("m_UnlimitedDogTags", &MultiplayerHeroGui::m_UnlimitedDogTags);
}

void MultiplayerHeroGui::ShowStamina(const Engine::Ref<Hero>& hero) {
    // Binding comes first: it hands the row the pool, grid and unlimited mark before the hero's
    // tags are set up.
    m_DogTagsRecords.Bind(pool(), m_Grid, m_UnlimitedDogTags);
    m_DogTagsRecords.InitializeDogTags(hero.get());
}

}  // namespace Kelvo
