/*
 * Finds the stores that offer a given card and turns each into a place for the card's shortcut
 * list. GetLocations runs the stores through PlaceIn, which filters by the card's store tags, by
 * the event store's faction rule and by the seasonal store's running cycle. ChooseSlot picks the
 * slot that stands for the card, and the constructor condenses store lock and slot into one
 * StoreShortcutState. That state is computed once and then drives sorting, opacity, click and
 * lock, while name, theme and countdown are read from the store when asked for.
 */
#include "game/menu/shortcuts/locations/StoreShortcutLocation.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCycle.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoreItem.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(StoreShortcutLocation);

namespace {

/// The tag a card's row lists for the store; none for the seasonal store, which sells what its cycle brings.
const char* TagOf(StoreType type) {
    switch (type) {
        case StoreType::Alliance:
            return "Alliance";
        case StoreType::Arena:
            return "Arena";
        case StoreType::BlackMarket:
            return "BM";
        case StoreType::DarkZone:
            return "DZ";
        case StoreType::EventStore:
            return "Event";
        case StoreType::VersusStore:
            return "Versus";
        case StoreType::SecondaryEventStore:
            break;
    }
    // Without a tag PlaceIn skips the look at the card's row and relies on the cycle and slot
    // checks instead.
    return nullptr;
}

// A card whose row has no store list is sold in none of the tagged stores. The tag must not be
// null, which PlaceIn ensures by calling this only inside its tag check.
bool IsSoldIn(const Card& card, const char* tag) {
    const auto& stores = card.listOfStores();
    return stores && std::find(stores->begin(), stores->end(), tag) != stores->end();
}

// Null when the store is no primary cycle, so callers test the result before they read the
// faction.
Engine::Ref<PrimaryEventCycle> PrimaryCycleOf(const Engine::Ref<IStoreData>& store) {
    return store.As<PrimaryEventCycle>();
}

// Goes from the store to its cycle and from the cycle's theme to the preset. The result is null
// for a store that is no secondary cycle, so colour and sprite both need a fallback.
Engine::Ref<DataPresets::SecondaryEventCyclePreset> ThemeOf(const Engine::Ref<IStoreData>& store) {
    const auto cycle = store.As<SecondaryEventCycle>();
    return cycle ? SecondaryEventCycleGui::GetDefinition(cycle->theme()) : nullptr;
}

/// The faction month's store sells a hero's cards only while the hero is of the month's faction.
bool SellsHeroOfItsFaction(const Engine::Ref<IStoreData>& store, const StoreShortcutLocation::Features& features,
                           const std::string& cardId) {
    // The faction rule narrows hero cards only; other cards pass here.
    const auto& cards = features.cards.data();
    if (!cards || !cards->IsHeroCard(cardId)) return true;
    const auto cycle = PrimaryCycleOf(store);
    const auto hero = features.heroes ? features.heroes->GetHero(cardId) : nullptr;
    // An unknown hero or a store that is no primary cycle counts as a mismatch, so the hero's card
    // gets no event store place.
    return cycle && hero && hero->faction() == cycle->faction();
}

// Returns null when the store deserves no place for the card. A tagged store keeps its place even
// without a slot for the card today, because the card's row still says it is sold there; the
// seasonal store has no such row and needs a slot.
Engine::Ref<ShortcutLocation> PlaceIn(const Engine::Ref<IStoreData>& store,
                                      const StoreShortcutLocation::Features& features, const std::string& cardId) {
    const StoreType type = store->guiStoreType();
    const char* tag = TagOf(type);
    if (tag) {
        // With the card data not loaded the card cannot be looked up, and the tagged stores yield
        // no place.
        const auto card = features.cards.data() ? features.cards.data()->GetCard(cardId) : nullptr;
        if (!card || !IsSoldIn(*card, tag)) return {};
    }
    if (type == StoreType::EventStore && !SellsHeroOfItsFaction(store, features, cardId)) return {};
    // May be null, which the constructor turns into NotInStoreToday unless the store itself is
    // locked.
    const auto slot = StoreShortcutLocation::ChooseSlot(*store, cardId);
    if (type == StoreType::SecondaryEventStore) {
        // The seasonal store is listed only while its cycle runs and it has the card today.
        const auto cycle = store.As<SecondaryEventCycle>();
        if (!cycle || !cycle->isActive() || !slot) return {};
    }
    return Engine::New<StoreShortcutLocation>(
        store, StoreShortcutLocation::IsStoreLocked(type, features.unlocks.get(), features.alliance.get()), slot);
}

}  // namespace

std::vector<Engine::Ref<ShortcutLocation>> StoreShortcutLocation::GetLocations(const Features& features,
                                                                               const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    for (const auto& store : features.stores.stores())
        if (auto place = store ? PlaceIn(store, features, cardId) : nullptr) locations.push_back(std::move(place));
    return locations;
}

// Prefers what the player can buy now. With slots of the card in the order Locked, bought, Buy,
// the third is returned; with two Locked slots and no open one, the first of them is. Slots in
// other states are passed over.
Engine::Ref<StoreItem> StoreShortcutLocation::ChooseSlot(const IStoreData& store, const std::string& cardId) {
    Engine::Ref<StoreItem> locked;
    for (const auto& slot : store.storeItems()) {
        if (!slot || slot->bought() || !HoldsCard({slot->reward}, cardId)) continue;
        // An open slot ends the search at once, even when a locked one was remembered before it.
        if (slot->GetState() == StoreItem::State::Buy) return slot;
        if (!locked && slot->GetState() == StoreItem::State::Locked) locked = slot;
    }
    return locked;
}

// Turns the state into the amount added to the store's base number. Available adds nothing, so an
// open slot sorts at the plain number of its store.
int32_t StoreShortcutLocation::BandOf(StoreShortcutState state) {
    switch (state) {
        case StoreShortcutState::LockedStore:
            return LOCKED_NUMBER;
        case StoreShortcutState::NotInStoreToday:
            return NOT_AVAILABLE_NUMBER;
        case StoreShortcutState::LockedSlot:
            return STORE_SLOT_LOCKED_NUMBER;
        case StoreShortcutState::Available:
            break;
    }
    return 0;
}

// A missing manager counts as locked, so a place never promises entry that could not be checked.
// The black market has no condition here, and both event stores share the events unlock.
bool StoreShortcutLocation::IsStoreLocked(StoreType type, const GameModesUnlockManager* unlocks,
                                          const Alliances::AllianceManager* alliance) {
    switch (type) {
        case StoreType::Alliance:
            return !alliance || !alliance->isInAlliance();
        case StoreType::Arena:
            return !unlocks || unlocks->isArenaModeLocked();
        case StoreType::BlackMarket:
            return false;
        case StoreType::DarkZone:
            return !unlocks || unlocks->isDarkZoneLocked();
        case StoreType::EventStore:
        case StoreType::SecondaryEventStore:
            return !unlocks || unlocks->isEventsLocked();
        case StoreType::VersusStore:
            return !unlocks || unlocks->isMultiplayerLocked();
    }
    // Reached only by a value outside the enum, which is treated as locked.
    return true;
}

// The store must not be null. Members are initialised in their declared order, so m_Store is
// filled before m_StoreType reads the type from it; the parameter has been moved from by then and
// must not be used.
StoreShortcutLocation::StoreShortcutLocation(Engine::Ref<IStoreData> store, bool isStoreLocked,
                                             const Engine::Ref<StoreItem>& slot)
    : m_Store(std::move(store)), m_StoreType(m_Store->guiStoreType()) {
    // The store's lock outranks the slot: a locked arena store with an open slot is still
    // LockedStore. The slot itself is not kept, so a later purchase shows only once the places are
    // built anew.
    if (isStoreLocked)
        m_State = StoreShortcutState::LockedStore;
    else if (!slot || slot->GetState() == StoreItem::State::Bought)
        m_State = StoreShortcutState::NotInStoreToday;
    else
        m_State = slot->GetState() == StoreItem::State::Locked ? StoreShortcutState::LockedSlot
                                                               : StoreShortcutState::Available;
    // Store type and state add up to one number: an arena store with a locked slot gets
    // ARENA_STORE_OFFSET plus STORE_SLOT_LOCKED_NUMBER.
    SetSortingNumber(BaseNumberOf(m_StoreType) + BandOf(m_State));
}

// Full opacity means the store can be entered and has a slot of the card left, whether that slot
// is open or still locked.
bool StoreShortcutLocation::fullAlpha() const {
    return m_State == StoreShortcutState::LockedSlot || m_State == StoreShortcutState::Available;
}

// Exactly the states that showLock leaves out, so a place shows either the click or the lock. A
// store without the card today can still be visited.
bool StoreShortcutLocation::showClick() const {
    return m_State == StoreShortcutState::NotInStoreToday || m_State == StoreShortcutState::Available;
}

bool StoreShortcutLocation::showLock() const {
    return m_State == StoreShortcutState::LockedStore || m_State == StoreShortcutState::LockedSlot;
}

// Stores without a colour of their own, and a seasonal store whose theme is not found, take the
// base class's glow.
Engine::Color StoreShortcutLocation::glowColor() const {
    switch (m_StoreType) {
        case StoreType::Alliance:
            return KelvoColors::yellowAlliance().WithAlpha(0.5f);
        case StoreType::Arena:
            return KelvoColors::greenArena().WithAlpha(0.5f);
        case StoreType::DarkZone:
            return KelvoColors::darkZonePurple();
        case StoreType::EventStore:
            return KelvoColors::eventStoreBlue();
        case StoreType::SecondaryEventStore:
            if (const auto theme = ThemeOf(m_Store)) return theme->frontColor;
            break;
        case StoreType::BlackMarket:
        case StoreType::VersusStore:
            break;
    }
    return ShortcutLocation::glowColor();
}

std::string StoreShortcutLocation::spriteName() const {
    switch (m_StoreType) {
        case StoreType::Alliance:
            return "kelvo-menu-shortcuts-alliance-icon";
        case StoreType::Arena:
            return "kelvo-menu-shortcuts-arena-icon";
        case StoreType::BlackMarket:
            return "kelvo-menu-shortcuts-black-market-icon";
        case StoreType::DarkZone:
            return "kelvo-menu-dark-zone-token-small";
        case StoreType::EventStore:
            return "kelvo-menu-shortcuts-event-store-bg";
        case StoreType::VersusStore:
            return "kelvo-menu-shortcuts-versus-icon";
        case StoreType::SecondaryEventStore:
            break;
    }
    // Only the seasonal store gets here: its icon is the theme's currency sprite, or an empty name
    // when there is no theme.
    const auto theme = ThemeOf(m_Store);
    return theme ? theme->menuCurrencySpriteName : std::string();
}

// Empty for stores other than the event store, and also when that store is no primary cycle.
std::string StoreShortcutLocation::factionIconSpriteName() const {
    const auto cycle = m_StoreType == StoreType::EventStore ? PrimaryCycleOf(m_Store) : nullptr;
    return cycle ? FactionGui::GetIconSpriteName(cycle->faction()) : std::string();
}

// Only the two stores tied to an event cycle count down; remainingSeconds gives 0 for the others.
bool StoreShortcutLocation::hasExpireTime() const {
    return m_StoreType == StoreType::EventStore || m_StoreType == StoreType::SecondaryEventStore;
}

int32_t StoreShortcutLocation::remainingSeconds() const {
    // A time already past is shown as 0: with -5 seconds left the result is 0.
    return hasExpireTime() ? std::max(0, m_Store->storeTimeRemaining()) : 0;
}

std::optional<std::string> StoreShortcutLocation::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize(m_Store->storeNameLocId());
}

}  // namespace Kelvo
