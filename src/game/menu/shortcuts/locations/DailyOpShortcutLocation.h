/*
 * Declares the shortcut for one daily op, whose look follows from a three-way state fixed at
 * construction. GetLocations picks that state, and the amount, click and lock overrides each
 * compare against it. The object keeps both the op and its manager, since the op gives the element
 * and number while the manager holds the wins left.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

class DailyOpMission;
class DailyOpsManager;
class GameModesUnlockManager;

// Available shows the wins left, and ModeLocked shows the lock in place of the click. Inactive
// shows neither wins nor lock but keeps the click.
enum class DailyOpShortcutState : int32_t { ModeLocked = 0, Inactive = 1, Available = 2 };

/// A daily op whose rewards hold the card; while it runs today it shows the wins left in its element.
class DailyOpShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<DailyOpShortcutLocation>& type) {
        type.Name("Kelvo::DailyOpShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const Engine::Ref<DailyOpsManager>& dailyOps,
                                                                   const GameModesUnlockManager& unlocks,
                                                                   const std::string& cardId);

    DailyOpShortcutLocation(Engine::Ref<DailyOpsManager> dailyOpsManager, Engine::Ref<DailyOpMission> dailyOp,
                            DailyOpShortcutState state);

    DailyOpShortcutState state() const { return m_State; }
    const Engine::Ref<DailyOpMission>& dailyOp() const { return m_DailyOp; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-mission-icon-bg"; }
    Engine::Color iconColor() const override { return glowColor(); }
    std::string iconText() const override;
    // An op that is not available has no wins text, so amountText matters only in the Available
    // state.
    bool hasAmountText() const override { return m_State == DailyOpShortcutState::Available; }
    std::string amountText() const override;
    bool showClick() const override { return m_State != DailyOpShortcutState::ModeLocked; }
    bool showLock() const override { return m_State == DailyOpShortcutState::ModeLocked; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    // Kept so that amountText can look up the current wins; a location built earlier then still
    // reports the present count.
    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<DailyOpMission> m_DailyOp;
    // A snapshot from construction: it does not follow a later unlock or a change of the op, so a
    // new location has to be made for that.
    DailyOpShortcutState m_State;
};

}  // namespace Kelvo
