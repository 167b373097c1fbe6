#pragma once
#include <cstdint>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/header/HeaderCurrencyGui.h"
#include "game/model/records/core/Enums.h"
#include "game/model/wallet/Wallet.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIMenu;
class GUIModule;
class IGetDataServerAction;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class ShopScreen;
class GameRewardParsing;
class UseSpecialDialog;

/// A counter of one wallet balance: it reads the balance when enabled and after every player-data load, and
/// counts to the new balance whenever its currency changes.
class HeaderWalletCurrencyGui : public HeaderCurrencyGui {
public:
    static void Describe(Engine::Type<HeaderWalletCurrencyGui>& type) {
        type.Name("Kelvo::HeaderWalletCurrencyGui").Base<HeaderCurrencyGui>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator, Engine::Ref<Wallet> wallet);

    int shownValue() const { return m_Value; }

protected:
    explicit HeaderWalletCurrencyGui(CurrencyType currency) : m_Currency(currency) {}

    void OnEnable() override;
    void OnDisable() override;
    /// The currency this counter follows.
    virtual CurrencyType currency() const { return m_Currency; }
    virtual void OnClick() {}
    virtual void SetUp();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Wallet> m_Wallet;
    int m_Value = 0;

private:
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { SetUp(); }
    void OnCurrencyChanged(CurrencyType type, int32_t amount, int32_t change, TransactionTag tag);
    void Write();

    CurrencyType m_Currency;
};

/// A counter whose tap describes its currency in the special reward dialog, through a reward of that currency made
/// for the occasion.
class HeaderSpecialCurrencyGui : public HeaderWalletCurrencyGui {
public:
    static void Describe(Engine::Type<HeaderSpecialCurrencyGui>& type) {
        type.Name("Kelvo::HeaderSpecialCurrencyGui").Base<HeaderWalletCurrencyGui>();
    }
    void Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    HeaderSpecialCurrencyGui(CurrencyType currency, RewardType reward)
        : HeaderWalletCurrencyGui(currency), m_Reward(reward) {}
    void OnClick() override;

private:
    RewardType m_Reward;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Tarnwick::Core::GUIReference<UseSpecialDialog>> m_UseSpecialDialog;
};

/// An event token's counter: its icon follows the running cycle, the faction's icon beside the month's tokens and
/// the theme's own token for the season's.
class HeaderEventTokenGui : public HeaderSpecialCurrencyGui {
public:
    static void Describe(Engine::Type<HeaderEventTokenGui>& type) {
        type.Name("Kelvo::HeaderEventTokenGui").Base<HeaderSpecialCurrencyGui>();
    }
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager);

protected:
    using HeaderSpecialCurrencyGui::HeaderSpecialCurrencyGui;
    void SetUp() override;

    Engine::Ref<Engine::Image> m_TokenImage;

private:
    Engine::Ref<EventCycleManager> m_EventCycleManager;
};

/// Gold or the exchange currency: a tap leads to the shop.
class HeaderShopCurrencyGui : public HeaderWalletCurrencyGui {
public:
    static void Describe(Engine::Type<HeaderShopCurrencyGui>& type) {
        type.Name("Kelvo::HeaderShopCurrencyGui").Base<HeaderWalletCurrencyGui>();
    }
    void Construct(Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache);

protected:
    using HeaderWalletCurrencyGui::HeaderWalletCurrencyGui;
    void OnClick() override;

private:
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;
};

}  // namespace Kelvo
