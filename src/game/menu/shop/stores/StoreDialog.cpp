/*
 * Shows one currency store at a time and lets the player flip to the others open to them.
 * ChooseStores builds the ordered list in m_Data and the index to show; Initialize redraws the
 * dialog for that index, and flips and the store's refresh event come back through it. The grid
 * asks for slots by index, and they are rented from a pool and filled from m_Items, so that list
 * is set before the grid starts and dropped after it is emptied. OnDisable frees the slots and
 * stops listening to the store.
 */
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/menu/events/rules/EventCrateBannerGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/menu/shop/stores/StoreItemGui.h"
#include "game/menu/shop/stores/StoreRestockDialog.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/vip/VipManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(StoreDialog);
KELVO_REGISTER(StoreDialog::TopSetting);

namespace {
// Turns degrees into radians: the default swipe angle of 20 becomes about 0.349, and its tangent,
// about 0.364, is the slope Initialize keeps in m_MaxAngleValue.
constexpr float kDegrees = 0.017453292f;
/// Room under the slots for the restock section or the month's crate banner, or the slot area reaching below the
/// frame without either.
constexpr float kRestockBottom = 190, kNoRestockBottom = -50, kBannerBottom = 330;
constexpr float kSearchedCardOffset = 106;
}  // namespace

void StoreDialog::Describe(Engine::Type<StoreDialog>& type) {
    using D = StoreDialog;
    type.Name("Kelvo::StoreDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_SwipeDetection", &D::m_SwipeDetection)
        .Owned("m_TopSettings", &D::m_TopSettings)
        .Field("m_Title", &D::m_Title)
        .Field("m_RestockInText", &D::m_RestockInText)
        .Field("m_MiddleRectTransform", &D::m_MiddleRectTransform)
        .Field("m_ViewRectTransform", &D::m_ViewRectTransform)
        .Field("m_ContentRectTransform", &D::m_ContentRectTransform)
        .Field("m_GridRectTransform", &D::m_GridRectTransform)
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_WaitingGui", &D::m_WaitingGui)
        .Field("m_RestockSection", &D::m_RestockSection)
        .Field("m_EventCrateBanner", &D::m_EventCrateBanner)
        .Field("m_RestockButton", &D::m_RestockButton)
        .Field("m_RestockButtonText", &D::m_RestockButtonText)
        .Field("m_SpentRestockButton", &D::m_SpentRestockButton)
        .Field("m_RestocksRemaining", &D::m_RestocksRemaining)
        .Field("m_LeftButton", &D::m_LeftButton)
        .Field("m_LeftButtonText", &D::m_LeftButtonText)
        .Field("m_RightButton", &D::m_RightButton)
        .Field("m_RightButtonText", &D::m_RightButtonText)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_MaxSwipeSeconds", &D::m_MaxSwipeSeconds)
        .Field("m_MinDistance", &D::m_MinDistance)
        .Field("m_MaxAngle", &D::m_MaxAngle);
}

void StoreDialog::Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<StoresManager> storesManager,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                            Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManagerGui,
                            Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_RestockDialog = menu.value->Reference<StoreRestockDialog>();
    m_DialogCache = std::move(dialogCache);
    m_StoresManager = std::move(storesManager);
    m_Pool = std::move(pool.value);
    m_RewardManagerGui = std::move(rewardManagerGui.value);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    m_Localization = std::move(localization.value);
}

void StoreDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_LeftButton) m_LeftButton->onClick.Add(this, &StoreDialog::OnLeft);
    if (m_RightButton) m_RightButton->onClick.Add(this, &StoreDialog::OnRight);
    for (const auto& button : {m_RestockButton, m_SpentRestockButton})
        if (button) button->onClick.Add(this, &StoreDialog::OnRestock);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &StoreDialog::OnClose);
    if (m_SwipeDetection) m_SwipeDetection->OnSwipeEndCustom.Add(this, &StoreDialog::OnSwipe);
}

// ChooseStores goes first because Initialize depends on the list and index it sets. The scroll
// goes last, as it searches m_Items, which InitializeStore fills, and it is started without being
// awaited.
void StoreDialog::Show() {
    ChooseStores();
    GUIDialog::Show();
    ScrollToSearchedStuff().Forget();
}

void StoreDialog::ReInitialize() {
    ChooseStores();
    GUIDialog::ReInitialize();
    ScrollToSearchedStuff().Forget();
}

// When the opener allows changing, m_Data gets the visible, accessible stores with a priority of
// zero or more, lowest first. Otherwise it gets just the store from the dialog cache, or nothing
// if none is set there.
void StoreDialog::ChooseStores() {
    m_Data.clear();
    const auto& wanted = m_DialogCache->storeData();
    if (m_DialogCache->canChangeStore()) {
        for (const auto& store : m_StoresManager->stores()) {
            if (!store->isVisible()) continue;
            if (store->sortingPriority() < 0) {
                Engine::Log::Warning("Store {} is not implemented yet", static_cast<int>(store->guiStoreType()));
                continue;
            }
            if (store->isAccessible()) m_Data.push_back(store);
        }
        // Each store has a priority of its own, so the order is total.
        std::sort(m_Data.begin(), m_Data.end(),
                  [](const auto& a, const auto& b) { return a->sortingPriority() < b->sortingPriority(); });
    } else if (wanted) {
        m_Data.push_back(wanted);
    }
    // With priorities 10, 20 and 30 and the second store wanted, the index is 1. A wanted store
    // filtered out above gives index 0, the first in the list; in an empty list shownStore answers
    // index 0 with an empty reference.
    const auto found = std::find(m_Data.begin(), m_Data.end(), wanted);
    if (found == m_Data.end()) Engine::Log::Error("Should not happen");
    m_DataIndex = found == m_Data.end() ? 0 : static_cast<int32_t>(found - m_Data.begin());
}

// The result is a reference, so the out-of-range case needs an object that outlives the call,
// hence the static one. A reference into m_Data goes stale when ChooseStores clears the list, so
// the callers here keep a copy.
const Engine::Ref<IStoreData>& StoreDialog::shownStore() const {
    static const Engine::Ref<IStoreData> none;
    return m_DataIndex >= 0 && m_DataIndex < static_cast<int32_t>(m_Data.size())
               ? m_Data[static_cast<size_t>(m_DataIndex)]
               : none;
}

std::string StoreDialog::StoreName(size_t index) const {
    const std::string id = index < m_Data.size() ? m_Data[index]->storeNameLocId() : std::string();
    return m_Localization ? m_Localization->Localize(id) : id;
}

// Runs again after each flip and each StoreRefreshed, with the previous look still in place. The
// steps therefore switch things off as well as on, such as the currency headers of other store
// types.
void StoreDialog::Initialize() {
    GUIDialog::Initialize();
    m_MaxAngleValue = std::tan(m_MaxAngle * kDegrees);
    const Engine::Ref<IStoreData> store = shownStore();
    if (!store) return;
    for (const auto& setting : m_TopSettings)
        if (setting && setting->topCurrencyPart)
            setting->topCurrencyPart->SetActive(setting->type == store->guiStoreType());
    if (m_Title) m_Title->SetText(StoreName(static_cast<size_t>(m_DataIndex)));
    // Forced, because another store may have the same number of seconds left but a different text.
    UpdateTime(*store, true);
    InitializeLoading(*store);
    InitializeButtons();
    store->StoreOpened();
    ConnectStore(store);
}

void StoreDialog::ConnectStore(const Engine::Ref<IStoreData>& store) {
    // Called from the store's own refresh too: the listening is dropped first, so it is never doubled.
    if (m_ConnectedData) m_ConnectedData->StoreRefreshed.Remove(this, &StoreDialog::OnStoreRefreshed);
    m_ConnectedData = store;
    if (m_ConnectedData) m_ConnectedData->StoreRefreshed.Add(this, &StoreDialog::OnStoreRefreshed);
}

// Update calls this unforced, and the comparison with m_ShownTime avoids formatting the same text
// again: going from 61 to 60 rebuilds it once, and further calls at 60 return early.
void StoreDialog::UpdateTime(const IStoreData& store, bool forced) {
    const int32_t seconds = store.storeTimeRemaining();
    if (!forced && seconds == m_ShownTime) return;
    m_ShownTime = seconds;
    if (!m_RestockInText || !m_Localization) return;
    m_RestockInText->SetText(Tarnwick::Core::CompositeFormat::Format(
        m_Localization->Localize(store.timeTextLocId()),
        {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *m_Localization)}));
}

// The slots are given back before m_Items is dropped, and the content then takes the grid's height
// while keeping its own width. With m_Items unset, GetSlot, RefreshSlots and the search scroll do
// nothing.
void StoreDialog::EmptyGrid() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_ContentRectTransform && m_GridRectTransform)
        m_ContentRectTransform->SetSizeDelta({m_ContentRectTransform->sizeDelta().x, m_GridRectTransform->size().y});
    m_Items.reset();
}

// An empty item list is taken to mean that the store is still loading: the waiting sign shows, the
// restock section and banner are hidden and the grid stays empty. The store's refresh event leads
// back here and fills the grid once there are items.
void StoreDialog::InitializeLoading(const IStoreData& store) {
    EmptyGrid();
    const bool loading = store.storeItems().empty();
    if (m_WaitingGui) {
        if (loading)
            m_WaitingGui->Initialize(true);
        else
            m_WaitingGui->Hide();
    }
    if (m_RestockSection) m_RestockSection->SetActive(store.restockAllowed() && !loading);
    // The faction month's crate under the slots of its store.
    const bool banner = store.hasEventCrateBanner() && !loading;
    if (m_EventCrateBanner) {
        m_EventCrateBanner->gameObject().SetActive(banner);
        if (banner) m_EventCrateBanner->Initialize();
    }
    // The banner wins over the restock section: a store with both gets 330, one with restocks
    // alone 190, one with neither -50. While loading, the banner counts as absent but the restock
    // room is kept, so the slots of a store without a banner keep the same bottom edge when its
    // items arrive.
    if (m_MiddleRectTransform)
        m_MiddleRectTransform->SetOffsetMin({m_MiddleRectTransform->offsetMin().x, banner ? kBannerBottom
                                                                                   : store.restockAllowed()
                                                                                       ? kRestockBottom
                                                                                       : kNoRestockBottom});
    if (!loading) InitializeStore(store);
}

void StoreDialog::InitializeStore(const IStoreData& store) {
    m_Items = store.storeItems();
    if (m_PooledGrid)
        m_PooledGrid->Initialize(
            static_cast<int>(m_Items->size()), [this](int index) { return GetSlot(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeSlot(item); });
    if (m_ContentRectTransform && m_GridRectTransform)
        m_ContentRectTransform->SetSizeDelta({m_ContentRectTransform->sizeDelta().x, m_GridRectTransform->size().y});
    // ShowRestockButton relies on this return, as it uses m_Localization without a check of its
    // own.
    if (!m_Localization) return;
    ShowRestockButton(store);
    if (!m_RestocksRemaining) return;
    m_RestocksRemaining->SetText(
        m_StoresManager->isUnlimited()
            ? m_Localization->Localize("ID_UnlimitedRestocksActive")
            : Tarnwick::Core::CompositeFormat::Format(m_Localization->Localize("ID_RestocksRemainingX"),
                                                      {m_StoresManager->storeRestocksRemainingString()}));
}

void StoreDialog::ShowRestockButton(const IStoreData& store) {
    // With the day's restocks used up the gold button invites a tap only while an ad restock is still offered, and
    // says so; else it gives way to the spent one, which still opens the restock dialog and its VIP hint.
    const bool withGold = m_StoresManager->canRestockWithCurrency();
    // With a gold restock left the button says ID_Restock; with just an ad left the same button
    // says ID_RestockByAd. With neither, the spent button replaces it and the text set below goes
    // to a hidden button.
    const bool spent = !withGold && !store.canRestockWithAdv();
    if (m_RestockButton) m_RestockButton->gameObject().SetActive(!spent);
    if (m_SpentRestockButton) m_SpentRestockButton->gameObject().SetActive(spent);
    if (m_RestockButtonText)
        m_RestockButtonText->SetText(m_Localization->Localize(withGold ? "ID_Restock" : "ID_RestockByAd"));
}

// The grid calls this for an index it wants to show. The slot is rented directly under the grid's
// transform, and a bad index or missing pool gives an empty reference. FreeSlot is the
// counterpart.
Engine::Ref<Engine::GameObject> StoreDialog::GetSlot(int index) {
    if (!m_Items || index < 0 || index >= static_cast<int>(m_Items->size()) || !m_Pool || !m_PooledGrid) return {};
    auto slot = m_Pool->Rent<StoreItemGui>(&m_PooledGrid->transform());
    if (!slot) return {};
    slot->Initialize((*m_Items)[static_cast<size_t>(index)], index);
    return Engine::Ref<Engine::GameObject>(&slot->gameObject());
}

void StoreDialog::FreeSlot(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<StoreItemGui>(item);
}

// Runs on RewardsClaiming and fills the grid's active slots again in place, so their state and
// remaining purchases are read anew without renting slots or touching the scroll position.
void StoreDialog::RefreshSlots() {
    if (!m_PooledGrid || !m_Items) return;
    for (const auto& [index, slot] : m_PooledGrid->GetActiveRecords<StoreItemGui>())
        if (index >= 0 && index < static_cast<int>(m_Items->size()))
            slot->Initialize((*m_Items)[static_cast<size_t>(index)], index);
}

void StoreDialog::InitializeButtons() {
    const size_t count = m_Data.size();
    const bool many = count > 1;
    if (m_SwipeDetection) m_SwipeDetection->SetEnabled(many);
    // Two stores are each other's only neighbour: one button leads there, not two with the same name.
    if (m_LeftButton) m_LeftButton->gameObject().SetActive(count > 2);
    if (m_RightButton) m_RightButton->gameObject().SetActive(many);
    if (count == 0) return;
    const size_t index = static_cast<size_t>(m_DataIndex);
    if (m_RightButtonText) m_RightButtonText->SetText(StoreName((index + 1) % count));
    // Adding count before subtracting keeps the unsigned value from wrapping: at index 0 of 4
    // stores the left name is (0 + 4 - 1) % 4 = 3, the last store. Flip reaches the same
    // neighbours.
    if (m_LeftButtonText) m_LeftButtonText->SetText(StoreName((index + count - 1) % count));
}

void StoreDialog::Flip(int step) {
    const int32_t count = static_cast<int32_t>(m_Data.size());
    if (count == 0) return;
    // The C++ remainder of a negative number is negative or zero, so count is added and the
    // remainder taken again. From index 0 of 3, a step of -1 gives -1, then 2; from index 2, a
    // step of 1 gives 0.
    m_DataIndex = ((m_DataIndex + step) % count + count) % count;
    Initialize();
}

bool StoreDialog::IsFlip(Engine::Vector2 stroke, float seconds, float maxSeconds, float minDistance, float maxSlope) {
    if (seconds > maxSeconds) return false;
    if (std::sqrt(stroke.x * stroke.x + stroke.y * stroke.y) < minDistance) return false;
    // The zero test must stay first: a vertical stroke would otherwise divide by zero.
    return stroke.x != 0 && std::abs(stroke.y) / std::abs(stroke.x) < maxSlope;
}

// The last of visibleDialogs is the one on top. A swipe made while another dialog covers the
// store, or while dialogs are changing, must not flip it.
bool StoreDialog::isTopStoreDialog() const {
    if (!m_GuiModule || m_GuiModule->visibleDialogs.empty() || !m_GuiModule->isDialogInIdleState()) return false;
    const auto top = m_GuiModule->visibleDialogs.back().Lock();
    return top && top.As<StoreDialog>();
}

void StoreDialog::OnSwipe(Engine::Vector2 stroke, float seconds) {
    if (isBusy() || !isTopStoreDialog()) return;
    if (!IsFlip(stroke, seconds, m_MaxSwipeSeconds, m_MinDistance, m_MaxAngleValue)) return;
    // A stroke to the left brings the next store in from the right.
    Flip(stroke.x < 0 ? 1 : -1);
}

// The store and its icon go into the dialog cache before the restock dialog is shown, so they are
// there when it opens. Both restock buttons lead here.
void StoreDialog::OnRestock() {
    const auto store = shownStore();
    if (!store) return;
    m_DialogCache->SetStoreData(store);
    m_DialogCache->SetStoreBigIcon(store->restockSpriteName());
    if (const auto dialog = m_RestockDialog ? m_RestockDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void StoreDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

// Brings the item the player is searching for into view. Just card rewards are compared, by param
// against the searched id; without a match, or while the store loads, the position is left alone.
Engine::Task<> StoreDialog::ScrollToSearchedStuff() {
    if (!m_ShortcutLocationManager || !m_ShortcutLocationManager->isSearchingForSomething() || !m_Items) co_return;
    const std::string wanted = m_ShortcutLocationManager->searchForItem()->id();
    const auto found = std::find_if(m_Items->begin(), m_Items->end(), [&wanted](const Engine::Ref<StoreItem>& item) {
        return item && item->reward.As<GameRewardCard>() && item->reward->param() == wanted;
    });
    if (found == m_Items->end() || !m_PooledGrid || !m_ContentRectTransform || !m_ViewRectTransform) co_return;
    const float index = static_cast<float>(found - m_Items->begin());
    // Each item adds half an item height, which suits two items to a row. With an item height of
    // 200, index 0 gives 0.5 * 200 + 106 = 206 and index 3 gives 2 * 200 + 106 = 506, which
    // GetYSimple weighs against the content and view heights.
    const float y =
        GuiScrollHelper::GetYSimple((index * 0.5f + 0.5f) * m_PooledGrid->itemHeight() + kSearchedCardOffset,
                                    m_ContentRectTransform->size().y, m_ViewRectTransform->size().y);
    co_await Engine::Wait::NextFrame();
    // The dialog may have been destroyed during the frame waited for, so this is tested before the
    // content is touched.
    if (destroyed() || !m_ContentRectTransform) co_return;
    m_ContentRectTransform->SetAnchoredPosition({m_ContentRectTransform->anchoredPosition().x, y});
}

void StoreDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_RewardManagerGui) m_RewardManagerGui->RewardsClaiming.Add(this, &StoreDialog::RefreshSlots);
}

void StoreDialog::DisconnectEvents() {
    if (m_RewardManagerGui) m_RewardManagerGui->RewardsClaiming.Remove(this, &StoreDialog::RefreshSlots);
    GUIDialog::DisconnectEvents();
}

void StoreDialog::Update() {
    if (const auto store = shownStore()) UpdateTime(*store, false);
}

// A hidden dialog holds no rented slots and does not listen to its store, so a refresh cannot
// redraw it.
void StoreDialog::OnDisable() {
    EmptyGrid();
    ConnectStore(nullptr);
    GUIDialog::OnDisable();
}

void StoreDialog::OnDestroy() {
    for (const auto& button : {m_LeftButton, m_RightButton, m_RestockButton, m_SpentRestockButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    if (m_SwipeDetection) m_SwipeDetection->OnSwipeEndCustom.RemoveAll(this);
    // Does nothing if OnDisable has already let go of the store, as m_ConnectedData is then empty.
    ConnectStore(nullptr);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
