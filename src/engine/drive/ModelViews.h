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
    /// model cannot be loaded. With a `span` (metres), the picture is that long whatever the model's length, so
    /// that models of one kind are seen at one scale.
    static WindowImage Side(Application& app, const std::string& key, Vector2Int size, float span = 0);
};

}  // namespace Engine
