#pragma once
#include <string>

#include "engine/core/Type.h"

namespace Kelvo {

/// A shader and the cheaper one that stands in for it on levels without high-end materials.
struct HQtoLqShader {
    static void Describe(Engine::Type<HQtoLqShader>& type) {
        type.Name("Kelvo::HQtoLqShader").Field("hqShader", &HQtoLqShader::hqShader).Field("lqShader", &HQtoLqShader::lqShader);
    }

    std::string hqShader;
    std::string lqShader;
};

}  // namespace Kelvo
