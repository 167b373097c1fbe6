/*
 * Shows one item of the selected hero with its grade, cards, statistics and price, and starts its
 * upgrade. Initialize redraws the whole dialog from the model, and the private Initialize methods
 * each fill one area. Changes to the cards or the hero do not redraw directly: they queue one
 * refresh, guarded by m_InitializeAlreadyInQueue, which waits until the GUI module is idle. An
 * upgrade goes through the same refresh and adds a flash once the celebration has closed. The sale
 * found by Initialize is kept in m_Sale, so the price shown and the price charged come from the
 * same sale.
 */
#include "game/menu/heroes/items/ItemDetailDialog.h"

#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/layout/GUIGrid.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/InsufficientHeroLevelDialog.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/items/GradeBarLayout.h"
#include "game/menu/heroes/items/ItemStatRecordGui.h"
#include "game/menu/heroes/items/ItemUpgradeDialog.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shortcuts/FindItemCardDialog.h"
#include "game/menu/widgets/UpgradeArrowBounce.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/Item.h"
#include "game/model/items/ItemStatistic.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/wallet/Wallet.h"
#include "game/model/zones/DarkZoneRules.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(ItemDetailDialog);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
using ItemState = ItemsGui::ItemState;

// The number of rows CopyStatRows fills the grid up to, and the count from which LayoutStats
// changes to small rows.
constexpr size_t kStatRows = 6;
constexpr float kStatsArea = 543, kPairPitch = 123, kGridTop = 556;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void ItemDetailDialog::Describe(Engine::Type<ItemDetailDialog>& type) {
    // The keys are separate from the member names: upgradeRectTransform fills m_UpgradeRect.
    type.Name("Kelvo::ItemDetailDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_DialogRectTransform", &ItemDetailDialog::m_DialogRectTransform)
        .Field("m_ItemLevelBackground", &ItemDetailDialog::m_ItemLevelBackground)
        .Field("m_ItemLevel", &ItemDetailDialog::m_ItemLevel)
        .Field("m_ItemName", &ItemDetailDialog::m_ItemName)
        .Field("m_ItemGradeProgress", &ItemDetailDialog::m_ItemGradeProgress)
        .Field("m_ItemGradeSeparators", &ItemDetailDialog::m_ItemGradeSeparators)
        .Field("m_AbilityDescription", &ItemDetailDialog::m_AbilityDescription)
        .Field("m_WeaponTypeDescription", &ItemDetailDialog::m_WeaponTypeDescription)
        .Field("m_ItemTexture", &ItemDetailDialog::m_ItemTexture)
        .Field("m_MaxCardPart", &ItemDetailDialog::m_MaxCardPart)
        .Field("m_UpgradeCardPart", &ItemDetailDialog::m_UpgradeCardPart)
        .Field("m_ItemCardSimplified", &ItemDetailDialog::m_ItemCardSimplified)
        .Field("m_CardProgressText", &ItemDetailDialog::m_CardProgressText)
        .Field("m_CardProgressBar", &ItemDetailDialog::m_CardProgressBar)
        .Field("m_CardProgressSlider", &ItemDetailDialog::m_CardProgressSlider)
        .Field("m_CardProgressUpgradeArrow", &ItemDetailDialog::m_CardProgressUpgradeArrow)
        .Field("m_StatsGridRectTransform", &ItemDetailDialog::m_StatsGridRectTransform)
        .Field("m_StatsGrid", &ItemDetailDialog::m_StatsGrid)
        .Field("m_Stats", &ItemDetailDialog::m_Stats)
        .Field("m_StatHintBackground", &ItemDetailDialog::m_StatHintBackground)
        .Field("m_StatHintText", &ItemDetailDialog::m_StatHintText)
        .Field("m_MaxButtonPart", &ItemDetailDialog::m_MaxButtonPart)
        .Field("m_FindButtonPart", &ItemDetailDialog::m_FindButtonPart)
        .Field("m_FindButton", &ItemDetailDialog::m_FindButton)
        .Field("m_UpgradeButtonPart", &ItemDetailDialog::m_UpgradeButtonPart)
        .Field("upgradeRectTransform", &ItemDetailDialog::m_UpgradeRect)
        .Field("m_UpgradeButton", &ItemDetailDialog::m_UpgradeButton)
        .Field("m_UpgradeCurrencyIcon", &ItemDetailDialog::m_UpgradeCurrencyIcon)
        .Field("m_UpgradePrice", &ItemDetailDialog::m_UpgradePrice)
        .Field("m_SaleGui", &ItemDetailDialog::m_SaleGui)
        .Field("m_CloseButton", &ItemDetailDialog::m_CloseButton)
        .Field("m_Flashes", &ItemDetailDialog::m_Flashes)
        .Field("m_Dur", &ItemDetailDialog::m_Dur);
}

void ItemDetailDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                 Engine::Ref<Wallet> wallet, Engine::Ref<CardInventory> cardInventory,
                                 Engine::Ref<HeroManager> heroManager,
                                 Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                 Engine::Optional<Engine::Ref<Sales::SalesManager>> sales) {
    m_TexturesLoader = std::move(texturesLoader.value);
    m_Sales = std::move(sales.value);
    m_Wallet = std::move(wallet);
    m_CardInventory = std::move(cardInventory);
    m_HeroManager = std::move(heroManager);
    m_ConfirmDialog = std::move(confirmDialog.value);
    // Without a menu these references stay empty, so the click handlers test each one before
    // asking it for its dialog.
    if (menu.value) {
        m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
        m_FindItemCardDialog = menu.value->Reference<FindItemCardDialog>();
        m_ItemUpgradeDialog = menu.value->Reference<ItemUpgradeDialog>();
        m_InsufficientHeroLevelDialog = menu.value->Reference<InsufficientHeroLevelDialog>();
    }
}

// The selected item may still belong to another hero, so only its slot is used, and the item is
// looked up again on the hero being shown. Gives an empty reference when nothing is selected,
// there is no hero or no item has that slot.
Engine::Ref<IItem> ItemDetailDialog::SelectedItemOf(const HeroManager& heroManager) {
    const Engine::Ref<IItem>& selected = heroManager.selectedItem();
    const Engine::Ref<Hero> hero = heroManager.heroToShow();
    return selected && hero ? ItemInSlot(*hero, selected->slotId()) : Engine::Ref<IItem>();
}

Engine::Ref<IItem> ItemDetailDialog::ItemInSlot(const Hero& hero, const std::string& slotId) {
    const HeroItems& items = hero.items();
    // The three items have different types; wrapping each as IItem lets one loop compare their
    // slots. Empty slots are passed over.
    for (const Engine::Ref<IItem>& candidate :
         {Engine::Ref<IItem>(items.weapon), Engine::Ref<IItem>(items.armor), Engine::Ref<IItem>(items.ability)})
        if (candidate && candidate->slotId() == slotId) return candidate;
    return {};
}

Engine::Ref<IItem> ItemDetailDialog::item() const { return SelectedItemOf(*m_HeroManager); }

// The state depends on the item's owner, which only the concrete Item gives. Another kind of IItem
// counts as Locked, for which InitializeButtons shows none of its button parts.
int ItemDetailDialog::StateOf(const IItem& item, const Engine::Ref<WalletData>& wallet) {
    const auto* concrete = dynamic_cast<const Item*>(&item);
    return static_cast<int>(concrete ? ItemsGui::GetItemState(concrete->owner(), item, wallet) : ItemState::Locked);
}

// Works out the row height, the gap, the grid's y and the room left for the armor hint from the
// number of rows alone, so it can be checked without a dialog.
ItemDetailDialog::StatsLayout ItemDetailDialog::LayoutStats(int count) {
    StatsLayout layout;
    const auto n = static_cast<float>(count);
    layout.height =
        count < static_cast<int>(kStatRows) ? ItemStatRecordGui::kBigHeight : ItemStatRecordGui::kSmallHeight;
    // Two or three rows keep a fixed pitch of 123 from one to the next. From four rows on, the
    // gaps share what the rows leave of the 543 high area, with one gap fewer than rows. For 0 or
    // 1 row the gap keeps its default.
    if (count == 2 || count == 3)
        layout.gap = kPairPitch - layout.height;
    else if (count >= 4)
        layout.gap = (kStatsArea - layout.height * n) / (n - 1);
    layout.gridY = kGridTop + layout.gap / 2;
    // What the rows with their gaps leave over: two rows take 246 and leave 297, three take 369
    // and leave 174.
    layout.hintHeight = kStatsArea - (layout.height + layout.gap) * n;
    return layout;
}

int32_t ItemDetailDialog::ChargedPrice(float modifier, int32_t softPrice) {
    return DarkZoneRules::SalePrice(softPrice, modifier);
}

void ItemDetailDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_FindButton) m_FindButton->onClick.Add(this, &ItemDetailDialog::OnFindClicked);
    if (m_UpgradeButton) m_UpgradeButton->onClick.Add(this, &ItemDetailDialog::OnUpgradeClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ItemDetailDialog::OnCloseClicked);
    CopyStatRows();
    m_InitializeAlreadyInQueue = false;
}

// Works only on a layout holding exactly one row, so a second call, or a layout with its own rows,
// changes nothing. The copies are numbered 02 to 06 after the first row's name.
void ItemDetailDialog::CopyStatRows() {
    if (m_Stats.size() != 1 || !m_Stats[0] || !m_StatsGrid) return;
    // Held by value, because push_back below may move the contents of m_Stats and leave a
    // reference to its first entry dangling.
    const auto first = m_Stats[0];
    const std::string name = first->gameObject().name();
    for (size_t i = 1; i < kStatRows; ++i) {
        auto copy = Engine::Instantiate(first->gameObject(), &m_StatsGrid->transform());
        if (!copy) break;
        copy->transform().SetLocalScale({1, 1, 1});
        copy->SetName(name + (i + 1 < 10 ? " 0" : " ") + std::to_string(i + 1));
        if (auto row = copy->GetComponent<ItemStatRecordGui>()) m_Stats.push_back(row);
    }
    // The grid has to place its children again now that rows were added.
    m_StatsGrid->repositionNow = true;
}

// Draws everything anew from the model, on opening as well as after each queued refresh, so each
// step has to set both the shown and the hidden case of what it touches.
void ItemDetailDialog::Initialize() {
    GUIDialog::Initialize();
    const Engine::Ref<IItem> shown = item();
    const Engine::Ref<Hero> hero = m_HeroManager->heroToShow();
    // With no item or hero the earlier contents stay as they are.
    if (!shown || !hero) return;
    const auto state = static_cast<ItemState>(StateOf(*shown, m_Wallet ? m_Wallet->data() : Engine::Ref<WalletData>()));
    const Engine::Color gradeColor = CardsGui::GetColor(shown->itemGrade());
    // A running power-up sale lowers the price.
    m_Sale = m_Sales ? m_Sales->GetSale(Sales::SaleBonusType::HeroPowerUpDiscount) : nullptr;
    // A refresh can come while a flash is still running, so it is ended before new values are
    // drawn.
    HideAnimations();
    if (m_ItemLevelBackground) m_ItemLevelBackground->SetColor(gradeColor);
    if (m_ItemLevel) m_ItemLevel->SetText(Format::Format(shown->level()));
    if (m_ItemName) m_ItemName->SetText(shown->name());
    SetTopGradesPositionsAndColors(shown->numberOfLevelsInGrade(), shown->currentNumberInGrade(), gradeColor);
    if (m_TexturesLoader && m_ItemTexture)
        m_TexturesLoader->SetTexture(shown->sprite(), m_LoadedTexture, m_ItemTexture);
    InitializeDescription(*shown);
    const bool max = state == ItemState::Max;
    SetActive(m_MaxCardPart, max);
    SetActive(m_UpgradeCardPart, !max);
    // An item at its maximum shows m_MaxCardPart instead, so its card and progress are not filled
    // in.
    if (!max) InitializeCardAndProgress(*shown);
    InitializeStats(*shown, max);
    InitializeButtons(*shown, static_cast<int>(state));
}

// The interface an item implements decides which text is shown. An ability has its own description
// and its picture moved 130 to the side, a weapon has the text for its type, and armor has
// neither.
void ItemDetailDialog::InitializeDescription(const IItem& shown) {
    const auto* ability = dynamic_cast<const IAbilityItem*>(&shown);
    const auto* weapon = dynamic_cast<const IWeaponItem*>(&shown);
    if (m_ItemTexture) {
        auto& rect = m_ItemTexture->rectTransform();
        rect.SetAnchoredPosition({ability ? 130.f : 0.f, rect.anchoredPosition().y});
    }
    if (m_AbilityDescription) {
        m_AbilityDescription->gameObject().SetActive(ability != nullptr);
        if (ability) m_AbilityDescription->SetText(ability->description());
    }
    if (m_WeaponTypeDescription) {
        m_WeaponTypeDescription->gameObject().SetActive(weapon != nullptr);
        if (weapon) m_WeaponTypeDescription->SetText(weapon->description());
    }
    // The height follows the picture but counts it as at least 240: a sprite 300 high gives 1400,
    // one 100 high gives 1340.
    if (m_DialogRectTransform)
        m_DialogRectTransform->SetSizeDelta(
            {m_DialogRectTransform->sizeDelta().x, std::max(shown.spriteSize().y, 240.f) + 1100});
}

void ItemDetailDialog::SetTopGradesPositionsAndColors(int32_t count, int32_t gradeNumber, Engine::Color gradeColor) {
    // Lay comes first because it creates missing segments, which Colour could not tint otherwise.
    // Levels already reached get full alpha, the others half.
    GradeBarLayout::Lay(m_ItemGradeProgress, m_ItemGradeSeparators, kMaxWidth, count);
    GradeBarLayout::Colour(m_ItemGradeProgress, count, gradeNumber, gradeColor, 1, 0.5f);
}

void ItemDetailDialog::InitializeCardAndProgress(const IItem& shown) {
    if (m_ItemCardSimplified) m_ItemCardSimplified->Initialize(shown.cardForUpgrade().As<ItemCard>().get());
    if (m_CardProgressText)
        m_CardProgressText->SetText(Format::Format(shown.currentCards()) + " / " + Format::Format(shown.cardPrice()));
    const float progress = shown.cardProgress();
    if (m_CardProgressSlider) m_CardProgressSlider->SetValue(progress, false);
    if (m_CardProgressBar) m_CardProgressBar->SetSprite(ItemsGui::GetProgressBarSprite(progress));
    if (m_CardProgressUpgradeArrow) m_CardProgressUpgradeArrow->SetSprite(ItemsGui::GetArrowSprite(progress));
    // The arrow bounces only once the progress is full; below 1 the same call ends a bounce left
    // from an earlier refresh.
    AnimateArrow(progress >= 1);
}

void ItemDetailDialog::InitializeStats(const IItem& shown, bool isMax) {
    const auto statistics = shown.GetStatistics();
    // Limited to the rows there are, so the spacing is worked out for what can be shown and not
    // for statistics without a row.
    const int n = static_cast<int>(std::min(statistics.size(), m_Stats.size()));
    for (size_t i = 0; i < m_Stats.size(); ++i) {
        if (!m_Stats[i]) continue;
        const bool used = i < statistics.size() && statistics[i];
        m_Stats[i]->gameObject().SetActive(used);
        // The last argument asks for the big row on the same condition as LayoutStats, fewer than
        // 6 rows. The two have to agree, or the row contents would not fit the grid's pitch.
        if (used) m_Stats[i]->Initialize(isMax, *statistics[i], n < static_cast<int>(kStatRows));
    }
    RepositionStatistics(n, dynamic_cast<const IArmorItem*>(&shown) != nullptr);
}

void ItemDetailDialog::RepositionStatistics(int count, bool armor) {
    const StatsLayout layout = LayoutStats(count);
    if (m_StatsGrid) {
        // The pitch of the grid is the row's height plus its gap, so 123 for two or three rows.
        m_StatsGrid->SetUpGrid(0, 0, layout.height + layout.gap);
        m_StatsGrid->repositionNow = true;
    }
    if (m_StatsGridRectTransform)
        m_StatsGridRectTransform->SetAnchoredPosition({m_StatsGridRectTransform->anchoredPosition().x, layout.gridY});
    if (m_StatHintBackground) {
        // Only armor has the hint, which fills the room below its rows; for other items the
        // background is switched off.
        m_StatHintBackground->gameObject().SetActive(armor);
        if (armor) m_StatHintBackground->SetSizeDelta({m_StatHintBackground->sizeDelta().x, layout.hintHeight});
    }
    if (m_StatHintText && armor) {
        auto& rect = m_StatHintText->rectTransform();
        rect.SetSizeDelta({rect.sizeDelta().x, layout.hintHeight});
        // Moved by half its height so that the text stays in line with the resized area.
        rect.SetAnchoredPosition({rect.anchoredPosition().x, layout.hintHeight / 2});
    }
}

void ItemDetailDialog::InitializeButtons(const IItem& shown, int state) {
    const auto itemState = static_cast<ItemState>(state);
    // Being short of soft currency still offers the button, because OnUpgradeClicked then leads to
    // the dialog for finding more. Being short of cards shows the find button in its place.
    const bool upgradePart = itemState == ItemState::NotEnoughSoft || itemState == ItemState::Upgrade;
    SetActive(m_MaxButtonPart, itemState == ItemState::Max);
    SetActive(m_FindButtonPart, itemState == ItemState::NotEnoughCards);
    SetActive(m_UpgradeButtonPart, upgradePart);
    // Called before the return below, so that the sale display is also updated when the upgrade
    // part is hidden.
    SaleGui::ShowWithEndTime(m_SaleGui.get(), m_Sale.get(), upgradePart);
    if (!upgradePart) return;
    // OnUpgradeClicked switches the button off while an upgrade is under way; this refresh is what
    // switches it on again.
    if (m_UpgradeButton) m_UpgradeButton->SetInteractable(true);
    // The price shown is the one charged, rounded up as the wallet is.
    const std::string price = Format::Format(ChargedPrice(m_Sale ? m_Sale->modifier() : 1.0f, shown.softPrice()));
    if (m_UpgradeCurrencyIcon && m_UpgradePrice)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_UpgradeCurrencyIcon, *m_UpgradePrice, price, 15);
    else if (m_UpgradePrice)
        m_UpgradePrice->SetText(price);
}

// The running tween is kept in m_ArrowTween, so a later call with false, as from OnDisable, can
// reach it.
void ItemDetailDialog::AnimateArrow(bool animate) {
    UpgradeArrowBounce::Animate(this, m_CardProgressUpgradeArrow, m_ArrowTween, animate);
}

// Lights up the flashes and the visible rows. Each flash starts white at normal size, then fades
// out and grows over m_Dur.
void ItemDetailDialog::Animate() {
    // Ends an earlier flash first, as two sets of tweens on the same images would work against
    // each other.
    HideAnimations();
    for (const auto& flash : m_Flashes) {
        if (!flash) continue;
        flash->SetColor(KelvoColors::white());
        flash->transform().SetLocalScale({1, 1, 1});
        const float width = flash->rectTransform().sizeDelta().x;
        // Wide images grow by a smaller factor, so that the flash spreads by a similar amount: 80
        // wide at 1.5 gains 40, 950 wide at 1.05 gains 47.5. Widths from 100 to 900 use 1.1.
        const float grow = width < 100 ? 1.5f : width > 900 ? 1.05f : 1.1f;
        m_TweenList.push_back(Engine::UiTweens::Fade(*flash, 0, m_Dur).SetUpdate(true));
        m_TweenList.push_back(Engine::UiTweens::ScaleTo(flash->transform(), {grow, grow, 1}, m_Dur).SetUpdate(true));
    }
    for (const auto& row : m_Stats)
        if (row && row->gameObject().activeSelf()) row->Animate(m_Dur);
}

void ItemDetailDialog::HideAnimations() {
    // The tweens are killed before the flashes are reset below, or a live one would change the
    // color and scale again.
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
    for (const auto& flash : m_Flashes)
        if (flash) {
            flash->SetColor(KelvoColors::transparent());
            flash->transform().SetLocalScale({1, 1, 1});
        }
    for (const auto& row : m_Stats)
        if (row) row->HideAnimation();
}

// Checks in the order in which the player can act on them: the hero's level, the currency, then
// the remaining conditions. The first two open a dialog when they fail. Only after that does it
// show the celebration, queue the refresh and change the model, in this order.
void ItemDetailDialog::OnUpgradeClicked() {
    Engine::Log::Info("Upgrade clicked");
    const Engine::Ref<IItem> shown = item();
    const Engine::Ref<Hero> hero = m_HeroManager->heroToShow();
    if (!shown || !hero) return;
    // An item cannot pass its hero: at hero level 5, an item at level 4 may go on while one at
    // level 5 opens the dialog instead.
    if (shown->level() >= hero->level()) {
        if (auto dialog = m_InsufficientHeroLevelDialog ? m_InsufficientHeroLevelDialog->Value()
                                                        : Engine::Ref<InsufficientHeroLevelDialog>())
            dialog->Open();
        return;
    }
    // Worked out as in InitializeButtons and from the same m_Sale, so the amount charged is the
    // one on the button.
    const int32_t price = ChargedPrice(m_Sale ? m_Sale->modifier() : 1.0f, shown->softPrice());
    const auto& wallet = m_Wallet ? m_Wallet->data() : Engine::Ref<WalletData>();
    if (!FindCurrencyDialog::HasEnoughOrShow(m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr, wallet,
                                             CurrencyType::Soft, price))
        return;
    // Short of cards, or anything else the server would refuse: the button is only offered when it is not.
    if (!hero->CanUpgradeItem(*shown, price)) return;
    // Keeps a second click from buying another level before the refresh has drawn the new state
    // and price.
    if (m_UpgradeButton) m_UpgradeButton->SetInteractable(false);
    // The celebration reads the item before the change, so it is shown first; it initialises at once.
    if (auto dialog = m_ItemUpgradeDialog ? m_ItemUpgradeDialog->Value() : Engine::Ref<ItemUpgradeDialog>())
        m_GuiModule->ShowDialog(dialog);
    // Set before the refresh is queued, as the refresh reads it when it runs.
    m_FlashAfterRefresh = true;
    // Queued before the model changes, so an inventory change raised by the upgrade finds a
    // refresh waiting and does not add a second.
    UpdateGuiAfterDialogShowsUp().Forget();
    // The id of the sale goes along with the price it gave; without a sale there is none.
    hero->UpgradeItem(*shown, price, m_Sale ? std::optional(m_Sale->saleId()) : std::nullopt);
}

// Puts off Initialize for at least a frame and then until no dialog is moving. The flag serves
// both ways: set, it tells the event handlers that a refresh is coming; cleared by OnDisable, it
// calls the refresh off.
Engine::Task<> ItemDetailDialog::UpdateGuiAfterDialogShowsUp() {
    m_InitializeAlreadyInQueue = true;
    // The dialog may be destroyed between two frames, so self is tested after each wait before a
    // member is read.
    auto self = Engine::Ref<ItemDetailDialog>(this);
    co_await Engine::Wait::NextFrame();
    while (self && m_InitializeAlreadyInQueue && m_GuiModule && !m_GuiModule->isDialogInIdleState())
        co_await Engine::Wait::NextFrame();
    // The loop also ends when the dialog is gone or was disabled, and then nothing may be drawn.
    if (!self || !m_InitializeAlreadyInQueue) co_return;
    // Cleared before Initialize, so that a change arriving from here on queues a refresh of its
    // own.
    m_InitializeAlreadyInQueue = false;
    Initialize();
    // The exchange reads and clears the flag in one step, so one upgrade flashes once and an
    // ordinary refresh does not flash.
    if (std::exchange(m_FlashAfterRefresh, false)) FlashWhenOnTop().Forget();
}

Engine::Task<> ItemDetailDialog::FlashWhenOnTop() {
    // The new level lights up once the celebration above has gone.
    auto self = Engine::Ref<ItemDetailDialog>(this);
    // With no upgrade dialog to be found, the wait below is skipped and the flash starts at once.
    const auto upgrade = m_ItemUpgradeDialog ? m_ItemUpgradeDialog->Value() : Engine::Ref<ItemUpgradeDialog>();
    while (self && upgrade && upgrade->gameObject().activeInHierarchy()) co_await Engine::Wait::NextFrame();
    // This dialog may have been closed while the celebration was still open, so it is checked
    // again before animating.
    if (self && gameObject().activeInHierarchy()) Animate();
}

// One upgrade can change the inventory several times; while a refresh is waiting, further changes
// need none of their own, as Initialize reads the model when it runs.
void ItemDetailDialog::OnCardInventoryChanged() {
    if (!m_InitializeAlreadyInQueue) UpdateGuiAfterDialogShowsUp().Forget();
}

// Keeps the dialog on the same kind of item when the hero changes: an ability leads to the new
// hero's ability, armor to the armor. Anything else, including no selection, leads to the weapon.
// It closes when the new hero is locked or has not opened that item yet.
void ItemDetailDialog::OnHeroSelected() {
    const Engine::Ref<Hero> hero = m_HeroManager->heroToShow();
    // The reference is held by value, since SetSelectedItem below replaces the manager's
    // selection.
    const Engine::Ref<IItem> shown = m_HeroManager->selectedItem();
    if (!hero || hero->isLockedHero()) return OnCloseClicked();
    const HeroItems& items = hero->items();
    if (dynamic_cast<const IAbilityItem*>(shown.get())) {
        // Selected before the lock is tested, so the selection belongs to the new hero even when
        // the dialog closes.
        m_HeroManager->SetSelectedItem(items.ability);
        if (hero->isAbilityLocked()) return OnCloseClicked();
    } else if (dynamic_cast<const IArmorItem*>(shown.get())) {
        m_HeroManager->SetSelectedItem(items.armor);
        // With an armorUnlockTier of 2, a hero at tier 1 closes the dialog and one at tier 2 keeps
        // it open.
        if (hero->tier() < hero->armorUnlockTier()) return OnCloseClicked();
    } else {
        m_HeroManager->SetSelectedItem(items.weapon);
    }
    if (!m_InitializeAlreadyInQueue) UpdateGuiAfterDialogShowsUp().Forget();
}

void ItemDetailDialog::OnFindClicked() {
    if (auto dialog = m_FindItemCardDialog ? m_FindItemCardDialog->Value() : Engine::Ref<FindItemCardDialog>())
        m_GuiModule->ShowDialog(dialog);
}

void ItemDetailDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void ItemDetailDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // Remembers the very object subscribed to. The inventory may hold other data by the time of
    // DisconnectEvents, and removing the handler from that would leave this one connected.
    m_SubscribedCards = m_CardInventory ? m_CardInventory->data() : Engine::Ref<CardsData>();
    if (m_SubscribedCards) m_SubscribedCards->InventoryChanged.Add(this, &ItemDetailDialog::OnCardInventoryChanged);
    m_HeroManager->GuiHeroSelected.Add(this, &ItemDetailDialog::OnHeroSelected);
}

void ItemDetailDialog::DisconnectEvents() {
    GUIDialog::DisconnectEvents();
    if (m_SubscribedCards) m_SubscribedCards->InventoryChanged.Remove(this, &ItemDetailDialog::OnCardInventoryChanged);
    // Let go after the handler is removed, so the dialog does not hold on to old card data while
    // closed.
    m_SubscribedCards = {};
    m_HeroManager->GuiHeroSelected.Remove(this, &ItemDetailDialog::OnHeroSelected);
}

// Ends what could outlive the visible dialog: the flashes, the bouncing arrow, the item's texture
// and a refresh still waiting.
void ItemDetailDialog::OnDisable() {
    GUIDialog::OnDisable();
    HideAnimations();
    AnimateArrow(false);
    if (m_TexturesLoader && m_ItemTexture) m_TexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_ItemTexture);
    // A waiting UpdateGuiAfterDialogShowsUp sees this and stops. Left set, it would also keep the
    // event handlers from queuing a refresh after the next opening.
    m_InitializeAlreadyInQueue = false;
    m_FlashAfterRefresh = false;
}

void ItemDetailDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    // Takes back the handlers added in FirstInitialize, so no button can call into a destroyed
    // dialog.
    for (const auto& button : {m_FindButton, m_UpgradeButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
}

Engine::Ref<Engine::RectTransform> ItemDetailDialog::closeButtonRectTransform() const {
    return m_CloseButton ? Engine::RectTransform::Of(m_CloseButton->gameObject()) : nullptr;
}

}  // namespace Kelvo
