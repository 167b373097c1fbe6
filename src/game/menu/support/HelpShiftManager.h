#pragma once

#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo::HelpShift {

/// Opens the support desk for the player: its questions and answers, and a conversation with the team. The task of
/// an opening ends when the desk has opened, or when the opening is cancelled.
class HelpShiftManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<HelpShiftManager>& type) {
        type.Name("Kelvo::HelpShift::HelpShiftManager").Base<Tarnwick::Core::GameManager>();
    }

    /// Opens the desk's questions and answers.
    Engine::Task<> SupportClick(Engine::CancellationToken token);
};

}  // namespace Kelvo::HelpShift
