/*
 * Answers where the buttons and labels of a district stand, and offers helpers that append
 * districts to a world's layout. Lookups go from world to district to mission by zero-based index,
 * and a mission without an authored look gets a place from a fixed grid. The helpers build new
 * objects, so an appended district can be edited without changing the one it was copied from.
 */
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RefAt.h"
#include "game/modes/campaign/looks/FirstTimeWingMenSlot.h"

namespace Kelvo {

KELVO_REGISTER(MissionLook);
KELVO_REGISTER(AdditionalGUILook);
KELVO_REGISTER(DistrictLook);
KELVO_REGISTER(WorldLook);
KELVO_REGISTER(MissionPositionsGUIDefinition);
// `FirstTimeWingMenSlot` is defined wholly in its header, so its registration stands in this
// source file.
KELVO_REGISTER(FirstTimeWingMenSlot);
KELVO_REGISTER(FirstTimeWingMenSlot::SlotOverrides);

// Positions are fractions, so values outside 0 to 1 are pulled to the nearest end: 1.3 becomes 1
// and -0.2 becomes 0.
MissionLook::MissionLook(float x, float y)
    : positionX(std::clamp(x, 0.0f, 1.0f)), positionY(std::clamp(y, 0.0f, 1.0f)) {}

// Index 4 gives the middle of the second row, (0.5, 0.4), and index 9 the single place at (0.25,
// 0.74). Index 10 or -1 gives the centre, so two missions beyond the grid would share one spot.
// Each call makes a new object.
Engine::Ref<MissionLook> MissionLook::GetDefaultPosition(int32_t index) {
    static constexpr std::array<std::pair<float, float>, 10> kGrid{{{0.25f, 0.22f},
                                                                    {0.5f, 0.22f},
                                                                    {0.75f, 0.22f},
                                                                    {0.25f, 0.4f},
                                                                    {0.5f, 0.4f},
                                                                    {0.75f, 0.4f},
                                                                    {0.25f, 0.58f},
                                                                    {0.5f, 0.58f},
                                                                    {0.75f, 0.58f},
                                                                    {0.25f, 0.74f}}};
    if (index < 0 || static_cast<size_t>(index) >= kGrid.size()) return Engine::New<MissionLook>(0.5f, 0.5f);
    const auto [x, y] = kGrid[static_cast<size_t>(index)];
    return Engine::New<MissionLook>(x, y);
}

void WorldLook::GenerateDefaultDistrictToEnd() {
    auto district = Engine::New<DistrictLook>();
    // Ten is the number of places in the default grid; a larger count would put the extra missions
    // in the centre.
    for (int32_t index = 0; index < 10; ++index) district->missions.push_back(MissionLook::GetDefaultPosition(index));
    districts.push_back(std::move(district));
}

void WorldLook::CopyFirstDistrictToEnd() { CopyToEnd(districts.empty() ? nullptr : districts.front()); }
void WorldLook::CopyLastDistrictToEnd() { CopyToEnd(districts.empty() ? nullptr : districts.back()); }

// Copies field by field into new objects, because copying the references would leave both
// districts sharing their looks. A field added to `MissionLook` or `AdditionalGUILook` must be
// copied here too.
void WorldLook::CopyToEnd(const Engine::Ref<DistrictLook>& source) {
    if (!source) {
        Engine::Log::Error("No district to copy");
        return;
    }
    auto copy = Engine::New<DistrictLook>();
    for (const auto& mission : source->missions) {
        // Skipping a null entry closes its gap: from a list of look, null, look, the copy holds
        // two, and the last moves from index 2 to 1.
        if (!mission) continue;
        auto look = Engine::New<MissionLook>(mission->positionX, mission->positionY);
        look->isBig = mission->isBig;
        copy->missions.push_back(std::move(look));
    }
    for (const auto& label : source->additionals) {
        if (!label) continue;
        auto look = Engine::New<AdditionalGUILook>();
        look->positionX = label->positionX;
        look->positionY = label->positionY;
        look->textId = label->textId;
        copy->additionals.push_back(std::move(look));
    }
    districts.push_back(std::move(copy));
}

Engine::Ref<DistrictLook> MissionPositionsGUIDefinition::DistrictAt(int32_t worldIndex, int32_t districtIndex) const {
    const auto world = Engine::RefAt(worlds, worldIndex);
    return world ? Engine::RefAt(world->districts, districtIndex) : nullptr;
}

Engine::Ref<MissionLook> MissionPositionsGUIDefinition::GetMissionLook(int32_t worldIndex, int32_t districtIndex,
                                                                       int32_t missionIndex) const {
    const auto district = DistrictAt(worldIndex, districtIndex);
    // A null at any level, be it world, district or look, leads to the default grid. An authored
    // look is returned as the asset's own object, so changing it changes the asset.
    if (auto look = district ? Engine::RefAt(district->missions, missionIndex) : nullptr) return look;
    return MissionLook::GetDefaultPosition(missionIndex);
}

std::vector<Engine::Ref<AdditionalGUILook>> MissionPositionsGUIDefinition::GetAdditionalLooks(
    int32_t worldIndex, int32_t districtIndex) const {
    const auto district = DistrictAt(worldIndex, districtIndex);
    // The returned list is a copy, but its entries are the asset's own labels.
    return district ? district->additionals : std::vector<Engine::Ref<AdditionalGUILook>>{};
}

}  // namespace Kelvo
