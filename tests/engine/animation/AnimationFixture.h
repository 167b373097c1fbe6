#pragma once
#include <gtest/gtest.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

namespace Engine::Testing {

/// A three-bone arm (Hip, Spine above it, Arm to the side) with two clips, a fresh clock, and the error lines
/// logged while a test runs.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetForTests();
        m_Listener = Log::Listen([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Error) errors.emplace_back(line);
        });
        library = MakeLibrary();
    }
    void TearDown() override { Log::Unlisten(m_Listener); }

    static Ref<AnimationLibrary> MakeLibrary() {
        std::vector<Bone> bones(3);
        bones[0] = {"Hip", -1, {{0, 1, 0}}, {}};
        bones[1] = {"Spine", 0, {{0, 0.5f, 0}}, {}};
        bones[2] = {"Arm", 1, {{0.3f, 0, 0}}, {}};
        Matrix4 hip = glm::translate(Matrix4(1), {0, 1, 0});
        Matrix4 spine = hip * glm::translate(Matrix4(1), {0, 0.5f, 0});
        Matrix4 arm = spine * glm::translate(Matrix4(1), {0.3f, 0, 0});
        bones[0].inverseBind = glm::inverse(hip);
        bones[1].inverseBind = glm::inverse(spine);
        bones[2].inverseBind = glm::inverse(arm);
        Ref<AnimationLibrary> library = New<AnimationLibrary>();
        library->path = "test-arm";
        library->skeleton = New<Skeleton>(bones);
        library->clips = {Swing(), Raise(), Still("idle", 2)};
        return library;
    }

    /// One second, looping: the spine turns 90 degrees about z, the hip rises and falls, events A, B, C.
    static Ref<AnimationClip> Swing() {
        Ref<AnimationClip> clip = New<AnimationClip>();
        clip->name = "swing";
        clip->length = 1;
        clip->loop = true;
        BoneTrack spine;
        spine.bone = "Spine";
        spine.rotation.times = {0, 0.5f, 1};
        spine.rotation.values = {Quaternion(1, 0, 0, 0), glm::angleAxis(glm::radians(90.f), Vector3(0, 0, 1)),
                                 Quaternion(1, 0, 0, 0)};
        BoneTrack hip;
        hip.bone = "Hip";
        hip.position.times = {0, 0.5f, 1};
        hip.position.values = {{0, 1, 0}, {0, 2, 0}, {0, 1, 0}};
        BoneTrack arm;
        arm.bone = "Arm";
        arm.scale.interpolation = KeyInterpolation::Step;
        arm.scale.times = {0, 0.5f};
        arm.scale.values = {Vector3(1), Vector3(2)};
        clip->tracks = {spine, hip, arm};
        clip->AddEvent({0.75f, "C", ""});
        clip->AddEvent({0.25f, "A", ""});
        clip->AddEvent({0.5f, "B", "x"});
        return clip;
    }

    /// Half a second, once: the arm turns about y; "Done" at its very end.
    static Ref<AnimationClip> Raise() {
        Ref<AnimationClip> clip = New<AnimationClip>();
        clip->name = "raise";
        clip->length = 0.5f;
        BoneTrack arm;
        arm.bone = "Arm";
        arm.rotation.times = {0, 0.5f};
        arm.rotation.values = {Quaternion(1, 0, 0, 0), glm::angleAxis(glm::radians(90.f), Vector3(0, 1, 0))};
        clip->tracks = {arm};
        clip->AddEvent({0.0f, "Start", ""});
        clip->AddEvent({0.5f, "Done", ""});
        return clip;
    }

    static Ref<AnimationClip> Still(const char* name, float length) {
        Ref<AnimationClip> clip = New<AnimationClip>();
        clip->name = name;
        clip->length = length;
        clip->loop = true;
        return clip;
    }

    static Ref<AnimatorController> Controller(const std::string& xml) {
        return AnimatorController::Parse(xml, "test.xml");
    }

    /// Runs the animation phase of `frames` frames of `step` seconds, as the frame loop does with nothing drawn.
    static void RunFrames(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(step);
            Frame::Run(FramePhase::Animation);
        }
    }

    /// Records every named clip event an animator fires, as "Name" or "Name:argument".
    static void Record(Animator& animator, const std::vector<std::string>& names, std::vector<std::string>& into) {
        for (const std::string& name : names)
            animator.AddEventHandler(&into, name, [&into, name](std::string_view argument) {
                into.push_back(argument.empty() ? name : name + ":" + std::string(argument));
            });
    }

    /// The source tree and the build's generated art.
    static std::filesystem::path BuildFolder() {
        std::error_code error;
        auto exe = std::filesystem::canonical("/proc/self/exe", error);
        return error ? std::filesystem::current_path() : exe.parent_path();
    }
    static std::filesystem::path SourceFolder() { return BuildFolder().parent_path().parent_path(); }
    static std::filesystem::path ArtFolder() { return BuildFolder() / "content" / "art" / "models"; }

    Ref<AnimationLibrary> library;
    std::vector<std::string> errors;

private:
    int m_Listener = 0;
};

inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

inline void ExpectIdentity(const Matrix4& m, float tolerance = 1e-4f) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], c == r ? 1.f : 0.f, tolerance);
}

}  // namespace Engine::Testing
