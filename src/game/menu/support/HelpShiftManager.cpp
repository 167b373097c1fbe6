#include "game/menu/support/HelpShiftManager.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"

namespace Kelvo::HelpShift {

KELVO_REGISTER(HelpShiftManager);

Engine::Task<> HelpShiftManager::SupportClick(Engine::CancellationToken token) {
    // TODO(support): the support desk's questions and answers; until it exists, the opening only completes.
    Engine::Log::Info("#Support# Opening the support desk");
    co_await Engine::Wait::NextFrame(token);
}

}  // namespace Kelvo::HelpShift
