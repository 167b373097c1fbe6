/*
 * Picks a badge's background from the level alone and fills in whichever parts were passed,
 * skipping a null one.
 */
#include "game/menu/widgets/VipBadge.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

// Returns one of the pointers held in `sprites`, not a copy of the name.
const char* VipBadge::Sprite(int32_t level, const Sprites& sprites) {
    return level > 0 ? sprites.active : sprites.inactive;
}

void VipBadge::Show(Engine::Image* background, Engine::Text* levelText, int32_t level, const Sprites& sprites) {
    if (background) background->SetSprite(Sprite(level, sprites));
    if (levelText) levelText->SetText(Tarnwick::Core::NumberFormatting::Format(level));
}

}  // namespace Kelvo
