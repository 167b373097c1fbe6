/*
 * Keeps each sale as a JSON record in a table and picks from it the sales to list or to price
 * with. The end time is also a column, so SQL filters by it, while start and bonus type are
 * checked on the parsed record. Nothing is cached: each lookup reads the table again.
 */
#include "local/server/sales/ServerSales.h"

#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/zones/DarkZoneRules.h"

namespace Kelvo::Local {

namespace {

// Run before each read and write here, so no caller has to set the table up first.
void CreateTable(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS sales (id TEXT PRIMARY KEY, ends INTEGER NOT NULL, record TEXT NOT NULL)");
}

// The end second itself still counts, and sales that have yet to start are included, so callers
// that need a running sale must check the start. The id order makes results repeatable.
std::vector<Sales::SaleDataRaw> NotEnded(GameDatabase& database, int64_t now) {
    CreateTable(database);
    std::vector<Sales::SaleDataRaw> sales;
    for (const auto& row :
         database.Query("SELECT record FROM sales WHERE ends >= ? ORDER BY id", {std::to_string(now)}))
        sales.push_back(Engine::JsonSerializer::FromText<Sales::SaleDataRaw>(row.at(0).value_or("{}")));
    return sales;
}

}  // namespace

void ServerSales::Start(GameDatabase& database, int64_t now, const std::string& saleId, const std::string& bonusId,
                        float modifier, int64_t seconds) {
    CreateTable(database);
    Sales::SaleDataRaw sale;
    sale.saleId = saleId;
    sale.localizationId = "ID_Sale_" + bonusId;
    sale.imageId = bonusId;
    sale.startTimestamp = now;
    sale.endTimestamp = now + seconds;
    sale.mainSale = bonusId;
    sale.bonuses[bonusId] = Engine::New<Sales::SaleBonusDataRaw>();
    sale.bonuses[bonusId]->modifier = modifier;
    // The column must equal the record's own end time, since the query trusts the column and later
    // checks read the record.
    database.Execute("INSERT OR REPLACE INTO sales (id, ends, record) VALUES (?, ?, ?)",
                     {saleId, std::to_string(sale.endTimestamp), Engine::JsonSerializer::Write(sale).Dump()});
}

Engine::Json ServerSales::Listed(GameDatabase& database, int64_t now) {
    Engine::Json list = Engine::Json::Array();
    for (const auto& sale : NotEnded(database, now)) list.Add(Engine::JsonSerializer::Write(sale));
    return list;
}

std::optional<Sales::SaleDataRaw> ServerSales::Best(GameDatabase& database, int64_t now, Sales::SaleBonusType type) {
    std::optional<Sales::SaleDataRaw> best;
    for (auto& sale : NotEnded(database, now)) {
        const float value = sale.ModifierFor(type);
        // The comparison is strict from zero up: a sale without a positive modifier is never
        // taken, and on a tie the lower id stays. With a at 0.2, b at 0.3 and c at 0.3, b wins.
        if (!sale.IsActiveSale(now) || value <= (best ? best->ModifierFor(type) : 0.f)) continue;
        best = std::move(sale);
    }
    return best;
}

std::optional<Sales::SaleDataRaw> ServerSales::NamedWithin(GameDatabase& database, int64_t now,
                                                           Sales::SaleBonusType type, const std::string& saleId,
                                                           int64_t graceSeconds) {
    if (saleId.empty()) return std::nullopt;
    // Moving the cutoff back admits sales just ended: at 1000 with a grace of 60, those ending at
    // 940 or later.
    for (auto& sale : NotEnded(database, now - graceSeconds))
        if (sale.saleId == saleId && sale.startTimestamp <= now && sale.ModifierFor(type) > 0.f) return sale;
    return std::nullopt;
}

std::optional<int32_t> ServerSales::DiscountedPrice(GameDatabase& database, int64_t now, Sales::SaleBonusType type,
                                                    const std::string& saleId, int32_t price) {
    if (saleId.empty()) return price;
    const auto sale = Best(database, now, type);
    // Only the best running sale is accepted, so the id of a weaker one gives none even while it
    // runs.
    if (!sale || sale->saleId != saleId) return std::nullopt;
    return DarkZoneRules::SalePrice(price, sale->ModifierFor(type));
}

}  // namespace Kelvo::Local
