#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/WidgetNames.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/offers/OfferCountdown.h"
#include "game/menu/offers/OfferSellingDialog.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GuiPool;
class MenuTexturesLoader;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class ConfirmDialog;
class OfferDialogLook;
class GameReward;
class KelvoIAPManager;
class ValueStickerInOfferGui;
class Wallet;
namespace Offers {
class Offer;
class OffersManager;
}  // namespace Offers

/// An offer that has no dialog of its own: a pack of rewards with its title, description, value, price, countdown
/// and buy button. Opened by a trigger its close control appears only after the configured delay; opened from the
/// shop at once.
class OfferPackDialog : public OfferSellingDialog {
public:
    static void Describe(Engine::Type<OfferPackDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader);

    const Engine::Ref<Offers::Offer>& offer() const { return m_Offer; }
    static constexpr int kCardsPerRow = 3;
    /// The width of the cards' row in the dialog's layout.
    static constexpr float kRewardsWidth = 990;

protected:
    /// The texts of the time left and of the end, for the kinds that sell once.
    void SetCountdownTexts(const char* endsIn, const char* expired) { m_Countdown = OfferCountdown(endsIn, expired); }
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void Update() override;
    /// The price on the buy button and the discount against the earlier price; run again when the store's prices
    /// arrive.
    void InitializeButton();
    void InitializeDiscount();
    /// The offer's big picture, or its loading sign while it downloads; none without a picture.
    virtual void ShowPicture();
    /// Whether the big picture is on screen rather than on its way.
    bool isPictureShown() const;

private:
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void OnBuyClicked();
    void OnCloseClicked();
    void OnPricesUpdated(bool success);
    void OnTextureReady(std::string textureId);

    Engine::Ref<OfferDialogLook> m_Look;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::RawImage> m_OfferImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<ValueStickerInOfferGui> m_ValueStickerInOfferGui;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::Text> m_OfferPrice;
    Engine::Ref<Engine::Image> m_OfferGoldIcon;
    Engine::Ref<Engine::Text> m_OfferGoldPrice;
    Engine::Ref<Engine::GameObject> m_LoadingPrice;
    Engine::Ref<Engine::CanvasGroup> m_BottomCanvasGroup;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipGetText;
    Engine::Ref<Engine::Image> m_VipPointsIcon;
    Engine::Ref<Engine::Text> m_VipPointsText;
    Engine::Ref<Engine::Image> m_MiniIcon;
    Engine::Ref<Engine::Text> m_OfferEndTime;
    Engine::Ref<Engine::GameObject> m_OffPart;
    Engine::Ref<Engine::Text> m_OffText;
    Engine::Ref<Engine::Text> m_OffPreviousPrice;
    Engine::Ref<Engine::Image> m_OffPreviousPriceSlash;
    Engine::Ref<Engine::Image> m_OffPreviousGoldIcon;
    Engine::Ref<Engine::Text> m_OffPreviousGoldPrice;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ShowUpSound;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
    OfferBuying m_Buying;

    Engine::Ref<Offers::Offer> m_Offer;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    OfferCountdown m_Countdown{"ID_OfferEndsInX"};
    bool m_IsActive = false;
};

}  // namespace Kelvo
