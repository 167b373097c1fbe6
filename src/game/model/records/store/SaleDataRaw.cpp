/*
 * Turns bonus types into ids and back, and reads and validates the modifiers of a sale. The ids
 * are the keys of the sale's bonus map, so every typed lookup passes through the name table, while
 * the scans over all bonuses tell discounts from bonuses by the id text alone.
 */
#include "game/model/records/store/SaleDataRaw.h"

#include <algorithm>

namespace Kelvo::Sales {

KELVO_REGISTER(SaleBonusDataRaw);
KELVO_REGISTER(SaleDataRaw);

const char* SaleBonusTypeName(SaleBonusType type) {
    // Indexed by the enum's value, so the order must match SaleBonusType exactly: value 3 has to
    // be "BucksWheelBonus".
    static const char* const names[] = {"GoldStoreBonus",    "GoldStoreDiscount",  "HeroCrateDiscount",
                                        "BucksWheelBonus",   "BucksWheelDiscount", "SkillPointsRefillDiscount",
                                        "AddEnergyDiscount", "ResettingDiscount",  "HeroPowerUpDiscount"};
    // A negative value becomes a huge unsigned index, so it fails the range check too and yields
    // the empty text.
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : "";
}

std::optional<SaleBonusType> FindSaleBonusType(const std::string& id) {
    // The bound names the last enumerator; a type added after it is found only once this bound and
    // the name table are extended.
    for (int32_t value = 0; value <= static_cast<int32_t>(SaleBonusType::HeroPowerUpDiscount); ++value) {
        const auto type = static_cast<SaleBonusType>(value);
        if (type != SaleBonusType::GoldStoreDiscount && id == SaleBonusTypeName(type)) return type;
    }
    return std::nullopt;
}

float SaleDataRaw::ModifierFor(SaleBonusType type) const {
    auto found = bonuses.find(SaleBonusTypeName(type));
    // A bonus entry without data counts as missing and gives 0, which is neither a valid discount
    // nor a valid bonus.
    return found != bonuses.end() && found->second ? found->second->modifier : 0.f;
}

float SaleDataRaw::GetModifier(bool discount) const {
    // The start value is also the result when nothing fits. With discounts 0.2, 0.5 and 1.0, the
    // last is out of range and the result is 0.5.
    float best = discount ? 0.f : 1.f;
    for (const auto& [id, bonus] : bonuses) {
        if (!bonus || IsDiscountId(id) != discount) continue;
        const float value = bonus->modifier;
        const bool fits = discount ? value > 0.f && value < 1.f : value > 1.f;
        if (fits) best = std::max(best, value);
    }
    return best;
}

bool SaleDataRaw::AreBonusesOk() const {
    // std::all_of is true for an empty range, so a sale without bonuses must be rejected first.
    if (bonuses.empty()) return false;
    return std::all_of(bonuses.begin(), bonuses.end(), [](const auto& entry) {
        if (!entry.second) return false;
        const float value = entry.second->modifier;
        return IsDiscountId(entry.first) ? value > 0.f && value < 1.f : value > 1.f;
    });
}

}  // namespace Kelvo::Sales
