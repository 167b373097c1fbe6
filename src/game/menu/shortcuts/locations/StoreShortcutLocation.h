#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/store/StoreType.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}
class CardInventory;
class EventCycleManager;
class GameModesUnlockManager;
class HeroManager;
class IStoreData;
class StoreItem;
class StoresManager;

enum class StoreShortcutState : int32_t { LockedStore = 0, NotInStoreToday = 1, LockedSlot = 2, Available = 3 };

/// A currency store that sells the card: the alliance, arena, dark-zone, versus and event stores and the black market.
/// A store's slot of the card is open, locked or sold out today, and a store the player cannot enter yet sorts with
/// the locked places.
class StoreShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<StoreShortcutLocation>& type) {
        type.Name("Kelvo::StoreShortcutLocation").Base<ShortcutLocation>();
    }
    /// What a store's place depends on besides its own slots.
    struct Features {
        const StoresManager& stores;
        const CardInventory& cards;
        Engine::Ref<GameModesUnlockManager> unlocks;
        Engine::Ref<Alliances::AllianceManager> alliance;
        Engine::Ref<EventCycleManager> eventCycles;
        Engine::Ref<HeroManager> heroes;
    };
    /// One place per store that sells the card, in the stores' order.
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const Features& features, const std::string& cardId);
    /// The first slot not yet bought that is open to the player, else the first locked one; none when no slot left
    /// sells the card.
    static Engine::Ref<StoreItem> ChooseSlot(const IStoreData& store, const std::string& cardId);
    /// The number a store's place sorts by, before the bands of its state, from a finder's numbers (`TNumbers`:
    /// this class's or the currency finder's).
    template <class TNumbers = ShortcutLocation>
    static int32_t BaseNumberOf(StoreType type) {
        switch (type) {
            case StoreType::Alliance:
                return TNumbers::ALLIANCE_STORE_OFFSET;
            case StoreType::Arena:
                return TNumbers::ARENA_STORE_OFFSET;
            case StoreType::BlackMarket:
                return TNumbers::BLACK_MARKET_OFFSET;
            case StoreType::DarkZone:
                return TNumbers::DARK_ZONE_STORE_OFFSET;
            case StoreType::EventStore:
                return TNumbers::EVENT_STORE_OFFSET;
            case StoreType::SecondaryEventStore:
                return TNumbers::SECONDARY_EVENT_STORE_OFFSET;
            case StoreType::VersusStore:
                return TNumbers::VERSUS_STORE_OFFSET;
        }
        return 0;
    }
    /// What a store's state adds to its number: locked stores last, then places sold out today, then locked slots.
    static int32_t BandOf(StoreShortcutState state);
    /// Whether the player cannot enter a store of that type now.
    static bool IsStoreLocked(StoreType type, const GameModesUnlockManager* unlocks,
                              const Alliances::AllianceManager* alliance);

    StoreShortcutLocation(Engine::Ref<IStoreData> store, bool isStoreLocked, const Engine::Ref<StoreItem>& slot);

    const Engine::Ref<IStoreData>& store() const { return m_Store; }
    StoreType storeType() const { return m_StoreType; }
    StoreShortcutState state() const { return m_State; }
    bool fullAlpha() const override;
    Engine::Color glowColor() const override;
    std::string spriteName() const override;
    bool hasFactionIcon() const override { return m_StoreType == StoreType::EventStore; }
    std::string factionIconSpriteName() const override;
    bool hasExpireTime() const override;
    int32_t remainingSeconds() const override;
    bool showClick() const override;
    bool showLock() const override;
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    Engine::Ref<IStoreData> m_Store;
    StoreType m_StoreType;
    StoreShortcutState m_State;
};

}  // namespace Kelvo
