/*
 * Defines the concrete announcements that travel from the match watcher to the banner. Each takes
 * its data when it is built and answers for weight, background and text through the shared
 * interface, so a listener can show one without knowing its kind.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/modes/versus/alerts/IInGameAlert.h"

namespace Kelvo::PVP {

/// The player cleared a checkpoint: the zombies still between the player and the win.
class CheckPointCleared : public IInGameAlert {
public:
    static void Describe(Engine::Type<CheckPointCleared>& type) {
        type.Name("Kelvo::PVP::CheckPointCleared").Base<IInGameAlert>();
    }
    // The count is a snapshot: nothing here refreshes it, so an alert built with 12 still says 12
    // after further kills.
    explicit CheckPointCleared(int32_t left = 0) : zombiesLeft(left) {}
    int32_t priority() const override { return 1; }
    Engine::Color bgColor() const override;
    std::string GetLocalisation(const Tarnwick::Core::LocalizationModule& localization) const override;

    int32_t zombiesLeft = 0;
};

/// The opponent has taken the lead.
class OpponentAhead : public IInGameAlert {
public:
    static void Describe(Engine::Type<OpponentAhead>& type) {
        type.Name("Kelvo::PVP::OpponentAhead").Base<IInGameAlert>();
    }
    // The name is taken by value and moved in, so the alert keeps its own copy and does not depend
    // on the opponent's data living on.
    explicit OpponentAhead(std::string opponentName = {}) : m_OpponentName(std::move(opponentName)) {}
    int32_t priority() const override { return 2; }
    Engine::Color bgColor() const override;
    std::string GetLocalisation(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    std::string m_OpponentName;
};

/// The player has taken the lead.
class PlayerAhead : public IInGameAlert {
public:
    static void Describe(Engine::Type<PlayerAhead>& type) { type.Name("Kelvo::PVP::PlayerAhead").Base<IInGameAlert>(); }
    // Equal to the weight of `OpponentAhead`, so neither change of lead outranks the other, while
    // both outrank a checkpoint's 1.
    int32_t priority() const override { return 2; }
    Engine::Color bgColor() const override;
    std::string GetLocalisation(const Tarnwick::Core::LocalizationModule& localization) const override;
};

}  // namespace Kelvo::PVP
