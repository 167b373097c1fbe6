/*
 * Declares a card whose picture id is fixed at compile time and whose connection to the textures
 * loader lasts from Initialize to BeforeReturnToPool.
 */
#pragma once
#include <string>

#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Kelvo {

class ShopScreen;
class Sunburst;

/// The card that offers a game without interstitial ads: a promotional picture; a press opens the shop's offers.
class NoAdsBannerFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    // Serves both to request the picture and to recognise it in the ready event, so both places
    // must use this one constant.
    static constexpr const char* NO_ADS_IMAGE = "Textures/Remote/kelvo-menu-offers-no-ads-promo.png";

    static void Describe(Engine::Type<NoAdsBannerFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<FeatureData> data) override;
    void BeforeReturnToPool() override;

protected:
    void OnButtonClicked() override;

private:
    void OnDestroy() override;
    void ShowPicture();
    void OnTextureReadyToShow(std::string textureId);

    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::RawImage> m_OfferImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;
    // Passed to the loader with each texture call, when showing the picture and when giving it up.
    std::string m_LoadedTexture;
    // True while OnTextureReadyToShow is connected, which keeps each Add matched by at most one
    // Remove.
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
