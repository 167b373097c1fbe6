/*
 * Keeps one process-wide list of screen sleep requests, newest first, and hands the front one's
 * timeout to the device state. A new request goes to the front and applies at once. Ending one
 * reaches the device only when the front request ended or the list ran empty.
 */
#include "framework/core/assets/ScreenTools.h"

#include <algorithm>

#include "framework/core/assets/DeviceState.h"

namespace Tarnwick::Core {

std::vector<Engine::Ref<ScreenTools::ScreenSleepRequest>>& ScreenTools::Queue() {
    static std::vector<Engine::Ref<ScreenSleepRequest>> newestFirst;
    return newestFirst;
}

void ScreenTools::ScreenSleepRequest::Dispose() { RevertSleepTimeout(*this); }

void ScreenTools::ForceSetSleepTimeout(Engine::Ref<ScreenSleepRequest>& request, int32_t sleepTimeout,
                                       bool clearQueue) {
    request = Engine::New<ScreenSleepRequest>(sleepTimeout);
    if (clearQueue) Queue().clear();
    Queue().insert(Queue().begin(), request);
    DeviceState::current().SetSleepTimeout(sleepTimeout);
}

void ScreenTools::RevertSleepTimeout(const ScreenSleepRequest& request) {
    auto& queue = Queue();
    if (queue.empty()) return;
    // Has to be read before the erase, which can bring another request to the front. Ending a
    // request further down leaves the applied timeout as it is.
    const bool wasFront = queue.front().get() == &request;
    const auto found =
        std::find_if(queue.begin(), queue.end(), [&](const auto& entry) { return entry.get() == &request; });
    if (found == queue.end()) return;
    queue.erase(found);
    if (queue.empty()) {
        DeviceState::current().SetSleepTimeout(kSystemSetting);
    } else if (wasFront) {
        SetNextSleepTimeoutFromQueue();
    }
}

void ScreenTools::SetNextSleepTimeoutFromQueue() {
    DeviceState::current().SetSleepTimeout(Queue().front()->sleepTimeout());
}

}  // namespace Tarnwick::Core
