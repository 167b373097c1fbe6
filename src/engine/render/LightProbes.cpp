/*
 * Turns JSON text into light probes and blends them for any point. `Load` reads a file and hands
 * its text to `Parse`, which pairs each position with the coefficient set at the same index.
 * `Sample` then mixes the nearest probes into one, still as raw radiance coefficients, and
 * `ForShading` scales such a probe for the shader as a separate step.
 */
#include "engine/render/LightProbes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/WholeFile.h"

namespace Engine {

namespace {

constexpr int kBlended = 4;

// On failure `into` may already hold some components, so callers must drop it. The finite check
// also catches numbers too large for a float, which the cast turns into infinity.
bool ReadVector(const Json& array, size_t first, Vector3& into) {
    if (array.size() < first + 3) return false;
    for (int c = 0; c < 3; ++c) {
        const Json& value = array[first + static_cast<size_t>(c)];
        if (!value.IsNumber()) return false;
        into[c] = static_cast<float>(value.AsFloat());
        if (!std::isfinite(into[c])) return false;
    }
    return true;
}

}  // namespace

Ref<LightProbes> LightProbes::Parse(std::string_view text, const std::string& where) {
    auto fail = [&where](std::string_view why) {
        Log::Error("#Render# light probes '{}': {}", where, why);
        return Ref<LightProbes>();
    };
    // An exception from parsing or reading ends as a logged error and an empty reference, the same
    // as the explicit checks.
    try {
        Json json = Json::Parse(text);
        const Json* positions = json.Find("positions");
        const Json* coefficients = json.Find("coefficients");
        if (!positions || !coefficients || positions->size() != coefficients->size())
            return fail("needs as many positions as coefficient sets");
        Ref<LightProbes> result = New<LightProbes>();
        for (size_t i = 0; i < positions->size(); ++i) {
            Vector3 at;
            LightProbe probe;
            const Json& set = (*coefficients)[i];
            if (!ReadVector((*positions)[i], 0, at)) return fail("a position is not three numbers");
            if (set.size() != 27) return fail("a probe does not have 27 coefficients");
            // Coefficient k takes numbers 3k to 3k+2 as red, green and blue, so k = 8 reads 24 to
            // 26.
            for (size_t k = 0; k < 9; ++k)
                if (!ReadVector(set, k * 3, probe[k])) return fail("a coefficient is not a number");
            result->positions.push_back(at);
            result->probes.push_back(probe);
        }
        return result;
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}

Ref<LightProbes> LightProbes::Load(const std::string& path) {
    const std::optional<std::string> text = WholeFile::Read(path);
    if (!text) {
        Log::Error("#Render# cannot open light probes '{}'", path);
        return {};
    }
    return Parse(*text, path);
}

LightProbe LightProbes::Sample(const Vector3& at) const {
    LightProbe blended{};
    struct Near {
        float distance2;
        size_t index;
    } nearest[kBlended];
    int count = 0;
    // A set whose values and places differ in number uses the places that have values.
    const size_t usable = std::min(positions.size(), probes.size());
    for (size_t i = 0; i < usable; ++i) {
        Vector3 offset = positions[i] - at;
        float distance2 = glm::dot(offset, offset);
        if (count < kBlended)
            nearest[count++] = {distance2, i};
        else if (distance2 < nearest[kBlended - 1].distance2)
            nearest[kBlended - 1] = {distance2, i};
        else
            continue;
        // The list stays sorted by distance, so its last entry is the one to replace. With squared
        // distances 1, 4, 9, 16 a new 5 replaces 16 and moves ahead of 9, giving 1, 4, 5, 9.
        for (int k = count - 1; k > 0 && nearest[k].distance2 < nearest[k - 1].distance2; --k)
            std::swap(nearest[k], nearest[k - 1]);
    }
    float total = 0;
    for (int k = 0; k < count; ++k) {
        // Standing on a probe takes that probe alone.
        float weight = 1 / std::max(nearest[k].distance2, 1e-4f);
        // Probes at distances 1 and 2 weigh 1 and 0.25, so after the division by the total they
        // give 0.8 and 0.2 of the light. The floor caps a weight at 10000 and prevents a division
        // by zero.
        total += weight;
        for (size_t c = 0; c < 9; ++c) blended[c] += probes[nearest[k].index][c] * weight;
    }
    if (total > 0)
        for (Vector3& coefficient : blended) coefficient /= total;
    return blended;
}

// The factors follow the coefficient order of `LightProbe`, and reordering one without the other
// would mix up directions.
std::array<Vector3, 9> LightProbes::ForShading(const LightProbe& probe) {
    // The harmonics' constants, and the cosine lobe's bands over pi: 1, 2/3, 1/4.
    static constexpr float kScale[9] = {0.282095f,         0.488603f * 2 / 3, 0.488603f * 2 / 3,
                                        0.488603f * 2 / 3, 1.092548f / 4,     1.092548f / 4,
                                        0.315392f / 4,     1.092548f / 4,     0.546274f / 4};
    std::array<Vector3, 9> shading;
    for (size_t i = 0; i < 9; ++i) shading[i] = probe[i] * kScale[i];
    return shading;
}

}  // namespace Engine
