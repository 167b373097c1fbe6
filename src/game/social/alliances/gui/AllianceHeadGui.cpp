/*
 * Fills the emblem, flag, name, level and progress widgets of an alliance's head straight from the
 * alliance; it keeps nothing between calls, so each change needs another Show.
 */
#include "game/social/alliances/gui/AllianceHeadGui.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceCountryGui.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace Kelvo {

void AllianceHeadGui::Show(const Alliances::Alliance& alliance) const {
    emblem.SetSprite(AllianceEmblemGui::GetTexture(alliance.icon()));
    flag.SetSprite(AllianceCountryGui::GetTexture(alliance.country()));
    name.SetText(alliance.nameWithTag());
    const auto current = alliance.currentLevel();
    // An alliance without a current level shows as level 1.
    level.SetText(std::to_string(current ? current->number : 1));
    levelProgress.SetFillAmount(alliance.currentLevelExperienceProgress());
}

}  // namespace Kelvo
