/*
 * Looks up the posted crate id in the crate shop table and reports what that purchase counts for.
 * Without a table or a matching row the defaults stand, with `found` false.
 */
#include "game/model/objectives/CratePurchase.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/tables/store/CrateShopConfig.h"

namespace Kelvo {

CratePurchase CratePurchase::Of(Tarnwick::Core::ConfigurationsModule* configurations,
                                const Tarnwick::Core::FormData& postData) {
    CratePurchase purchase;
    const auto table = configurations ? configurations->GetConfig<CrateShopConfig>("CrateShopConfig") : nullptr;
    if (!table) return purchase;
    const int32_t crateId = PostedValues(postData).IntOrZero("crateId");
    for (const auto& row : table->rows) {
        // Empty rows are skipped, and the first row with the id wins.
        if (!row || row->Id() != crateId) continue;
        purchase.crates = row->Amount();
        purchase.found = true;
        // Matches the text anywhere in the type, so longer type names containing it count too.
        purchase.eventCrate = row->CrateType().find("EventCrate") != std::string::npos;
        break;
    }
    return purchase;
}

}  // namespace Kelvo
