/*
 * Declares a dialog that offers a refill of skill points through a buy button and a watch button,
 * together with the services and display state behind them. Construct takes the services, the
 * protected overrides are the hooks of the GUIDialog base, and the private methods draw parts of
 * the window or react to clicks and notices. A change of ad state leads straight back to
 * InitializeBottom, so that part of the window can be redrawn while the dialog is open.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
// Forward declarations are enough for the Ref members and parameters here; code that calls into
// these classes has to include their full headers.
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class MenuTexturesLoader;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class BuyOrWatchRow;
class FindCurrencyDialog;
class HeroSkillPointsManager;
class OutOfVipLevelGuiManager;
class PriceAndSaleGui;
class SaleGui;
class VipManager;
class Wallet;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// Refills the skill points to their cap at once: for gold, a number of times a day that the VIP level sets, or
/// after a rewarded ad. With the day's refills used up it names the VIP level that allows more.
class SkillPointsPurchaseDialog : public Tarnwick::Core::GUIDialog {
public:
    static constexpr const char* kAdPlacement = "Skill_Points_Refill";

    static void Describe(Engine::Type<SkillPointsPurchaseDialog>& type);
    // Skill points, wallet and VIP manager are required. The services wrapped in Optional can be
    // absent, so the members that keep them have to be checked for null before use.
    void Construct(Engine::Ref<HeroSkillPointsManager> skillPoints, Engine::Ref<Wallet> wallet,
                   Engine::Ref<VipManager> vipManager, Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevelGuiManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The gold price of a refill: the pack's cost under the sale's modifier, up to the next whole number.
    static int32_t PriceUnderSale(int32_t cost, float modifier);

protected:
    // What ConnectEvents subscribes, DisconnectEvents has to remove with the same handlers, or a
    // closed dialog would go on receiving notices.
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeBottom();
    void ShowVipHint(int32_t buysLeft);
    void UpdateTime(bool forced);
    void UpdateInfo();
    void OnBuyClicked();
    void OnWatchClicked();
    void OnCloseClicked();
    // Runs once per ad notice, so InitializeBottom has to bear repeated calls without adding
    // handlers or objects a second time.
    void OnAdStateUpdated() { InitializeBottom(); }
    void OnHeroSkillPointsChanged(int32_t amount);

    Engine::Ref<Engine::RawImage> m_Picture;
    Engine::Ref<Engine::Text> m_QuestionText;
    Engine::Ref<Engine::Text> m_DescriptionText;
    Engine::Ref<BuyOrWatchRow> m_BuyOrWatchRow;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::Text> m_BuyText;
    Engine::Ref<PriceAndSaleGui> m_PriceAndSaleGui;
    Engine::Ref<SaleGui> m_SaleGui;
    Engine::Ref<Engine::Button> m_WatchButton;
    Engine::Ref<Engine::Text> m_WatchText;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;
    Engine::Ref<Engine::Text> m_BuysRemaining;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_PurchaseSound;

    Engine::Ref<HeroSkillPointsManager> m_SkillPoints;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVipLevelGuiManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    // A reference to the dialog, not the dialog itself: OpenStoreButton shows the pattern, where
    // Value() is called at the moment of use and its result is checked for null.
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;

    int32_t m_MaxSkillPoints = 0;
    // Starts at -1, a value that no time of zero or more can equal.
    int64_t m_ShownTime = -1;
    Engine::Ref<Sales::Sale> m_Sale;
    // Whole gold, in the same type that PriceUnderSale returns; 0 until a price has been set.
    int32_t m_PurchasePrice = 0;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
