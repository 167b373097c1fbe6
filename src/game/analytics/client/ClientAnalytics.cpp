/*
 * Listens to the wallet's currency changes and reports the spendings among them as
 * "currency_outflow". A change has to pass two filters, its currency type and the tag table,
 * before anything is written to m_Parameters. The wallet data is kept as a member because Dispose
 * needs it to take the handler off again.
 */
#include "game/analytics/client/ClientAnalytics.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/session/SessionAnalytics.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

namespace {

struct Sink {
    TransactionTag tag;
    const char* name;
};

// Maps each reported tag to the text sent as "sink". The text does not always follow the tag's
// name, as BlackMarketRestock goes out as "blackmarket_reroll", so neither can be derived from the
// other. A tag without a row here is not reported.
constexpr Sink kSinks[] = {
    {TransactionTag::AllianceShopPurchase, "alliance_shop"},
    {TransactionTag::AllianceShopRestock, "alliance_restock"},
    {TransactionTag::ArenaShopPurchase, "arena_shop"},
    {TransactionTag::ArenaShopRestock, "arena_restock"},
    {TransactionTag::BlackMarketPurchase, "blackmarket_purchase"},
    {TransactionTag::BlackMarketRestock, "blackmarket_reroll"},
    {TransactionTag::CratePurchase, "crate_buy"},
    {TransactionTag::DailyOpsReset, "daily_ops_reset"},
    {TransactionTag::DailyOpsUnlocked, "daily_ops_open"},
    {TransactionTag::DarkZoneReset, "dark_zone_reset"},
    {TransactionTag::DarkZoneShopPurchase, "dark_zone_shop"},
    {TransactionTag::DarkZoneShopRestock, "darkzone_reroll"},
    {TransactionTag::EnergyPurchase, "energy_buy"},
    {TransactionTag::HardCampaignReset, "compaign_hard"},
    {TransactionTag::HeroTierUp, "hero_tierup"},
    {TransactionTag::HeroSkillUpgrade, "hero_skill_upgraded"},
    {TransactionTag::ItemUpgrade, "item_upgraded"},
    {TransactionTag::OfferPurchase, "offer_purchase"},
    {TransactionTag::PlayerNameChange, "player_name_change"},
    {TransactionTag::RaidMotivateHero, "raid_motivate"},
    {TransactionTag::RaidReset, "raid_reroll"},
    {TransactionTag::RaidRush, "raid_rush"},
    {TransactionTag::SkillPointsPurchase, "skill_points_buy"},
    {TransactionTag::WheelSpin, "wheel_spin"},
    {TransactionTag::AlienGift, "alien_gift"},
    {TransactionTag::HeroAscension, "hero_ascencion"},
};

}  // namespace

ClientAnalytics::ClientAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<Wallet> wallet,
                                 Engine::Ref<SessionAnalytics> session)
    : AnalyticsBase(analyticsManager), m_Session(std::move(session)) {
    m_EventName = "currency_outflow";
    if (wallet) m_WalletData = wallet->data();
    // Without a wallet, or with a wallet that has no data, the object still exists but hears no
    // changes and reports nothing.
    if (!m_WalletData) return;
    // Registered under this, the key that RemoveAll uses in Dispose. The unnamed third value is
    // not used.
    m_WalletData->CurrencyChanged.Add(this, [this](CurrencyType type, int32_t, int32_t change, TransactionTag tag) {
        // A handler of the wallet's notification never throws: the other listeners still hear the change.
        try {
            OnCurrencyChanged(type, change, tag);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "ClientAnalytics");
        }
    });
}

void ClientAnalytics::Dispose() {
    // The handler captures this, so it has to come off before the object goes away. The check
    // covers the case where the constructor found no wallet data.
    if (m_WalletData) m_WalletData->CurrencyChanged.RemoveAll(this);
    AnalyticsBase::Dispose();
}

// Searches the table from the top and returns the first match. The result points to a string
// literal, so it stays valid and must not be freed.
const char* ClientAnalytics::SinkOf(TransactionTag tag) {
    for (const Sink& sink : kSinks)
        if (sink.tag == tag) return sink.name;
    return nullptr;
}

void ClientAnalytics::OnCurrencyChanged(CurrencyType type, int32_t change, TransactionTag tag) {
    // Other currencies stop here, which is what lets the "currency_id" line below treat everything
    // that is not soft as hard. Letting a third currency through means changing both places.
    if (type != CurrencyType::Soft && type != CurrencyType::Hard) return;
    const char* sink = SinkOf(tag);
    if (!sink) return;
    m_Parameters.Clear();
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
    m_Parameters.Set("sink", sink);
    m_Parameters.Set("currency_id", type == CurrencyType::Soft ? "soft" : "hard");
    // The sign is dropped: a change of -50 hard with the WheelSpin tag is sent as sink
    // "wheel_spin", currency "hard", amount 50.
    m_Parameters.Set("amount", std::abs(change));
    ReportEvent();
}

}  // namespace Kelvo
