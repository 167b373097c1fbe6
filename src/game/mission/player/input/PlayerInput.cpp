/*
 * Hands each touch to the registered processors in list order until one takes it, then tells the
 * listed ones that the frame is done. Register keeps the list sorted, a counter raised by Disable
 * gates Tick, and WhyNotOffered follows the same order to explain why a touch would not arrive.
 * Walks that may change the list, because they call into processors, go over a snapshot.
 */
#include "game/mission/player/input/PlayerInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace Kelvo {

KELVO_REGISTER(PlayerInput);

Engine::Ref<PlayerInput::Registration> PlayerInput::Register(Engine::Ref<IInputIteractable> processor) {
    auto registration = Engine::New<Registration>(std::move(processor));
    const int priority = registration->processor->tapPriority();
    // Stopping at an equal priority puts the newcomer ahead of its equals: adding a 5 to 1, 5, 9
    // gives 1, new 5, old 5, 9, so the latest of them is asked first.
    auto at = std::find_if(m_Registered.begin(), m_Registered.end(),
                           [priority](const auto& listed) { return listed->processor->tapPriority() >= priority; });
    m_Registered.insert(at, registration);
    registration->m_Listed = true;
    if (registration->processor->isSimulatedInput()) ++m_SimulatedInputCount;
    return registration;
}

void PlayerInput::UnRegister(const Engine::Ref<Registration>& registration) {
    if (!registration) return;
    if (registration->processor->isSimulatedInput()) --m_SimulatedInputCount;
    if (!registration->m_Listed) {
        Engine::Log::Error("PlayerInput Cannot remove LinkedListNode as it was already removed!!!!");
        return;
    }
    registration->m_Listed = false;
    std::erase(m_Registered, registration);
}

void PlayerInput::Disable() {
    // Only the step from 0 to 1 tells the processors. A nested call just raises the counter, and
    // as many Enable calls must follow before touches flow again.
    if (m_DisableCounter++ != 0) return;
    Snapshot();
    for (const auto& registration : m_Walk)
        if (registration->processor) registration->processor->ProcessorDisabled();
}

void PlayerInput::Snapshot() { m_Walk.assign(m_Registered.begin(), m_Registered.end()); }

std::string PlayerInput::WhyNotOffered(const IInputIteractable& processor) const {
    if (!enabled()) return "the mission's input is switched off";
    for (const auto& registration : m_Registered) {
        const IInputIteractable* listed = registration->processor.get();
        if (listed == &processor)
            return processor.enabled() ? std::string() : processor.debugInfo() + " is switched off";
        // Disabled processors are passed over as in Tick, so a hold reason of theirs does not
        // count.
        if (!listed || !listed->enabled()) continue;
        if (std::string why = listed->holdReason(); !why.empty()) return why;
    }
    return processor.debugInfo() + " is not listed with the mission's input";
}

void PlayerInput::Tick() {
    if (m_DisableCounter > 0) return;
    for (const Engine::Touch& touch : Engine::InputSystem::touches()) {
        // A fresh copy per touch lets a processor that registered during one touch be offered the
        // next.
        Snapshot();
        for (const auto& registration : m_Walk) {
            // A processor that left during this touch is no longer offered it.
            if (!registration->m_Listed || !registration->processor || !registration->processor->enabled()) continue;
            if (registration->processor->ProcessClick(touch.phase, touch.position, touch.fingerId, false)) break;
        }
    }
    // Copied again so that processors registered during the last touch are also told, whether
    // enabled or not.
    Snapshot();
    for (const auto& registration : m_Walk)
        if (registration->processor) registration->processor->AllClickProcessed();
}

}  // namespace Kelvo
