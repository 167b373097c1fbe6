/*
 * Finds a transform by name in a scene subtree, using a first-in, first-out queue so that nearer
 * levels are checked before deeper ones.
 */
#include "game/mission/extensions/VantorExtensions.h"

#include <deque>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kelvo::Extensions {

Engine::Ref<Engine::Transform> VantorExtensions::FindDeepChild(Engine::Transform& parent, std::string_view name) {
    static std::deque<Engine::Transform*> queue;
    queue.clear();
    queue.push_back(&parent);
    while (!queue.empty()) {
        Engine::Transform* each = queue.front();
        queue.pop_front();
        if (each->gameObject().name() == name) {
            // The static queue outlives the call, so the remaining raw pointers are dropped.
            queue.clear();
            return Engine::Ref<Engine::Transform>(each);
        }
        for (size_t i = 0; i < each->childCount(); ++i) queue.push_back(&each->GetChild(i));
    }
    return {};
}

}  // namespace Kelvo::Extensions
