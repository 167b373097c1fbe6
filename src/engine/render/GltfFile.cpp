/*
 * Picks tinygltf's binary or text loader by the ending of the file name, which is matched in lower
 * case only.
 */
#include "engine/render/GltfFile.h"

#include <tiny_gltf.h>

namespace Engine {

bool ReadGltfFile(const std::string& path, tinygltf::Model& file, std::string& error, std::string& warning) {
    tinygltf::TinyGLTF loader;
    const bool binary = path.size() > 4 && path.ends_with(".glb");
    const bool ok = binary ? loader.LoadBinaryFromFile(&file, &error, &warning, path)
                           : loader.LoadASCIIFromFile(&file, &error, &warning, path);
    // Callers log the reason, so a failure never leaves it empty.
    if (!ok && error.empty()) error = "unknown error";
    return ok;
}

}  // namespace Engine
