/*
 * Fills the shared reset dialog with the dark zone's numbers. Initialize reads the manager's data
 * once to choose between the free and the priced layout, while the small overrides read price,
 * remaining resets and permission afresh at each call. Purchase passes the chosen price and sale
 * on to the manager.
 */
#include "game/modes/zones/gui/DarkZoneResetDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneResetDialog);

namespace {
using GuiParts::SetActive;
}  // namespace

void DarkZoneResetDialog::Describe(Engine::Type<DarkZoneResetDialog>& type) {
    type.Name("Kelvo::DarkZoneResetDialog")
        .Base<ModeResetDialog>()
        .Field("m_FreePart", &DarkZoneResetDialog::m_FreePart)
        .Field("m_PricePart", &DarkZoneResetDialog::m_PricePart);
}

void DarkZoneResetDialog::Initialize() {
    ModeResetDialog::Initialize();
    const auto& data = *m_DarkZoneManager->data();
    // Clamped for display, so a negative count reads as 0; ResetsLeft returns the count unclamped.
    const int32_t left = std::max(0, data.resetsRemaining());
    if (localization)
        ShowRemaining(data.isUnlimited()
                          ? localization->Localize("ID_UnlimitedRenewals")
                          : localization->LocalizeFormat("ID_DarkZonesLeftTodayX",
                                                         {Tarnwick::Core::NumberFormatting::Format(left)}));
    // Set before the price and the action are shown, because IsFree answers from this field and
    // would otherwise give the value of the previous opening.
    m_IsFirst = data.isFreeRefresh();
    SetActive(m_FreePart, m_IsFirst);
    SetActive(m_PricePart, !m_IsFirst);
    // The left count is never below 0, so -1 can't be mistaken for a real number. It is passed
    // when the reset is free or resets are unlimited; with 2 left and neither of these, 2 is
    // passed.
    ShowVipPart(m_IsFirst || data.isUnlimited() ? -1 : left);
    ShowPrice(!m_IsFirst);
    ShowResetAction();
}

int32_t DarkZoneResetDialog::ListPrice() const { return m_DarkZoneManager->data()->resetCost(); }

int32_t DarkZoneResetDialog::ResetsLeft() const { return m_DarkZoneManager->data()->resetsRemaining(); }

bool DarkZoneResetDialog::MayBuy() const { return m_DarkZoneManager->data()->CanRefresh(); }

const Engine::TypeInfo& DarkZoneResetDialog::VipBonusType() const { return Engine::TypeOf<VipGuiBonusDarkZoneReset>(); }

int32_t DarkZoneResetDialog::VipBonusKind() const { return VipGuiBonus::DARK_ZONE_RESETS_NUMBER; }

// Forget drops the task's result: this method returns without waiting for the purchase to end.
void DarkZoneResetDialog::Purchase(int32_t price, const std::optional<std::string>& saleId) {
    m_DarkZoneManager->BuyRefresh(price, saleId).Forget();
}

}  // namespace Kelvo
