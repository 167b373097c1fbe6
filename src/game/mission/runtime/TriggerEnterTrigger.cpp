/*
 * Registers the component's type under its name; it describes no fields to set.
 */
#include "game/mission/runtime/TriggerEnterTrigger.h"

namespace Kelvo {

KELVO_REGISTER(TriggerEnterTrigger);

void TriggerEnterTrigger::Describe(Engine::Type<TriggerEnterTrigger>& type) {
    type.Name("Kelvo::TriggerEnterTrigger").Base<Engine::Component>();
}

}  // namespace Kelvo
