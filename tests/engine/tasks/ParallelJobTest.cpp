#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/core/Quaternions.h"
#include "engine/physics/Ragdoll.h"
#include "engine/tasks/Jobs.h"
#include "engine/tasks/ParallelJob.h"

namespace Engine {
namespace {

/// The arrays of one ragdoll's velocity measurement, over a skeleton that moves and turns between runs.
struct Tracking {
    std::vector<Pose> poses;
    std::vector<Vector3> lastPositions, velocities, angularVelocities;
    std::vector<Quaternion> lastRotations;

    explicit Tracking(int bones)
        : poses(bones),
          lastPositions(bones),
          velocities(bones),
          angularVelocities(bones),
          lastRotations(bones, Quaternion(1, 0, 0, 0)) {}
    void Move(int run) {
        for (size_t i = 0; i < poses.size(); ++i) {
            const float step = float(run) * 0.37f + float(i) * 0.11f;
            poses[i].position = Vector3(step, 0.5f * step * step, float(i));
            poses[i].rotation = Quaternions::Euler(Vector3(10 * step, 25 * step, float(i)));
        }
    }
    RagdollVelocityJob Job() {
        return {poses, lastPositions, velocities, lastRotations, angularVelocities, 0.05f, 0.2f};
    }
};

// Measured on the workers, a ragdoll's velocities come out exactly as measured on the main loop, run after run;
// each batch waits for the one before, and the items run on the worker threads.
TEST(ParallelJob, RagdollVelocitiesOnTheWorkersMatchThoseOfTheMainLoop) {
    constexpr int kBones = 37;
    Tracking onMain(kBones), onWorkers(kBones);
    RagdollVelocityJob job;
    std::atomic<int> onWorkerThreads = 0;
    ParallelJob parallel([&](int bone) {
        if (Jobs::IsWorker()) ++onWorkerThreads;
        job.Run(bone);
    });
    for (int run = 0; run < 4; ++run) {
        onMain.Move(run);
        onMain.Job().RunAll();
        parallel.Complete();
        onWorkers.Move(run);
        job = onWorkers.Job();
        parallel.Schedule(kBones);
    }
    parallel.Complete();
    EXPECT_TRUE(parallel.IsCompleted());
    EXPECT_EQ(onWorkerThreads.load(), 4 * kBones);
    for (int i = 0; i < kBones; ++i) {
        EXPECT_EQ(onWorkers.velocities[i], onMain.velocities[i]) << "bone " << i;
        EXPECT_EQ(onWorkers.angularVelocities[i], onMain.angularVelocities[i]) << "bone " << i;
        EXPECT_EQ(onWorkers.lastRotations[i], onMain.lastRotations[i]) << "bone " << i;
    }
}

}  // namespace
}  // namespace Engine
