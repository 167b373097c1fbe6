/*
 * Tints the glow behind a hero's big picture by the hero's damage type, then hands the hero to the
 * base class to show the picture.
 */
#include "game/modes/versus/gui/MultiplayerHeroPart.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerHeroPart);

void MultiplayerHeroPart::Describe(Engine::Type<MultiplayerHeroPart>& type) {
    type.Name("Kelvo::MultiplayerHeroPart").Base<HeroBigPictureGui>();
}

void MultiplayerHeroPart::InitializeHero(const Engine::Ref<Hero>& hero) {
    if (const auto& glow = this->glow()) {
        glow->gameObject().SetActive(static_cast<bool>(hero));
        // Only the colour is replaced; the glow keeps the alpha it already had.
        if (hero) glow->SetColor(ElementTypeGui::GetColor(hero->damageType()).WithAlpha(glow->color().a));
    }
    ShowPicture(hero);
}

}  // namespace Kelvo
