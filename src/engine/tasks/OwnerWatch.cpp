#include "engine/tasks/OwnerWatch.h"

#include <algorithm>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine::detail {

namespace {
std::vector<PromiseBase*>& Watched() {
    static std::vector<PromiseBase*> watched;
    return watched;
}

const PromiseBase* g_Stopping = nullptr;
}  // namespace

void OwnerWatch::Add(PromiseBase& promise) { Watched().push_back(&promise); }

void OwnerWatch::Remove(PromiseBase& promise) {
    std::vector<PromiseBase*>& watched = Watched();
    // The latest waits tend to end first.
    auto found = std::find(watched.rbegin(), watched.rend(), &promise);
    if (found == watched.rend()) return;
    *found = watched.back();
    watched.pop_back();
}

void OwnerWatch::StopOrphans() {
    std::vector<PromiseBase*>& watched = Watched();
    // A stopped task leaves the list, and so may those that waited on it; one moved into a place already passed
    // is looked at in the next frame.
    for (size_t i = 0; i < watched.size();) {
        if (watched[i]->OwnerAlive()) {
            ++i;
            continue;
        }
        g_Stopping = watched[i];
        watched[i]->Stop();
        g_Stopping = nullptr;
    }
}

bool OwnerWatch::IsStopping(const PromiseBase& promise) { return g_Stopping == &promise; }

}  // namespace Engine::detail
