/*
 * Turns each non-trigger box collider found under the scene's roots into a closed mesh of eight
 * corners and twelve triangles in world space.
 */
#include "engine/world/physics/BoxObstacles.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/world/physics/ColliderShapes.h"

namespace Engine {

namespace {

void AddBox(NavBakeInputs& inputs, const BoxCollider& box) {
    NavBakeMesh& out = inputs.meshes.emplace_back();
    out.layer = box.gameObject().layer();
    out.solid = true;
    Vector3 half = box.size() * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number choose the signs of x, y and z: corner 5 (binary 101) is
        // +x, -y, +z. The index list below relies on this numbering, so the two must change
        // together.
        Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
        out.vertices.push_back(box.transform().TransformPoint(box.center() + local));
    }
    // Twelve triangles, each face outwards.
    out.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
}

}  // namespace

void AddBoxObstacles(const Scene& scene, NavBakeInputs& inputs) {
    for (const Ref<GameObject>& root : scene.roots())
        for (const Ref<BoxCollider>& box : root->GetComponentsInChildren<BoxCollider>())
            if (!box->isTrigger()) AddBox(inputs, *box);
}

}  // namespace Engine
