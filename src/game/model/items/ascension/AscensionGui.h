#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace Kelvo {

class IItemHero;
class WalletData;

/// The state of a hero's ascension slot on its screens.
class AscensionGui {
public:
    enum class AscensionState : int32_t {
        LockedByMinimumTier = 0,
        NotEnoughTier = 1,
        NotEnoughCards = 2,
        NotEnoughSoft = 3,
        Ascend = 4,
        Max = 5,
    };

    /// Without a wallet the soft currency is not checked.
    static AscensionState GetAscensionState(const IItemHero& hero, const Engine::Ref<WalletData>& wallet);
};

}  // namespace Kelvo
