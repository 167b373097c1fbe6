/*
 * Draws a contact sheet of the authored particle effects, one row for each effect file and one
 * column for each of three moments. Each tile loads its effect afresh, steps it to the column's
 * moment, collects its quads into batches and splats them into a shared float image. That image is
 * clamped to bytes and written as a PNG at the end. Nothing checks how the effects look: a person
 * judges the picture.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleBatches.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/WindowImage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Engine::Testing {
namespace {

/// Splats each quad as a soft disc onto a dark tile, seen from the side (x right, y up), so that an effect's
/// shape, colours and timing can be looked at without a renderer.
void Splat(ParticleBatches& batches, float metresAcross, int left, int top, int tile, std::vector<float>& rgb,
           int width) {
    for (const ParticleBatch& batch : batches.batches()) {
        // Vertices come in fours, one quad after another, and corners 0 and 2 lie on a diagonal.
        for (size_t q = 0; q + 3 < batch.vertices.size(); q += 4) {
            const ParticleVertex* v = &batch.vertices[q];
            Vector3 center = (v[0].position + v[2].position) * 0.5f;
            // A square quad with side 1 has a diagonal of 1.41, so 0.35 of it gives a radius of
            // about half the side. The lower bound is one pixel in world units, which keeps tiny
            // particles visible.
            float radius = std::max(glm::length(v[2].position - v[0].position) * 0.35f, metresAcross / tile);
            Color c = v[0].color;
            float scale = static_cast<float>(tile) / metresAcross;
            // World zero sits in the middle of the tile. With 4 units across 200 pixels the scale
            // is 50, so x = 1 lands 50 pixels right of the middle. Rows count downwards, hence the
            // minus sign for y.
            int cx = left + tile / 2 + static_cast<int>(center.x * scale);
            int cy = top + tile / 2 - static_cast<int>(center.y * scale);
            int r = std::max(1, static_cast<int>(radius * scale));
            // Clipping to the tile keeps a wide effect from spilling into its neighbours.
            for (int y = std::max(top, cy - r); y < std::min(top + tile, cy + r); ++y)
                for (int x = std::max(left, cx - r); x < std::min(left + tile, cx + r); ++x) {
                    float d =
                        std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy)) / static_cast<float>(r);
                    if (d >= 1) continue;
                    // Opacity falls from the full alpha at the centre to 0.75 of it at half the
                    // radius and to nothing at the rim.
                    float a = c.a * (1 - d * d);
                    float* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
                    float col[3] = {c.r, c.g, c.b};
                    for (int k = 0; k < 3; ++k)
                        p[k] = batch.blend == ParticleBlend::Additive ? p[k] + col[k] * a : p[k] * (1 - a) + col[k] * a;
                }
        }
    }
}

// Run by hand: kelvo-tests --gtest_also_run_disabled_tests --gtest_filter='*EffectSheet*'; writes build/shots.
TEST(EffectSheet, DISABLED_EveryEffectAtThreeMoments) {
    std::error_code error;
    auto exe = std::filesystem::canonical("/proc/self/exe", error);
    ASSERT_FALSE(error);
    const std::filesystem::path folder = exe.parent_path().parent_path().parent_path() / "content" / "particles";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps each effect in a predictable row.
    std::sort(files.begin(), files.end());
    const int tile = 200;
    const float moments[] = {0.05f, 0.3f, 1.2f};
    const int width = tile * 3, height = tile * static_cast<int>(files.size());
    std::vector<float> rgb(static_cast<size_t>(width) * height * 3, 0.06f);
    for (size_t row = 0; row < files.size(); ++row) {
        bool canvas = files[row].stem() == "coin_burst";
        for (int column = 0; column < 3; ++column) {
            Ref<ParticleSystem> system = ParticleSystem::Load(files[row].string());
            ASSERT_TRUE(system);
            // A fixed seed makes two runs draw the same sheet, so that sheets can be compared.
            system->useAutoRandomSeed = false;
            // Effects that fire from a surface face the viewer's right, the way they leave a wall.
            if (!canvas) system->SetPlacement({0, -0.5f, 0}, glm::angleAxis(glm::radians(90.f), Vector3(0, 1, 0)));
            system->Play();
            system->Emit(files[row].stem() == "shell_casing" ? 1 : 0);
            for (float t = 0; t < moments[column]; t += 1.f / 60) system->Simulate(1.f / 60);
            ParticleBatches batches;
            batches.Collect(*system, ParticleView{});
            // The canvas effect is laid out in far larger units than the others, so its tile spans
            // 1600 units instead of 4.
            Splat(batches, canvas ? 1600.f : 4.f, column * tile, static_cast<int>(row) * tile, tile, rgb, width);
        }
    }
    WindowImage image;
    image.width = width;
    image.height = height;
    // Additive splats can add up to more than 1; without the clamp the conversion to a byte would
    // go out of range.
    for (float value : rgb) image.rgb.push_back(static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255));
    EXPECT_TRUE(image.WritePng((exe.parent_path().parent_path() / "shots" / "effects.png").string()));
}

}  // namespace
}  // namespace Engine::Testing
