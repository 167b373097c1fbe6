#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class CardInventory;
class GameReward;

/// One place where a missing card can be got: a mission, a store slot, the catalyst lab, ... Each kind derives
/// from this, gathers its places for a card id with a static `GetLocations`, fixes its sorting number and state
/// when made, and says how the shortcut button draws it. Locations are made anew for every list.
class ShortcutLocation : public Engine::Object {
public:
    static void Describe(Engine::Type<ShortcutLocation>& type) { type.Name("Kelvo::ShortcutLocation"); }

    static constexpr int32_t LOCKED_NUMBER = 300000;
    static constexpr int32_t NOT_AVAILABLE_NUMBER = 200000;
    static constexpr int32_t STORE_SLOT_LOCKED_NUMBER = 100000;
    static constexpr int32_t CATALYST_LAB = 3;
    static constexpr int32_t OFFER_OFFSET = 4;
    static constexpr int32_t REGULAR_EVENTS_OFFSET = 5;
    static constexpr int32_t DAILY_TASKS_OFFSET = 6;
    static constexpr int32_t TITAN_OFFSET = 8;
    static constexpr int32_t DAILY_OPS_OFFSET = 10;
    static constexpr int32_t RAIDS_OFFSET = 67;
    static constexpr int32_t DARK_ZONE_OFFSET = 70;
    static constexpr int32_t SECONDARY_EVENT_STORE_OFFSET = 81;
    static constexpr int32_t EVENT_STORE_OFFSET = 82;
    static constexpr int32_t BLACK_MARKET_OFFSET = 83;
    static constexpr int32_t DARK_ZONE_STORE_OFFSET = 84;
    static constexpr int32_t ARENA_STORE_OFFSET = 85;
    static constexpr int32_t ALLIANCE_STORE_OFFSET = 86;
    static constexpr int32_t VERSUS_STORE_OFFSET = 87;
    static constexpr int32_t DEAL_OFFSET = 88;
    static constexpr int32_t MYSTERIOUS_CALENDAR_OFFSET = 89;
    static constexpr int32_t CALENDAR_OFFSET = 90;
    static constexpr int32_t OPERATION_PACK_OFFSET = 91;
    static constexpr int32_t EVENT_CRATE_OFFSET = 95;
    static constexpr int32_t HERO_CRATE_OFFSET = 96;
    static constexpr int32_t ADVANCED_CRATE_OFFSET = 97;
    static constexpr int32_t REGULAR_CRATE_OFFSET = 98;
    static constexpr int32_t CAMPAIGN_OFFSET = 100;

    /// Whether one of the rewards is the card of that id.
    static bool HoldsCard(const std::vector<Engine::Ref<GameReward>>& rewards, const std::string& cardId);
    /// Whether the card is a catalyst of tier 3 or lower, which the abyssal zone and the titans give as a rule.
    static bool IsLowCatalyst(const CardInventory& cards, const std::string& cardId);
    /// The plays left of a day's three, in red once none is left.
    static std::string PlaysLeftText(int32_t remaining);

    int32_t sortingNumber() const { return m_SortingNumber; }

    virtual bool fullAlpha() const { return true; }
    virtual Engine::Color glowColor() const;
    virtual std::string spriteName() const { return {}; }
    virtual Engine::Color iconColor() const;
    virtual bool hasFactionIcon() const { return false; }
    virtual std::string factionIconSpriteName() const { return {}; }
    virtual std::string iconText() const { return {}; }
    virtual bool hasExpireTime() const { return false; }
    virtual int32_t remainingSeconds() const { return 0; }
    /// The countdown's format; its one argument is the time left.
    virtual std::string timeLocalizationId() const { return "ID_ShortcutExpiresInX"; }
    virtual bool hasAmountText() const { return false; }
    virtual std::string amountText() const { return {}; }
    virtual bool showClick() const { return true; }
    virtual bool showLock() const { return false; }
    /// The button's title; none leaves the title as it was.
    virtual std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const;

protected:
    void SetSortingNumber(int32_t value) { m_SortingNumber = value; }

private:
    int32_t m_SortingNumber = 0;
};

}  // namespace Kelvo
