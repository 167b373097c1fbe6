#include "game/modes/versus/gui/MultiplayerHeroPart.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerHeroPart);

void MultiplayerHeroPart::Describe(Engine::Type<MultiplayerHeroPart>& type) {
    using S = MultiplayerHeroPart;
    type.Name("Kelvo::MultiplayerHeroPart")
        .Base<Engine::Component>()
        .Field("m_Glow", &S::m_Glow)
        .Field("m_HeroImage", &S::m_HeroImage)
        .Field("m_LoadingPart", &S::m_LoadingPart);
}

void MultiplayerHeroPart::Construct(Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_HeroBigTextureManager = std::move(heroBigTextureManager.value);
}

void MultiplayerHeroPart::InitializeHero(const Engine::Ref<Hero>& hero) {
    if (m_Glow) {
        m_Glow->gameObject().SetActive(static_cast<bool>(hero));
        if (hero) m_Glow->SetColor(ElementTypeGui::GetColor(hero->damageType()).WithAlpha(m_Glow->color().a));
    }
    BeforeHide();
    if (!hero || !m_HeroBigTextureManager || !m_HeroImage) {
        if (m_LoadingPart) m_LoadingPart->SetActive(false);
        return;
    }
    m_CancellationTokenSource.emplace();
    m_HeroBigTextureManager->SetUpHeroTexture(hero, m_HeroImage, m_LoadingPart, m_LoadedTexture,
                                              m_CancellationTokenSource->Token());
}

void MultiplayerHeroPart::BeforeHide() {
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.reset();
    if (m_HeroBigTextureManager && m_HeroImage)
        m_HeroBigTextureManager->UnloadTexture(m_HeroImage, m_LoadingPart, m_LoadedTexture);
}

}  // namespace Kelvo
