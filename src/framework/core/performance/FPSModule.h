#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/performance/BaseCounter.h"
#include "framework/core/startup/BaseModule.h"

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
class FPSModule : public BaseModule {
public:
    static void Describe(Engine::Type<FPSModule>& type) {
        type.Name("Tarnwick::Core::FPSModule").Base<BaseModule>().Field("data", &FPSModule::data);
    }

    /// The base start, then every entry in list order.
    void Init(ModuleManager& moduleManager) override;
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
