/*
 * Fills a dialog that sells a new set of raids: on opening it writes the refreshes left, the VIP
 * part, the price and the action, and Update keeps the countdown text current. The purchase itself
 * is driven by the base dialog, which gets its numbers through the overrides here, read afresh
 * from the raid manager's data. The manager is optional: without one the price and the count read
 * 0 and MayBuy refuses.
 */
#include "game/modes/raids/gui/RaidRefreshDialog.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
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
    type.Name("Kelvo::RaidRefreshDialog").Base<ModeResetDialog>().Field("m_TimeText", &RaidRefreshDialog::m_TimeText);
}

void RaidRefreshDialog::Initialize() {
    ModeResetDialog::Initialize();
    if (!m_RaidManager) return;
    const auto& data = *m_RaidManager->data();
    // Forced, so that an opening writes the text even if m_ShownUnits still holds the same value
    // from an earlier one.
    UpdateTime(true);
    if (localization)
        ShowRemaining(data.isUnlimited() ? localization->Localize("ID_UnlimitedRefreshesActive")
                                         : localization->LocalizeFormat(
                                               "ID_RefreshesAvailableX",
                                               {NumberFormatting::Format(std::max(0, data.remainingResets()))}));
    // Unlimited refreshes are passed as -1, which keeps them apart from 0, none left.
    ShowVipPart(data.isUnlimited() ? -1 : data.remainingResets());
    ShowPrice();
    ShowResetAction();
}

void RaidRefreshDialog::Update() {
    ModeResetDialog::Update();
    UpdateTime(false);
}

void RaidRefreshDialog::UpdateTime(bool forced) {
    if (!m_RaidManager || !m_TimeText || !localization) return;
    const int32_t seconds = m_RaidManager->data()->timeTillNext();
    const int32_t units = RaidGui::ShownUnits(seconds);
    // Update comes here constantly, so the text is formatted again only when the shown units
    // differ from the last ones written.
    if (!forced && units == m_ShownUnits) return;
    m_ShownUnits = units;
    m_TimeText->SetText(
        localization->LocalizeFormat("ID_AutoRefreshInX", {NumberFormatting::FormatTime(seconds, *localization)}));
}

int32_t RaidRefreshDialog::ListPrice() const { return m_RaidManager ? m_RaidManager->data()->resetCost() : 0; }

int32_t RaidRefreshDialog::ResetsLeft() const { return m_RaidManager ? m_RaidManager->data()->remainingResets() : 0; }

bool RaidRefreshDialog::MayBuy() const { return m_RaidManager && m_RaidManager->data()->CanResetRaids(); }

const Engine::TypeInfo& RaidRefreshDialog::VipBonusType() const { return Engine::TypeOf<VipGuiBonusRaidsReset>(); }

int32_t RaidRefreshDialog::VipBonusKind() const { return VipGuiBonus::RAID_RESETS_NUMBER; }

int32_t RaidRefreshDialog::SalePrice(int32_t listPrice, float modifier) const {
    return RaidRules::SalePrice(listPrice, modifier);
}

void RaidRefreshDialog::Purchase(int32_t price, const std::optional<std::string>& saleId) {
    // Needs a manager, which a true MayBuy guarantees. The result isn't awaited, so code placed
    // after this call can't count on the reset being done.
    m_RaidManager->data()->ResetRaids(price, saleId).Forget();
}

}  // namespace Kelvo
