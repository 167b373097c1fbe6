/*
 * Fills an icon image and a name text from one rank in a single stateless call, and sets the
 * name's left edge by whether an icon is drawn.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightRankLabel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"

namespace Kelvo {

namespace {

constexpr float kNameWithIcon = 99;
constexpr float kNameWithoutIcon = 33;

}  // namespace

void PowerFightRankLabel::Show(Engine::Image& icon, Engine::Text& name, const Alliances::PowerFightRank* rank,
                               const Tarnwick::Core::ITimeLocalization* localization) {
    const auto look = rank ? rank->visualDefinition() : nullptr;
    // A rank whose look has an empty sprite name counts as having no icon: the image is switched
    // off and its sprite is not touched.
    const bool hasIcon = look && !look->rankIconSpriteName.empty();
    icon.gameObject().SetActive(hasIcon);
    if (hasIcon) icon.SetSprite(look->rankIconSpriteName);
    // Without a localization the name is blank even for a valid rank, while the icon can still
    // show.
    name.SetText(rank && localization ? rank->GetRankName(*localization) : std::string());
    auto& rect = name.rectTransform();
    // Only x changes, 99 with an icon and 33 without; y is read back so that the vertical layout
    // stays as it was.
    rect.SetOffsetMin({hasIcon ? kNameWithIcon : kNameWithoutIcon, rect.offsetMin().y});
}

}  // namespace Kelvo
