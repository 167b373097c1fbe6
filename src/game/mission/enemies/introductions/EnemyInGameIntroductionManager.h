#pragma once
#include <string_view>

#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

/// Introduces each enemy kind to the player the first time they meet, and tells which kinds still need it.
// TODO(intro): the introduction groups, the player's introduced kinds and the show; until then no kind needs one.
class EnemyInGameIntroductionManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<EnemyInGameIntroductionManager>& type) {
        type.Name("Kelvo::EnemyInGameIntroductionManager").Base<Tarnwick::Core::GameManager>();
    }
    virtual bool RequiresIntroduction(std::string_view /*typeName*/) const { return false; }
};

}  // namespace Kelvo
