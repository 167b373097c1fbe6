#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace Kelvo {

class IItem;
class IItemHero;
class WalletData;

/// How the item screens show a slot: its state, the label of its button and the sprites of its progress.
class ItemsGui {
public:
    enum class ItemState : int32_t { Locked = 0, NotEnoughCards = 1, NotEnoughSoft = 2, Upgrade = 3, Max = 4 };

    /// The slot button's label id of each state.
    static const std::map<ItemState, std::string> screenButtonNames;
    static const std::string& ScreenButtonName(ItemState state);
    /// The tier from which the hero may use the item: its armor or ability unlock tier, -1 for any other item.
    static int32_t GetUnlockTier(const IItemHero& hero, const IItem& item);
    /// Without a wallet the soft currency is not checked.
    static ItemState GetItemState(const IItemHero& hero, const IItem& item, const Engine::Ref<WalletData>& wallet);
    static std::string GetButtonBackgroundSprite(bool isUpgradeable);
    static std::string GetArrowSprite(float progress);
    static std::string GetProgressBarSprite(float progress);
};

}  // namespace Kelvo
