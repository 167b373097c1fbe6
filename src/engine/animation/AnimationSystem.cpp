#include "engine/animation/AnimationSystem.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

namespace {

struct Registry {
    std::vector<Animated*> items;
    bool stepping = false;
    bool holes = false;
};

Registry& TheRegistry() {
    static Registry registry;
    static const int step = Frame::Add(FramePhase::Animation, [] { AnimationSystem::Step(Time::deltaTime()); });
    (void)step;
    return registry;
}

}  // namespace

void AnimationSystem::Add(Animated* animated) { TheRegistry().items.push_back(animated); }

void AnimationSystem::Remove(Animated* animated) {
    Registry& registry = TheRegistry();
    auto found = std::find(registry.items.begin(), registry.items.end(), animated);
    if (found == registry.items.end()) return;
    // While stepping, a hole keeps the indices of the others; it is swept afterwards.
    if (registry.stepping) {
        *found = nullptr;
        registry.holes = true;
    } else {
        registry.items.erase(found);
    }
}

void AnimationSystem::Step(float deltaTime) {
    Registry& registry = TheRegistry();
    registry.stepping = true;
    const size_t count = registry.items.size();
    for (size_t i = 0; i < count; ++i)
        if (Animated* animated = registry.items[i]) {
            try {
                animated->Advance(deltaTime);
            } catch (const std::exception& error) {
                Log::Exception(error, "an animation step");
            }
        }
    registry.stepping = false;
    if (registry.holes) std::erase(registry.items, nullptr);
    registry.holes = false;
}

int AnimationSystem::count() { return static_cast<int>(TheRegistry().items.size()); }

}  // namespace Engine
