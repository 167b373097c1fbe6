#pragma once
#include <vector>

#include "engine/data/Json.h"

namespace Kelvo::Local {

/// The goods the server's alliance store sells for alliance tokens: every day and every restock lays out the same
/// slots, each priced, limited and locked here, so a purchase is checked against this table and never against what
/// the client posted.
class AllianceStoreStock {
public:
    /// A fresh set of slots, none bought, as the player's alliance record stores them.
    static Engine::Json Slots();
};

}  // namespace Kelvo::Local
