#include "engine/core/Frame.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
struct Entry {
    int id;
    int order;
    Frame::Step step;
};

struct Phases {
    std::array<std::vector<Entry>, static_cast<size_t>(FramePhase::Count)> entries;
    int nextId = 1;
};

Phases& ThePhases() {
    static Phases phases;
    return phases;
}
}  // namespace

int Frame::Add(FramePhase phase, Step step, int order) {
    Phases& phases = ThePhases();
    auto& list = phases.entries[static_cast<size_t>(phase)];
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Entry& e) { return o < e.order; });
    list.insert(at, Entry{phases.nextId, order, std::move(step)});
    return phases.nextId++;
}

void Frame::Remove(int id) {
    for (auto& list : ThePhases().entries) std::erase_if(list, [id](const Entry& entry) { return entry.id == id; });
}

void Frame::Run(FramePhase phase) {
    auto& list = ThePhases().entries[static_cast<size_t>(phase)];
    // Steps may add or remove steps. The loop finds its place again by id, so removal is safe; a step added
    // behind the running one runs in this pass, one added before it in the next.
    for (size_t i = 0; i < list.size(); ++i) {
        const int id = list[i].id;
        Step step = list[i].step;
        try {
            step();
        } catch (const std::exception& error) {
            Log::Exception(error, "a frame step");
        }
        if (i < list.size() && list[i].id != id) {
            auto again = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
            i = again == list.end() ? i - 1 : static_cast<size_t>(again - list.begin());
        }
    }
}

}  // namespace Engine
