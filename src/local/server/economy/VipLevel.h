#pragma once
#include <string>

#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationResources.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/tables/heroes/VipLevelConfig.h"
#include "game/model/tables/heroes/VipOneTimeConfig.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/config/SheetStore.h"

namespace Kelvo::Local {

/// The player's VIP level as the client reads it from the points, for the rules that depend on it.
class VipLevel {
public:
    /// A sheet of the server's current base variant as its table class; an empty table when the server lacks it.
    template <class Table>
    static Table ReadTable(EndpointCall& call, const std::string& name) {
        Table table;
        auto data = SheetStore(call.database).Data(std::string(SheetStore::kBaseVariant), name);
        if (data && !data->empty()) table.ReplaceRows(Tarnwick::Core::ConfigurationResources::ColumnMaps(*data));
        table.RebuildIndex();
        return table;
    }

    /// The player's section as "getplayerdata" sends it, so that a section never read before starts as it would.
    template <class Record>
    static Record ReadSection(EndpointCall& call, const std::string& key) {
        Engine::Json sections = Engine::Json::Object();
        ServerEndpoints::FillSections(call, sections);
        Record record;
        if (const Engine::Json* found = sections.Find(key)) Engine::JsonSerializer::ReadInto(*found, record);
        return record;
    }

    /// The VIP row of the player's points: the last row they reach, the first row below it; none without a table.
    static Engine::Ref<VipLevelConfigRow> Row(EndpointCall& call) {
        const auto table = ReadTable<VipLevelConfig>(call, "VipLevelConfig");
        if (table.rows.empty()) return {};
        const auto vip = ReadSection<VipDataRaw>(call, "vipData");
        Engine::Ref<VipLevelConfigRow> reached = table.rows.front();
        for (const auto& row : table.rows)
            if (row->levelPoints() <= vip.points) reached = row;
        return reached;
    }

    /// Whether the player's VIP level has reached the one from which a lasting perk holds; never without the tables.
    static bool Has(EndpointCall& call, VipOneTimeConfig::Ids perk) {
        const auto row = Row(call);
        const auto perks = ReadTable<VipOneTimeConfig>(call, "VipOneTimeConfig");
        const auto perkRow = perks.GetRow(perk);
        return row && perkRow && row->vipLevel() >= perkRow->vipLevel();
    }
};

}  // namespace Kelvo::Local
