/*
 * Drives the hero selection screen, which shows the heroes either as one flat grid or, under a
 * filter, as a table of groups. The hero manager owns the filter and the sorted data; this screen
 * copies the result into m_Data, and the pooled layouts pull items from it by index. Changing the
 * filter therefore means updating the manager first and rebuilding the list after it. Scrolling to
 * a hero computes the offset from m_Data rather than from live records, since a hero far down the
 * list may have no record. A tap on a hero leads through an asynchronous asset download to the
 * upgrade screen.
 */
#include "game/menu/heroes/list/HeroSelectScreen.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/HeroesGuiNotification.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/level/HeroLevelAndExperienceGui.h"
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"
#include "game/menu/heroes/level/NanobotRecordGui.h"
#include "game/menu/heroes/list/FilteredHeroGroupGui.h"
#include "game/menu/heroes/records/HeroSelectRecord.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/skills/HeroSkillUpgradeGui.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/heroes/upgrade/HeroPowerGui.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroSelectScreen);

namespace {
using Format = Tarnwick::Core::NumberFormatting;

// Returns -1 when no hero has the id; null entries are skipped but still count towards the
// position.
int PositionOf(const std::vector<Engine::Ref<Hero>>& heroes, const std::string& heroId) {
    for (size_t i = 0; i < heroes.size(); ++i)
        if (heroes[i] && heroes[i]->heroId() == heroId) return static_cast<int>(i);
    return -1;
}
}  // namespace

const std::map<HeroFilter, std::string>& HeroSelectScreen::filterNames() {
    // Built once on the first call and kept, so the returned reference stays valid. A new filter
    // value needs an entry here, because InitializeFilterLook looks it up with at(), which throws
    // on a missing key.
    static const std::map<HeroFilter, std::string> names{{HeroFilter::Class, "ID_FilterClass"},
                                                         {HeroFilter::Element, "ID_FilterElement"},
                                                         {HeroFilter::Faction, "ID_FilterFaction"},
                                                         {HeroFilter::None, "ID_FilterNone"},
                                                         {HeroFilter::Tier, "ID_FilterTier"}};
    return names;
}

void HeroSelectScreen::Construct(Engine::Ref<HeroManager> heroManager,
                                 Engine::Ref<GuiNotificationManager> guiNotification,
                                 Engine::Ref<Tarnwick::Core::GuiPool> pool,
                                 Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroManager = std::move(heroManager);
    m_GuiNotification = std::move(guiNotification);
    m_Pool = std::move(pool);
    m_ScreenCache = std::move(screenCache.value);
    // These are references to other screens, not the screens themselves. The upgrade screen is
    // awaited when a hero is opened, and the hub is read when going back.
    if (menu.value) {
        m_HeroUpgradeScreen = menu.value->Reference<HeroUpgradeScreen>();
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    }
}

void HeroSelectScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_FilterButton) m_FilterButton->onClick.Add(this, &HeroSelectScreen::OnFilterClicked);
    // Gives the spacer the same height that GetTableItemHeight reports for it, so the object and
    // the table's arithmetic agree.
    if (m_TableTopSpacer && m_TablePartRectTransform)
        m_TableTopSpacer->SetSizeDelta({m_TablePartRectTransform->size().x, TOP_SPACER_HEIGHT});
}

void HeroSelectScreen::Show() {
    GUIScreen::Show();
    // An empty id means there is no hero to scroll to, and the list stays where it is.
    const std::string first = m_ScreenCache ? m_ScreenCache->FirstHeroId() : std::string();
    if (!first.empty()) ScrolledToHero(first).Forget();
}

void HeroSelectScreen::Initialize() {
    GUIScreen::Initialize();
    // Sorting and refiltering come before the texts and the list, as InitializeList copies
    // whatever order the manager holds at that moment.
    m_HeroManager->SortHeroesList();
    m_HeroManager->ResortFilteredHeroes();
    if (m_HeroCount)
        m_HeroCount->SetText(Format::Format(m_HeroManager->totalHeroesCount()) + "/" +
                             Format::Format(static_cast<int>(m_HeroManager->visibleHeroes().size())));
    if (m_HeroPower) m_HeroPower->SetText(Format::Format(m_HeroManager->totalHeroesPower()));
    InitializeFilterLook();
    InitializeList();
}

void HeroSelectScreen::InitializeFilterLook() {
    if (!m_FilterText) return;
    const std::string& id = filterNames().at(m_HeroManager->heroFilter());
    // Without a localization module the raw id is shown.
    m_FilterText->SetText(localization ? localization->Localize(id) : id);
}

void HeroSelectScreen::EmptyLists() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    if (m_PooledTable) m_PooledTable->MakeEmpty();
}

// Reads m_Data in two shapes. With no filter its first entry is the whole hero list; with a filter
// each entry is one group, and an empty entry stands for the spacer at the top.
void HeroSelectScreen::InitializeList() {
    m_Data = m_HeroManager->heroesForSelection();
    const bool grouped = m_HeroManager->heroFilter() != HeroFilter::None;
    if (m_ScrollRect) m_ScrollRect->gameObject().SetActive(!grouped);
    if (m_ScrollRectTable) m_ScrollRectTable->gameObject().SetActive(grouped);
    // Both layouts are emptied, since the last filter may have used the other one. m_Data is
    // already replaced by now, so the callbacks that free items must work from the item alone and
    // never look up an index.
    EmptyLists();
    if (!grouped) {
        const int count = m_Data.empty() ? 0 : static_cast<int>(m_Data.front().size());
        if (m_PooledGrid)
            m_PooledGrid->Initialize(
                count, [this](int index) { return GetItem(index); },
                [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
        return;
    }
    // Has to run before the table is built, because the size callback uses the width and the items
    // per row.
    InitializeTableValues();
    if (m_PooledTable)
        m_PooledTable->Initialize(
            static_cast<int>(m_Data.size()), [this](int index) { return GetTableItem(index); },
            [this](const Engine::Ref<Engine::GameObject>& item) { FreeTableItem(item); },
            [this](int index) {
                // The row size is computed from the data, so the table can measure rows that have
                // no object yet. An index outside the data takes no space.
                if (index < 0 || index >= static_cast<int>(m_Data.size())) return Engine::Vector2(0, 0);
                return Engine::Vector2(m_ScreenWidth, GetTableItemHeight(index));
            });
}

void HeroSelectScreen::InitializeTableValues() {
    // Without the table's rectangle a width of 1080 is assumed, which gives 4 columns.
    m_ScreenWidth = m_TablePartRectTransform ? m_TablePartRectTransform->size().x : 1080.f;
    m_ItemsPerRow = FilteredHeroGroupGui::Columns(m_ScreenWidth);
}

// Rents a record for the flat grid. An empty list, a bad index, a missing pool or a failed rent
// gives an empty reference.
Engine::Ref<Engine::GameObject> HeroSelectScreen::GetItem(int index) {
    if (m_Data.empty() || index < 0 || index >= static_cast<int>(m_Data.front().size()) || !m_Pool) return {};
    auto record = m_Pool->Rent<HeroSelectRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    const auto& hero = m_Data.front()[static_cast<size_t>(index)];
    const bool highlighted = hero && m_ScreenCache && m_ScreenCache->IsHeroForHighlight(hero->heroId());
    // The tap handler starts a coroutine and does not wait for it, so the tap returns while assets
    // may still be loading.
    record->Initialize(
        hero, [this](Engine::Ref<Hero> tapped) { OpenHeroUpgradeScreen(std::move(tapped)).Forget(); }, false,
        highlighted);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void HeroSelectScreen::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<HeroSelectRecord>(item);
}

Engine::Ref<Engine::GameObject> HeroSelectScreen::GetTableItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size())) return {};
    const auto& entry = m_Data[static_cast<size_t>(index)];
    // The spacer is the screen's own object and not a rented group, so it is returned before the
    // pool is needed.
    if (entry.empty())
        return m_TableTopSpacer ? Engine::Ref<Engine::GameObject>(&m_TableTopSpacer->gameObject())
                                : Engine::Ref<Engine::GameObject>();
    if (!m_Pool) return {};
    auto group = m_Pool->Rent<FilteredHeroGroupGui>(&m_PooledTable->transform());
    if (!group) return {};
    // The group gets m_ScreenWidth and derives its columns with the same function as
    // m_ItemsPerRow. If the two differed, the group's own height would no longer match the row
    // height given to the table.
    group->Initialize(
        m_HeroManager->heroFilter(), entry,
        [this](Engine::Ref<Hero> tapped) { OpenHeroUpgradeScreen(std::move(tapped)).Forget(); }, m_ScreenWidth,
        m_ScrollRectTable);
    return Engine::Ref<Engine::GameObject>(&group->gameObject());
}

void HeroSelectScreen::FreeTableItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<FilteredHeroGroupGui>(item);
}

float HeroSelectScreen::GetTableItemHeight(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Data.size())) return 0;
    const auto& entry = m_Data[static_cast<size_t>(index)];
    if (entry.empty()) return TOP_SPACER_HEIGHT;
    // Uses the formula the group applies to itself in Initialize, which keeps rows from
    // overlapping or leaving gaps.
    return FilteredHeroGroupGui::Height(static_cast<int>(entry.size()), m_ItemsPerRow);
}

// Distance from the group's top to the middle of the hero's row. Position 5 with 4 per row is in
// row ceil(6 / 4) = 2, so (2 - 0.5) * 413 + 112 = 731.5. Adding 1 turns the zero-based position
// into a count, without which position 4 would land in row 1.
float HeroSelectScreen::GetYOffsetInGroup(int position) const {
    return (std::ceil(static_cast<float>(position + 1) / static_cast<float>(m_ItemsPerRow)) - 0.5f) *
               FilteredHeroGroupGui::ROW_HEIGHT +
           FilteredHeroGroupGui::TOP_OFFSET;
}

float HeroSelectScreen::TargetOffset(const std::string& heroId) const {
    if (m_HeroManager->heroFilter() == HeroFilter::None) {
        // The flat grid has its own column count and row pitch and no title band. A hero that is
        // not found has k = -1, which makes the result minus half a row pitch.
        const int k = m_Data.empty() ? -1 : PositionOf(m_Data.front(), heroId);
        return (std::ceil(static_cast<float>(k + 1) / static_cast<float>(kColumns)) - 0.5f) * kRowPitch;
    }
    // Adds up the heights of the rows above the hero's group, then the offset inside it. A spacer
    // followed by a group of nine in 4 columns contributes TOP_SPACER_HEIGHT + 1351 to a hero in
    // the next group. If no group holds the hero, the result is the full height.
    float total = 0;
    for (size_t i = 0; i < m_Data.size(); ++i) {
        const int position = PositionOf(m_Data[i], heroId);
        if (position >= 0) return total + GetYOffsetInGroup(position);
        total += GetTableItemHeight(static_cast<int>(i));
    }
    return total;
}

// Takes the id by value because the coroutine outlives the caller's string: it suspends for a
// frame before using it.
Engine::Task<> HeroSelectScreen::ScrolledToHero(std::string heroId) {
    co_await Engine::Wait::NextFrame();
    // The screen may have been hidden during the wait, and then nothing is moved.
    if (!gameObject().activeInHierarchy()) co_return;
    const bool grouped = m_HeroManager->heroFilter() != HeroFilter::None;
    const auto& content = grouped ? m_ScrollContentTable : m_ScrollContentGrid;
    if (!content) co_return;
    const float target = TargetOffset(heroId);
    auto* parent = content->transform().parent();
    auto view =
        parent ? parent->gameObject().GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    // The parent of the scrolled content serves as the visible window; without its rectangle the
    // screen height stands in.
    const float viewHeight = view ? view->size().y : static_cast<float>(Engine::Screen::height());
    const float y = GuiScrollHelper::GetYSimple(target, content->size().y, viewHeight);
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
    // The content was moved by code, so the pooled layout is told about it explicitly. Both
    // branches are cast to the shared base because a conditional expression needs one common type.
    if (grouped ? static_cast<bool>(m_PooledTable) : static_cast<bool>(m_PooledGrid))
        (grouped ? static_cast<Tarnwick::Core::GUIPooledLayout&>(*m_PooledTable)
                 : static_cast<Tarnwick::Core::GUIPooledLayout&>(*m_PooledGrid))
            .ForceChangePosition();
}

// Finds the on-screen rectangle of a hero's record. Only active records of the flat grid are
// searched, so under a filter, for a null hero or for one without a record, the caller gets the
// grid's rectangle, or an empty reference if there is no grid.
Engine::Ref<Engine::RectTransform> HeroSelectScreen::GetRectTransform(const Engine::Ref<Hero>& hero) const {
    Engine::Ref<Engine::RectTransform> grid =
        m_PooledGrid ? m_PooledGrid->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    if (!hero || !m_PooledGrid || m_HeroManager->heroFilter() != HeroFilter::None) return grid;
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<HeroSelectRecord>())
        if (record->hero() && record->hero()->heroId() == hero->heroId() && record->rectTransform)
            return record->rectTransform;
    return grid;
}

void HeroSelectScreen::TutorialDisableScroll() {
    if (m_ScrollRect) m_ScrollRect->SetEnabled(false);
}

void HeroSelectScreen::ShowScreenScrolledTo(const Engine::Ref<Hero>& hero) {
    m_GuiModule->ShowScreen(Engine::Ref<HeroSelectScreen>(this));
    // Started after ShowScreen, since the scroll ends early when the screen is not active a frame
    // later.
    if (hero) ScrolledToHero(hero->heroId()).Forget();
}

// The hero is held by value so it stays available across both waits. Locked heroes skip the asset
// download. When a download fails, the coroutine stops before the manager's index changes, and the
// player stays on this screen.
Engine::Task<> HeroSelectScreen::OpenHeroUpgradeScreen(Engine::Ref<Hero> hero) {
    if (!hero) co_return;
    if (!hero->isLockedHero()) {
        const bool downloaded = co_await hero->PreDownloadGuiAssets();
        if (!downloaded) co_return;
    }
    // Set before the upgrade screen is shown, so the selection is in place when that screen opens.
    m_HeroManager->SetIndexForGui(hero);
    auto screen =
        m_HeroUpgradeScreen ? co_await m_HeroUpgradeScreen->GetValueAsync() : Engine::Ref<HeroUpgradeScreen>();
    if (screen) m_GuiModule->ShowScreen(screen);
}

void HeroSelectScreen::OnFilterClicked() {
    // Steps through the filters by their numeric value and wraps to None at 5: value 2 moves on to
    // 3, and 4 becomes 5 and wraps. Adding a filter means raising this limit as well as extending
    // filterNames.
    const int next = static_cast<int>(m_HeroManager->heroFilter()) + 1;
    // The manager changes first because both calls below read the filter back from it.
    m_HeroManager->FilterHeroes(next >= 5 ? HeroFilter::None : static_cast<HeroFilter>(next));
    InitializeFilterLook();
    InitializeList();
}

void HeroSelectScreen::OnUpdateNotifications(Engine::Ref<GuiNotification> notification) {
    // A notification of another kind is ignored, while a null one passes and refreshes the list.
    if (notification && !notification.As<HeroesGuiNotification>()) return;
    // Refreshes the layout that the current filter uses. Active records are initialized again with
    // their own hero and without a highlight, so the list is neither rebuilt nor scrolled.
    if (m_HeroManager->heroFilter() == HeroFilter::None) {
        if (!m_PooledGrid) return;
        for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<HeroSelectRecord>())
            record->Initialize(
                record->hero(), [this](Engine::Ref<Hero> tapped) { OpenHeroUpgradeScreen(std::move(tapped)).Forget(); },
                false, false);
        return;
    }
    if (!m_PooledTable) return;
    for (const auto& [index, group] : m_PooledTable->GetActiveRecords<FilteredHeroGroupGui>())
        group->UpdateShownHeroes();
}

void HeroSelectScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    if (m_GuiNotification) m_GuiNotification->UpdateNotification.Add(this, &HeroSelectScreen::OnUpdateNotifications);
}

void HeroSelectScreen::DisconnectEvents() {
    GUIScreen::DisconnectEvents();
    // Undoes the Add in ConnectEvents; the two must stay paired on the same handler.
    if (m_GuiNotification) m_GuiNotification->UpdateNotification.Remove(this, &HeroSelectScreen::OnUpdateNotifications);
}

void HeroSelectScreen::OnBack() {
    GUIScreen::OnBack();
    if (!m_GameModesScreen) return;
    // Reads the hub without waiting for it, unlike the upgrade screen; if there is no value, no
    // other screen is shown from here.
    if (auto hub = m_GameModesScreen->Value()) m_GuiModule->ShowScreen(hub);
}

void HeroSelectScreen::OnDisable() {
    GUIScreen::OnDisable();
    // Empties both layouts whenever the screen is disabled; Initialize fills the active one again
    // from fresh data.
    EmptyLists();
    // The highlight lives in the shared cache and would otherwise outlast this showing of the
    // screen.
    if (m_ScreenCache) m_ScreenCache->SetHighlightHeroes(nullptr);
}

void HeroSelectScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    // Matches the Add in FirstInitialize, which belongs to the screen's whole life and not to the
    // event pair above.
    if (m_FilterButton) m_FilterButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
