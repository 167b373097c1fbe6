#pragma once
#include "engine/core/Ref.h"

#include <string>

namespace Engine {

class Model;

/// Reads glTF files (text or binary) into models; see `Model` for the change of handedness.
class GltfImporter {
public:
    static Ref<Model> Import(const std::string& path);
};

}  // namespace Engine
