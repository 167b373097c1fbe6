#include "game/menu/offers/heropack/OfferHeroPackBoxGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DownloadEvents.h"
#include "game/menu/heroes/detail/NewHeroDialog.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/items/IItem.h"

namespace Kelvo {

KELVO_REGISTER(OfferHeroPackBoxGui);

void OfferHeroPackBoxGui::Describe(Engine::Type<OfferHeroPackBoxGui>& type) {
    type.Name("Kelvo::OfferHeroPackBoxGui")
        .Base<Engine::Component>()
        .Field("m_Sunburst", &OfferHeroPackBoxGui::m_Sunburst)
        .Field("m_ItemName", &OfferHeroPackBoxGui::m_ItemName)
        .Field("m_Image", &OfferHeroPackBoxGui::m_Image)
        .Field("m_MaxSize", &OfferHeroPackBoxGui::m_MaxSize);
}

void OfferHeroPackBoxGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_AssetsLoader = std::move(assetsLoader.value);
}

Engine::Task<> OfferHeroPackBoxGui::InitializeAsync(const IItem& item, Engine::Color heroColor) {
    if (m_Sunburst) m_Sunburst->SetColor(heroColor);
    if (m_ItemName) m_ItemName->SetText(item.name());
    if (m_Image) {
        const float side = NewHeroDialog::ItemPictureSide(m_MaxSize, item.spriteSize());
        m_Image->rectTransform().SetSizeDelta({side, side});
    }
    return LoadItemTexture(item.sprite());
}

Engine::Task<> OfferHeroPackBoxGui::LoadItemTexture(Engine::AssetReference sprite) {
    if (!m_Image) co_return;
    m_Image->gameObject().SetActive(false);
    const Engine::Ref<OfferHeroPackBoxGui> self(this);
    if (m_AssetsLoader) {
        const int64_t size = co_await m_AssetsLoader->GetDownloadSize({sprite.key});
        if (!self) co_return;
        if (size > 0) {
            auto options = Engine::New<Tarnwick::Core::DownloadArgs>();
            options->backgroundDownload = true;
            co_await m_AssetsLoader->PreDownload({sprite.key}, options);
            if (!self) co_return;
        }
    }
    if (!m_MenuTexturesLoader) co_return;
    co_await m_MenuTexturesLoader->SetTextureTask(sprite, m_LoadedTexture, m_Image);
    if (self && m_Image) m_Image->gameObject().SetActive(true);
}

void OfferHeroPackBoxGui::BeforeHide() {
    if (m_MenuTexturesLoader && m_Image) m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_Image);
}

}  // namespace Kelvo
