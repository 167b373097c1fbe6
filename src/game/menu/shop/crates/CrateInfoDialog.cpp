/*
 * Shows what a crate may hold and starts its purchase or its free opening. Initialize takes the
 * crate from the dialog cache and fills everything from it, and runs again when a crate request
 * finishes, so each step must bear repeating. A tap goes through BuyOrFindCurrency or OpenFree,
 * which send the request, leave the crate and its config row in the cache, and show the open
 * dialog. While the dialog is up, Update keeps choosing between the buy part and the free part as
 * time passes.
 */
#include "game/menu/shop/crates/CrateInfoDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/crates/EventCrateData.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/shop/crates/CrateInfoBonusRewardGui.h"
#include "game/menu/shop/crates/CrateOpenButton.h"
#include "game/menu/shop/crates/CrateOpenDialog.h"
#include "game/menu/shop/crates/RewardSetRecordGui.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(CrateInfoDialog);

namespace {
constexpr float kRecordMargin = 145;
}

void CrateInfoDialog::Describe(Engine::Type<CrateInfoDialog>& type) {
    type.Name("Kelvo::CrateInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &CrateInfoDialog::m_Title)
        .Field("m_Icon", &CrateInfoDialog::m_Icon)
        .Field("m_Description", &CrateInfoDialog::m_Description)
        .Field("m_Groups", &CrateInfoDialog::m_Groups)
        .Field("m_ListArea", &CrateInfoDialog::m_ListArea)
        .Field("m_BonusGui", &CrateInfoDialog::m_BonusGui)
        .Field("m_BuyPart", &CrateInfoDialog::m_BuyPart)
        .Field("m_FreePart", &CrateInfoDialog::m_FreePart)
        .Field("m_FreeButton", &CrateInfoDialog::m_FreeButton)
        .Field("m_OneCrateButton", &CrateInfoDialog::m_OneCrateButton)
        .Field("m_MultipleCratesButton", &CrateInfoDialog::m_MultipleCratesButton)
        .Field("m_ChancesButton", &CrateInfoDialog::m_ChancesButton)
        .Field("m_ChancesLabel", &CrateInfoDialog::m_ChancesLabel)
        .Field("m_ChancesIcon", &CrateInfoDialog::m_ChancesIcon)
        .Field("m_CloseButton", &CrateInfoDialog::m_CloseButton);
}

void CrateInfoDialog::Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<CratesManager> cratesManager,
                                Engine::Ref<Wallet> wallet,
                                Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager,
                                Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DialogCache = std::move(dialogCache);
    m_CratesManager = std::move(cratesManager);
    m_Wallet = std::move(wallet);
    m_Localization = std::move(localization);
    m_Pool = std::move(pool.value);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_SalesManager = std::move(salesManager.value);
    // Without a menu both references stay empty. A purchase then still goes out, but no dialog
    // follows it.
    if (menu.value) {
        m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
        m_CrateOpenDialog = menu.value->Reference<CrateOpenDialog>();
    }
}

// Works on its arguments alone and touches no member. It ends in one of three ways: nothing
// happens, the shortage dialog shows, or the crates are requested and the open dialog shows.
void CrateInfoDialog::BuyOrFindCurrency(CrateData& crate, int32_t row, const Engine::Ref<Sales::Sale>& sale,
                                        CratesManager& cratesManager, DialogCache& dialogCache, Wallet& wallet,
                                        Tarnwick::Core::GUIReference<FindCurrencyDialog>* findCurrency,
                                        Tarnwick::Core::GUIReference<CrateOpenDialog>* openDialog) {
    // A button shown before the last allowed purchase or free crate sells nothing: the server would refuse it.
    if (!crate.canBeBought()) return;
    // No sale counts as a modifier of 1, the full price. The same modifier goes into the price,
    // the check for enough currency and the reported cost, so all three speak of the same sale.
    const float discount = sale ? sale->modifier() : 1.0f;
    const auto price = crate.GetCrateCurrency(row)->GetPrice(false, discount);
    if (!price->HasEnoughCurrency(discount)) {
        const int32_t cost = CratesManager::SpentUnderSale(price->amount(), discount);
        // The shortage is put into the cache before the dialog is shown, since ShowDialog itself
        // takes no arguments.
        dialogCache.SetNotEnoughCurrency(wallet.data()->CreateNotEnoughCurrency(price->currencyType(), cost));
        if (auto dialog = findCurrency ? findCurrency->Value() : nullptr) dialog->ShowDialog();
        // Nothing has been requested on this path, and the crate entries in the cache are left as
        // they were.
        return;
    }
    // The request goes out first; the open dialog takes it up from the crates manager when it shows.
    cratesManager.BuyCrates(crate, row, *price, sale, false);
    dialogCache.SetCrate(Engine::Ref<CrateData>(&crate));
    // The row travels with the crate so that the number of crates chosen here is known after this
    // dialog is done. All cache entries are written before the open dialog shows.
    dialogCache.SetCratesConfigRow(row);
    dialogCache.SetCanCrateBeBoughtAgain(crate.CanBeBoughtAgain());
    if (auto dialog = openDialog ? openDialog->Value() : nullptr) dialog->ShowDialog();
}

void CrateInfoDialog::OpenFree(CrateData& crate, CratesManager& cratesManager, DialogCache& dialogCache,
                               Tarnwick::Core::GUIReference<CrateOpenDialog>* openDialog) {
    // Free crates use config row 1, for the id here and for the row cached below. There is no
    // price to check, so this relies on ChooseButtonPart offering the free button only when a
    // crate is due.
    cratesManager.OpenFreeCrate(crate, crate.GetCrateId(1));
    dialogCache.SetCrate(Engine::Ref<CrateData>(&crate));
    dialogCache.SetCratesConfigRow(1);
    dialogCache.SetCanCrateBeBoughtAgain(crate.CanBeBoughtAgain());
    if (auto dialog = openDialog ? openDialog->Value() : nullptr) dialog->ShowDialog();
}

// The handlers read the crate at the moment of the tap, so they are bound here and need no
// rebinding when Initialize changes the crate. A button added here must be added to OnDestroy too.
void CrateInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_FreeButton) m_FreeButton->onClick.Add(this, &CrateInfoDialog::OnFree);
    if (m_OneCrateButton && m_OneCrateButton->button())
        m_OneCrateButton->button()->onClick.Add(this, &CrateInfoDialog::OnBuyOne);
    if (m_MultipleCratesButton && m_MultipleCratesButton->button())
        m_MultipleCratesButton->button()->onClick.Add(this, &CrateInfoDialog::OnBuyMultiple);
    if (m_ChancesButton) m_ChancesButton->onClick.Add(this, &CrateInfoDialog::OnToggleChances);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &CrateInfoDialog::OnClose);
}

void CrateInfoDialog::OnDestroy() {
    // A button may be unassigned, so each is checked before its listeners are removed.
    for (const auto& button : {m_FreeButton, m_ChancesButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    for (const auto& crateButton : {m_OneCrateButton, m_MultipleCratesButton})
        if (crateButton && crateButton->button()) crateButton->button()->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void CrateInfoDialog::Initialize() {
    GUIDialog::Initialize();
    m_CrateData = m_DialogCache->crate();
    // The crate member is now null, which makes the button handlers and ChooseButtonPart do
    // nothing.
    if (!m_CrateData) return Engine::Log::Error("CrateInfoDialog shown without a crate");
    // Only hero crates take part in this sale. Other crates, or a missing sales manager, leave it
    // null, which the purchase treats as full price. It is kept so that the buttons and the later
    // purchase use the same sale.
    m_CrateSale = m_CrateData->type() == CratesData::HERO_CRATE && m_SalesManager
                      ? m_SalesManager->GetSale(Sales::SaleBonusType::HeroCrateDiscount)
                      : nullptr;
    if (const auto& preset = m_CrateData->crateType()) {
        if (m_Title) m_Title->SetText(m_Localization->Localize(preset->detailLocalizationId()));
        if (m_Icon) m_Icon->SetSprite(preset->iconSpriteName);
    }
    if (m_Description) m_Description->SetText(m_CrateData->description());
    if (m_ListArea) {
        // Starts from the current offset so that only the bottom edge moves and the left inset
        // survives.
        Engine::Vector2 offset = m_ListArea->offsetMin();
        // The groups end over the bonus panel and its heroes, or over the buttons alone.
        offset.y = m_CrateData->hasBonusReward() ? 810.f : 21.f;
        m_ListArea->SetOffsetMin(offset);
    }
    FillGroups();
    if (m_BonusGui) m_BonusGui->Initialize(*m_CrateData);
    if (m_OneCrateButton) m_OneCrateButton->Initialize(*m_CrateData, 1, false, m_CrateSale);
    if (m_MultipleCratesButton) {
        // Row 2 is touched only when the crate has several config rows. The button is switched
        // both ways, as the dialog is reused for different crates.
        m_MultipleCratesButton->gameObject().SetActive(m_CrateData->hasMultipleConfigRows());
        if (m_CrateData->hasMultipleConfigRows())
            m_MultipleCratesButton->Initialize(*m_CrateData, 2, false, m_CrateSale);
    }
    // Must come before ChooseButtonPart, which reads this stored answer on its later runs as well.
    m_HasFreeCrate = m_CrateData->hasFreeCrate();
    ChooseButtonPart();
    // Comes after FillGroups because it also goes through the records. It uses the current toggle,
    // so a refresh after a request leaves shown chances shown.
    UpdateChancesLook();
}

void CrateInfoDialog::FillGroups() {
    // Gives back the records of the previous fill; otherwise a refresh would list the groups a
    // second time.
    FreeGroups();
    if (!m_Pool || !m_Groups) return;
    // The groups depend on the player's level, and level 1 stands in when no player data is there.
    const int32_t level =
        m_PlayerDetailManager && m_PlayerDetailManager->data() ? m_PlayerDetailManager->data()->levelNumber() : 1;
    // A list 800 wide leaves 655 for a record's content.
    const float width = m_Groups->rect().width - kRecordMargin;
    const auto groups = m_CrateData->GetItems(level);
    for (size_t i = 0; i < groups.size(); ++i)
        if (auto record = m_Pool->Rent<RewardSetRecordGui>(&m_Groups->transform())) {
            // The first group is told that it leads the list. The toggle is passed along, so a
            // record starts with the right look.
            record->Initialize(groups[i], width, i == 0, m_ShowChances);
            m_Records.push_back(std::move(record));
        }
}

void CrateInfoDialog::FreeGroups() {
    // Shared by the refill and OnDisable, so records go back to the pool whether the dialog is
    // refreshed or closed.
    if (m_Pool) m_Pool->ReturnItems(m_Records);
}

void CrateInfoDialog::ChooseButtonPart() {
    if (!m_CrateData) return;
    bool buy = true;
    bool free = false;
    // An event crate is on sale until it expires and is never free here. A crate with a free one
    // offers it once the wait reaches 0 and sells until then: with 30 left it shows buy, with 0 it
    // shows free. Any other crate just sells.
    if (m_CrateData.As<EventCrateData>()) {
        buy = m_CrateData->expiresIn() > 0;
    } else if (m_HasFreeCrate) {
        free = m_CrateData->timeTillNextCrate() <= 0;
        buy = !free;
    }
    // The crate's purchases may run out while the dialog shows, its only free crate opened, say.
    if (!m_CrateData->canBeBought()) buy = free = false;
    // This runs repeatedly from Update, so the active state is compared first and set only on a
    // change.
    if (m_BuyPart && m_BuyPart->activeSelf() != buy) m_BuyPart->SetActive(buy);
    if (m_FreePart && m_FreePart->activeSelf() != free) m_FreePart->SetActive(free);
}

void CrateInfoDialog::Update() {
    // The wait for a free crate and an event's end pass with time, not with a tap, so the choice
    // is polled. It holds still while a dialog is not idle.
    if (m_GuiModule && m_GuiModule->isDialogInIdleState()) ChooseButtonPart();
}

void CrateInfoDialog::UpdateChancesLook() {
    if (m_ChancesIcon) m_ChancesIcon->SetActive(m_ShowChances);
    if (m_ChancesLabel)
        m_ChancesLabel->SetText(m_Localization->Localize(m_ShowChances ? "ID_HideChances" : "ID_ShowChances"));
    // Records already in the list are updated in place, so a toggle needs no refill.
    for (const auto& record : m_Records) record->UpdateChances(m_ShowChances);
}

void CrateInfoDialog::OnToggleChances() {
    m_ShowChances = !m_ShowChances;
    UpdateChancesLook();
}

void CrateInfoDialog::OnFree() {
    if (m_CrateData) OpenFree(*m_CrateData, *m_CratesManager, *m_DialogCache, m_CrateOpenDialog.get());
}

void CrateInfoDialog::OnBuyOne() {
    // Row 1 here and row 2 in OnBuyMultiple must match the rows the two buttons were initialized
    // with, or a tap would buy something other than what the button shows.
    if (m_CrateData)
        BuyOrFindCurrency(*m_CrateData, 1, m_CrateSale, *m_CratesManager, *m_DialogCache, *m_Wallet,
                          m_FindCurrencyDialog.get(), m_CrateOpenDialog.get());
}

void CrateInfoDialog::OnBuyMultiple() {
    if (m_CrateData)
        BuyOrFindCurrency(*m_CrateData, 2, m_CrateSale, *m_CratesManager, *m_DialogCache, *m_Wallet,
                          m_FindCurrencyDialog.get(), m_CrateOpenDialog.get());
}

void CrateInfoDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void CrateInfoDialog::OnCrateRequestFinished(const Engine::Ref<Tarnwick::Core::ServerAction>&) {
    // Any finished crate request refreshes the visible dialog, whichever crate it was for. A
    // hidden one is skipped, as it fills itself when it is next shown.
    if (gameObject().activeInHierarchy()) Initialize();
}

void CrateInfoDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    m_CratesManager->CrateRequestFinished.Add(this, &CrateInfoDialog::OnCrateRequestFinished);
}

void CrateInfoDialog::DisconnectEvents() {
    // Undone in the reverse order of ConnectEvents: the dialog's own listener goes before the base
    // class disconnects.
    m_CratesManager->CrateRequestFinished.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

void CrateInfoDialog::OnDisable() {
    GUIDialog::OnDisable();
    FreeGroups();
    // The toggle outlives a refresh but not a closing, so the dialog next opens with the chances
    // hidden.
    m_ShowChances = false;
}

}  // namespace Kelvo
