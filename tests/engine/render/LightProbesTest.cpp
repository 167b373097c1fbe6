/*
 * Checks light probes from JSON text to shaded colour. Uniform writes the coefficients of an
 * evenly lit place, Parse reads them, Sample blends between positions, and Shade evaluates the
 * result as the shader would. Bad text must give no probes and a single error line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/LightProbes.h"

namespace Engine::Testing {
namespace {

/// A probe of uniform radiance `level` from every side: only the constant harmonic, 4 pi times its constant.
std::string Uniform(float level) {
    // Projecting a constant radiance onto the constant harmonic multiplies it by 0.282095 and the
    // sphere's 4 pi, so level 1 is stored as about 3.545.
    std::string numbers = std::to_string(level * 0.282095f * 4 * 3.14159265f);
    std::string probe = numbers + "," + numbers + "," + numbers;
    // Eight further harmonics of three channels follow, 27 numbers in all.
    for (int i = 1; i < 9; ++i) probe += ",0,0,0";
    return "[" + probe + "]";
}

/// What the shader makes of a probe for a normal.
Vector3 Shade(const LightProbe& probe, const Vector3& n) {
    auto c = LightProbes::ForShading(probe);
    // The order of the nine terms is a contract with ForShading: 1, y, z, x, xy, yz, 3zz - 1, xz,
    // xx - yy.
    return c[0] + c[1] * n.y + c[2] * n.z + c[3] * n.x + c[4] * (n.x * n.y) + c[5] * (n.y * n.z) +
           c[6] * (3 * n.z * n.z - 1) + c[7] * (n.x * n.z) + c[8] * (n.x * n.x - n.y * n.y);
}

TEST(LightProbesTest, AUniformSkyShadesEverySideAlikeAndProbesBlendByDistance) {
    Ref<LightProbes> probes = LightProbes::Parse(
        R"({"positions": [[0, 1, 0], [10, 1, 0]], "coefficients": [)" + Uniform(1) + "," + Uniform(0.5f) + "]}", "two");
    ASSERT_TRUE(probes);
    for (Vector3 n : {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)})
        EXPECT_NEAR(Shade(probes->Sample({0, 1, 0}), n).y, 1, 1e-3) << "white sky gives the white ambient";
    // On the second probe's own position only its level of 0.5 counts. Midway, (1 + 0.5) / 2 gives
    // 0.75.
    EXPECT_NEAR(Shade(probes->Sample({10, 1, 0}), {0, 1, 0}).x, 0.5f, 1e-3);
    EXPECT_NEAR(Shade(probes->Sample({5, 1, 0}), {0, 1, 0}).x, 0.75f, 1e-3) << "halfway takes half of each";
    EXPECT_EQ(Shade(LightProbes().Sample({0, 0, 0}), {0, 1, 0}), Vector3(0)) << "no probes, no light";
}

TEST(LightProbesTest, TextThatIsNoProbesIsAnErrorLine) {
    int errors = 0;
    // The comparison adds 1 for a line at error level or above. The lambda refers to a local, so
    // the listener has to be removed before the test returns.
    int listener = Log::Listen([&](LogLevel level, std::string_view) { errors += level >= LogLevel::Error; });
    for (const char* text : {
             "not json",
             R"({"positions": [[0, 0, 0]]})",
             R"({"positions": [[0, 0]], "coefficients": [[1]]})",
             R"({"positions": [[0, 0, 0]], "coefficients": [[1, 2, 3]]})",
             R"({"positions": [[0, 0, 0], [1, 0, 0]], "coefficients": [[]]})",
         }) {
        // Reset per text, so each one must log exactly one line of its own.
        errors = 0;
        EXPECT_FALSE(LightProbes::Parse(text, "bad")) << text;
        EXPECT_EQ(errors, 1) << text;
    }
    Log::Unlisten(listener);
}

}  // namespace
}  // namespace Engine::Testing
