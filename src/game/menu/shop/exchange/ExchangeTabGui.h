#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class MenuTexturesLoader;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

class DialogCache;
class ExchangeInfoDialog;
class ExchangeManager;
class FindCurrencyDialog;
class GameModesUnlockManager;
class OutOfVipLevelGuiManager;
class PriceAndSaleGui;
class RewardManagerGui;
class SaleGui;
class SpinGuiLayer;
class SpinningRewardDialog;
class Wallet;

/// The shop's exchange tab: the spin wheel that turns gold into bucks. It shows the day's reset and the next free
/// spin, the price with its sales, a hint of the rarer prize ahead, and the VIP level that allows more spins once
/// the day's are used; a spin turns the wheel until the server's prize is in and stops it on a sector of that
/// amount, and a tap skips the turning. The prize then shows in the spinning reward dialog.
class ExchangeTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<ExchangeTabGui>& type);
    void Construct(Engine::Ref<ExchangeManager> exchangeManager, Engine::Ref<Wallet> wallet,
                   Engine::Ref<DialogCache> dialogCache, Engine::Ref<RewardManagerGui> rewardManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVip,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader = {});

    static constexpr float SKIP_POSSIBLE_AFTER = 0.2f;

    int32_t purchasePrice() const { return m_PurchasePrice; }

protected:
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSpinClicked();
    void OnInfoClicked();
    void ShowInfo();
    void SetHint(bool free);
    void SetSales();
    void UpdateTime(int seconds, bool forced);
    void UpdateFreeSpinTime(int seconds, bool forced);
    void CreateSkipToken();
    void CancelSkip();
    void OnReceivedReward();
    void OnSpinFailed();
    void OnFreeSpinAvailable();
    Engine::Task<> PresentReward();
    void ShowReward();
    bool SkipTapped() const;

    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Text> m_ResetTime;
    Engine::Ref<SpinGuiLayer> m_BaseLayer;
    /// The big soft-currency picture at the wheel's hub, loaded while the tab shows.
    Engine::Ref<Engine::RawImage> m_BucksTexture;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    std::string m_LoadedTexture;
    Engine::Ref<SaleGui> m_BonusBucksSaleGui;
    Engine::Ref<SaleGui> m_DiscountPriceSaleGui;
    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::Button> m_SpinButton;
    Engine::Ref<Engine::Image> m_SpinButtonBackground;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<PriceAndSaleGui> m_PriceAndSaleGui;
    Engine::Ref<Engine::Text> m_NextFreeSpinTime;
    float m_MinimumFullSpeedSpinTime = 2;
    float m_SlowingDownTime = 2;
    float m_TurningSpeed = 360;

    Engine::Ref<ExchangeManager> m_ExchangeManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<RewardManagerGui> m_RewardManagerGui;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVipLevelGuiManager;
    Engine::Ref<Tarnwick::Core::GUIReference<ExchangeInfoDialog>> m_ExchangeInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<SpinningRewardDialog>> m_SpinningRewardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;

    int m_ShownTime = -1;
    int m_FreeSpinTime = -1;
    Engine::Ref<Sales::Sale> m_BonusSale;
    Engine::Ref<Sales::Sale> m_DiscountSale;
    int32_t m_PurchasePrice = 0;
    std::optional<Engine::CancellationSource> m_CancellationSource;
    float m_IgnoreClicksTill = 0;
    bool m_Connected = false;
};

}  // namespace Kelvo
