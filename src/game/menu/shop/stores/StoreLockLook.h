#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class StoreItemRequirementGui;

/// The locked look of a shop's slot: the lock beside its word, and the unmet requirements, any one of which unlocks
/// the slot, as two badges at most: the player's level first, then the alliance's, then the VIP level, centred with
/// "or" between the two.
struct StoreLockLook {
    /// The levels a slot asks for that the player has not reached; 0 where it asks none or the player has it.
    struct Unmet {
        int32_t playerLevel = 0;
        int32_t allianceLevel = 0;
        int32_t vipLevel = 0;
    };
    /// The required level when `level` is below it, else 0.
    static int32_t Missing(int32_t level, int32_t required) { return level < required ? required : 0; }

    Engine::Ref<Engine::RectTransform> lockIcon;
    Engine::Ref<Engine::Text> lockText;
    Engine::Ref<StoreItemRequirementGui> left;
    Engine::Ref<StoreItemRequirementGui> right;
    Engine::Ref<Engine::RectTransform> orSign;

    void Show(const std::string& lockedText, const Unmet& unmet) const;

private:
    void Place(bool showLeft, bool showRight) const;
};

}  // namespace Kelvo
