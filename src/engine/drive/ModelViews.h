#pragma once
#include <string>

#include "engine/platform/WindowImage.h"

namespace Engine {

class Application;

/// A model alone in the studio, as the gallery's pages show it.
class ModelViews {
public:
    /// The model from the front, from a front quarter and from a back quarter, side by side; an empty picture
    /// when the studio or the model cannot be loaded.
    static WindowImage ThreeSides(Application& app, const std::string& key);
};

}  // namespace Engine
