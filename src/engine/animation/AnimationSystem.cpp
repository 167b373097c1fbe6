/*
 * Keeps one list of animated objects per stage and advances them once a frame, the poses' list
 * before the effects' list. The lists hold bare pointers, so an object must remove itself before
 * it is destroyed. Objects may be added and removed while a step runs: additions wait for the next
 * step, and removals leave a hole that is swept when the stage is done.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {

namespace {

struct Stage {
    std::vector<Animated*> items;
    bool stepping = false;
    bool holes = false;

    void Remove(Animated* animated) {
        auto found = std::find(items.begin(), items.end(), animated);
        // Remove asks both stages, so not finding the object here is the usual case for one of
        // them.
        if (found == items.end()) return;
        // While stepping, a hole keeps the indices of the others; it is swept afterwards.
        if (stepping) {
            *found = nullptr;
            holes = true;
        } else {
            items.erase(found);
        }
    }

    void Step(float deltaTime, float unscaledDeltaTime) {
        stepping = true;
        // The count is fixed before the loop, and items are reached by index because an addition
        // during the step may reallocate the vector.
        const size_t count = items.size();
        for (size_t i = 0; i < count; ++i) {
            Animated* animated = items[i];
            if (!animated) continue;
            // An exception ends the step of one object; the others still advance, and `stepping`
            // is still reset.
            try {
                animated->Advance(animated->usesUnscaledTime() ? unscaledDeltaTime : deltaTime);
            } catch (const std::exception& error) {
                Log::Exception(error, "an animation step");
            }
        }
        stepping = false;
        if (holes) std::erase(items, nullptr);
        holes = false;
    }
};

std::array<Stage, 2>& TheStages() {
    // Never destroyed: animated objects held by other statics (the prefab cache) leave it at exit.
    static auto* stages = new std::array<Stage, 2>;
    // Runs once, on the first use of the stages, so the frame callback is registered a single
    // time.
    static const int step =
        Frame::Add(FramePhase::Animation, [] { AnimationSystem::Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
    (void)step;
    return *stages;
}

}  // namespace

void AnimationSystem::Add(Animated* animated, AnimationStage stage) {
    TheStages()[static_cast<size_t>(stage)].items.push_back(animated);
}

void AnimationSystem::Remove(Animated* animated) {
    for (Stage& stage : TheStages()) stage.Remove(animated);
}

void AnimationSystem::Step(float deltaTime, float unscaledDeltaTime) {
    for (Stage& stage : TheStages()) stage.Step(deltaTime, unscaledDeltaTime);
}

int AnimationSystem::count(AnimationStage stage) {
    return static_cast<int>(TheStages()[static_cast<size_t>(stage)].items.size());
}

}  // namespace Engine
