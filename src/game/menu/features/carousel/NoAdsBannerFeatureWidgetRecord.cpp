/*
 * Shows one fixed remote picture on a card and leads a press to the shop's offers. Initialize asks
 * the textures loader for the picture and connects to its ready event; when that event names this
 * picture, the card asks for it again. BeforeReturnToPool undoes both steps, and OnDestroy runs
 * the same code.
 */
#include "game/menu/features/carousel/NoAdsBannerFeatureWidgetRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

KELVO_REGISTER(NoAdsBannerFeatureWidgetRecord);

void NoAdsBannerFeatureWidgetRecord::Describe(Engine::Type<NoAdsBannerFeatureWidgetRecord>& type) {
    using R = NoAdsBannerFeatureWidgetRecord;
    type.Name("Kelvo::NoAdsBannerFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_Sunburst", &R::m_Sunburst)
        .Field("m_OfferImage", &R::m_OfferImage)
        .Field("m_Loading", &R::m_Loading);
}

void NoAdsBannerFeatureWidgetRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_EventAggregator = std::move(eventAggregator.value);
    if (menu.value) m_ShopScreen = menu.value->Reference<ShopScreen>();
}

void NoAdsBannerFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    FeatureWidgetRecord::Initialize(std::move(data));
    if (m_Sunburst) m_Sunburst->SetColor(KelvoColors::azure());
    ShowPicture();
    // The exchange sets the flag and returns its old value, so a card initialized twice without a
    // return connects only once. Without a loader the flag stays false.
    if (m_MenuTexturesLoader && !std::exchange(m_ConnectedEvents, true))
        m_MenuTexturesLoader->TextureReadyToShow.Add(this, &NoAdsBannerFeatureWidgetRecord::OnTextureReadyToShow);
}

void NoAdsBannerFeatureWidgetRecord::ShowPicture() {
    if (m_MenuTexturesLoader && m_OfferImage && m_Loading)
        m_MenuTexturesLoader->SetRemoteTexture(NO_ADS_IMAGE, m_LoadedTexture, *m_OfferImage, *m_Loading);
}

void NoAdsBannerFeatureWidgetRecord::OnTextureReadyToShow(std::string textureId) {
    // The event carries a texture's id and may be about another card's picture, so the text is
    // compared first. A card that is not shown ignores it.
    if (isShown() && textureId == NO_ADS_IMAGE) ShowPicture();
}

void NoAdsBannerFeatureWidgetRecord::OnButtonClicked() {
    if (const auto shop = m_ShopScreen ? m_ShopScreen->Value() : nullptr) shop->ShowOffersShop(ShopAccessFrom::Rest);
    // Published whether or not the shop was found, and after the shop has been asked to open.
    if (m_EventAggregator) m_EventAggregator->Publish(Engine::New<NoAdsBannerClickedEvent>());
}

void NoAdsBannerFeatureWidgetRecord::BeforeReturnToPool() {
    FeatureWidgetRecord::BeforeReturnToPool();
    // Uses the same m_LoadedTexture, image and loading object as ShowPicture, but no picture id.
    if (m_MenuTexturesLoader && m_OfferImage && m_Loading)
        m_MenuTexturesLoader->SetRemoteTexture({}, m_LoadedTexture, *m_OfferImage, *m_Loading);
    // Clears the flag as it disconnects, so a second call removes nothing and the next Initialize
    // connects again.
    if (m_MenuTexturesLoader && std::exchange(m_ConnectedEvents, false))
        m_MenuTexturesLoader->TextureReadyToShow.Remove(this, &NoAdsBannerFeatureWidgetRecord::OnTextureReadyToShow);
}

// The loader's event holds a handler bound to this object, so it must be disconnected even if the
// card is destroyed without going back to the pool.
void NoAdsBannerFeatureWidgetRecord::OnDestroy() { BeforeReturnToPool(); }

}  // namespace Kelvo
