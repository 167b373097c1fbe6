#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the shell's overlays: the start-up's loading cover, the server's answers that stop the
// game (an outage, maintenance, a ban, an old client) and the loading cover of a mission. Each outage is put
// back once its picture is taken.
namespace Kelvo {

namespace {

using From = WindowPage::From;

const WindowPageRegistration g_ShellPages[] = {
    {"window-start-loading", "windows-shell", "wait LoadingOverlay\npass 150ms\n", From::Start},
    {"window-server-unreachable", "windows-shell",
     "server down\nallow \"#Server#\"\nallow \"ID_UnableToConnectToServer\"\nallow \"Empty reply from server\"\n"
     "wait ConfirmDialog 60s\npass 1s\n---\nserver up\n",
     From::Start},
    {"window-maintenance", "windows-shell",
     "server maintenance https://status.example/kelvo\nallow \"#Server#\"\nwait MaintenanceOverlay 60s\npass 1s\n---\n"
     "server maintenance off\n",
     From::Start},
    {"window-banned", "windows-shell",
     "server ban\nallow \"#Server#\"\nwait AccountBannedOverlay 60s\npass 1s\n---\nserver unban\n", From::Start},
    {"window-new-version", "windows-shell",
     "server fail * 3001\nallow \"ID_PleaseUpdateYourClient\"\nallow \"#Server#\"\nwait NewVersionAvailableOverlay "
     "60s\n"
     "pass 1s\n---\nserver clear\n",
     From::Start},
    {"window-mission-loading", "windows-shell", "mission campaign 1 Nolan\nwait LoadingOverlay\npass 100ms\n"},
};

}  // namespace

}  // namespace Kelvo
