#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

/// One place where a missing currency can be got now. The currency places share the card places' button and its
/// properties, but keep their own order: places usable at once first, then locked store slots, then places whose
/// reward is taken, then locked places. Each kind gathers its places with a static `GetLocations`, fixes its
/// sorting number when made, and reads what may change (locks, counts, countdowns) from the live feature.
class CurrencyShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<CurrencyShortcutLocation>& type) {
        type.Name("Kelvo::CurrencyShortcutLocation").Base<ShortcutLocation>();
    }

    static constexpr int32_t OFFER_OFFSET = 1;
    static constexpr int32_t DAILY_GOLD = 2;
    static constexpr int32_t GROWTH_FUND = 3;
    static constexpr int32_t EXCHANGE = 4;
    static constexpr int32_t GOLD_STORE = 5;
    static constexpr int32_t DARK_ZONE_OFFSET = 10;
    static constexpr int32_t TITAN_OFFSET = 25;
    static constexpr int32_t ARENA_HOLIDAY = 26;
    static constexpr int32_t ARENA = 27;
    static constexpr int32_t VERSUS = 28;
    static constexpr int32_t POWER_FIGHT = 29;
    static constexpr int32_t CAMPAIGN_OFFSET = 100;
    static constexpr int32_t DAILY_OPS_OFFSET = 60000;
    static constexpr int32_t RAIDS_OFFSET = 60060;
    static constexpr int32_t DAILY_TASKS_OFFSET = 60061;
    static constexpr int32_t ALLIANCE_TASKS = 60062;
    static constexpr int32_t SECONDARY_EVENT_STORE_OFFSET = 60071;
    static constexpr int32_t EVENT_STORE_OFFSET = 60072;
    static constexpr int32_t BLACK_MARKET_OFFSET = 60073;
    static constexpr int32_t DARK_ZONE_STORE_OFFSET = 60074;
    static constexpr int32_t ARENA_STORE_OFFSET = 60075;
    static constexpr int32_t ALLIANCE_STORE_OFFSET = 60076;
    static constexpr int32_t VERSUS_STORE_OFFSET = 60077;
    static constexpr int32_t DEAL_OFFSET = 60080;
    static constexpr int32_t REGULAR_EVENTS_OFFSET = 60081;
    static constexpr int32_t CALENDAR_OFFSET = 60082;
    static constexpr int32_t MYSTERIOUS_CALENDAR_OFFSET = 60083;
    static constexpr int32_t OPERATION_PACK_OFFSET = 60084;
    static constexpr int32_t EVENT_CRATE_OFFSET = 60090;
    static constexpr int32_t HERO_CRATE_OFFSET = 60091;
    static constexpr int32_t ADVANCED_CRATE_OFFSET = 60092;
    static constexpr int32_t REGULAR_CRATE_OFFSET = 60093;

    /// The button's title, translated.
    virtual std::string mainText() const { return {}; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule&) const override { return mainText(); }

protected:
    /// The id translated; the id itself where no translations are loaded.
    static std::string Translated(const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization,
                                  const std::string& id);
};

/// A place whose look never changes: its icon, glow and title are fixed when it is made. The glow is read from the
/// palette when drawn, since the palette loads with the content.
class PlainCurrencyShortcutLocation : public CurrencyShortcutLocation {
public:
    struct Look {
        int32_t sortingNumber = 0;
        std::string spriteName;
        Engine::Color (*glowColor)() = nullptr;
        std::string titleId;
    };
    static void Describe(Engine::Type<PlainCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::PlainCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    PlainCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Look look);

    Engine::Color glowColor() const override;
    std::string spriteName() const override { return m_Look.spriteName; }
    std::string mainText() const override { return Translated(m_Localization, m_Look.titleId); }

private:
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Look m_Look;
};

}  // namespace Kelvo
