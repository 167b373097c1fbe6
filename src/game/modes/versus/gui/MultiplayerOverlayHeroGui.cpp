/*
 * Ties the dog tags to this card's hero when ShowStamina runs, whatever the game mode, and
 * releases them after the base class has done its own hiding; a card without m_DogTags skips both
 * steps.
 */
#include "game/modes/versus/gui/MultiplayerOverlayHeroGui.h"

#include "engine/scene/GameObject.h"
#include "game/modes/versus/gui/MultiplayerDogTagGui.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerOverlayHeroGui);

void MultiplayerOverlayHeroGui::Describe(Engine::Type<MultiplayerOverlayHeroGui>& type) {
    type.Name("Kelvo::MultiplayerOverlayHeroGui")
        .Base<MissionOverlayHeroGui>()
        .Field("m_DogTags", &MultiplayerOverlayHeroGui::m_DogTags);
}

void MultiplayerOverlayHeroGui::ShowStamina(GameModesGui::GameMode /*gameMode*/) {
    if (m_DogTags) m_DogTags->Initialize(hero().get());
}

void MultiplayerOverlayHeroGui::BeforeHide() {
    MissionOverlayHeroGui::BeforeHide();
    if (m_DogTags) m_DogTags->Release();
}

}  // namespace Kelvo
