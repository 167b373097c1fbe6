#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the maps beyond the city, one for each, by day in its first mission once the first walkers
// have come up the road: an empty road shows the scenery but not the fight.
namespace Kelvo {

namespace {

std::string Opening(const std::string& scene) { return "mission scenes/missions/" + scene + " 1 Nolan\npass 8s\n"; }

const WindowPageRegistration g_MapPages[] = {
    {"map-w2Docks", "maps", Opening("w2Docks")},
    {"map-w2Yard", "maps", Opening("w2Yard")},
    {"map-w2Rail", "maps", Opening("w2Rail")},
    {"map-w3Pines", "maps", Opening("w3Pines")},
    {"map-w3Village", "maps", Opening("w3Village")},
    {"map-w3Lake", "maps", Opening("w3Lake")},
    {"map-w4Checkpoint", "maps", Opening("w4Checkpoint")},
    {"map-w4Airfield", "maps", Opening("w4Airfield")},
    {"map-w4Camp", "maps", Opening("w4Camp")},
};

}  // namespace

}  // namespace Kelvo
