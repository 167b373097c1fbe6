/*
 * Declares a dialog with two modes that share one layout. The widgets are listed in Describe, the
 * services come through Construct, and the remaining fields hold what the last layout worked out.
 * Initialize sets that state, Update compares it with the live energy and sale, and the buy click
 * uses it. The stored price and sale are always set together in SetBottomPart and have to stay a
 * pair.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/widgets/BuyOrWatchRow.h"

namespace Engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class MenuTexturesLoader;
class SoundEntryBase;
class SoundsManager;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class DialogCache;
class EnergyManager;
class FindCurrencyDialog;
class OutOfVipLevelGuiManager;
class PriceAndSaleGui;
class SaleGui;
class VipManager;
class Wallet;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// Where the player refills campaign energy: a pack for gold, or a rewarded ad. Opened from the header's energy
/// counter to add energy, with the countdown to the next point, or when a mission lacks the energy to start.
class EnergyDialog : public Tarnwick::Core::GUIDialog {
public:
    // The dialog cache carries these as plain numbers and Initialize casts them back, so a changed
    // value has to be changed for the openers too.
    enum class Type : int32_t { AddEnergy = 0, NotEnoughEnergy = 1 };

    // Lists the widgets and the sound by name. Services and running state are left out, since
    // Construct and the dialog's own methods fill them.
    static void Describe(Engine::Type<EnergyDialog>& type) {
        type.Name("Kelvo::EnergyDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_TitleText", &EnergyDialog::m_TitleText)
            .Field("m_IconImage", &EnergyDialog::m_IconImage)
            .Field("m_EnergyText", &EnergyDialog::m_EnergyText)
            .Field("m_BuyEnergyText", &EnergyDialog::m_BuyEnergyText)
            .Field("m_VipBonusText", &EnergyDialog::m_VipBonusText)
            .Field("m_BuyOrWatchRow", &EnergyDialog::m_BuyOrWatchRow)
            .Field("m_ButtonShadow", &EnergyDialog::m_ButtonShadow)
            .Field("m_BuysRemaining", &EnergyDialog::m_BuysRemaining)
            .Field("m_CloseButton", &EnergyDialog::m_CloseButton)
            .Field("m_BuyButton", &EnergyDialog::m_BuyButton)
            .Field("m_BuyText", &EnergyDialog::m_BuyText)
            .Field("m_PriceAndSaleGui", &EnergyDialog::m_PriceAndSaleGui)
            .Field("m_SaleGui", &EnergyDialog::m_SaleGui)
            .Field("m_VipPart", &EnergyDialog::m_VipPart)
            .Field("m_VipLevelText", &EnergyDialog::m_VipLevelText)
            .Field("m_WatchButton", &EnergyDialog::m_WatchButton)
            .Field("m_WatchText", &EnergyDialog::m_WatchText)
            .Field("m_WatchAdIcon", &EnergyDialog::m_WatchAdIcon)
            .Field("m_EnergyBuySound", &EnergyDialog::m_EnergyBuySound);
    }
    static constexpr const char* kIconSprite = "kelvo-menu-ico-energy-big";

    // The first four services are required. Each of the others may be left out, and its feature
    // goes with it: no ad manager means no watch offer, no sales manager means the full price.
    void Construct(Engine::Ref<EnergyManager> energyManager, Engine::Ref<Wallet> wallet,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager = {},
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevelGuiManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader = {});

    // Tells the mode read at the last Initialize; before the first one it is AddEnergy.
    Type currentDialogType() const { return m_CurrentDialogType; }
    // The price in gold after any sale, as of the last layout, and 0 before the first. A click on
    // buy charges this amount.
    int32_t purchasePrice() const { return m_PurchasePrice; }
    /// The energy sale in force at the last layout, or none.
    const Engine::Ref<Sales::Sale>& sale() const { return m_Sale; }
    /// Buys a pack, or leads to the VIP dialog or to more gold.
    void OnBuyClicked();
    // Starts the rewarded ad and leaves the dialog open until its energy is reported.
    void OnWatchClicked();

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void OnDisable() override;
    // The back key does the same as the close button, and nothing is bought.
    void OnBack() override { Close(); }
    void Update() override;

    void SetTexts();
    void SetBottomPart();
    void SetEnergyLine();
    void SetBuyButton();
    // Lays out the whole bottom part, not just the watch button, so the sale and price are read
    // afresh as well.
    void OnAdStateUpdate() { SetBottomPart(); }
    // The ad has paid out, so the dialog has done its job and closes as it does after a purchase.
    void OnEnergyFromAdvertisement() { Close(); }
    void Close();

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::Text> m_EnergyText;
    Engine::Ref<Engine::Text> m_BuyEnergyText;
    Engine::Ref<Engine::Text> m_VipBonusText;
    Engine::Ref<BuyOrWatchRow> m_BuyOrWatchRow;
    // Its top edge is lowered when recharges are unlimited, where the count of remaining buys is
    // blank.
    Engine::Ref<Engine::RectTransform> m_ButtonShadow;
    Engine::Ref<Engine::Text> m_BuysRemaining;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::Text> m_BuyText;
    Engine::Ref<PriceAndSaleGui> m_PriceAndSaleGui;
    Engine::Ref<SaleGui> m_SaleGui;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Button> m_WatchButton;
    Engine::Ref<Engine::Text> m_WatchText;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_EnergyBuySound;

    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<VipManager> m_VipManager;
    // Null when no menu was given. The buy click then passes a null dialog to the gold check.
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVipLevelGuiManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;

    Type m_CurrentDialogType = Type::AddEnergy;
    // Whether the last painted line said full. Update needs it beside the live amount to notice
    // when the one changes without the other.
    bool m_EnergyIsFull = false;
    // The countdown second Update last painted; Initialize sets it back to -1 when adding energy.
    int64_t m_ShownTime = -1;
    int32_t m_PurchasePrice = 0;
    // Read once per Initialize, so the text and the test for full use the same maximum while the
    // dialog is open.
    int32_t m_MaxEnergyNumber = 0;
    // Kept up by the textures loader, which is handed it on each call. Not being empty is the sign
    // that a picture has to be given back.
    std::string m_LoadedTexture;
    // Null when no energy sale runs. Update watches it and starts the dialog over once it is no
    // longer active.
    Engine::Ref<Sales::Sale> m_Sale;
};

}  // namespace Kelvo
