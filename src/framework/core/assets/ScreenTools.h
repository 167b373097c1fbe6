#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// Stacked requests for the screen's sleep timeout: the newest applies, ending it brings back the one below,
/// and the device's own setting returns when the last one ends.
class ScreenTools {
public:
    static constexpr int32_t kNeverSleep = -1;
    static constexpr int32_t kSystemSetting = -2;

    /// One request; `Dispose` ends it, a second time does nothing.
    class ScreenSleepRequest : public Engine::Object {
    public:
        explicit ScreenSleepRequest(int32_t sleepTimeout) : m_SleepTimeout(sleepTimeout) {}
        int32_t sleepTimeout() const { return m_SleepTimeout; }
        virtual void Dispose();

    private:
        int32_t m_SleepTimeout;
    };

    /// Applies `sleepTimeout` at once; `clearQueue` drops every earlier request.
    static void ForceSetSleepTimeout(Engine::Ref<ScreenSleepRequest>& request, int32_t sleepTimeout, bool clearQueue);
    static size_t requestCount() { return Queue().size(); }

private:
    static void RevertSleepTimeout(const ScreenSleepRequest& request);
    static void SetNextSleepTimeoutFromQueue();
    static std::vector<Engine::Ref<ScreenSleepRequest>>& Queue();
};

}  // namespace Tarnwick::Core
