#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/records/alliances/TitansDataRaw.h"

namespace Kelvo::Local {

class GameDatabase;

/// The server's rules of the four titan rarities, and which titan and element each spawn of an alliance's titan
/// brings: the kinds and the elements follow one another, so that members meet every titan in turn.
class TitanRarities {
public:
    static constexpr int kCount = 4;

    static Engine::Ref<Alliances::TitanRarityDefinition> Definition(int rarity);
    /// The mission id of the titan the `spawn`-th cycle of that rarity brings.
    static std::string TitanId(int rarity, int64_t spawn);
    static std::string Element(int rarity, int64_t spawn);
    /// The most hearts one fight breaks of a titan of the rarity: a heart is a level of the titan, and a titan map
    /// holds as many levels as its sheet of that rarity has rows. None when the server lacks every such sheet.
    static std::optional<int32_t> FightLevels(GameDatabase& database, int rarity);
};

}  // namespace Kelvo::Local
