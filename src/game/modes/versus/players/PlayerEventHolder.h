#pragma once
#include "engine/tasks/Completion.h"

namespace Kelvo::PVP {

/// One end claim of a player: when on the match clock the player reached the event (0 while nothing is
/// recorded), and the verdict, which completes once; later verdicts are ignored.
struct PlayerEventHolder {
    double localTime = 0;
    Engine::Completion<bool> confirmed;

    void Confirm(bool verdict) { confirmed.TryComplete(verdict); }
    bool isConfirmed() const { return confirmed.IsDone(); }
};

}  // namespace Kelvo::PVP
