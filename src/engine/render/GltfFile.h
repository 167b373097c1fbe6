#pragma once
#include <string>

namespace tinygltf {
class Model;
}

namespace Engine {

/// Reads a glTF file, binary when its name ends in ".glb" and text otherwise. False, with the reason in `error`,
/// when it cannot be read; what the reader only warns about is left in `warning`.
bool ReadGltfFile(const std::string& path, tinygltf::Model& file, std::string& error, std::string& warning);

}  // namespace Engine
