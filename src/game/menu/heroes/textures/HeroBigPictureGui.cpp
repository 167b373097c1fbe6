/*
 * Connects a card's image and waiting mark to a picture holder, and clears the old picture before
 * each new one.
 */
#include "game/menu/heroes/textures/HeroBigPictureGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(HeroBigPictureGui);

void HeroBigPictureGui::Describe(Engine::Type<HeroBigPictureGui>& type) {
    using S = HeroBigPictureGui;
    type.Name("Kelvo::HeroBigPictureGui")
        .Base<Engine::Component>()
        .Field("m_Glow", &S::m_Glow)
        .Field("m_HeroImage", &S::m_HeroImage)
        .Field("m_LoadingPart", &S::m_LoadingPart);
}

void HeroBigPictureGui::Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    // The manager may be null; the holder checks for that in both Show and Clear.
    m_Picture.Use(std::move(heroBigTextureManager.value));
}

void HeroBigPictureGui::ShowPicture(const Engine::Ref<Hero>& hero) {
    m_Picture.Clear();
    // Clearing an earlier picture leaves the waiting mark on, and Show returns early for a null
    // hero, so nothing else would switch it off.
    if (!hero && m_LoadingPart) m_LoadingPart->SetActive(false);
    m_Picture.Show(hero, m_HeroImage, m_LoadingPart);
}

}  // namespace Kelvo
