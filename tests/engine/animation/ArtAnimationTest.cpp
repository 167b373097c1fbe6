/*
 * Checks the built models against the controllers written for them: clip names, bind poses, event
 * timing, layers, allocations and bounds. Models come from the build folder and controllers from
 * the source tree; a test pairs the two in an Animator, sets parameters and advances time with
 * RunFrames. The expected states, layer numbers and event names are those of the content files, so
 * an edit there can fail a test with no change in the code.
 */
#include "AnimationFixture.h"

#include "engine/animation/SkinnedBounds.h"
#include "engine/core/AllocationCounter.h"
#include "engine/render/Model.h"

namespace Engine::Testing {
namespace {

/// The art's figures with the controllers written for them; skipped when the build has not made the models.
class ArtAnimationTest : public AnimationTest {
protected:
    // The base SetUp comes first because TearDown runs even for a skipped test and needs the
    // listener registered there. A skip at this point keeps the test body from running.
    void SetUp() override {
        AnimationTest::SetUp();
        if (!std::filesystem::exists(ArtFolder() / "zombie.gltf")) GTEST_SKIP() << "the art's models are not built";
    }

    Ref<AnimationLibrary> Figure(const char* name) { return AnimationLibrary::Load((ArtFolder() / name).string()); }
    Ref<AnimatorController> Content(const char* name) {
        return AnimatorController::Load((SourceFolder() / "content" / "animation" / name).string());
    }
};

TEST_F(ArtAnimationTest, ControllersLoadAndNameOnlyClipsTheirModelsHave) {
    for (const char* name : {"zombie.xml", "hands.xml"}) {
        Ref<AnimatorController> controller = Content(name);
        ASSERT_TRUE(controller) << name;
        Ref<AnimationLibrary> figure = AnimationLibrary::Load((BuildFolder() / "content" / controller->model).string());
        ASSERT_TRUE(figure) << controller->model;
        for (const std::string& clip : controller->ClipNames())
            EXPECT_TRUE(figure->FindClip(clip)) << name << " " << clip;
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ArtAnimationTest, BindPoseSkinsToIdentityForEveryFigure) {
    for (const char* name : {"zombie.gltf", "zombie_brute.gltf", "hands_rifle.gltf"}) {
        Ref<AnimationLibrary> figure = Figure(name);
        ASSERT_TRUE(figure) << name;
        ASSERT_GT(figure->skeleton->boneCount(), 5) << name;
        Pose pose;
        pose.ResetToBind(*figure->skeleton);
        std::vector<Matrix4> model, skinning;
        pose.ModelMatrices(*figure->skeleton, model);
        Pose::SkinningMatrices(*figure->skeleton, model, skinning);
        // A skinning matrix joins a bone's model matrix with its inverse bind, so in the bind pose
        // the two cancel out. Bones and inverse binds that were converted differently on loading
        // would leave a remainder here.
        for (const Matrix4& m : skinning) ExpectIdentity(m, 1e-4f);
    }
}

TEST_F(ArtAnimationTest, MirroredLikeTheRendererSoTheLeftArmIsOnTheLeft) {
    Ref<AnimationLibrary> zombie = Figure("zombie.gltf");
    Ref<Model> model = Model::Load((ArtFolder() / "zombie.gltf").string());
    ASSERT_TRUE(zombie && model);
    Pose pose;
    pose.ResetToBind(*zombie->skeleton);
    std::vector<Matrix4> ours;
    pose.ModelMatrices(*zombie->skeleton, ours);
    std::vector<Matrix4> theirs = model->WorldMatrices(Matrix4(1));
    int left = zombie->skeleton->FindBone("Arm_L");
    EXPECT_LT(ours[left][3].x, 0) << "x right: the figure's left is at negative x";
    // Two loaders read the same file, and bone and node are each looked up by name because their
    // indices need not agree.
    ExpectNear(Vector3(ours[left][3]), Vector3(theirs[model->FindNode("Arm_L")][3]));
}

class ZombieStepRate : public ArtAnimationTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZombieStepRate, StepsLandOnceEachInTurnWithNothingDrawn) {
    const int fps = GetParam();
    Ref<Animator> zombie = New<Animator>(Content("zombie.xml"), Figure("zombie.gltf"));
    std::vector<std::string> fired;
    Record(*zombie, {"Step", "DealDamage", "AttackEnd"}, fired);
    zombie->SetFloat("MoveAnimSpeed", 1.2f);                 // all walk
    // Integer division makes this 32 frames, or 6.4 s, at 5 frames a second and 1560 frames, or
    // 6.5 s, at 240. The last Step:R must therefore fall before about 0.92 of the fifth cycle.
    RunFrames(fps * 13 / 2, 1.f / static_cast<float>(fps));  // five cycles of 1.3 s
    std::vector<std::string> steps;
    for (int i = 0; i < 5; ++i) steps.insert(steps.end(), {"Step:L", "Step:R"});
    EXPECT_EQ(fired, steps) << fps << " frames a second";

    fired.clear();
    zombie->SetTrigger("StartAttack");
    RunFrames(fps * 2, 1.f / static_cast<float>(fps));
    ASSERT_GE(fired.size(), 2u);
    // The walk goes on firing Step events during the attack, so the attack's events are found and
    // counted by name instead of comparing the whole list.
    auto attack = std::find(fired.begin(), fired.end(), "DealDamage");
    ASSERT_NE(attack, fired.end());
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "DealDamage"), 1);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "AttackEnd"), 1);
    EXPECT_LT(attack, std::find(fired.begin(), fired.end(), "AttackEnd")) << "the legs walk on meanwhile";
}

INSTANTIATE_TEST_SUITE_P(FiveAnd240, ZombieStepRate, ::testing::Values(5, 240));

TEST_F(ArtAnimationTest, ZombieHitsAddOnTopAndDeathComesFromAnyState) {
    Ref<Animator> zombie = New<Animator>(Content("zombie.xml"), Figure("zombie.gltf"));
    // A twin that gets the same parameters and frames but no Hit, so a difference between the two
    // spines comes from the flinch. RunFrames advances both.
    Ref<Animator> unhurt = New<Animator>(Content("zombie.xml"), Figure("zombie.gltf"));
    for (Animator* figure : {zombie.get(), unhurt.get()}) figure->SetFloat("MoveAnimSpeed", 3);
    RunFrames(10, 0.05f);
    zombie->SetTrigger("Hit");
    RunFrames(3, 0.05f);
    EXPECT_EQ(zombie->GetCurrentStateInfo(1).name, "Hit");
    EXPECT_EQ(zombie->GetCurrentStateInfo(0).name, "Locomotion") << "the flinch is a layer of its own";
    const int spine = zombie->skeleton()->FindBone("Spine_01");
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(unhurt->pose().local(spine).rotation) *
                                      zombie->pose().local(spine).rotation)),
              1)
        << "the flinch bends the spine beyond the walk";
    zombie->SetTrigger("StartAttack");
    RunFrames(4, 0.05f);
    EXPECT_EQ(zombie->GetCurrentStateInfo(3).tag, "attack");
    zombie->SetTrigger("Death");
    RunFrames(40, 0.05f);
    EXPECT_EQ(zombie->GetCurrentStateInfo(0).name, "Death");
    EXPECT_EQ(zombie->GetCurrentStateInfo(0).tag, "dead");
}

TEST_F(ArtAnimationTest, HandsFireOnEveryTriggerAndReloadInTwoHalves) {
    Ref<Animator> hands = New<Animator>(Content("hands.xml"), Figure("hands_rifle.gltf"));
    std::vector<std::string> fired;
    Record(*hands, {"Fire", "Shell", "MagOut", "MagIn", "Bolt"}, fired);
    for (int shot = 0; shot < 3; ++shot) {
        // A shot comes every 6 frames, which is 0.1 s. Both its events have to fall inside that
        // time, and the next trigger must start the shot afresh.
        hands->SetTrigger("Fire");
        RunFrames(6, 1.f / 60);
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"Fire", "Shell", "Fire", "Shell", "Fire", "Shell"}));
    fired.clear();
    // The list is cleared before this half second, so a late or repeated event of the last shot
    // would spoil the MagOut check below.
    RunFrames(30, 1.f / 60);
    hands->SetTrigger("Reload");
    hands->SetFloat("ReloadSpeedMultiplier", 2);
    RunFrames(60, 1.f / 60);
    EXPECT_EQ(hands->GetCurrentStateInfo().name, "reload_start");
    EXPECT_EQ(hands->GetCurrentStateInfo().fullName, "Reloading.reload_start");
    EXPECT_EQ(fired, std::vector<std::string>{"MagOut"});
    RunFrames(60, 1.f / 60);
    EXPECT_EQ(hands->GetCurrentStateInfo().name, "reload_start") << "the start holds until the end is asked for";
    hands->SetBool("ReloadEnd", true);
    RunFrames(60, 1.f / 60);
    EXPECT_EQ(fired, (std::vector<std::string>{"MagOut", "MagIn", "Bolt"}));
    EXPECT_EQ(hands->GetCurrentStateInfo().name, "Idle");
}

TEST_F(ArtAnimationTest, HandsJamForTheTimeLeftAndAbilitiesPassThroughTheirStates) {
    Ref<Animator> hands = New<Animator>(Content("hands.xml"), Figure("hands_rifle.gltf"));
    struct Case {
        const char* trigger;
        float jamDuration;
        const char* state;
    };
    const Case cases[] = {{"Jammed", 1, "jam_short"},           {"JammedLong", 3, "jam"},
                          {"JammedLong", 8, "jam_long"},        {"ForceWave", 1, "ForceWave"},
                          {"UseMobilePhone", 1, "MobilePhone"}, {"UseStimPack", 1, "StimPack"}};
    for (const Case& c : cases) {
        hands->Play("Idle");
        // JammedLong appears twice in the table: a JamDuration of 3 leads to jam and 8 to
        // jam_long, so the value must be set before the frame that takes the trigger.
        hands->SetFloat("JamDuration", c.jamDuration);
        hands->SetTrigger(c.trigger);
        RunFrames(10, 1.f / 60);
        EXPECT_EQ(hands->GetCurrentStateInfo().name, c.state) << c.trigger;
        // Together with the first 10 frames this is a little over 5 s, within which every state in
        // the table, jam_long included, has to return to Idle.
        RunFrames(300, 1.f / 60);
        EXPECT_EQ(hands->GetCurrentStateInfo().name, "Idle") << c.state << " is left again";
    }
}

TEST_F(ArtAnimationTest, ASteadyFrameOfAWalkingFlinchingZombieAllocatesNothing) {
    if (!AllocationCounter::counting()) GTEST_SKIP() << "the sanitizers own the allocator";
    Ref<Animator> zombie = New<Animator>(Content("zombie.xml"), Figure("zombie.gltf"));
    int steps = 0;
    zombie->AddEventHandler(&steps, "Step", [&steps](std::string_view) { ++steps; });
    zombie->SetFloat("MoveAnimSpeed", 2);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The count restarts at 0 in each call, so the warm-up also takes the Hit path, six
            // times. Buffers that first grow during a flinch would otherwise be counted as
            // allocations of a steady frame.
            if (i % 20 == 0) zombie->SetTrigger("Hit");
            RunFrames(1, 1.f / 60);
            zombie->skinningMatrices();
        }
    };
    frames(120);  // warm up: every buffer reaches its size
    AllocationCounter::Start();
    frames(240);
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    // A zombie that stood still could pass the allocation check too; the steps prove that it
    // walked and that its handler ran.
    EXPECT_GT(steps, 4);
}

TEST_F(ArtAnimationTest, SkinnedBoundsHoldEveryVertexInEveryClip) {
    Ref<AnimationLibrary> figure = Figure("zombie.gltf");
    Ref<Model> model = Model::Load((ArtFolder() / "zombie.gltf").string());
    ASSERT_TRUE(figure && model);
    int body = model->FindNode("Body");
    ASSERT_GE(body, 0);
    const Mesh& mesh = *model->meshes[model->nodes[body].mesh];
    std::vector<Matrix4> inverseBinds;
    // Kept in bone order, because the joint numbers in the vertices index the bones in that same
    // order.
    for (const Bone& bone : figure->skeleton->bones()) inverseBinds.push_back(bone.inverseBind);
    SkinnedBounds bounds(inverseBinds, mesh.vertices);
    Ref<Animator> animator = New<Animator>(Content("zombie.xml"), figure);
    animator->SetMeshBounds(bounds);
    RunFrames(1, 0.01f);
    EXPECT_FALSE(animator->bounds().IsEmpty());
    EXPECT_NEAR(animator->bounds().max().y, 1.72f, 0.15f) << "about the zombie's height";
    for (const Ref<AnimationClip>& clip : figure->clips) {
        Pose pose;
        pose.ResetToBind(*figure->skeleton);
        clip->Sample(clip->length * 0.6, clip->Bind(*figure->skeleton), pose);
        std::vector<Matrix4> bones, skinning;
        pose.ModelMatrices(*figure->skeleton, bones);
        Pose::SkinningMatrices(*figure->skeleton, bones, skinning);
        // Compute takes the bones' model matrices, not the skinning ones, since bounds was given
        // the inverse binds when it was built. The exact box comes from skinning each vertex with
        // its four weighted joints.
        Bounds box = bounds.Compute(bones), exact = Bounds::Empty();
        for (const Vertex& v : mesh.vertices) {
            Vector4 p(0);
            for (int k = 0; k < 4; ++k) p += v.weights[k] * (skinning[v.joints[k]] * Vector4(v.position, 1));
            exact.Encapsulate(Vector3(p));
        }
        for (int axis = 0; axis < 3; ++axis) {
            // The 1e-4 allows for rounding. The box may be larger than the exact one, but on its
            // lower side by less than 0.1.
            EXPECT_LE(box.min()[axis], exact.min()[axis] + 1e-4f) << clip->name;
            EXPECT_GE(box.max()[axis], exact.max()[axis] - 1e-4f) << clip->name;
            EXPECT_LT(exact.min()[axis] - box.min()[axis], 0.1f) << clip->name << ": the box stays close";
        }
    }
}

}  // namespace
}  // namespace Engine::Testing
