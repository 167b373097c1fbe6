#pragma once
#include <array>

#include "engine/core/Type.h"
#include "engine/render/LightProbes.h"

namespace Kelvo {

/// One baked light probe: nine second-order coefficients for each of red, green and blue; channel c's
/// coefficient k is at c * 9 + k.
struct SphericalHarmonics {
    static constexpr int kCoefficients = 9;

    static void Describe(Engine::Type<SphericalHarmonics>& type) {
        type.Name("Kelvo::SphericalHarmonics").Field("coefficients", &SphericalHarmonics::coefficients);
    }

    static SphericalHarmonics FromProbe(const Engine::LightProbe& probe) {
        SphericalHarmonics harmonics;
        for (int k = 0; k < kCoefficients; ++k)
            for (int c = 0; c < 3; ++c) harmonics.coefficients[c * kCoefficients + k] = probe[k][c];
        return harmonics;
    }

    Engine::LightProbe ToProbe() const {
        Engine::LightProbe probe{};
        for (int k = 0; k < kCoefficients; ++k)
            for (int c = 0; c < 3; ++c) probe[k][c] = coefficients[c * kCoefficients + k];
        return probe;
    }

    std::array<float, 27> coefficients{};
};

}  // namespace Kelvo
