#include "game/modes/raids/gui/RaidRefreshDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/VipData.h"
#include "game/model/raids/RaidRules.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/gui/RaidGui.h"

namespace Kelvo {

KELVO_REGISTER(RaidRefreshDialog);

using Tarnwick::Core::NumberFormatting;

void RaidRefreshDialog::Describe(Engine::Type<RaidRefreshDialog>& type) {
    using D = RaidRefreshDialog;
    type.Name("Kelvo::RaidRefreshDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TimeText", &D::m_TimeText)
        .Field("m_RefreshesText", &D::m_RefreshesText)
        .Field("m_VipPart", &D::m_VipPart)
        .Field("m_VipText", &D::m_VipText)
        .Field("m_PriceText", &D::m_PriceText)
        .Field("m_ResetButton", &D::m_ResetButton)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ResetSound", &D::m_ResetSound);
}

void RaidRefreshDialog::Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                                  Engine::Optional<Engine::Ref<Wallet>> wallet,
                                  Engine::Optional<Engine::Ref<Sales::SalesManager>> sales,
                                  Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVip,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds) {
    m_RaidManager = std::move(raidManager.value);
    m_Wallet = std::move(wallet.value);
    m_Sales = std::move(sales.value);
    m_OutOfVip = std::move(outOfVip.value);
    m_Sounds = std::move(sounds.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void RaidRefreshDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (std::exchange(m_Connected, true)) return;
    if (m_ResetButton) m_ResetButton->onClick.Add(this, &RaidRefreshDialog::OnResetClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RaidRefreshDialog::OnCloseClicked);
}

int32_t RaidRefreshDialog::price() const {
    const int32_t cost = m_RaidManager ? m_RaidManager->data()->resetCost() : 0;
    return m_Sale ? RaidRules::SalePrice(cost, m_Sale->modifier()) : cost;
}

void RaidRefreshDialog::Initialize() {
    GUIDialog::Initialize();
    if (!m_RaidManager || !localization) return;
    const auto& data = *m_RaidManager->data();
    m_Sale = m_Sales ? m_Sales->GetSale(Sales::SaleBonusType::ResettingDiscount) : nullptr;
    UpdateTime(true);
    if (m_RefreshesText)
        m_RefreshesText->SetText(
            data.isUnlimited()
                ? localization->Localize("ID_UnlimitedRefreshesActive")
                : localization->LocalizeFormat("ID_RefreshesAvailableX",
                                               {NumberFormatting::Format(std::max(0, data.remainingResets()))}));
    const auto vip = m_RaidManager->vipManager() ? m_RaidManager->vipManager()->data() : nullptr;
    const int32_t nextVip = vip ? vip->NextLevelIncrease(Engine::TypeOf<VipGuiBonusRaidsReset>()) : -1;
    const bool showVip = !data.isUnlimited() && data.remainingResets() == 0 && nextVip > 0;
    if (m_VipPart) m_VipPart->SetActive(showVip);
    if (showVip && m_VipText)
        m_VipText->SetText(localization->LocalizeFormat("ID_VipX", {NumberFormatting::Format(nextVip)}));
    if (m_PriceText) m_PriceText->SetText(NumberFormatting::Format(price()));
}

void RaidRefreshDialog::UpdateTime(bool forced) {
    if (!m_RaidManager || !m_TimeText || !localization) return;
    const int32_t seconds = m_RaidManager->data()->timeTillNext();
    const int32_t units = RaidGui::ShownUnits(seconds);
    if (!forced && units == m_ShownUnits) return;
    m_ShownUnits = units;
    m_TimeText->SetText(
        localization->LocalizeFormat("ID_AutoRefreshInX", {NumberFormatting::FormatTime(seconds, *localization)}));
}

void RaidRefreshDialog::Update() {
    UpdateTime(false);
    // A sale that ends while the dialog is open takes its price with it.
    if (m_Sale && m_Sales && m_Sales->GetSale(Sales::SaleBonusType::ResettingDiscount) != m_Sale) Initialize();
}

void RaidRefreshDialog::OnResetClicked() {
    if (!m_RaidManager || !m_Wallet) return;
    const auto& data = m_RaidManager->data();
    if (!data->CanResetRaids()) {
        if (m_OutOfVip) m_OutOfVip->ShowOutOf(Engine::TypeOf<VipGuiBonusRaidsReset>(), VipGuiBonus::RAID_RESETS_NUMBER);
        return;
    }
    const int32_t cost = price();
    const auto find = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    if (!FindCurrencyDialog::HasEnoughOrShow(find, m_Wallet->data(), CurrencyType::Hard, cost)) return;
    if (m_Sounds && m_ResetSound) m_Sounds->PlayMenuSound(m_ResetSound);
    data->ResetRaids(cost, m_Sale ? std::optional<std::string>(m_Sale->saleId()) : std::nullopt).Forget();
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void RaidRefreshDialog::OnDestroy() {
    if (std::exchange(m_Connected, false)) {
        if (m_ResetButton) m_ResetButton->onClick.RemoveAll(this);
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    }
    GUIDialog::OnDestroy();
}

void RaidRefreshDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
