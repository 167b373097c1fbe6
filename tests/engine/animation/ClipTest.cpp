/*
 * Samples clips into poses, collects their events and runs a player, checking each result against
 * hand-worked values. A test binds a clip to the skeleton once, then samples it at a given time
 * into a pose that was first reset to the bind pose. Local transforms become model matrices and
 * those become skinning matrices, in that order. Bones are addressed by index: 0 is the hip, 1 the
 * spine and 2 the arm.
 */
#include "AnimationFixture.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Pose.h"

#include <unistd.h>

#include <fstream>

namespace Engine::Testing {
namespace {

using ClipTest = AnimationTest;

// The angle carries no axis, so a turn the other way about z would read the same; only the amount
// is checked.
float SpineAngle(const Pose& pose) { return glm::degrees(glm::angle(pose.local(1).rotation)); }

TEST_F(ClipTest, SamplesAtKeysBetweenThemAndWrapsWhenLooping) {
    struct Case {
        double time;
        float spineDegrees, hipY, armScale;
    };
    // The last three rows show the wrap over a length of 1: 1.25 reads as 0.25, 3.5 as 0.5 and
    // -0.25 as 0.75. The arm scale jumps from 1 to 2 at 0.5 instead of blending, while the hip
    // passes through 1.5 on the way.
    const Case cases[] = {
        {0.0, 0, 1, 1},      {0.25, 45, 1.5f, 1}, {0.5, 90, 2, 2},      {0.75, 45, 1.5f, 2},
        {1.25, 45, 1.5f, 1}, {3.5, 90, 2, 2},     {-0.25, 45, 1.5f, 2},
    };
    Ref<AnimationClip> clip = library->FindClip("swing");
    ClipBinding binding = clip->Bind(*library->skeleton);
    for (const Case& c : cases) {
        // A new pose for each time keeps a value left by the previous sample from hiding a channel
        // that was not written.
        Pose pose;
        pose.ResetToBind(*library->skeleton);
        clip->Sample(c.time, binding, pose);
        EXPECT_NEAR(SpineAngle(pose), c.spineDegrees, 0.01f) << c.time;
        EXPECT_NEAR(pose.local(0).position.y, c.hipY, 1e-5f) << c.time;
        EXPECT_NEAR(pose.local(2).scale.x, c.armScale, 1e-6f) << "a stepped key holds until the next, at " << c.time;
    }
}

TEST_F(ClipTest, AClipThatDoesNotLoopHoldsItsEnds) {
    Ref<AnimationClip> clip = library->FindClip("raise");
    ClipBinding binding = clip->Bind(*library->skeleton);
    // The 90 degrees reached at 0.5 must stay for 0.9 and 7.0; a clip that wrapped would fall back
    // to an earlier angle.
    for (double time : {0.5, 0.9, 7.0}) {
        Pose pose;
        pose.ResetToBind(*library->skeleton);
        clip->Sample(time, binding, pose);
        EXPECT_NEAR(glm::degrees(glm::angle(pose.local(2).rotation)), 90, 0.01f) << time;
    }
}

TEST_F(ClipTest, BindPoseSkinsToIdentityAndPosesComposeDownTheChain) {
    Pose pose;
    pose.ResetToBind(*library->skeleton);
    std::vector<Matrix4> model, skinning;
    pose.ModelMatrices(*library->skeleton, model);
    Pose::SkinningMatrices(*library->skeleton, model, skinning);
    // Checked first because the loop below would pass on an empty list.
    ASSERT_EQ(skinning.size(), 3u);
    for (const Matrix4& m : skinning) ExpectIdentity(m);

    // Turning the spine 90 degrees about z carries the arm's tip from the right side to above.
    pose.local(1).rotation = glm::angleAxis(glm::radians(90.f), Vector3(0, 0, 1));
    // The matrices are a snapshot of the pose, so they must be computed again after a local
    // rotation changes.
    pose.ModelMatrices(*library->skeleton, model);
    // Index 2 picks the arm and index 3 the fourth column, which holds the translation.
    ExpectNear(Vector3(model[2][3]), {0, 1.8f, 0});
}

TEST_F(ClipTest, AFileThatMovesTheRootAboveTheBonesStillSkinsToIdentityAtRest) {
    // A root node 5 m forward holds Hip (1, 1) with Spine 1 m above it; Body draws the skin from the scene root.
    const char* gltf = R"({"asset": {"version": "2.0"},
      "scenes": [{"nodes": [0, 3]}], "scene": 0,
      "nodes": [{"name": "Root", "translation": [0, 0, 5], "children": [1]},
                {"name": "Hip", "translation": [1, 1, 0], "children": [2]},
                {"name": "Spine", "translation": [0, 1, 0]},
                {"name": "Body", "skin": 0}],
      "skins": [{"joints": [1, 2], "inverseBindMatrices": 0}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "MAT4"}],
      "bufferViews": [{"buffer": 0, "byteLength": 128}],
      "buffers": [{"byteLength": 128, "uri": "data:application/octet-stream;base64,AACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAAAAAAAAAAgD8AAAAAAACAvwAAgL8AAKDAAACAPwAAgD8AAAAAAAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAgL8AAADAAACgwAAAgD8="}]})";
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kelvo-moved-root-" + std::to_string(getpid()) + ".gltf");
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(path) << gltf;
    }
    Ref<AnimationLibrary> figure = AnimationLibrary::Load(path.string());
    // Removed before the first assertion, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(figure);
    ASSERT_EQ(figure->skeleton->boneCount(), 2);
    Pose pose;
    pose.ResetToBind(*figure->skeleton);
    std::vector<Matrix4> model, skinning;
    pose.ModelMatrices(*figure->skeleton, model);
    Pose::SkinningMatrices(*figure->skeleton, model, skinning);
    for (const Matrix4& m : skinning) ExpectIdentity(m);
    // Root, Hip and Spine add up to (0, 0, 5) + (1, 1, 0) + (0, 1, 0) = (1, 2, 5) in the file.
    ExpectNear(Vector3(model[1][3]), {-1, 2, 5});  // x mirrored, the root's offset kept
}

TEST_F(ClipTest, EventsFireInRangeOnceEachAcrossCycles) {
    Ref<AnimationClip> clip = library->FindClip("swing");
    std::vector<std::string> fired;
    auto collect = [&](double from, double to) {
        fired.clear();
        clip->CollectEvents(from, to, [&](const ClipEvent& e) { fired.push_back(e.name); });
        return fired;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(collect(0, 0.25), Names{});
    EXPECT_EQ(collect(0.25, 0.6), (Names{"A", "B"}));
    // From 0.6 the first cycle still has C, the cycle from 1 to 2 has all three, and the last 0.3
    // reaches A again.
    EXPECT_EQ(collect(0.6, 2.3), (Names{"C", "A", "B", "C", "A"})) << "a long step fires every cycle it passes";

    Ref<AnimationClip> once = library->FindClip("raise");
    fired.clear();
    // The end of a step is the same sum as the start of the next, so the ranges meet without gap
    // or overlap despite rounding.
    for (double t = 0; t < 2; t += 0.1)
        once->CollectEvents(t, t + 0.1, [&](const ClipEvent& e) { fired.push_back(e.name); });
    EXPECT_EQ(fired, (Names{"Start", "Done"})) << "the end event fires once, not on every step after the end";
}

TEST_F(ClipTest, PlayerSeeksSilentlyAndFinishesOnce) {
    Ref<ClipPlayer> player = New<ClipPlayer>(library);
    std::vector<std::string> fired;
    for (const char* name : {"Start", "Done"})
        player->AddEventHandler(&fired, name, [&fired, name](std::string_view) { fired.emplace_back(name); });
    int finished = 0;
    player->Finished.Add(&fired, [&] { ++finished; });

    player->Play("raise");
    player->Seek(0.25f);
    EXPECT_TRUE(fired.empty()) << "seeking fires nothing";
    EXPECT_NEAR(glm::degrees(glm::angle(player->pose().local(2).rotation)), 45, 0.01f);
    // Ten frames of 0.1 run a full second, well past the end, which gives a repeated Done or
    // Finished the chance to show. Start lies behind the seek position and so must not appear.
    RunFrames(10, 0.1f);
    EXPECT_EQ(fired, std::vector<std::string>{"Done"});
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace Engine::Testing
