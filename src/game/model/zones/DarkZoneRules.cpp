/*
 * Reads lists out of table texts and computes prices, required team power and enemy modifiers from
 * them. The functions keep no state between calls. Positions are clamped into their list or table,
 * and empty input gives a fallback: the caller's price, a factor of 1, or no result.
 * `GetMultiplier` supplies the kind of tier factor that `RequiredPower` takes, and `GetModifier`
 * reads its column from the row that `GetModifierRow` picks.
 */
#include "game/model/zones/DarkZoneRules.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/tables/missions/DarkZoneModifiers.h"
#include "game/model/tables/missions/DarkZonePowerTier.h"

namespace Kelvo {

namespace {

template <class T>
std::vector<T> ListOf(const std::string& text) {
    // Empty text counts as an empty list and is not logged.
    if (text.empty()) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<T>>(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("DarkZoneRules: '{}' is not a list ({})", text, error.what());
        return {};
    }
}

// Weapon types are tested as bit flags, so one value can match several classes.
bool Has(WeaponType type, WeaponType flag) { return (static_cast<int32_t>(type) & static_cast<int32_t>(flag)) != 0; }

}  // namespace

std::vector<int32_t> DarkZoneRules::IntList(const std::string& text) { return ListOf<int32_t>(text); }

std::vector<float> DarkZoneRules::FloatList(const std::string& text) { return ListOf<float>(text); }

std::vector<std::string> DarkZoneRules::TextList(const std::string& text) { return ListOf<std::string>(text); }

int32_t DarkZoneRules::PriceAt(const std::string& prices, int32_t index, int32_t whenEmpty) {
    const std::vector<int32_t> list = IntList(prices);
    if (list.empty()) return whenEmpty;
    // The empty case has to be handled first, since the upper bound would be -1 and `std::clamp`
    // needs ordered bounds. A negative index gives the first price.
    return list[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()) - 1))];
}

int32_t DarkZoneRules::SalePrice(int32_t price, float modifier) {
    constexpr double kTolerance = 1e-4;
    const double product = static_cast<double>(modifier) * static_cast<double>(price);
    // 0.3 as a float times 10 is about 3.0000001; taking off the tolerance first lets it round up
    // to 3. A real fraction still goes up: 0.25 x 10 is 2.5 and costs 3.
    return static_cast<int32_t>(std::ceil(product - kTolerance));
}

float DarkZoneRules::GetMultiplier(const DarkZonePowerTier& tiers, int32_t tier, int32_t stageIndex) {
    // A factor of 1 leaves a product unchanged when there are no tiers.
    if (tiers.rows.empty()) return 1;
    const auto at = std::clamp<int32_t>(tier - 1, 0, static_cast<int32_t>(tiers.rows.size()) - 1);
    const DarkZonePowerTierRow& row = *tiers.rows[static_cast<size_t>(at)];
    // After the clamp the default case means index 4, so later stages also use the fifth column.
    switch (std::clamp(stageIndex, 0, 4)) {
        case 0:
            return row.Stage1();
        case 1:
            return row.Stage2();
        case 2:
            return row.Stage3();
        case 3:
            return row.Stage4();
        default:
            return row.Stage5();
    }
}

int32_t DarkZoneRules::RequiredPower(const std::vector<float>& multipliers, int32_t missionIndex, float tierMultiplier,
                                     int32_t stageIndex, int32_t teamMaxPower) {
    const float m = multipliers.empty() ? 1.0f
                                        : multipliers[static_cast<size_t>(std::clamp<int32_t>(
                                              missionIndex, 0, static_cast<int32_t>(multipliers.size()) - 1))];
    float f = m * tierMultiplier;
    // Only the first stage is capped. With factors 1.25 and 1.5 and a team power of 1000, it asks
    // for 1000, while a later stage asks for 1875.
    if (stageIndex == 0) f = std::clamp(f, 0.0f, 1.0f);
    // The cast drops the fraction: 0.5 x 1001 gives 500.
    return static_cast<int32_t>(f * static_cast<float>(teamMaxPower));
}

const DarkZoneModifiersRow* DarkZoneRules::GetModifierRow(float approximateWeaponPower,
                                                          const DarkZoneModifiers& modifiersConfig) {
    if (modifiersConfig.rows.empty()) return nullptr;
    // Relies on rows in ascending order of weapon power, as the first midpoint above the value
    // decides. With powers 100, 200 and 400 the midpoints are 150 and 300: 149 takes the first
    // row, 150 the second and 300 the last.
    for (size_t i = 1; i < modifiersConfig.rows.size(); ++i) {
        const int32_t sum = modifiersConfig.rows[i - 1]->WeaponPower() + modifiersConfig.rows[i]->WeaponPower();
        if (approximateWeaponPower < static_cast<float>(sum) * 0.5f) return modifiersConfig.rows[i - 1].get();
    }
    return modifiersConfig.rows.back().get();
}

std::optional<float> DarkZoneRules::GetModifier(float approximateWeaponPower, const DarkZoneModifiers& modifiersConfig,
                                                WeaponType weaponType, bool hp) {
    const DarkZoneModifiersRow* row = GetModifierRow(approximateWeaponPower, modifiersConfig);
    if (!row) return std::nullopt;
    // The order of these tests decides for a value with several flags: assault rifle wins over
    // sniper rifle, then shotgun, then LMG.
    if (Has(weaponType, WeaponType::AssaultRifle)) return hp ? row->AssaultHealth() : row->AssaultDamage();
    if (Has(weaponType, WeaponType::SniperRifle)) return hp ? row->SniperHealth() : row->SniperDamage();
    if (Has(weaponType, WeaponType::Shotgun)) return hp ? row->ShotgunnerHealth() : row->ShotgunnerDamage();
    if (Has(weaponType, WeaponType::LMG)) return hp ? row->MachinegunnerHealth() : row->MachinegunnerDamage();
    // An empty table gives the same empty result, so a caller cannot tell the two cases apart.
    return std::nullopt;
}

}  // namespace Kelvo
