#pragma once
#include <gtest/gtest.h>

#include "engine/scene/SceneFixture.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/paths/WaypointPathFollow.h"

namespace PathsTests {

using Engine::Ref;
using Engine::Vector3;

/// A route of waypoints at the given places, loaded in scene order, and a rider that follows it.
class RouteTest : public Engine::SceneTest {
protected:
    Ref<Kelvo::WayPointPath> Route(std::initializer_list<Vector3> points) {
        auto root = Engine::GameObject::Create("Route");
        int i = 0;
        for (const Vector3& at : points) {
            auto point = Engine::GameObject::Create("p" + std::to_string(i++), &root->transform());
            point->transform().SetPosition(at);
        }
        auto path = root->AddComponent<Kelvo::WayPointPath>();
        path->LoadByOrder();
        return path;
    }
    Ref<Kelvo::WaypointPathFollow> Rider(const Ref<Kelvo::WayPointPath>& path) {
        auto rider = Engine::GameObject::Create("Rider");
        auto follow = rider->AddComponent<Kelvo::WaypointPathFollow>();
        follow->objectToMove = Ref<Engine::Transform>(&rider->transform());
        follow->Initialize(path);
        return follow;
    }
    /// Runs frames until the condition holds or the limit passes; the frames it took.
    template <class F>
    int FramesUntil(F done, int limit, float step = 1.0f / 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            loop.Step(step, false);
        }
        return limit;
    }
};

}  // namespace PathsTests
