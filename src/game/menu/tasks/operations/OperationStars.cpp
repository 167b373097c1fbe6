/*
 * Compares each star's position with two counts, one deciding whether it is visible and the other
 * its colour.
 */
#include "game/menu/tasks/operations/OperationStars.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Kelvo {

void ShowOperationStars(const std::vector<Engine::Ref<Engine::Image>>& stars, int32_t objectives, int32_t claimed) {
    for (size_t i = 0; i < stars.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        // An empty slot is skipped but still uses up its position.
        if (!stars[i]) continue;
        stars[i]->gameObject().SetActive(index < objectives);
        // With five images, three objectives and one claimed, the first is gold, two are gray and
        // the last two are hidden.
        stars[i]->SetSprite(index < claimed ? "kelvo-menu-operations-star-gold" : "kelvo-menu-operations-star-gray");
    }
}

}  // namespace Kelvo
