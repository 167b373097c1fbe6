/*
 * Runs the overlay in which a hero is picked for one slot of a team. Show stores the slot, the
 * tests, the mission and the line-up, then Initialize sorts heroes into the event, active,
 * low-tier and locked lists, fills a pooled grid from each and stacks the sections. Update tells
 * taps, long holds and drags apart: a tap tries to take the hero, a long hold opens the details.
 * Choices go back through the SelectHero callback. Unlocks and offer changes run Initialize again
 * while the overlay is open, and OnDisable returns the records and drops the connections.
 */
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"

#include "engine/ui/Image.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/detail/HeroOnRaidDialog.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/heroselect/MissionHeroSelectHeroPackGui.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

KELVO_REGISTER(CampaignHeroSelectOverlayGUI);
KELVO_REGISTER(MissionHeroSelectOverlayGUI);

using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;

void CampaignHeroSelectOverlayGUI::Describe(Engine::Type<CampaignHeroSelectOverlayGUI>& type) {
    using O = CampaignHeroSelectOverlayGUI;
    type.Name("Kelvo::CampaignHeroSelectOverlayGUI")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &O::m_CanvasGroup)
        .Field("m_OverlayButton", &O::m_OverlayButton)
        .Field("m_CloseButton", &O::m_CloseButton)
        .Field("m_SelectingHeroSlotGui", &O::m_SelectingHeroSlotGui)
        .Field("m_MissionHeroSelectHeroPackGui", &O::m_MissionHeroSelectHeroPackGui)
        .Field("m_HeroOfferPart", &O::m_HeroOfferPart)
        .Field("m_ScrollRect", &O::m_ScrollRect)
        .Field("m_ScrollRectTransform", &O::m_ScrollRectTransform)
        .Field("m_Content", &O::m_Content)
        .Field("m_Title", &O::m_Title)
        .Field("m_EventPart", &O::m_EventPart)
        .Field("m_ActivePart", &O::m_ActivePart)
        .Field("m_LowTierPart", &O::m_LowTierPart)
        .Field("m_LockedPart", &O::m_LockedPart)
        .Field("m_EventGridParent", &O::m_EventGridParent)
        .Field("m_ActiveGridParent", &O::m_ActiveGridParent)
        .Field("m_LowTierGridParent", &O::m_LowTierGridParent)
        .Field("m_LockedGridParent", &O::m_LockedGridParent)
        .Field("m_EventPooledGrid", &O::m_EventPooledGrid)
        .Field("m_ActivePooledGrid", &O::m_ActivePooledGrid)
        .Field("m_LowTierPooledGrid", &O::m_LowTierPooledGrid)
        .Field("m_LockedPooledGrid", &O::m_LockedPooledGrid)
        .Field("m_NoHeroesPart", &O::m_NoHeroesPart)
        .Field("m_NoHeroesTitle", &O::m_NoHeroesTitle)
        .Field("m_NoHeroesIconRectTransform", &O::m_NoHeroesIconRectTransform)
        .Field("m_NoHeroesTier", &O::m_NoHeroesTier)
        .Field("m_ActiveTitle", &O::m_ActiveTitle)
        .Field("m_ActiveIconRectTransform", &O::m_ActiveIconRectTransform)
        .Field("m_ActiveTier", &O::m_ActiveTier);
}

void CampaignHeroSelectOverlayGUI::Construct(
    Engine::Ref<HeroManager> heroManager, Engine::Ref<Tarnwick::Core::GuiPool> guiPool,
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<DialogCache>> dialogCache, Engine::Optional<Engine::Ref<CardInventory>> cardInventory,
    Engine::Optional<Engine::Ref<RaidManager>> raidManager,
    Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager,
    Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
    Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager) {
    m_HeroManager = std::move(heroManager);
    m_OffersManager = std::move(offersManager.value);
    m_OffersGuiManager = std::move(offersGuiManager.value);
    m_EventsManager = std::move(eventsManager.value);
    m_GuiPool = std::move(guiPool);
    m_GuiModule = std::move(guiModule);
    m_EventAggregator = std::move(eventAggregator);
    m_Localization = localization.value;
    m_DialogCache = dialogCache.value;
    m_CardInventory = cardInventory.value;
    m_RaidManager = raidManager.value;
    // The menu is optional; without it the raid dialog reference stays null and ExplainOnRaid does
    // nothing.
    if (menu.value) m_HeroOnRaidDialog = menu.value->Reference<HeroOnRaidDialog>();
    m_HeroUnlockManager = heroUnlockManager.value;
    m_Details = RewardDetails::Of(m_DialogCache, m_GuiModule, menu.value);
}

// The callback's second argument tells a choice from a cancel: a hero with true takes that hero,
// no hero with true empties the slot, and no hero with false means the overlay was closed.
// AutoFillHeroes supplies a fresh line-up after an unlock while the leader is being chosen.
void CampaignHeroSelectOverlayGUI::FirstInitialize(SelectHero selectHero, AutoFillHeroes autoFillHeroes) {
    m_SelectHero = std::move(selectHero);
    m_AutoFillHeroes = std::move(autoFillHeroes);
    // The copy of the slot inside the overlay only shows the slot; it cannot be tapped.
    if (m_SelectingHeroSlotGui) m_SelectingHeroSlotGui->AddReferences({});
}

// Looks at the whole hierarchy, so an overlay under an inactive parent counts as hidden even if
// its own flag is on.
bool CampaignHeroSelectOverlayGUI::isShown() const { return gameObject().activeInHierarchy(); }

// Picks the section that receives the blank record, the one that empties the slot: the first
// non-empty one in the order event, active, low tier. With no event heroes but some active ones it
// is Active; with all three empty the result is -1 and no blank record is added, even if locked
// heroes are listed.
int CampaignHeroSelectOverlayGUI::EmptyRecordSection(bool eventHeroes, bool activeHeroes, bool lowTierHeroes) {
    return eventHeroes ? Event : activeHeroes ? Active : lowTierHeroes ? LowTier : -1;
}

void CampaignHeroSelectOverlayGUI::Show(int slotIndex, HeroTest isHeroOk, HeroTest isLowTierHero,
                                        Engine::Ref<IMission> mission, std::vector<Engine::Ref<Hero>> equippedHeroes,
                                        GameModesGui::GameMode gameMode, Engine::Ref<Offers::HeroOffer> heroOffer) {
    // A flag left set from an earlier showing would make the next unlock's refresh return at once.
    m_Updating = false;
    m_HeroOffer = std::move(heroOffer);
    m_SlotIndex = slotIndex;
    m_IsHeroOk = std::move(isHeroOk);
    m_IsHeroLowTier = std::move(isLowTierHero);
    m_Mission = std::move(mission);
    m_EquippedHeroes = std::move(equippedHeroes);
    m_GameMode = gameMode;
    m_Holding = false;
    gameObject().SetActive(true);
    // A fade-out started by HideOverlay ends by deactivating the object, so it must be stopped or
    // it would close the overlay that has just been reopened.
    if (m_FadeTween) m_FadeTween.Kill();
    if (m_CanvasGroup) {
        // Update ignores touches while the group is not interactable, so the tap that opened the
        // overlay cannot pick a hero during the 0.2 s fade.
        m_CanvasGroup->SetInteractable(false);
        m_CanvasGroup->SetAlpha(0);
        // The completion handler holds its own reference to the group and does not need the
        // overlay itself.
        Engine::Ref<Engine::CanvasGroup> group = m_CanvasGroup;
        m_FadeTween = Engine::UiTweens::Fade(*m_CanvasGroup, 1, 0.2f).SetUpdate(true).OnComplete([group] {
            if (group) group->SetInteractable(true);
        });
    }
    Initialize();
}

// Slot 0 is the leader's and takes the mission's leader type; the other slots share the wingman
// type. A selection without a mission has no type to ask for.
WeaponType CampaignHeroSelectOverlayGUI::type() const {
    if (!m_Mission) return WeaponType::None;
    return m_SlotIndex == 0 ? m_Mission->leaderType() : m_Mission->wingMenType();
}

std::vector<std::pair<float, ElementType>> CampaignHeroSelectOverlayGUI::enemies() const {
    return m_Mission ? m_Mission->enemyProbabilities() : std::vector<std::pair<float, ElementType>>{};
}

// An index outside the line-up gives a null hero, which stands for an empty slot, so a short or
// empty m_EquippedHeroes is fine.
Engine::Ref<Hero> CampaignHeroSelectOverlayGUI::heroInSlot() const {
    return m_SlotIndex >= 0 && m_SlotIndex < static_cast<int>(m_EquippedHeroes.size())
               ? m_EquippedHeroes[static_cast<size_t>(m_SlotIndex)]
               : Engine::Ref<Hero>();
}

void CampaignHeroSelectOverlayGUI::BuildLists() {
    for (auto& list : m_Lists) list.clear();
    FillEventHeroes();
    m_HeroManager->GetCampaignHeroes(
        m_IsHeroOk, m_IsHeroLowTier ? m_IsHeroLowTier : HeroTest([](const Hero&) { return false; }), m_Lists[Event],
        m_Lists[Active], m_Lists[LowTier], m_Lists[Locked], &HeroManager::SortHeroesMissionStatus);
    const int empty = EmptyRecordSection(!m_Lists[Event].empty(), !m_Lists[Active].empty(), !m_Lists[LowTier].empty());
    // The null entry at the front becomes the blank record. Tapping it reaches OnSelectHeroClick
    // with no hero, which empties the slot.
    if (empty >= 0) m_Lists[static_cast<size_t>(empty)].insert(m_Lists[static_cast<size_t>(empty)].begin(), nullptr);
}

void MissionHeroSelectOverlayGUI::Describe(Engine::Type<MissionHeroSelectOverlayGUI>& type) {
    type.Name("Kelvo::MissionHeroSelectOverlayGUI").Base<CampaignHeroSelectOverlayGUI>();
}

void CampaignHeroSelectOverlayGUI::FillEventHeroes() {
    // The heroes the running events favour in this mode come first, and only there.
    if (m_EventsManager)
        m_Lists[Event] = m_EventsManager->GetHeroes(m_GameMode, m_IsHeroOk, &HeroManager::SortHeroesMissionStatus);
}

// Works like the campaign's version but has no low-tier group: that list stays empty after the
// clearing, and the blank record goes to the event or the active section.
void MissionHeroSelectOverlayGUI::BuildLists() {
    for (auto& list : m_Lists) list.clear();
    FillEventHeroes();
    m_HeroManager->GetMissionHeroes(m_IsHeroOk, m_Lists[Event], m_Lists[Active], m_Lists[Locked],
                                    &HeroManager::SortHeroesMissionStatus);
    const int empty = EmptyRecordSection(!m_Lists[Event].empty(), !m_Lists[Active].empty());
    if (empty >= 0) m_Lists[static_cast<size_t>(empty)].insert(m_Lists[static_cast<size_t>(empty)].begin(), nullptr);
}

std::string CampaignHeroSelectOverlayGUI::TitleText(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize(m_SlotIndex == 0 ? "ID_SelectALeader" : "ID_SelectAWingMan");
}

// Rebuilds the whole content, and may run many times during one showing. The order matters: the
// lists decide which parts are visible, the hero pack must be settled before the no-heroes part
// asks about it, and SetSizes reads the active flags and grid heights that the steps before it
// produced.
void CampaignHeroSelectOverlayGUI::Initialize() {
    SetText(m_Title, m_Localization ? TitleText(*m_Localization) : std::string());
    BuildLists();
    const float width = m_ScrollRectTransform ? m_ScrollRectTransform->size().x : 0;
    // Rounded down so that a record is not cut off: a width of 3.7 records gives 3 per row. At
    // least one is kept, which also covers a missing scroll rect with its width of 0.
    const int perRow = std::max(1, static_cast<int>(std::floor(width / kRecordWidth)));
    // The row length is set before FillSection, as the grids are filled according to it.
    for (int s = Event; s <= Locked; ++s)
        if (grid(s)) grid(s)->SetMaxGroupedItems(perRow);
    FillHeroPack();
    FillSection(Event);
    // Low-tier heroes do not count here, so this part can appear above a filled low-tier section.
    // A shown hero pack keeps it hidden, since there is then something to offer.
    SetActive(m_NoHeroesPart, m_Lists[Active].empty() && m_Lists[Event].empty() && !isHeroPackShown());
    SetHeader(m_NoHeroesTitle, m_NoHeroesIconRectTransform, m_NoHeroesTier);
    FillSection(Active);
    SetHeader(m_ActiveTitle, m_ActiveIconRectTransform, m_ActiveTier);
    if (HasLowTierSection())
        FillSection(LowTier);
    else
        SetActive(part(LowTier), false);
    FillSection(Locked);
    SetSizes();
    SetPosition();
    FillSlotWidget();
    ConnectOnce();
    ResetScrollNextFrame().Forget();
}

// Reads the pack widget's own active flag, so the answer is up to date only after FillHeroPack has
// run for the current offer.
bool CampaignHeroSelectOverlayGUI::isHeroPackShown() const {
    return m_HeroOffer && m_MissionHeroSelectHeroPackGui && m_MissionHeroSelectHeroPackGui->gameObject().activeSelf();
}

void CampaignHeroSelectOverlayGUI::FillHeroPack() {
    if (m_MissionHeroSelectHeroPackGui) {
        m_MissionHeroSelectHeroPackGui->gameObject().SetActive(static_cast<bool>(m_HeroOffer));
        if (m_HeroOffer) m_MissionHeroSelectHeroPackGui->Initialize(m_HeroOffer, OfferedHero());
    }
    SetActive(m_HeroOfferPart, m_HeroOffer && m_SlotIndex == 0);
}

bool CampaignHeroSelectOverlayGUI::isForVersus() const {
    return m_GameMode == GameModesGui::GameMode::Multiplayer && m_Mission;
}

// Needs m_HeroOffer to be set; FillHeroPack checks that before calling.
Engine::Ref<Hero> CampaignHeroSelectOverlayGUI::OfferedHero() const {
    // Versus offers the heroes who would lead the day's line-up, whatever its mission.
    return isForVersus() ? m_HeroOffer->ForMultiplayer(m_Mission->leaderType())
                         : m_HeroOffer->ForMission(m_Mission.get());
}

void CampaignHeroSelectOverlayGUI::FetchHeroOffer() {
    // A selection for no mission, as a raid's slot, has no hero pack to offer.
    if (!m_OffersManager || !m_Mission) return;
    m_HeroOffer = isForVersus() ? m_OffersManager->GetOfferForMultiplayer(m_Mission->leaderType())
                                : m_OffersManager->GetOfferForMission(m_Mission.get());
}

// The offer is fetched again before the rebuild, because Initialize works from the stored
// m_HeroOffer and would otherwise show the old pack.
void CampaignHeroSelectOverlayGUI::OnOffersChanged() {
    if (!isShown()) return;
    FetchHeroOffer();
    Initialize();
}

// The grid is emptied before the list is looked at, so a section that has lost its last hero still
// gives its old records back. The callbacks read m_Lists when the grid calls them rather than
// keeping a copy of the list.
void CampaignHeroSelectOverlayGUI::FillSection(Section section) {
    const auto& sectionGrid = grid(section);
    if (sectionGrid) sectionGrid->MakeEmpty();
    const auto& list = m_Lists[static_cast<size_t>(section)];
    SetActive(part(section), !list.empty());
    if (list.empty() || !sectionGrid) return;
    sectionGrid->Initialize(
        static_cast<int>(list.size()), [this, section](int index) { return GetItem(section, index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

Engine::Ref<MissionOverlayHeroGui> CampaignHeroSelectOverlayGUI::RentRecord() {
    return m_GuiPool->Rent<MissionOverlayHeroGui>(nullptr);
}

// Initialises the rented event and active records again with the hero they already show. Lists,
// grids and scroll position stay as they are, which makes this lighter than Initialize; low-tier
// and locked records are not touched.
void CampaignHeroSelectOverlayGUI::RefillRecords() {
    for (const Section section : {Event, Active})
        for (const auto& record : m_Records[static_cast<size_t>(section)])
            if (record) record->InitializeHero(record->hero(), {}, enemies(), m_GameMode, !ShowsUsedStatus(), false);
}

// Rents a record for one list entry and notes it in m_Records, where PressedRecord and
// RefillRecords look for the records in use. A null entry is passed on as the blank record. An
// index outside the list, or a pool that gives nothing, yields an empty reference.
Engine::Ref<Engine::GameObject> CampaignHeroSelectOverlayGUI::GetItem(Section section, int index) {
    const auto& list = m_Lists[static_cast<size_t>(section)];
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    Engine::Ref<MissionOverlayHeroGui> record = RentRecord();
    if (!record) return {};
    record->InitializeHero(list[static_cast<size_t>(index)], {}, enemies(), m_GameMode, !ShowsUsedStatus(),
                           section == LowTier);
    m_Records[static_cast<size_t>(section)].push_back(record);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void CampaignHeroSelectOverlayGUI::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (!item) return;
    Engine::Ref<MissionOverlayHeroGui> record = item->GetComponent<MissionOverlayHeroGui>();
    if (!record) return;
    // The release callback does not know the section, so all of them are searched. This happens
    // before the return to the pool, so that a touch or a refill cannot reach a record that is no
    // longer the overlay's.
    for (auto& records : m_Records) std::erase(records, record);
    m_GuiPool->ReturnItem(record);
}

// Serves both the no-heroes part and the active section, so the two headers read the same. Without
// a mission the header keeps its earlier content.
void CampaignHeroSelectOverlayGUI::SetHeader(const Engine::Ref<Engine::Text>& title,
                                             const Engine::Ref<Engine::RectTransform>& icon,
                                             const Engine::Ref<Engine::Text>& tier) {
    if (!m_Mission) return;
    // A mission that asks for no tier lists its ready heroes without one.
    const bool tiered = m_Mission->requiredTier() > 0;
    SetText(tier, NumberFormatting::Format(m_Mission->requiredTier()) + "+");
    SetText(title, m_Localization ? m_Localization->Localize(tiered ? "ID_AvailableHeroesWithTier" : "ID_ReadyHeroes")
                                  : std::string());
    if (icon) icon->gameObject().SetActive(tiered);
    if (!title || !icon) return;
    const auto titleRect = title->gameObject().GetComponent<Engine::RectTransform>();
    // The preferred width can exceed the text's box, so it is capped at the box; otherwise a long
    // translation would push the icon away from the visible end of the title. With a left edge of
    // 20 and a width of 300, the icon lands at 20 + 300 + 36 = 356.
    const float width = std::min(title->preferredWidth(), titleRect ? titleRect->size().x : title->preferredWidth());
    const float left = titleRect ? titleRect->anchoredPosition().x : 0;
    icon->SetAnchoredPosition({left + width + 26 + 10, icon->anchoredPosition().y});
}

// Stacks the parts from top to bottom: hero pack, event, no heroes, active, low tier, locked. A
// hidden part counts as 0, so the ones below move up. With no pack, an event part of 500, an
// active part of 900, no low tier and a locked part of 700, the locked part sits at -1400 and the
// content is 2100 high.
void CampaignHeroSelectOverlayGUI::SetSizes() {
    auto shown = [](const Engine::Ref<Engine::RectTransform>& rect) { return rect && rect->gameObject().activeSelf(); };
    auto gridHeight = [this](int s) { return grid(s) ? grid(s)->rectTransform().size().y : 0.0f; };
    const float top = isHeroPackShown() ? kHeroPackHeight : 0;
    const float e = shown(part(Event)) ? gridHeight(Event) + kSectionHeader : 0;
    const float n = shown(m_NoHeroesPart) ? m_NoHeroesPart->size().y : 0;
    // The active share follows its grid parent's own flag, which the overlay never changes.
    const float a = shown(gridParent(Active)) ? gridHeight(Active) + kSectionHeader : 0;
    const float l = HasLowTierSection() && shown(part(LowTier)) ? gridHeight(LowTier) + kSectionHeader : 0;
    const float k = shown(part(Locked)) ? gridHeight(Locked) + kSectionHeader : 0;
    // Moves a part vertically and keeps its x. The height is optional because the no-heroes part
    // keeps its own size.
    auto place = [](const Engine::Ref<Engine::RectTransform>& rect, float y, std::optional<float> height) {
        if (!rect) return;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        if (height) rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, *height);
    };
    place(part(Event), -top, e);
    place(gridParent(Event), -kSectionHeader, e - kSectionHeader);
    place(m_NoHeroesPart, -(top + e), std::nullopt);
    place(part(Active), -(top + e + n), a);
    // The parts are measured with their header and the grid parent lies below it, so the header is
    // taken off again; the clamp keeps a hidden section's 0 from turning negative.
    place(gridParent(Active), -kSectionHeader, std::max(0.0f, a - kSectionHeader));
    place(part(LowTier), -(top + e + n + a), l);
    place(gridParent(LowTier), -kSectionHeader, std::max(0.0f, l - kSectionHeader));
    place(part(Locked), -(top + e + n + a + l), k);
    place(gridParent(Locked), -kSectionHeader, std::max(0.0f, k - kSectionHeader));
    if (m_Content) m_Content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, top + e + n + a + l + k);
    // The grids have just been moved with their parents, so the visible ones are told to work out
    // their positions anew.
    for (int s = Event; s <= Locked; ++s)
        if (grid(s) && shown(part(s))) grid(s)->ForceChangePosition();
}

// Waits a frame after the layout before moving the content to its start position. The shown grids
// are updated afterwards because their place in the scroll view has changed.
Engine::Task<> CampaignHeroSelectOverlayGUI::ResetScrollNextFrame() {
    co_await Engine::Wait::NextFrame();
    if (!m_Content) co_return;
    m_Content->SetAnchoredPosition({m_Content->anchoredPosition().x, -50});
    for (int s = Event; s <= Locked; ++s)
        if (grid(s) && part(s) && part(s)->gameObject().activeSelf()) grid(s)->ForceChangePosition();
}

// Puts the overlay's copy of the slot where the slot stands in the team: left for slot 0, centre
// for slot 1, right for the rest. The inset changes sign at the right edge so that it points
// inwards on both sides. Vertical anchors and position are kept.
void CampaignHeroSelectOverlayGUI::SetPosition() {
    if (!m_SelectingHeroSlotGui) return;
    auto rect = m_SelectingHeroSlotGui->gameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const float anchor = m_SlotIndex == 0 ? 0.0f : m_SlotIndex == 1 ? 0.5f : 1.0f;
    const float x = m_SlotIndex == 0 ? kSlotInset : m_SlotIndex == 1 ? 0.0f : -kSlotInset;
    rect->SetAnchorMin({anchor, rect->anchorMin().y});
    rect->SetAnchorMax({anchor, rect->anchorMax().y});
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void CampaignHeroSelectOverlayGUI::FillSlotWidget() {
    if (!m_SelectingHeroSlotGui || !m_Mission) return;
    int32_t power = 0, bonus = 0;
    // One hero in the line-up with an unlocked passive skill is enough; empty slots are skipped.
    const bool passive =
        std::any_of(m_EquippedHeroes.begin(), m_EquippedHeroes.end(),
                    [](const Engine::Ref<Hero>& hero) { return hero && !hero->isPassiveSkillLocked(); });
    m_SelectingHeroSlotGui->Initialize(heroInSlot(), type(), m_Mission->requiredTier(), m_Mission->element(),
                                       m_Mission->faction(), enemies(), m_SlotIndex == 0, 0, power, bonus,
                                       m_EquippedHeroes, {}, passive, m_GameMode, true);
}

// Initialize calls this on each rebuild, so the two flags keep a handler from being added twice.
// Disconnect resets them, and the next showing connects again.
void CampaignHeroSelectOverlayGUI::ConnectOnce() {
    if (!std::exchange(m_ClickConnected, true)) {
        if (m_OverlayButton) m_OverlayButton->onClick.Add(this, &CampaignHeroSelectOverlayGUI::OnCloseClicked);
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &CampaignHeroSelectOverlayGUI::OnCloseClicked);
    }
    if (!std::exchange(m_EventConnected, true)) {
        m_Subscriptions.Add(
            m_EventAggregator->Subscribe<HeroUnlockedEvent>(this, &CampaignHeroSelectOverlayGUI::OnHeroUnlocked));
        if (m_CardInventory && m_CardInventory->data())
            m_CardInventory->data()->InventoryChanged.Add(this, &CampaignHeroSelectOverlayGUI::OnCardInventoryChanged);
        if (m_RaidManager && m_RaidManager->data())
            m_RaidManager->data()->HeroStatusChanged.Add(this, &CampaignHeroSelectOverlayGUI::OnHeroStatusChanged);
        if (m_OffersGuiManager)
            m_OffersGuiManager->OffersChanged.Add(this, &CampaignHeroSelectOverlayGUI::OnOffersChanged);
    }
}

void CampaignHeroSelectOverlayGUI::Disconnect() {
    if (std::exchange(m_ClickConnected, false)) {
        if (m_OverlayButton) m_OverlayButton->onClick.RemoveAll(this);
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    }
    if (std::exchange(m_EventConnected, false)) {
        m_Subscriptions.Clear();
        if (m_CardInventory && m_CardInventory->data()) m_CardInventory->data()->InventoryChanged.RemoveAll(this);
        if (m_RaidManager && m_RaidManager->data()) m_RaidManager->data()->HeroStatusChanged.RemoveAll(this);
        if (m_OffersGuiManager) m_OffersGuiManager->OffersChanged.RemoveAll(this);
    }
}

// Closing reports false as the second argument, so the owner can tell it from the blank record,
// which also comes without a hero but with true.
void CampaignHeroSelectOverlayGUI::OnCloseClicked() {
    if (m_SelectHero) m_SelectHero({}, false);
    HideOverlay(true);
}

// Input is cut off first, so no hero can be picked during the fade. The fade is played when asked
// for and the overlay is active in the hierarchy; otherwise the object is switched off at once.
void CampaignHeroSelectOverlayGUI::HideOverlay(bool animate) {
    if (m_CanvasGroup) m_CanvasGroup->SetInteractable(false);
    if (m_FadeTween) m_FadeTween.Kill();
    if (animate && m_CanvasGroup && gameObject().activeInHierarchy()) {
        m_CanvasGroup->SetAlpha(1);
        m_FadeTween = Engine::UiTweens::Fade(*m_CanvasGroup, 0, 0.25f).SetUpdate(true).OnComplete([this] {
            gameObject().SetActive(false);
        });
        return;
    }
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    gameObject().SetActive(false);
}

// Cleans up however the overlay was hidden, by HideOverlay or along with a parent. Emptying the
// grids comes before clearing m_Records, as FreeItem still works on those lists.
void CampaignHeroSelectOverlayGUI::OnDisable() {
    for (int s = Event; s <= Locked; ++s)
        if (grid(s)) grid(s)->MakeEmpty();
    for (auto& records : m_Records) records.clear();
    if (m_SelectingHeroSlotGui) m_SelectingHeroSlotGui->BeforeHide();
    SetSizes();
    Disconnect();
    if (m_FadeTween) m_FadeTween.Kill();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    m_Holding = false;
}

// The dialogs are held weakly, so entries that have gone are skipped from the end of the list
// until a live one is found. That one is the topmost and decides the answer; with no live dialog,
// touches are allowed.
bool CampaignHeroSelectOverlayGUI::TouchesAllowed() const {
    if (!m_GuiModule->isDialogInIdleState()) return false;
    const auto& visible = m_GuiModule->visibleDialogs;
    for (auto it = visible.rbegin(); it != visible.rend(); ++it)
        // Only the dialog the overlay lies in may be on top: any other one covers it.
        if (Engine::Ref<Tarnwick::Core::GUIDialog> top = it->Lock()) return transform().IsChildOf(top->transform());
    return true;
}

void CampaignHeroSelectOverlayGUI::Update() {
    // Dropping the hold here means that a press begun before a dialog or a fade does not count
    // once touches are allowed again.
    if (!TouchesAllowed() || (m_CanvasGroup && !m_CanvasGroup->interactable())) {
        m_Holding = false;
        return;
    }
    if (Engine::InputSystem::touchCount() > 0) {
        const Engine::Touch& touch = Engine::InputSystem::GetTouch(0);
        if (touch.phase == Engine::TouchPhase::Began) {
            m_StartPosition = touch.position;
            m_StartTime = Engine::Time::realtimeSinceStartup();
            m_Holding = true;
        } else if (touch.phase == Engine::TouchPhase::Ended && m_Holding) {
            m_Holding = false;
            EndHold(IsLongHold(Engine::Time::realtimeSinceStartup() - m_StartTime));
            return;
        }
    }
    // A long hold takes effect while the finger is still down. Clearing m_Holding first makes the
    // later release go unnoticed, so one press cannot both open the details and pick the hero.
    if (m_Holding && IsLongHold(Engine::Time::realtimeSinceStartup() - m_StartTime)) {
        m_Holding = false;
        EndHold(true);
    }
}

void CampaignHeroSelectOverlayGUI::EndHold(bool longHold) {
    if (Engine::InputSystem::touchCount() == 0) return;
    const Engine::Vector2 now = Engine::InputSystem::GetTouch(0).position;
    // A finger that has moved far enough is scrolling the list, so the press is dropped whether it
    // was short or long.
    if (IsDrag(m_StartPosition, now)) {
        m_Holding = false;
        return;
    }
    Engine::Ref<MissionOverlayHeroGui> record = PressedRecord(now);
    if (!record) return;
    record->PlayClicked();
    // The blank record has no details to show, so a long hold on it works like a tap.
    if (!longHold || !record->hero())
        OnSelectHeroClick(record->hero()).Forget();
    else
        OnHeroPreview(record->hero());
}

Engine::Ref<MissionOverlayHeroGui> CampaignHeroSelectOverlayGUI::PressedRecord(Engine::Vector2 point) const {
    // Records scrolled out of view can still be active and lie under other parts of the screen, so
    // the point must first be inside the scroll area.
    if (!m_ScrollRectTransform || !m_ScrollRectTransform->ContainsScreenPoint(point)) return {};
    for (const auto& records : m_Records)
        for (const auto& record : records)
            if (record && record->gameObject().activeInHierarchy() && record->rectTransform() &&
                record->rectTransform()->ContainsScreenPoint(point))
                return record;
    return {};
}

// A hero can be taken when unlocked, not of too low a tier, not away on a raid and not refused by
// the mode. A missing low-tier test excludes nobody.
bool CampaignHeroSelectOverlayGUI::CanTake(const Hero& hero) const {
    return !hero.isLockedHero() && !(m_IsHeroLowTier && m_IsHeroLowTier(hero)) &&
           hero.heroRaidStatus() != RaidStatus::OnRaid && !ModeRefuses(hero);
}

// The hero is taken by value so that the coroutine keeps its own reference across the wait for the
// unlock.
Engine::Task<> CampaignHeroSelectOverlayGUI::OnSelectHeroClick(Engine::Ref<Hero> hero) {
    if (!hero) {
        if (m_SelectHero) m_SelectHero({}, true);
        HideOverlay(true);
        co_return;
    }
    // A locked hero with enough cards is unlocked with its celebration: its cards are spent and the unlock is sent.
    if (m_HeroUnlockManager) co_await m_HeroUnlockManager->UnlockHero(hero);
    // Checked after the unlock, not before: a hero that was locked when tapped may be free to take
    // by now. A refusal leaves the overlay open.
    if (!CanTake(*hero)) {
        OnRefused(hero);
        co_return;
    }
    if (m_SelectHero) m_SelectHero(hero, true);
    HideOverlay(true);
}

// Several reasons can hold at once, and the first one in this order is explained. A hero on a raid
// whom the mode also refuses gets OnRaid; a locked one gets the details in any case. With none of
// the three set, as for a hero of too low a tier, the details are shown too.
CampaignHeroSelectOverlayGUI::Refusal CampaignHeroSelectOverlayGUI::RefusalOf(bool locked, bool onRaid,
                                                                              bool modeRefuses) {
    if (locked) return Refusal::Details;
    if (onRaid) return Refusal::OnRaid;
    return modeRefuses ? Refusal::ModeReason : Refusal::Details;
}

void CampaignHeroSelectOverlayGUI::OnRefused(const Engine::Ref<Hero>& hero) {
    switch (RefusalOf(hero->isLockedHero(), hero->heroRaidStatus() == RaidStatus::OnRaid, ModeRefuses(*hero))) {
        case Refusal::OnRaid:
            return ExplainOnRaid(hero);
        case Refusal::ModeReason:
            return ExplainModeRefusal(hero);
        case Refusal::Details:
            return ShowDetails(hero);
    }
}

// Falls back to the hero's details when there is no dialog to restore stamina with, so the tap
// still gets an answer. The hero is stored in the dialog cache before the dialog is shown, as
// ShowDialog itself is given no hero.
void CampaignHeroSelectOverlayGUI::OfferStamina(const Engine::Ref<Hero>& hero,
                                                const Engine::Ref<Tarnwick::Core::GUIDialog>& restore) {
    if (!restore || !m_DialogCache) return ShowDetails(hero);
    m_DialogCache->SetAttemptedUsedHero(hero);
    m_GuiModule->ShowDialog(restore);
}

void CampaignHeroSelectOverlayGUI::OnHeroPreview(const Engine::Ref<Hero>& hero) {
    if (hero) ShowDetails(hero);
}

void CampaignHeroSelectOverlayGUI::ShowDetails(const Engine::Ref<Hero>& hero) {
    ShowHeroFullDetail(m_Details, hero).Forget();
}

void CampaignHeroSelectOverlayGUI::ExplainOnRaid(const Engine::Ref<Hero>& hero) {
    const auto dialog = m_HeroOnRaidDialog ? m_HeroOnRaidDialog->Value() : nullptr;
    if (!m_RaidManager || !dialog) return;
    // The hero and the type are left in the raid manager before the dialog opens, since the call
    // that shows it carries neither.
    m_RaidManager->heroForDialog = hero;
    m_RaidManager->dialogType = hero->heroRaidStatus() == RaidStatus::OnRaid ? HeroOnRaidDialog::Type::OnRaid
                                                                             : HeroOnRaidDialog::Type::Demotivated;
    m_GuiModule->ShowDialog(dialog);
}

void CampaignHeroSelectOverlayGUI::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& /*unlocked*/) {
    UpdateGuiAfterDialogShowsUp().Forget();
}

// Brings the overlay up to date after an unlock, once the dialogs have come to rest. The flag
// merges several unlocks into one refresh: with three events during the wait, the first does the
// work and the other two return at once.
Engine::Task<> CampaignHeroSelectOverlayGUI::UpdateGuiAfterDialogShowsUp() {
    if (std::exchange(m_Updating, true)) co_return;
    // The idle check starts a frame later, which gives a dialog opened by the same unlock time to
    // register.
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Until([this] { return m_GuiModule->isDialogInIdleState(); });
    // The overlay may have been closed during the wait. The flag is reset on this way out as well,
    // or later unlocks would no longer refresh anything.
    if (!isShown()) {
        m_Updating = false;
        co_return;
    }
    // For the leader's slot the line-up is filled anew, as the unlocked hero may change it; the
    // other slots keep the one they were opened with. This precedes Initialize, which shows the
    // slot from m_EquippedHeroes.
    if (m_SlotIndex == 0 && m_AutoFillHeroes) m_EquippedHeroes = m_AutoFillHeroes();
    FetchHeroOffer();
    Initialize();
    m_Updating = false;
}

}  // namespace Kelvo
