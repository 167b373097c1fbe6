/*
 * Measures the cost of a frame twice, first for 200 animated zombies and then for 165 particle
 * effects, and prints both averages. Each part builds its objects before its timed loop, so
 * loading is not counted. Both loops set the clock and then run the animation phase, so the
 * zombies are released before the effects are timed.
 */
#include "AnimationFixture.h"

#include "engine/particles/ParticleBatches.h"
#include "engine/particles/ParticleSystem.h"

#include <chrono>
#include <cstdio>

namespace Engine::Testing {
namespace {

using AnimationBench = AnimationTest;

// The clock is read once around the whole loop, so the mean also holds the small cost of each
// std::function call; frames must not be zero.
double MillisecondsPerFrame(int frames, const std::function<void()>& frame) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

// Run by hand: kelvo-tests --gtest_also_run_disabled_tests --gtest_filter='*AnimationBench*'
TEST_F(AnimationBench, DISABLED_TwoHundredZombiesAndTheirEffects) {
    const std::filesystem::path art = ArtFolder();
    if (!std::filesystem::exists(art / "zombie.gltf")) GTEST_SKIP() << "the art's models are not built";
    Ref<AnimatorController> controller =
        AnimatorController::Load((SourceFolder() / "content" / "animation" / "zombie.xml").string());
    Ref<AnimationLibrary> figure = AnimationLibrary::Load((art / "zombie.gltf").string());
    std::vector<Ref<Animator>> zombies;
    for (int i = 0; i < 200; ++i) {
        Ref<Animator> zombie = New<Animator>(controller, figure);
        zombie->SetFloat("MoveAnimSpeed", 0.5f + static_cast<float>(i % 7) * 0.5f);
        zombie->AddEventHandler(zombie.get(), "Step", [](std::string_view) {});
        zombies.push_back(zombie);
    }
    int frame = 0;
    double animation = MillisecondsPerFrame(600, [&] {
        // With 200 zombies the index takes the values 10, 20 and so on to 190, then 0, so the same
        // 20 zombies share the hits.
        if (++frame % 10 == 0) zombies[frame % zombies.size()]->SetTrigger("Hit");
        Time::BeginFrame(1.f / 60);
        Frame::Run(FramePhase::Animation);
        for (const Ref<Animator>& zombie : zombies) zombie->skinningMatrices();
    });
    zombies.clear();

    const std::filesystem::path effects = SourceFolder() / "content" / "particles";
    std::vector<Ref<ParticleSystem>> systems;
    // Four effects 40 times over and the five explosions make the 165 in the printed line.
    for (int i = 0; i < 40; ++i)
        for (const char* name : {"blood_burst.xml", "sparks_metal.xml", "muzzle_flash.xml", "dust_puff.xml"})
            systems.push_back(ParticleSystem::Load((effects / name).string()));
    for (int i = 0; i < 5; ++i) systems.push_back(ParticleSystem::Load((effects / "explosion.xml").string()));
    ParticleBatches batches;
    int quads = 0;
    double particles = MillisecondsPerFrame(120, [&] {
        // Finished effects start again at once, so the load does not fade over the 120 frames.
        for (size_t i = 0; i < systems.size(); ++i)
            if (!systems[i]->IsAlive()) systems[i]->Play();
        Time::BeginFrame(1.f / 60);
        Frame::Run(FramePhase::Animation);
        batches.Clear();
        for (const Ref<ParticleSystem>& system : systems) batches.Collect(*system, ParticleView{});
        quads = std::max(quads, batches.quadCount());
    });
    std::printf("200 zombies: %.3f ms a frame (poses, events, skinning matrices)\n", animation);
    std::printf("165 effects: %.3f ms a frame (simulation and quads), up to %d quads\n", particles, quads);
}

}  // namespace
}  // namespace Engine::Testing
