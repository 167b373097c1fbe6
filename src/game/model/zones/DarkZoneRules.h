#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/records/core/Enums.h"

namespace Kelvo {

class DarkZoneModifiers;
class DarkZoneModifiersRow;
class DarkZonePowerTier;

/// The dark zone's arithmetic over its tables: prices by count, the power a mission asks for and how much the
/// enemies are strengthened. The client and the server read the same constants through it.
class DarkZoneRules {
public:
    /// A table text that holds a JSON array; empty, with the error logged, when it holds none.
    static std::vector<int32_t> IntList(const std::string& text);
    static std::vector<float> FloatList(const std::string& text);
    static std::vector<std::string> TextList(const std::string& text);
    /// The price at `index` of a price list, the last one beyond its end; `whenEmpty` for an empty list.
    static int32_t PriceAt(const std::string& prices, int32_t index, int32_t whenEmpty);
    /// A reset's price under a sale's modifier, raised to the whole unit. A product that lands on a whole number
    /// stays on it, though its float lies a hair above (0.3 x 10 is 3, not 4).
    static int32_t SalePrice(int32_t price, float modifier);

    /// The power-tier factor of a stage: the tier's row (1-based, clamped), its column by the stage index.
    static float GetMultiplier(const DarkZonePowerTier& tiers, int32_t tier, int32_t stageIndex);
    /// The team power a mission asks for; the first stage never asks more than the stage's power.
    static int32_t RequiredPower(const std::vector<float>& multipliers, int32_t missionIndex, float tierMultiplier,
                                 int32_t stageIndex, int32_t teamMaxPower);
    /// The row whose weapon power is nearest; on a midpoint, the upper one. None for an empty table.
    static const DarkZoneModifiersRow* GetModifierRow(float approximateWeaponPower,
                                                      const DarkZoneModifiers& modifiersConfig);
    /// The health or damage factor of the stage's weapon class; none for a class of no known kind.
    static std::optional<float> GetModifier(float approximateWeaponPower, const DarkZoneModifiers& modifiersConfig,
                                            WeaponType weaponType, bool hp);
};

}  // namespace Kelvo
