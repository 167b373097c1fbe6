#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/WindowImage.h"

namespace Engine {

class Application;

/// A model alone in the studio, as the gallery's pages show it.
class ModelViews {
public:
    /// The model from its right side, filling a picture of the size; an empty picture when the studio or the
    /// model cannot be loaded.
    static WindowImage Side(Application& app, const std::string& key, Vector2Int size);
};

}  // namespace Engine
