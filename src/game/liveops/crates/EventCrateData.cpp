/*
 * Answers whether an event crate is shown, how long it lasts and how it is described, asking the
 * service callbacks anew at each call. The answers thus follow the running cycle without a reload
 * of the crate.
 */
#include "game/liveops/crates/EventCrateData.h"

#include <algorithm>

#include "engine/data/JsonSerializer.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/model/tables/store/CrateShopConfig.h"

namespace Kelvo {

namespace {

// Reads a JSON list of integers and returns its smallest: "[3,1,2]" gives 1. An empty list or text
// that fails to parse gives 0, so a bad table entry cannot break the description.
int32_t LeastOf(const std::string& text) {
    try {
        const auto counts = Engine::JsonSerializer::FromText<std::vector<int32_t>>(text);
        return counts.empty() ? 0 : *std::min_element(counts.begin(), counts.end());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

bool EventCrateData::isVisible() const {
    return services().eventCrateId && !type().empty() && services().eventCrateId() == type();
}

int64_t EventCrateData::expiresIn() const {
    return services().eventCycleRemaining ? services().eventCycleRemaining() : 0;
}

std::string EventCrateData::description() const {
    if (!crateType()) return {};
    // The prices come from row 1, but the guaranteed count comes from row 2. A missing secondary
    // price is written as 0 to keep the three format arguments in place.
    const auto& prices = *GetCrateCurrency(1);
    const auto secondary = prices.secondaryPriceForDescription();
    const std::string id = crateType()->descriptionLocalizationId();
    if (!services().localization) return id;
    return services().localization->LocalizeFormat(
        id, {Tarnwick::Core::NumberFormatting::Format(prices.primaryPriceForDescription()->amount()),
             Tarnwick::Core::NumberFormatting::Format(secondary ? secondary->amount() : 0),
             Tarnwick::Core::NumberFormatting::Format(LeastOf(Row(2).GuaranteedItemCount()))});
}

}  // namespace Kelvo
