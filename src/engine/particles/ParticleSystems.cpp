/*
 * Holds the root particle systems in one list and steps them in turn. The first call that reaches
 * the list also registers the step with the frame loop, so no separate setup is needed. A system
 * may be added or removed while another is being stepped, because the slots keep their places
 * until the pass ends.
 */
#include "engine/particles/ParticleSystems.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

struct Roots {
    std::vector<ParticleSystem*> items;
    bool stepping = false;
    bool holes = false;
};

Roots& TheRoots() {
    static Roots roots;
    // After the animators (order 0), so that attached effects read this frame's bones.
    static const int step = Frame::Add(
        FramePhase::Animation, [] { ParticleSystems::Step(Time::deltaTime(), Time::unscaledDeltaTime()); }, 10);
    (void)step;
    return roots;
}

}  // namespace

void ParticleSystems::Add(ParticleSystem* system) { TheRoots().items.push_back(system); }

void ParticleSystems::Remove(ParticleSystem* system) {
    Roots& roots = TheRoots();
    auto found = std::find(roots.items.begin(), roots.items.end(), system);
    if (found == roots.items.end()) return;
    // Erasing during a pass would shift the later systems down a slot and the loop would miss one,
    // so the slot is emptied here and dropped afterwards.
    if (roots.stepping) {
        *found = nullptr;
        roots.holes = true;
    } else {
        roots.items.erase(found);
    }
}

void ParticleSystems::Step(float deltaTime, float unscaledDeltaTime) {
    Roots& roots = TheRoots();
    roots.stepping = true;
    // Read once, so a system added during the pass waits for the next one.
    const size_t count = roots.items.size();
    for (size_t i = 0; i < count; ++i) {
        ParticleSystem* system = roots.items[i];
        if (!system) continue;
        // A standard exception from one system is logged and the rest still advance.
        try {
            system->Simulate(system->unscaledTime ? unscaledDeltaTime : deltaTime);
        } catch (const std::exception& error) {
            Log::Exception(error, "a particle step");
        }
    }
    roots.stepping = false;
    if (roots.holes) std::erase(roots.items, nullptr);
    roots.holes = false;
}

int ParticleSystems::count() { return static_cast<int>(TheRoots().items.size()); }

}  // namespace Engine
