#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Kelvo::Local {

/// The server's reading of catalyst card ids, which name their tier and element: "CatalystTier2Toxic".
class CatalystIds {
public:
    struct Catalyst {
        std::string id;
        int32_t tier = 0;
    };
    /// The catalyst one tier up of the same element; none for an id of another form.
    static std::optional<Catalyst> NextTier(const std::string& id);
};

}  // namespace Kelvo::Local
