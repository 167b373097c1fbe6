#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/shop/stores/ConfirmStorePurchaseDialog.h"
#include "game/menu/shop/stores/StorePurchase.h"

namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCycleManager;
class DialogCache;
class GameRewardParsing;
class RewardManagerGui;
class StoreItem;
class Wallet;

/// What a store slot gave: the purchase's reward revealed as a big card with the balance of the currency it cost,
/// and a button to buy the same slot again while it can still be bought, revealing the next reward in place.
class StoreRewardDialog : public RewardDialog {
public:
    static void Describe(Engine::Type<StoreRewardDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<RewardManagerGui> rewardManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager = {});

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void SetInteractable(bool interactable) override;
    void OnDestroy() override;

private:
    void ShowBuyAgain();
    void OnBuyAgain();
    Engine::Task<> BuyAgain(Engine::Ref<StoreItem> item, int32_t index);

    std::vector<Engine::Ref<ConfirmStorePurchaseDialog::CurrencySetting>> m_Settings;
    Engine::Ref<Engine::CanvasGroup> m_BuyAgainCanvasGroup;
    Engine::Ref<Engine::Button> m_BuyAgainButton;
    Engine::Ref<Engine::RectTransform> m_CurrencyIconPart;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::Text> m_Price;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_StorePurchase;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    StorePurchase m_Purchase;
    Engine::Ref<StoreItem> m_StoreItem;
    int32_t m_StoreIndex = 0;
};

}  // namespace Kelvo
