/*
 * Declares the shortcut for the raids, driven by two independent flags set at construction. One
 * chooses between lock and click, the other sets the alpha, so a locked shortcut can still be
 * drawn full. It keeps no ref to a raid or manager.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

class CardInventory;
class GameModesUnlockManager;
class RaidManager;

/// The raids, for a card that raids can give: full while a raid not yet claimed holds it.
class RaidShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<RaidShortcutLocation>& type) {
        type.Name("Kelvo::RaidShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const RaidManager& raids,
                                                                   const GameModesUnlockManager& unlocks,
                                                                   const CardInventory& cards,
                                                                   const std::string& cardId);

    RaidShortcutLocation(bool isRaidsLocked, bool hasReward);

    bool isRaidsLocked() const { return m_IsRaidsLocked; }
    // False means that no unclaimed raid holds the card at the moment, though raids can give it.
    bool fullAlpha() const override { return m_HasReward; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-raid-icon"; }
    // Follows the lock alone: a dimmed shortcut keeps its click, and click and lock are never
    // shown together.
    bool showClick() const override { return !m_IsRaidsLocked; }
    bool showLock() const override { return m_IsRaidsLocked; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    bool m_IsRaidsLocked;
    bool m_HasReward;
};

}  // namespace Kelvo
