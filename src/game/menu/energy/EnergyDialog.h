#pragma once
#include <cstdint>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class SoundEntryBase;
class SoundsManager;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class EnergyManager;
class FindCurrencyDialog;
class VipManager;
class Wallet;

/// Where the player refills campaign energy: a pack for gold, or a rewarded ad. Opened from the header's energy
/// counter to add energy, with the countdown to the next point, or when a mission lacks the energy to start.
class EnergyDialog : public Tarnwick::Core::GUIDialog {
public:
    enum class Type : int32_t { AddEnergy = 0, NotEnoughEnergy = 1 };

    static void Describe(Engine::Type<EnergyDialog>& type) {
        type.Name("Kelvo::EnergyDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_TitleText", &EnergyDialog::m_TitleText)
            .Field("m_IconImage", &EnergyDialog::m_IconImage)
            .Field("m_EnergyText", &EnergyDialog::m_EnergyText)
            .Field("m_BuyEnergyText", &EnergyDialog::m_BuyEnergyText)
            .Field("m_VipBonusText", &EnergyDialog::m_VipBonusText)
            .Field("m_ButtonsRectTransform", &EnergyDialog::m_ButtonsRectTransform)
            .Field("m_ButtonShadow", &EnergyDialog::m_ButtonShadow)
            .Field("m_BuysRemaining", &EnergyDialog::m_BuysRemaining)
            .Field("m_CloseButton", &EnergyDialog::m_CloseButton)
            .Field("m_BuyRectTransform", &EnergyDialog::m_BuyRectTransform)
            .Field("m_BuyButton", &EnergyDialog::m_BuyButton)
            .Field("m_BuyText", &EnergyDialog::m_BuyText)
            .Field("m_PriceText", &EnergyDialog::m_PriceText)
            .Field("m_VipPart", &EnergyDialog::m_VipPart)
            .Field("m_VipLevelText", &EnergyDialog::m_VipLevelText)
            .Field("m_WatchButton", &EnergyDialog::m_WatchButton)
            .Field("m_WatchText", &EnergyDialog::m_WatchText)
            .Field("m_WatchAdIcon", &EnergyDialog::m_WatchAdIcon)
            .Field("m_EnergyBuySound", &EnergyDialog::m_EnergyBuySound);
    }
    static constexpr const char* kIconSprite = "kelvo-menu-ico-energy-big";

    void Construct(Engine::Ref<EnergyManager> energyManager, Engine::Ref<Wallet> wallet,
                   Engine::Ref<VipManager> vipManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    /// The form the next show takes.
    // TODO(menu): read from the dialog cache's dialogToShow once the cache is on main.
    void SetDialogToShow(Type type) { m_DialogToShow = type; }
    Type currentDialogType() const { return m_CurrentDialogType; }
    int32_t purchasePrice() const { return m_PurchasePrice; }
    /// Buys a pack, or leads to the VIP dialog or to more gold.
    void OnBuyClicked();
    void OnWatchClicked();

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void OnBack() override { Close(); }
    void Update() override;

    void SetTexts();
    void SetBottomPart();
    void SetEnergyLine();
    void OnAdStateUpdate() { SetBottomPart(); }
    void OnEnergyFromAdvertisement() { Close(); }
    void Close();

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Image> m_IconImage;
    Engine::Ref<Engine::Text> m_EnergyText;
    Engine::Ref<Engine::Text> m_BuyEnergyText;
    Engine::Ref<Engine::Text> m_VipBonusText;
    Engine::Ref<Engine::RectTransform> m_ButtonsRectTransform;
    Engine::Ref<Engine::RectTransform> m_ButtonShadow;
    Engine::Ref<Engine::Text> m_BuysRemaining;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::RectTransform> m_BuyRectTransform;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::Text> m_BuyText;
    Engine::Ref<Engine::Text> m_PriceText;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Button> m_WatchButton;
    Engine::Ref<Engine::Text> m_WatchText;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_EnergyBuySound;

    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;

    Type m_DialogToShow = Type::AddEnergy;
    Type m_CurrentDialogType = Type::AddEnergy;
    bool m_EnergyIsFull = false;
    int64_t m_ShownTime = -1;
    int32_t m_PurchasePrice = 0;
    int32_t m_MaxEnergyNumber = 0;
};

}  // namespace Kelvo
