#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"
#include "framework/core/performance/BaseCounter.h"

namespace Tarnwick::Core {

/// One counter of the diagnostics module and whether it runs.
struct EditorCounterData {
    static void Describe(Engine::Type<EditorCounterData>& type) {
        type.Name("Tarnwick::Core::EditorCounterData")
            .Field("counterEnabled", &EditorCounterData::counterEnabled)
            .Field("counter", &EditorCounterData::counter);
    }

    /// Makes the counter's text the first time, then activates it as set and starts its measuring.
    void Initialize();

    bool counterEnabled = true;
    Engine::Ref<BaseCounter> counter;
    bool m_Initialized = false;
};

/// The diagnostics counters of the process: frame rate, memory and device. The game reads the frame-rate
/// counter's average and percentiles directly.
// TODO(framework): derive from BaseModule once the module base lands; then Init takes the module manager
// and runs the base start first.
class FPSModule : public Engine::Component {
public:
    static void Describe(Engine::Type<FPSModule>& type) {
        type.Name("Tarnwick::Core::FPSModule").Base<Engine::Component>().Field("data", &FPSModule::data);
    }

    void Init();
    std::vector<Engine::Ref<BaseCounter>> activeCounters() const;
    bool anythingToUpdate() const;
    template <class T>
    Engine::Ref<T> GetCounter() const {
        for (const Engine::Ref<BaseCounter>& counter : activeCounters())
            if (auto typed = Engine::Ref<T>(dynamic_cast<T*>(counter.get()))) return typed;
        return {};
    }

    std::vector<EditorCounterData> data;
};

}  // namespace Tarnwick::Core
