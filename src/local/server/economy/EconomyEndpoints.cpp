#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationBase.h"
#include "game/model/energy/EnergyClock.h"
#include "game/model/records/core/CardsDataRaw.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/tables/heroes/AscensionConstants.h"
#include "game/model/tables/heroes/CardConfig.h"
#include "game/model/tables/store/Energy.h"
#include "game/model/tables/store/EnergyStringConfig.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/CatalystIds.h"
#include "local/server/economy/CatalystLessonCredit.h"
#include "local/server/economy/EnergyDay.h"
#include "local/server/economy/PlayerRecord.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/ServerEnergy.h"
#include "local/server/sales/ServerSales.h"

// Catalyst fusion and energy packs. The client posts less than it spends: the server finds the crafted catalyst,
// the price and the pack's energy in its own tables, and refuses what the player cannot afford, changing nothing.
// The catalyst lab's lesson hands out the catalysts of its fusion on the device; the first fusion brings them here.
namespace Kelvo::Local {

namespace {

constexpr int kRefused = ResultCode::BadRequest;

int Refuse(std::string_view request, const std::string& why) {
    Engine::Log::Warning("#LocalServer# refused {}: {}", request, why);
    return kRefused;
}

std::optional<int32_t> Number(const std::string& text) {
    try {
        return Tarnwick::Core::ConfigurationBase::serializationCulture().ParseInt32(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string TextField(const Engine::Json& fields, std::string_view name) {
    const Engine::Json* field = fields.Find(name);
    return field && field->kind() == Engine::JsonKind::String ? field->AsString() : std::string();
}

/// The energy rules of the server's current tables.
struct EnergyRules {
    explicit EnergyRules(ServerTables& tables) : table(tables.Get<Energy>("Energy")) {
        if (auto strings = tables.Get<EnergyStringConfig>("EnergyStringConfig"))
            if (auto row = strings->GetRow("RefillPrice")) {
                const Engine::Json list = Engine::Json::Parse(row->Value());
                for (const Engine::Json& price : list.items()) prices.push_back(static_cast<int32_t>(price.AsInt()));
            }
    }
    int32_t Value(Energy::Ids id) const {
        auto row = table ? table->GetRow(id) : nullptr;
        return row ? row->Value() : 0;
    }
    int32_t PackPrice(int32_t buysDone) const {
        if (prices.empty()) return 0;
        return prices[static_cast<size_t>(std::clamp(buysDone, 0, static_cast<int32_t>(prices.size()) - 1))];
    }

    Engine::Ref<Energy> table;
    std::vector<int32_t> prices;
};

int FuseCatalyst(EndpointCall& call, const Engine::Json& fields) {
    const std::string source = TextField(fields, "spendCatalyst");
    const auto crafted = Number(TextField(fields, "newAmount"));
    const auto target = CatalystIds::NextTier(source);
    if (!crafted || *crafted < 1 || !target) return Refuse("fusecatalyst", "no catalyst of a next tier: " + source);
    ServerTables tables(call.database);
    const auto cards = tables.Get<CardConfig>("CardConfig");
    const auto constants = tables.Get<AscensionConstants>("AscensionConstants");
    if (!cards || !cards->GetRow(target->id) || !constants) return Refuse("fusecatalyst", "unknown " + target->id);
    const auto ratioRow = constants->GetRow(static_cast<AscensionConstants::Ids>(
        static_cast<int>(AscensionConstants::Ids::fuseAmountT1) + target->tier - 2));
    const int64_t price = static_cast<int64_t>(ratioRow ? ratioRow->floatValue() : 0) * *crafted;
    PlayerRecord<CardsDataRaw> owned(call, "cards");
    // The lesson's catalysts are credited to the kind the lesson handed out, which the fusion may not spend.
    const std::string lessonCatalyst =
        TextField(fields, "lessonCatalyst").empty() ? source : TextField(fields, "lessonCatalyst");
    const int32_t lesson =
        TextField(fields, "isTutorial") == "True" ? CatalystLessonCredit::Due(call, lessonCatalyst) : 0;
    if (lesson > 0) owned.record.cards[lessonCatalyst] += lesson;
    const auto held = owned.record.cards.find(source);
    const int64_t have = held == owned.record.cards.end() ? 0 : held->second;
    if (price < 1 || have < price) return Refuse("fusecatalyst", "not enough " + source);
    owned.record.cards[source] = static_cast<int32_t>(have - price);
    owned.record.cards[target->id] += *crafted;
    owned.Write();
    if (lesson > 0) CatalystLessonCredit::Granted(call);
    return ResultCode::Success;
}

const struct FuseCatalystRegistration {
    FuseCatalystRegistration() { ServerEndpoints::AddCommand("fusecatalyst", FuseCatalyst); }
} fuseCatalystRegistration;

int32_t PlayerLevelNumber(EndpointCall& call) {
    const auto player = PlayerRecords::Load<PlayerDetailDataRaw>(call, "player");
    return player ? player->levelIndex + 1 : 1;
}

int32_t EnergySalePrice(EndpointCall& call, int32_t price) {
    const auto sale = ServerSales::Best(call.database, call.now, Sales::SaleBonusType::AddEnergyDiscount);
    if (!sale) return price;
    const float factor = sale->ModifierFor(Sales::SaleBonusType::AddEnergyDiscount);
    return static_cast<int32_t>(std::ceil(factor * static_cast<float>(price)));
}

int BuyEnergy(EndpointCall& call) {
    ServerTables tables(call.database);
    const EnergyRules rules(tables);
    PlayerRecord<EnergyDataRaw> energy(call, "energy");
    EnergyDataRaw& record = energy.record;
    EnergyDay::ResetCountersOnNewDay(call, record);
    // From the VIP level of unlimited recharges on, the day's buys have no limit, as the client offers them.
    const bool unlimited = VipLevel::Has(call, VipOneTimeConfig::Ids::unlimitedEnergyRecharges);
    if (!unlimited && rules.Value(Energy::Ids::MaxEnergyPackBuys) - record.buysDoneCount - record.adWatchedCount < 1)
        return Refuse("buyenergy", "no buys left today");
    const bool forAd = call.Field("isAd") == "1";
    PlayerRecord<WalletDataRaw> wallet(call, "wallet");
    if (!forAd) {
        const auto cost = Number(call.Field("cost"));
        // The table's price of the day's next pack, cut by a running energy sale and rounded up, as the dialog
        // shows it.
        const int32_t price = EnergySalePrice(call, rules.PackPrice(record.buysDoneCount));
        if (!cost || *cost != price) return Refuse("buyenergy", "a price of " + call.Field("cost"));
        if (wallet.record.hard < price) return Refuse("buyenergy", "not enough hard currency");
        wallet.record.hard -= price;
        record.buysDoneCount += 1;
    } else {
        record.adWatchedCount += 1;
    }
    // A pack brings the VIP level's bonus energy on top, as the client adds it. The points regenerated so far count
    // first, up to the cap of the player's level, as the client counts them.
    const auto vip = VipLevel::Row(call);
    ServerEnergy::ForLevel(call, record, PlayerLevelNumber(call))
        .Add(rules.Value(Energy::Ids::EnergyPackEnergyAmount) + (vip ? vip->bonusEnergy() : 0));
    energy.Write();
    if (!forAd) wallet.Write();
    call.reply["energy"] = energy.Json();
    return ResultCode::Success;
}

const EndpointRegistration buyEnergy("buyenergy", BuyEnergy);

}  // namespace

}  // namespace Kelvo::Local
