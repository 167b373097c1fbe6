/*
 * Shows wallet balances in the menu header and decides what a tap on them does. The base counter
 * reads its balance when enabled and after a player-data load, and counts to the new one when the
 * wallet reports a change of its currency. Both reads go through the virtual SetUp, which event
 * tokens extend to choose their icon too. Taps go through the virtual OnClick, which opens a
 * reward dialog in one branch of the family and the shop in the other. Services that come as
 * optionals are tested when used.
 */
#include "game/menu/header/HeaderWalletCurrencyGui.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/NotAvailableNotice.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventTokenLook.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/header/HeaderWalletCurrencies.h"
#include "game/menu/rewards/UseSpecialDialog.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardSetRolls.h"

namespace Kelvo {

KELVO_REGISTER(HeaderWalletCurrencyGui);
KELVO_REGISTER(HeaderSpecialCurrencyGui);
KELVO_REGISTER(HeaderEventTokenGui);
KELVO_REGISTER(HeaderShopCurrencyGui);
KELVO_REGISTER(HeaderSoftGui);
KELVO_REGISTER(HeaderHardGui);
KELVO_REGISTER(HeaderOfflineCurrencyGui);
KELVO_REGISTER(HeaderQuickWinTicketGui);
KELVO_REGISTER(HeaderDarkZoneTokenGui);
KELVO_REGISTER(HeaderArenaTicketGui);
KELVO_REGISTER(HeaderArenaTokenGui);
KELVO_REGISTER(HeaderAllianceTokenGui);
KELVO_REGISTER(HeaderPrimaryEventTokenGui);
KELVO_REGISTER(HeaderSecondaryEventTokenGui);
KELVO_REGISTER(HeaderDarkZoneStimulationPackGui);
KELVO_REGISTER(HeaderRaidStimulationPackGui);
KELVO_REGISTER(HeaderVersusTokenGui);
KELVO_REGISTER(HeaderIntelGui);
KELVO_REGISTER(HeaderTitanStimulationPackGui);
KELVO_REGISTER(HeaderAbyssalZoneTicketsGui);

void HeaderWalletCurrencyGui::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                        Engine::Ref<Wallet> wallet) {
    m_EventAggregator = std::move(eventAggregator);
    m_Wallet = std::move(wallet);
}

// SetUp runs after the handlers are in place, so the first balance is read with the counter
// already listening. The data subscription is kept in disposables(), while the button and wallet
// handlers are taken off by hand in OnDisable.
void HeaderWalletCurrencyGui::OnEnable() {
    HeaderCurrencyGui::OnEnable();
    if (m_Button) m_Button->onClick.Add(this, &HeaderWalletCurrencyGui::OnClick);
    if (m_EventAggregator)
        disposables().Add(m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(
            this, &HeaderWalletCurrencyGui::OnDataLoaded));
    if (m_Wallet) m_Wallet->data()->CurrencyChanged.Add(this, &HeaderWalletCurrencyGui::OnCurrencyChanged);
    SetUp();
}

void HeaderWalletCurrencyGui::OnDisable() {
    HeaderCurrencyGui::OnDisable();
    if (m_Button) m_Button->onClick.RemoveAll(this);
    if (m_Wallet) m_Wallet->data()->CurrencyChanged.Remove(this, &HeaderWalletCurrencyGui::OnCurrencyChanged);
}

// A running count is stopped before m_Value is replaced, or its next step would write over the
// balance just read. Without a wallet the counter shows 0.
void HeaderWalletCurrencyGui::SetUp() {
    StopCounting();
    m_Value = m_Wallet ? m_Wallet->data()->GetCurrency(currency()) : 0;
    Write();
}

// The amount is the new balance, not the difference, which is ignored: with 100 shown and a change
// of 50, the amount is 150 and the count runs from 100 to 150. Write puts each step on the label.
void HeaderWalletCurrencyGui::OnCurrencyChanged(CurrencyType type, int32_t amount, int32_t, TransactionTag) {
    if (type != currency()) return;
    CountTo(m_Value, amount, [this] { Write(); });
}

void HeaderWalletCurrencyGui::Write() {
    if (m_Text) m_Text->SetText(Tarnwick::Core::NumberFormatting::Format(m_Value));
}

// Takes only what the tap needs; the wallet and the event aggregator come through the base class's
// own Construct. The menu hands out a reference to the dialog, which OnClick resolves at the tap.
void HeaderSpecialCurrencyGui::Construct(Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                         Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DialogCache = std::move(dialogCache.value);
    m_GuiModule = std::move(guiModule.value);
    m_RewardParsing = std::move(rewardParsing.value);
    if (menu.value) m_UseSpecialDialog = menu.value->Reference<UseSpecialDialog>();
}

void HeaderSpecialCurrencyGui::OnClick() {
    if (!m_DialogCache || !m_RewardParsing) return;
    // The reward goes into the cache before the dialog is shown, since ShowDialog itself is given
    // no reward.
    m_DialogCache->SetSelectedGameReward(m_RewardParsing->ConvertToGameReward(RewardSetRolls::Record(m_Reward, 0)));
    const auto dialog = m_UseSpecialDialog ? m_UseSpecialDialog->Value() : Engine::Ref<UseSpecialDialog>();
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
}

void HeaderEventTokenGui::Construct(Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_EventCycleManager = std::move(eventCycleManager.value);
}

// The base SetUp comes first, so the balance is written even when there is no image or no look to
// apply. Being the same override that a data load calls, it also renews the icon then.
void HeaderEventTokenGui::SetUp() {
    HeaderSpecialCurrencyGui::SetUp();
    if (!m_TokenImage) return;
    // Without its running cycle the token keeps the plain look its layout gives it.
    const auto look = EventTokenLook::Of(currency(), m_EventCycleManager.get());
    if (!look) return;
    // The faction's icon wins over the token's sprite: with both set the icon is used, with an
    // empty icon the token sprite, and with both empty the image is left as it is.
    const std::string& sprite = look->factionIcon.empty() ? look->tokenSprite : look->factionIcon;
    if (!sprite.empty()) m_TokenImage->SetSprite(sprite);
}

void HeaderShopCurrencyGui::Construct(Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                      Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_Localization = std::move(localization.value);
    m_DialogCache = std::move(dialogCache.value);
    if (menu.value) m_ShopScreen = menu.value->Reference<ShopScreen>();
}

// The shop is looked up at each tap, so a tap that finds none leads to the notice and a later one
// can still open it.
void HeaderShopCurrencyGui::OnClick() {
    const auto shop = m_ShopScreen ? m_ShopScreen->Value() : Engine::Ref<ShopScreen>();
    if (!shop) {
        Engine::Log::Info("The shop is not available yet");
        return ShowNotAvailableYet(m_ConfirmDialog.get(), m_Localization.get());
    }
    // Dialogs are hidden only once the shop is known to be there; a tap that ends in the notice
    // leaves them open.
    if (m_DialogCache) m_DialogCache->HideAllUnImportantDialogues();
    // Gold is bought in the gold tab; the soft currency is won at the exchange.
    if (currency() == CurrencyType::Hard)
        shop->ShowGoldShop(ShopAccessFrom::Header);
    else
        shop->ShowExchangeShop(ShopAccessFrom::Header);
}

}  // namespace Kelvo
