/*
 * Turns a yes-or-no dialog into a result that the caller can await. ShowConfirmation stores the
 * reward and price, creates a Question and shows the dialog, while the returned task checks that
 * Question once a frame. The buttons, hiding and destruction all answer through the same Question,
 * and the first answer stands because each of them checks isAsking() before writing. The price
 * drawing and sizing helpers are static and use no dialog state, so other windows can call them.
 */
#include "game/menu/shop/stores/ConfirmStorePurchaseDialog.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventTokenLook.h"

#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/menu/shop/stores/StoreItemGui.h"
#include "game/model/rewards/GameReward.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(ConfirmStorePurchaseDialog);
KELVO_REGISTER(ConfirmStorePurchaseDialog::CurrencySetting);

namespace {

// Icons share one height and differ in width: bucks are drawn 67 by 55, gold 60 by 55. The spacing
// is the gap between the icon and the amount.
constexpr float kIconHeight = 55, kPriceSpacing = 15;

struct PriceIcon {
    RewardType type;
    const char* sprite;
    float width;
};

// One row per currency. A type without a row keeps whatever icon was there before, though its
// price is still written. For the event tokens the sprite is a fallback, used when the running
// cycle supplies none.
constexpr PriceIcon kPriceIcons[] = {
    {RewardType::Soft, "kelvo-menu-currency-bucks", 67},
    {RewardType::Hard, "kelvo-menu-currency-gold", 60},
    {RewardType::DarkZoneToken, "kelvo-menu-dark-zone-token-small", 55},
    {RewardType::ArenaToken, "kelvo-menu-arena-token-icon-small", 55},
    {RewardType::AllianceToken, "kelvo-menu-alliance-token-icon-small", 55},
    {RewardType::EventPrimaryTokens, "kelvo-menu-event-token-icon-small", 55},
    {RewardType::EventSecondaryTokens, "kelvo-menu-event-token-icon-small", 55},
    {RewardType::VersusToken, "kelvo-menu-versus-token-small", 55},
};

}  // namespace

void ConfirmStorePurchaseDialog::Describe(Engine::Type<ConfirmStorePurchaseDialog>& type) {
    using D = ConfirmStorePurchaseDialog;
    type.Name("Kelvo::ConfirmStorePurchaseDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Owned("m_Settings", &D::m_Settings)
        .Field("m_RewardRectTransform", &D::m_RewardRectTransform)
        .Field("m_Question", &D::m_Question)
        .Field("m_BuyButton", &D::m_BuyButton)
        .Field("m_CurrencyIconPart", &D::m_CurrencyIconPart)
        .Field("m_CurrencyIcon", &D::m_CurrencyIcon)
        .Field("m_FactionIcon", &D::m_FactionIcon)
        .Field("m_Price", &D::m_Price)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void ConfirmStorePurchaseDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_Pool = std::move(pool.value);
    m_Localization = std::move(localization.value);
}

Engine::Task<bool> ConfirmStorePurchaseDialog::ShowConfirmation(Engine::Ref<GameReward> reward, RewardType type,
                                                                int32_t cost) {
    // Two taps during a transition ask twice: the first question is answered no, so one yes buys once.
    if (isAsking()) m_Pending->answer = false;
    // Each call gets a new object instead of resetting the old one: the earlier task still holds
    // its own Question and has to find the no in it, not the answer to the newer question.
    m_Pending = Engine::New<Question>();
    // Initialize draws from these three fields, so they have to be set before the dialog is shown.
    m_Reward = std::move(reward);
    m_Type = type;
    m_Cost = cost;
    if (m_GuiModule) m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    return WaitForAnswer(m_Pending);
}

// Static, with the question taken by value: the coroutine keeps its own reference, so it can
// finish after the dialog is gone or m_Pending has moved on to another question.
Engine::Task<bool> ConfirmStorePurchaseDialog::WaitForAnswer(Engine::Ref<Question> question) {
    while (!question->answer) co_await Engine::Wait::NextFrame();
    co_return *question->answer;
}

// The answer has to be written before the dialog is hidden. OnDisable answers no to a question
// that is still open, so hiding first could turn a yes into a no.
void ConfirmStorePurchaseDialog::Answer(bool buy) {
    if (isAsking()) m_Pending->answer = buy;
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// The clicks are added once here and stay through hiding and showing; OnDestroy removes them.
void ConfirmStorePurchaseDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_BuyButton) m_BuyButton->onClick.Add(this, &ConfirmStorePurchaseDialog::OnBuy);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ConfirmStorePurchaseDialog::OnClose);
}

void ConfirmStorePurchaseDialog::ShowSettings(const std::vector<Engine::Ref<CurrencySetting>>& settings,
                                              RewardType type) {
    for (const auto& setting : settings)
        if (setting && setting->topCurrencyInfo) setting->topCurrencyInfo->SetActive(setting->type == type);
}

void ConfirmStorePurchaseDialog::Initialize() {
    GUIDialog::Initialize();
    ShowSettings(m_Settings, m_Type);
    // A card is rented only when none is held, so a repeated Initialize fills the same card with
    // the new reward.
    if (!m_RewardRecord && m_Pool && m_RewardRectTransform) {
        m_RewardRecord = m_Pool->Rent<BigCardReward>(&m_RewardRectTransform->transform());
        if (m_RewardRecord) Tarnwick::Core::GuiTools::PlaceInCentre(*m_RewardRecord);
    }
    if (m_RewardRecord && m_Reward) m_RewardRecord->Initialize(m_Reward, false);
    if (m_Question && m_Reward && m_Localization) {
        // An amount of 1 takes the plain question, 5 takes the one with an amount. Both texts
        // receive the same arguments, the title first and the amount second.
        const bool many = m_Reward->amount() > 1;
        m_Question->SetText(Tarnwick::Core::CompositeFormat::Format(
            m_Localization->Localize(many ? "ID_BuyAmountItemNow" : "ID_BuyItemNow"),
            {StoreItemGui::GetLocalisedTitle(*m_Reward, *m_Localization),
             Tarnwick::Core::NumberFormatting::Format(m_Reward->amount())}));
    }
    SetStoreItemPrice(m_CurrencyIconPart.get(), m_CurrencyIcon.get(), m_FactionIcon.get(), m_Price.get(), m_Type,
                      m_Cost, m_EventCycleManager.get());
}

// Each of the widget pointers may be null, and the parts that are present are still updated.
void ConfirmStorePurchaseDialog::SetStoreItemPrice(Engine::RectTransform* currencyIconPart, Engine::Image* currencyIcon,
                                                   Engine::Image* factionIcon, Engine::Text* priceText,
                                                   RewardType rewardType, int32_t cost,
                                                   const EventCycleManager* cycles) {
    // Stays empty for currencies other than the two event tokens, which then take their sprite
    // from the table and show no faction icon.
    std::optional<EventTokenLook> token;
    if (rewardType == RewardType::EventPrimaryTokens)
        token = EventTokenLook::Of(CurrencyType::PrimaryEventToken, cycles);
    if (rewardType == RewardType::EventSecondaryTokens)
        token = EventTokenLook::Of(CurrencyType::SecondaryEventToken, cycles);
    // The month's token carries its faction's icon; without a running month it stands alone.
    const bool faction = token && !token->factionIcon.empty();
    // Switched off as well as on, because the same widget may have shown an event token's price
    // before.
    if (factionIcon) {
        factionIcon->gameObject().SetActive(faction);
        if (faction) factionIcon->SetSprite(token->factionIcon);
    }
    for (const PriceIcon& icon : kPriceIcons) {
        if (icon.type != rewardType) continue;
        float width = icon.width;
        // The sprite is set before nativeSize() is read, so that the width comes from the new
        // picture and not from the previous one.
        if (currencyIcon) {
            currencyIcon->SetSprite(token && !token->tokenSprite.empty() ? token->tokenSprite : icon.sprite);
            // The season's token keeps the proportions of its theme's picture.
            if (rewardType == RewardType::EventSecondaryTokens)
                width = WidthAtHeight(currencyIcon->nativeSize(), kIconHeight);
            if (auto rect = currencyIcon->GetComponent<Engine::RectTransform>())
                rect->SetSizeDelta({width, kIconHeight});
        }
        // The surrounding part gets the same size as the icon, and this happens before the part
        // and the amount are centred together below.
        if (currencyIconPart) currencyIconPart->SetSizeDelta({width, kIconHeight});
    }
    const std::string price = Tarnwick::Core::NumberFormatting::Format(cost);
    if (currencyIconPart && priceText)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*currencyIconPart, *priceText, price, kPriceSpacing);
    else if (priceText)
        priceText->SetText(price);
}

// A 128 by 64 picture at height 55 gives 128 * 55 / 64 = 110. One of 70 by 100 gives 38.5, which
// rounds to 38. The check on the height prevents a division by zero.
float ConfirmStorePurchaseDialog::WidthAtHeight(Engine::Vector2 nativeSize, float height) {
    if (nativeSize.y <= 0) return 0;
    return static_cast<float>(Engine::RoundToInt(static_cast<double>(nativeSize.x) * height / nativeSize.y));
}

void ConfirmStorePurchaseDialog::ReturnCard() {
    if (m_Pool) m_Pool->ReturnItem(m_RewardRecord);
}

// After a click on either button the question is already answered, so isAsking() is false and a
// yes survives the hiding.
void ConfirmStorePurchaseDialog::OnDisable() {
    // Hidden by the back key or with the other dialogs: nothing is bought.
    if (isAsking()) m_Pending->answer = false;
    ReturnCard();
    GUIDialog::OnDisable();
}

// Answering here ends a task that would otherwise go on waiting every frame for a dialog that no
// longer exists.
void ConfirmStorePurchaseDialog::OnDestroy() {
    if (isAsking()) m_Pending->answer = false;
    if (m_BuyButton) m_BuyButton->onClick.Remove(this, &ConfirmStorePurchaseDialog::OnBuy);
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &ConfirmStorePurchaseDialog::OnClose);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
