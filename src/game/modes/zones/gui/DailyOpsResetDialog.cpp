/*
 * Supplies the daily-ops answers to the hooks of the shared reset dialog: the list price, the
 * resets left and the right to buy come from the daily-ops manager. Initialize takes the category
 * from the dialog cache, and the purchase later uses that stored category. The base setup runs
 * first, then the texts, the remaining count, the VIP part, the price and the reset action are
 * filled in.
 */
#include "game/modes/zones/gui/DailyOpsResetDialog.h"

#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/OutOfVipLevelGuiManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsResetDialog);

namespace {
/// The wins of a day that a reset gives back.
constexpr int32_t kWinsADay = 3;
}  // namespace

void DailyOpsResetDialog::Describe(Engine::Type<DailyOpsResetDialog>& type) {
    type.Name("Kelvo::DailyOpsResetDialog")
        .Base<ModeResetDialog>()
        .Field("m_TitleText", &DailyOpsResetDialog::m_TitleText)
        .Field("m_DescriptionText", &DailyOpsResetDialog::m_DescriptionText);
}

void DailyOpsResetDialog::Construct(Engine::Ref<DailyOpsManager> dailyOpsManager,
                                    Engine::Ref<DialogCache> dialogCache) {
    m_DailyOpsManager = std::move(dailyOpsManager);
    m_DialogCache = std::move(dialogCache);
}

void DailyOpsResetDialog::Initialize() {
    // Read here rather than in Construct, so that a later Initialize picks up the category the
    // opener has just put in the cache. The stored copy ties the purchase to the category named in
    // the title.
    m_CurrentType = m_DialogCache->attemptedDailyOpCategory();
    ModeResetDialog::Initialize();
    if (localization) {
        const std::string name = localization->Localize(ElementTypeGui::GetCategoryTitle(m_CurrentType));
        if (m_TitleText) m_TitleText->SetText(localization->LocalizeFormat("ID_ResetDailyOps", {name}));
        // The number in this text is the constant above, not a value asked of the manager, so the
        // two must be kept in step.
        if (m_DescriptionText)
            m_DescriptionText->SetText(localization->LocalizeFormat("ID_ResetDailyOpsDescription", {name, kWinsADay}));
    }
    UpdateRemainingBuys();
    ShowVipPart(ResetsLeft());
    ShowPrice();
    ShowResetAction();
}

void DailyOpsResetDialog::UpdateRemainingBuys() {
    // Runs on opening and again after a purchase; without localization the label keeps its former
    // text.
    if (localization) ShowRemaining(localization->LocalizeFormat("ID_BuysRemainingX", {ResetsLeft()}));
}

int32_t DailyOpsResetDialog::ListPrice() const { return m_DailyOpsManager->resetCost(); }

int32_t DailyOpsResetDialog::ResetsLeft() const { return m_DailyOpsManager->resetsRemaining(); }

bool DailyOpsResetDialog::MayBuy() const { return m_DailyOpsManager->HasEnoughBuys(); }

const Engine::TypeInfo& DailyOpsResetDialog::VipBonusType() const { return Engine::TypeOf<VipGuiBonusDailyOpsReset>(); }

int32_t DailyOpsResetDialog::VipBonusKind() const { return VipGuiBonus::DAILY_OPS_RESET_NUMBER; }

void DailyOpsResetDialog::Purchase(int32_t price, const std::optional<std::string>& saleId) {
    // The caller settles price and sale; ListPrice is not asked again here.
    m_DailyOpsManager->BuyRemainingWinsReset(m_CurrentType, price, saleId);
    UpdateRemainingBuys();
}

}  // namespace Kelvo
