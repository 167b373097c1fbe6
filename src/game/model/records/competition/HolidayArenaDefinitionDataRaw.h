/*
 * Describes one holiday arena: when it runs, its theme, the heroes it admits and its brackets. It
 * is a plain record whose brackets reuse the class of the regular arena, so a change to
 * ArenaBracketDataRaw affects both.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/ArenaDataRaw.h"

namespace Kelvo::HolidayArena {

/// A holiday arena's definition.
class HolidayArenaDefinitionDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<HolidayArenaDefinitionDataRaw>& type) {
        type.Name("Kelvo::HolidayArena::HolidayArenaDefinitionDataRaw")
            .IgnoreCase()
            .Field("id", &HolidayArenaDefinitionDataRaw::id)
            .Field("startTimestamp", &HolidayArenaDefinitionDataRaw::startTimestamp)
            .Field("endTimestamp", &HolidayArenaDefinitionDataRaw::endTimestamp)
            .Field("theme", &HolidayArenaDefinitionDataRaw::theme)
            .Field("bracketLevels", &HolidayArenaDefinitionDataRaw::bracketLevels)
            .Field("allowedHeroes", &HolidayArenaDefinitionDataRaw::allowedHeroes)
            .Field("brackets", &HolidayArenaDefinitionDataRaw::brackets);
    }

    std::string id;
    int64_t startTimestamp = 0;
    int64_t endTimestamp = 0;
    std::string theme;
    // This list and brackets are filled separately, and nothing here makes them equally long. An
    // index valid in one, say 2 of 3 entries, has to be checked against the size of the other
    // before it is used there.
    std::vector<int32_t> bracketLevels;
    std::vector<std::string> allowedHeroes;
    std::vector<Engine::Ref<ArenaBracketDataRaw>> brackets;
};

}  // namespace Kelvo::HolidayArena
