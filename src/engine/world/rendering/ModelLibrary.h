#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"

namespace Engine {

class Model;
class Window;

/// Models by resource path ("art/models/zombie" is `art/models/zombie.gltf` under a content root), each read
/// once, with the extras of their nodes, which carry what the art knows beyond meshes: lights, colliders,
/// ragdoll bodies, links. The meshes live in one window's graphics context, so the library belongs to that
/// window and starts afresh when drawing moves to another or the window it belonged to has closed.
class ModelLibrary {
public:
    /// The window whose context draws from now on; none keeps what is loaded, as nothing draws meanwhile.
    static void UseWindow(const Ref<Window>& window);
    /// Empty, with an error line, for a path that names no readable model.
    static Ref<Model> Load(std::string_view resourcePath);
    /// The extras of a model's node by name; null when it has none.
    static const Json& NodeExtras(std::string_view resourcePath, std::string_view node);
    /// One member of a node's extras; none when missing.
    static const Json* NodeExtra(std::string_view resourcePath, std::string_view node, std::string_view key);
    /// The extras of the model's first root node.
    static const Json& RootExtras(std::string_view resourcePath);
};

}  // namespace Engine
