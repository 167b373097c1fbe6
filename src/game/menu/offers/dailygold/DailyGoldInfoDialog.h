#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class PurchaseSucceededEvent;
}

namespace Kelvo {

class ConfirmDialog;
class DailyGoldDialogRecord;
class DailyGoldManager;
class DailyGoldOffer;
class KelvoIAPManager;
class Sunburst;

/// The daily-gold plans for sale: one card for the special plan of a player who never bought one, two for the
/// regular plans afterwards. A card's button starts its store purchase; a purchase closes the dialog.
class DailyGoldInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<DailyGoldInfoDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog);

    static constexpr float kOneOfferIconY = 107, kTwoOffersIconY = 347, kOneOfferHintY = -557, kTwoOffersHintY = -741;
    /// The frame around the cards: its centre and height in each layout.
    static constexpr float kOneOfferFrameY = -180, kOneOfferFrameHeight = 1000, kTwoOffersFrameY = -100,
                           kTwoOffersFrameHeight = 1400;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;

private:
    void Buy(size_t index);
    void BuyFirst() { Buy(0); }
    void BuySecond() { Buy(1); }
    void Close();
    void OnPricesUpdated(bool success);
    void OnPurchaseSucceeded(const Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent>& purchase);

    Engine::Ref<Engine::Text> m_OneOfferSubTitle;
    Engine::Ref<Engine::Text> m_TwoOfferSubTitle;
    Engine::Ref<Engine::RectTransform> m_IconRectTransform;
    Engine::Ref<Sunburst> m_IconSunburst;
    Engine::Ref<DailyGoldDialogRecord> m_OneOffer;
    std::vector<Engine::Ref<DailyGoldDialogRecord>> m_TwoOffers;
    Engine::Ref<Engine::RectTransform> m_BottomHint;
    Engine::Ref<Engine::RectTransform> m_Frame;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    std::vector<Engine::Ref<DailyGoldOffer>> m_Offers;
    bool m_PricesConnected = false;
};

}  // namespace Kelvo
