#include "game/start/gallery/WindowPage.h"

// The gallery's page of a menu story: the returning player has all the cards of a hero whose unlock starts a story,
// and the page is the story's first line once the unlock's celebration has been left.
namespace Kelvo {

namespace {

const WindowPageRegistration g_MenuStoryPages[] = {
    {"window-menu-story", "windows-menu",
     "tap \"HEROES\"\nwait HeroSelectScreen\npass 1s\ntap \"Juno\"\nwait HeroUpgradeScreen\npass 1s\n"
     "tap \"UNLOCK\"\nwait HeroUnlockDialog\npass 4s\ntap \"CONTINUE\"\nwait MenuStoryOverlay\npass 1.5s\n---\n"
     "tap MenuStoryOverlay.m_Button\npass 1s\ntap MenuStoryOverlay.m_Button\nwait no MenuStoryOverlay\n"},
};

}  // namespace

}  // namespace Kelvo
