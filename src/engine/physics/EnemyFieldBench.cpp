/*
 * Times a crowd of enemies crossing flat ground. Setup bakes the ground, then gives each enemy a
 * navigation agent, a group collider and six hit parts. Every frame updates the crowd, poses the
 * bones from each agent's position, moves the colliders to those bones and casts rays through the
 * field. The frame times are then sorted for the percentiles, and the hit count and the distance
 * walked show that the work really happened.
 */
#include "engine/physics/EnemyFieldBench.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

constexpr int BonesPerEnemy = 20;
constexpr int EnemyLayer = 30;

/// Which bone each hit part follows, and its shape: torso, head, two arms, two legs.
struct HitPartDesc {
    // An index into the posed bones, so it must stay below BonesPerEnemy.
    int bone;
    ColliderShape shape;
    // Read as ColliderDesc reads it for each shape: the torso box is 0.4 wide in full, the head's
    // radius is 0.15, and an arm is a capsule of radius 0.07 and full height 0.5.
    Vector3 size;
};
constexpr std::array<HitPartDesc, 6> HitParts = {{
    {1, ColliderShape::Box, {0.4f, 0.5f, 0.25f}},
    {2, ColliderShape::Sphere, {0.15f, 0.15f, 0.15f}},
    {3, ColliderShape::Capsule, {0.07f, 0.5f, 0.07f}},
    {4, ColliderShape::Capsule, {0.07f, 0.5f, 0.07f}},
    {5, ColliderShape::Capsule, {0.09f, 0.7f, 0.09f}},
    {6, ColliderShape::Capsule, {0.09f, 0.7f, 0.09f}},
}};

Ref<NavMesh> OpenGround() {
    NavBakeInputs inputs;
    NavBakeMesh ground;
    ground.vertices = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}};
    // Both triangles are wound so that their normals point up, along +y.
    ground.indices = {0, 1, 2, 0, 2, 3};
    inputs.meshes.push_back(ground);
    NavBakeSettings settings;
    settings.cellSize = 0.5f;
    return NavMesh::Load(BakeNavMesh(inputs, settings));
}

struct Enemy {
    Ref<NavAgent> agent;
    ColliderHandle group;
    std::array<ColliderHandle, HitParts.size()> parts;
};

Enemy SpawnEnemy(PhysicsWorld& world, NavCrowd& crowd, int index) {
    NavAgentSettings settings;
    settings.radius = 0.4f, settings.height = 2, settings.acceleration = 8, settings.speed = 2;
    Enemy enemy;
    // Rows of 20, 1.5 apart both ways: index 23 is column 3 of row 1, at x = 35 + 4.5 = 39.5 and z
    // = 10 + 1.5 = 11.5.
    enemy.agent = crowd.CreateAgent(settings, {35.f + index % 20 * 1.5f, 0, 10.f + index / 20 * 1.5f});
    enemy.agent->SetDestination({50, 0, 90});
    ColliderDesc group;
    group.shape = ColliderShape::Group, group.layer = EnemyLayer;
    group.pose.position = enemy.agent->position();
    // The group has to exist before its parts, since each part names it by handle.
    enemy.group = world.CreateCollider(group);
    for (size_t p = 0; p < HitParts.size(); ++p) {
        ColliderDesc part;
        part.shape = HitParts[p].shape, part.size = HitParts[p].size, part.layer = EnemyLayer;
        part.partOf = enemy.group, part.pose.position = group.pose.position;
        enemy.parts[p] = world.CreateCollider(part);
    }
    return enemy;
}

/// The same two-clip blend the yardstick poses: each bone a child of bone (b - 1) / 2.
void PoseBones(int frame, int index, Vector3 root, std::array<Matrix4, BonesPerEnemy>& bones) {
    // A parent's index is lower than its child's, so one rising pass finds each parent already
    // posed: bone 6 reads bone 2.
    for (int b = 0; b < BonesPerEnemy; ++b) {
        // A 30-frame cycle, shifted by enemy and bone so that neighbours are out of step. Frame
        // 10, enemy 3, bone 2 gives 15 / 30 = 0.5.
        const float t = float((frame + index + b) % 30) / 30.f;
        const Quaternion from(1, 0, 0, 0), to(.9f, .4f, .1f, 0);
        // The two inner blends run in opposite directions and are mixed 70 to 30. Linear blending
        // shortens a quaternion, so it is normalised before it becomes a matrix.
        Matrix4 local = glm::mat4_cast(glm::normalize(glm::lerp(glm::lerp(from, to, t), glm::lerp(to, from, t), .3f)));
        // The fourth column is the translation: the root stands at the agent's x and z at height
        // 0, and each other bone sits 0.3 along its parent's y axis.
        local[3] = b ? Vector4(0, .3f, 0, 1) : Vector4(root.x, 0, root.z, 1);
        bones[b] = b ? bones[(b - 1) / 2] * local : local;
    }
}

// Suits matrices made of rotation and translation only; the pose's scale stays at its default of
// 1.
Pose PoseOf(const Matrix4& bone) {
    Pose pose;
    pose.position = Vector3(bone[3]);
    pose.rotation = glm::normalize(glm::quat_cast(Matrix4(glm::mat3(bone))));
    return pose;
}

}  // namespace

EnemyFieldBenchResult RunEnemyFieldBench(int enemies, int frames) {
    auto world = New<PhysicsWorld>();
    // The crowd gets room for at least one agent, even when no enemies are asked for.
    auto crowd = New<NavCrowd>(OpenGround(), std::max(enemies, 1));
    std::vector<Enemy> field;
    for (int i = 0; i < enemies; ++i) field.push_back(SpawnEnemy(*world, *crowd, i));
    const float startZ = enemies ? field[0].agent->position().z : 0;

    EnemyFieldBenchResult result;
    result.enemies = enemies, result.frames = frames;
    std::vector<double> ms;
    ms.reserve(frames);
    std::array<Matrix4, BonesPerEnemy> bones;
    for (int frame = 0; frame < frames; ++frame) {
        // The timed span covers steering, posing, collider moves and rays, but not the setup
        // above.
        const auto start = std::chrono::steady_clock::now();
        crowd->Update(1 / 60.f);
        for (int i = 0; i < enemies; ++i) {
            const Enemy& enemy = field[i];
            PoseBones(frame, i, enemy.agent->position(), bones);
            world->SetPose(enemy.group, PoseOf(bones[0]));
            for (size_t p = 0; p < HitParts.size(); ++p)
                world->SetPose(enemy.parts[p], PoseOf(bones[HitParts[p].bone]));
        }
        for (int r = 0; r < 20; ++r) {
            // The rays fan out from beyond the far end to z = 0, with targets from x = 35 to 63.5,
            // the same width as the 20 starting columns. Each ray adds at most one hit.
            const Vector3 from(50, .2f, 95), to(35 + r * 1.5f, .2f, 0);
            result.hits += world->Raycast(from, glm::normalize(to - from), glm::distance(from, to)).has_value();
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(ms);
    // With 1200 frames these are the sorted entries 600 and 1188. Both indexes stay below the size
    // for any non-empty list, and with no frames the results stay 0.
    if (!ms.empty()) result.frameMsP50 = ms[ms.size() / 2], result.frameMsP99 = ms[ms.size() * 99 / 100];
    // Counts progress along z alone, the main direction towards the destination.
    if (enemies) result.walked = field[0].agent->position().z - startZ;
    return result;
}

std::string EnemyFieldBenchResult::ToJson() const {
    // Doubled braces are fmt's escape for literal ones. The arguments must keep the order of the
    // placeholders, and the distance walked is rounded to a whole number.
    return fmt::format(
        "{{\"enemies\": {}, \"frames\": {}, \"hits\": {}, \"walked\": {:.0f}, \"frame_ms_p50\": {:.3f}, "
        "\"frame_ms_p99\": {:.3f}}}",
        enemies, frames, hits, walked, frameMsP50, frameMsP99);
}

}  // namespace Engine
