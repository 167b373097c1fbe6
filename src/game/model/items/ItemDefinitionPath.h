#pragma once
#include <string>

namespace Kelvo {

/// Where an item's definition is found: its table id without "Config" ("RifleXConfig" is "RifleX"), under a
/// folder of definitions such as "weapons".
inline std::string ItemDefinitionPath(const std::string& folder, std::string itemId) {
    for (size_t at = itemId.find("Config"); at != std::string::npos; at = itemId.find("Config", at))
        itemId.erase(at, 6);
    return "definitions/" + folder + "/" + itemId;
}

}  // namespace Kelvo
