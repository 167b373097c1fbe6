#include "game/start/gallery/WindowPage.h"

// The gallery's pages of a mission's windows: the HUD of a street fight and of a stunned walker, the pause screen,
// the end screen of a lost fight, an ally's introduction, a boss's and a titan's panels.
namespace Kelvo {

namespace {

// The campaign's first mission, launched as its map launches it, so that the windows name it.
constexpr const char* kStreet = "mission campaign 1 Nolan\nwait Hud 30s\npass 3s\n";

std::string Street(const std::string& more) { return kStreet + more; }

const WindowPageRegistration g_MissionPages[] = {
    {"window-hud", "windows-mission", kStreet},
    {"window-hud-stunned", "windows-mission",
     Street("pass 3s\nmission line up 1\npass 0.3s\nmission stun 3\npass 0.5s\n")},
    {"window-pause", "windows-mission", Street("back\nwait \"RESUME\"\npass 0.5s\n")},
    {"window-mission-end", "windows-mission",
     Street("back\nwait \"QUIT\"\npass 0.5s\ntap \"QUIT\"\nwait CampaignEndScreen 60s\npass 2s\n")},
    // Caught as the view tips over towards the walkers, before the end screen's background fades over it.
    {"window-player-down", "windows-mission", Street("pass 2s\nmission kill player\npass 0.75s\n")},
    {"window-introduction", "windows-mission",
     "mission scenes/missions/convoyStreet 1 Nolan\nwait \"YOUR MISSION\" 30s\npass 3s\n"},
    {"window-boss", "windows-mission", "mission scenes/missions/streetBosses 1 Nolan full\npass 2s\n"},
    {"window-titan", "windows-mission",
     "mission titan scenes/missions/titanArena 1 Normal Nolan\npass 1s\nmission titan landed\npass 2s\n"},
};

}  // namespace

}  // namespace Kelvo
