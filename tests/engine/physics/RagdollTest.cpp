/*
 * Moves a three-bone figure between its two states, animated and falling. While animated,
 * FollowBones puts the ragdoll's parts on the poses and a RagdollVelocityJob measures how fast
 * each bone moves. GoDynamic hands those measures to the bodies, and GoKinematic puts the figure
 * back on given poses. The checks right after GoDynamic come before the next world step, so they
 * see the handed-over values and not the effect of gravity.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/physics/Ragdoll.h"

namespace Engine {
namespace {

/// A three-bone stick figure standing on the origin: pelvis, spine, head.
struct StickFigure {
    RagdollDesc desc;
    std::vector<Pose> poses;

    StickFigure() {
        desc.layer = 10, desc.deadLayer = 28;
        for (const char* name : {"pelvis", "spine", "head"}) {
            RagdollBoneDesc bone;
            // The parent is taken before the push, so the pelvis gets -1 and is the root, the
            // spine gets 0 and the head 1.
            bone.bone = name, bone.parent = int(desc.bones.size()) - 1;
            // The centre lies half a bone length above the joint, so each 0.4 long shape reaches
            // just up to the next bone's pose.
            bone.center = {0, 0.2f, 0}, bone.size = {0.1f, 0.4f, 0.1f};
            desc.bones.push_back(bone);
        }
        Place(Vector3(0, 1, 0));
    }
    void Place(Vector3 pelvis) {
        poses.assign(3, Pose{});
        for (int i = 0; i < 3; ++i) poses[i].position = pelvis + Vector3(0, 0.4f * i, 0);
    }
};

// A smoothed measure moves a fifth of the way each run, so a jump (a pooled figure placed anew) fades by 0.8 a
// run; falling without tracking starts at rest, and with no spin kept the bodies do not turn.
TEST(Ragdoll, SmoothedTrackingFadesAJumpAndAFallCanKeepNeitherSpeedNorSpin) {
    auto world = New<PhysicsWorld>();
    StickFigure figure;
    Ragdoll ragdoll(world, figure.desc, figure.poses);
    figure.Place({1, 1, 0});
    RagdollVelocityJob job = ragdoll.TrackingJob(figure.poses, 0.1f);
    job.smoothing = 0.2f;
    job.RunAll();
    // The first run lifts the speed from 0 to 2, a fifth of 10; this one measures 0 and leaves
    // 1.6.
    job.RunAll();  // standing still
    world->Step(0.025f);
    ragdoll.GoDynamic(true, 0);
    EXPECT_NEAR(world->GetVelocity(ragdoll.Bodies()[0]).x, 10 * 0.2f * 0.8f, 1e-4f) << "1 m in 0.1 s, then still";
    EXPECT_EQ(world->GetAngularVelocity(ragdoll.Bodies()[0]), Vector3(0));

    ragdoll.GoKinematic(figure.poses);
    // A 2 m jump gives the job a clear speed to measure, so the zero below shows that
    // GoDynamic(false) leaves it out.
    figure.Place({3, 1, 0});
    ragdoll.TrackingJob(figure.poses, 0.1f).RunAll();
    ragdoll.GoDynamic(false);
    EXPECT_EQ(world->GetVelocity(ragdoll.Bodies()[0]), Vector3(0)) << "without tracking it falls from rest";
}

TEST(Ragdoll, ATurnMeasuredFromNoRotationAtAllGivesNoSpin) {
    auto world = New<PhysicsWorld>();
    StickFigure figure;
    Ragdoll ragdoll(world, figure.desc, figure.poses);
    RagdollVelocityJob job = ragdoll.TrackingJob(figure.poses, 0.1f);
    // A zero quaternion has no direction to normalise; a NaN from dividing by its length would
    // fail the check below, since NaN equals nothing.
    job.lastRotations[0] = Quaternion(0, 0, 0, 0);
    job.RunAll();
    EXPECT_EQ(job.angularVelocities[0], Vector3(0));
}

TEST(Ragdoll, FollowsBonesQuietlyThenTakesOverWithTheirLastVelocities) {
    auto world = New<PhysicsWorld>();
    ColliderDesc ground;
    ground.size = {20, 1, 20}, ground.pose.position = {0, -0.5f, 0};
    const ColliderHandle floor = world->CreateCollider(ground);
    std::vector<Contact> contacts;
    world->ContactEntered.Add(&contacts, [&](const Contact& c) { contacts.push_back(c); });

    StickFigure figure;
    figure.Place({0, 0.3f, 0});  // the pelvis capsule dips into the ground while animated
    Ragdoll ragdoll(world, figure.desc, figure.poses);
    EXPECT_EQ(ragdoll.BoneIndex("head"), 2);
    for (int frame = 0; frame < 3; ++frame) {
        figure.Place({0.1f * frame, 0.3f, 0});
        ragdoll.FollowBones(figure.poses);
        // The worker runs its own copy of the job, yet GoDynamic later uses the results, so the
        // copy must write to storage shared with the ragdoll. Joining before the step keeps the
        // two threads from overlapping.
        std::thread worker([job = ragdoll.TrackingJob(figure.poses, 0.05f)] {
            for (int bone = 0; bone < job.Count(); ++bone) job.Run(bone);
        });
        worker.join();
        world->Step(0.025f);
    }
    EXPECT_TRUE(contacts.empty()) << "a living ragdoll reports no collisions";
    EXPECT_NEAR(world->GetPose(ragdoll.Parts()[2]).position.x, 0.2f, 1e-5f);
    // While animated the figure is one broadphase box: its parts answer queries, its bodies stay out.
    EXPECT_EQ(world->GetBounds(ragdoll.Bodies()[1]), Bounds{});
    // The ray passes through the middle of the spine: 0.3 for the pelvis, 0.4 for one bone and 0.2
    // for the centre make 0.9.
    auto living = world->Raycast({0.2f, 0.9f, -2}, {0, 0, 1}, 5);
    ASSERT_TRUE(living.has_value());
    EXPECT_EQ(living->collider, ragdoll.Parts()[1]);

    ragdoll.GoDynamic();
    EXPECT_TRUE(ragdoll.IsDynamic());
    EXPECT_EQ(world->GetLayer(ragdoll.Bodies()[0]), 28);
    EXPECT_NEAR(world->GetVelocity(ragdoll.Bodies()[1]).x, 2, 1e-4f);  // 0.1 m in 0.05 s
    EXPECT_NEAR(world->GetPose(ragdoll.Bodies()[2]).position.x, 0.2f, 1e-5f) << "the bodies start on the bones";
    // The same ray must now meet the spine's body in place of its part, which shows that queries
    // change over with the state.
    auto fallen = world->Raycast({0.2f, 0.9f, -2}, {0, 0, 1}, 5);
    ASSERT_TRUE(fallen.has_value());
    EXPECT_EQ(fallen->collider, ragdoll.Bodies()[1]);
    // Eighty steps of 0.025 make two seconds, in which the head has to drop from 1.1 to below 0.6.
    for (int i = 0; i < 80; ++i) world->Step(0.025f);
    EXPECT_FALSE(contacts.empty());
    EXPECT_TRUE(contacts[0].a == floor || contacts[0].b == floor);
    std::vector<Pose> bones(3);
    ragdoll.ReadBones(bones);
    EXPECT_LT(bones[2].position.y, 0.6f) << "the figure has fallen";
    EXPECT_LT(glm::distance(bones[1].position, bones[2].position), 0.5f) << "the joints hold it together";

    // ReadBones wrote to a separate vector, so these are still the last animated poses and the
    // head must return to them exactly.
    ragdoll.GoKinematic(figure.poses);
    EXPECT_EQ(world->GetBodyKind(ragdoll.Bodies()[0]), BodyKind::Kinematic);
    EXPECT_EQ(world->GetPose(ragdoll.Parts()[2]).position, figure.poses[2].position);
    EXPECT_EQ(world->GetBounds(ragdoll.Bodies()[2]), Bounds{}) << "risen, the bodies leave the broadphase again";
}

}  // namespace
}  // namespace Engine
