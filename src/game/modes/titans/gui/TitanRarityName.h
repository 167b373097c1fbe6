#pragma once
#include <cstdint>
#include <string>

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// A titan rarity's name in its colour, for texts that name a titan's rarity; empty for a rarity without a look.
class TitanRarityName {
public:
    static std::string Colored(int32_t rarity, const Tarnwick::Core::LocalizationModule& localization);
};

}  // namespace Kelvo
