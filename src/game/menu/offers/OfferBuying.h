#pragma once
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;
class FindCurrencyDialog;
class Wallet;
namespace Offers {
class Offer;
class OffersManager;
}  // namespace Offers

/// What the dialogs that sell one offer share: the price on the buy button, for gold or once the phone's store has
/// it, and the checks before a purchase, with the dialogs they lead to.
class OfferBuying {
public:
    OfferBuying() = default;
    OfferBuying(const Engine::Ref<Tarnwick::Core::GUIMenu>& menu, Engine::Ref<Wallet> wallet,
                Engine::Ref<ConfirmDialog> confirmDialog);

    struct PriceParts {
        Engine::Ref<Engine::Text> storePrice;
        Engine::Ref<Engine::Image> goldIcon;
        Engine::Ref<Engine::Text> goldPrice;
        Engine::Ref<Engine::GameObject> loading;
    };
    /// A pack sold for gold shows its gold price centred with its icon; one sold at the phone's store its store price
    /// once known, and the loading mark until then.
    static void ShowPrice(const PriceParts& parts, const Offers::Offer& offer,
                          Tarnwick::Core::LocalizationModule* localization);
    struct DiscountParts {
        Engine::Ref<Engine::GameObject> part;
        Engine::Ref<Engine::Text> off;
        Engine::Ref<Engine::Text> previousPrice;
        Engine::Ref<Engine::Image> slash;
    };
    /// The discount against the earlier price, when `shown`: "X% OFF" and the earlier price struck through by a
    /// line no wider than its text.
    static void ShowDiscount(const DiscountParts& parts, bool shown, float discount, const std::string& previousPrice,
                             Tarnwick::Core::LocalizationModule* localization);
    /// A pack sold for gold strikes through its earlier amount with the coin before it: the two centred as one group,
    /// the line as wide as the group.
    static void CentrePreviousGoldPrice(Engine::Image& coin, Engine::Text& amount, Engine::Image* slash);
    struct VipParts {
        Engine::Ref<Engine::GameObject> part;
        Engine::Ref<Engine::Text> get;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Text> points;
    };
    /// The VIP points a purchase brings on one centred line, "You get", the VIP icon and the points in the words of
    /// `pointsTextId`; hidden for none.
    static void ShowVipLine(const VipParts& parts, int32_t vipPoints, const char* pointsTextId,
                            const Tarnwick::Core::LocalizationModule* localization);
    /// The error dialog of a store that has not told the product's price.
    static void ShowStoreNotResponding(ConfirmDialog* confirmDialog,
                                       const Tarnwick::Core::LocalizationModule* localization);

    /// Whether the purchase may go ahead: enough gold, else the find-currency dialog for what is missing; the
    /// store's product known, else the error dialog.
    bool CanStart(const Offers::Offer& offer, const Tarnwick::Core::LocalizationModule* localization) const;
    /// Buys the offer's first product when it runs and `CanStart` lets it; the dialog stays, for the purchase's
    /// result replaces it.
    void Buy(const Engine::Ref<Offers::Offer>& offer, Offers::OffersManager& offersManager,
             const Tarnwick::Core::LocalizationModule* localization) const;

private:
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
};

}  // namespace Kelvo
