/*
 * Starts the configured counters and answers queries over them. The order of the list matters,
 * because the typed lookup returns the first active counter that matches.
 */
#include "framework/core/performance/FPSModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(EditorCounterData);
KELVO_REGISTER(FPSModule);

void EditorCounterData::Initialize() {
    if (!counter) return;
    // Text setup runs once per entry, even for a disabled one, while activation is applied again
    // on every call.
    if (!m_Initialized) {
        counter->Initialize();
        m_Initialized = true;
    }
    counter->SetActive(counterEnabled);
    if (counterEnabled) counter->StartRoutine(counter->UpdateCounterAsync());
}

void FPSModule::Init(ModuleManager& moduleManager) {
    BaseModule::Init(moduleManager);
    for (EditorCounterData& entry : data) entry.Initialize();
}

std::vector<Engine::Ref<BaseCounter>> FPSModule::activeCounters() const {
    std::vector<Engine::Ref<BaseCounter>> counters;
    for (const EditorCounterData& entry : data)
        if (entry.counterEnabled && entry.counter) counters.push_back(entry.counter);
    return counters;
}

bool FPSModule::anythingToUpdate() const {
    for (const EditorCounterData& entry : data)
        if (entry.counter && entry.counter->shouldUpdate()) return true;
    return false;
}

}  // namespace Tarnwick::Core
