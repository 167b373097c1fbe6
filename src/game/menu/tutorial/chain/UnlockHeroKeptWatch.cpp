#include <algorithm>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/KeptWatches.h"
#include "game/menu/tutorial/chain/GuiTutorialUnlockHero.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

// The unlock-hero lesson unlocks every hero who holds enough cards once the player is on the game modes. A restart
// while it runs starts it again there, and the new start unlocks such a hero at once: the player's progress rightly
// differs from what it was before the restart, as it would have once the player went back to the game modes.
namespace Kelvo {

namespace {

bool LessonUnlocksOnItsNextStart() {
    const auto lesson = Engine::DriveSteps::FromLoadedScenes<GuiTutorialUnlockHero>();
    const auto heroes = Engine::DriveSteps::FromLoadedScenes<HeroManager>();
    if (!lesson || !heroes || !lesson->isRunning()) return false;
    return std::ranges::any_of(heroes->visibleHeroes(), [](const auto& hero) { return hero && hero->canBeUnlocked(); });
}

const bool g_Unsettled =
    (Engine::KeptWatches::Unsettled("the unlock-hero lesson with a hero to unlock", LessonUnlocksOnItsNextStart), true);

}  // namespace

}  // namespace Kelvo
