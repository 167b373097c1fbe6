#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class StoreItemRequirementGui;

/// The locked look of a shop's slot: the lock beside its word, and the unmet requirements, any one of which unlocks
/// the slot, as two badges at most: the player's level first, then the alliance's, then the VIP level, centred with
/// "or" between the two.
class StoreLockLook : public Engine::Component {
public:
    static void Describe(Engine::Type<StoreLockLook>& type) {
        type.Name("Kelvo::StoreLockLook")
            .Base<Engine::Component>()
            .Field("m_LockIcon", &StoreLockLook::m_LockIcon)
            .Field("m_LockText", &StoreLockLook::m_LockText)
            .Field("m_LeftRequirement", &StoreLockLook::m_LeftRequirement)
            .Field("m_RightRequirement", &StoreLockLook::m_RightRequirement)
            .Field("m_OrRectTransform", &StoreLockLook::m_OrRectTransform);
    }

    /// The levels a slot asks for that the player has not reached; 0 where it asks none or the player has it.
    struct Unmet {
        int32_t playerLevel = 0;
        int32_t allianceLevel = 0;
        int32_t vipLevel = 0;
    };
    /// The required level when `level` is below it, else 0.
    static int32_t Missing(int32_t level, int32_t required) { return level < required ? required : 0; }

    void Show(const std::string& lockedText, const Unmet& unmet) const;

private:
    void Place(bool showLeft, bool showRight) const;

    Engine::Ref<Engine::RectTransform> m_LockIcon;
    Engine::Ref<Engine::Text> m_LockText;
    Engine::Ref<StoreItemRequirementGui> m_LeftRequirement;
    Engine::Ref<StoreItemRequirementGui> m_RightRequirement;
    Engine::Ref<Engine::RectTransform> m_OrRectTransform;
};

}  // namespace Kelvo
