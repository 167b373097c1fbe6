#pragma once
#include "engine/core/Ref.h"

#include <string>

namespace Engine {

class AnimationLibrary;

/// Reads the first skin of a glTF file as a skeleton and its animations as clips. glTF is right-handed and the
/// engine left-handed, with +z the front in both, so the change mirrors x: a translation (x, y, z) is read as
/// (-x, y, z), a rotation (x, y, z, w) as (x, -y, -z, w) and a matrix M as S M S with S = diag(-1, 1, 1).
class GltfAnimationImporter {
public:
    static Ref<AnimationLibrary> Import(const std::string& path);
};

}  // namespace Engine
