#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the card screen, which the operator opens, with big cards and with small ones, and of the
// hub's feature carousel.
namespace Kelvo {

namespace {

const WindowPageRegistration g_CardPages[] = {
    {"window-card-screen", "windows-menu",
     "cards show big 5\nwait CardScreen\npass 2s\n---\nback\nwait GameModesScreen\n"},
    {"window-card-screen-small", "windows-menu",
     "cards show small 14\nwait CardScreen\npass 2s\n---\nback\nwait GameModesScreen\n"},
    {"window-feature-carousel", "windows-menu", "wait GameModesScreen\npass 2s\n---\npass 1s\n"},
};

}  // namespace

}  // namespace Kelvo
