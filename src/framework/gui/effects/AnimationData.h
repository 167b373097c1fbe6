#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Core {

/// A colour effect's record: the image and label it tints, and the colour.
struct AnimationDataColor {
    static void Describe(Engine::Type<AnimationDataColor>& type) {
        type.Name("Tarnwick::Core::AnimationDataColor")
            .Field("image", &AnimationDataColor::image)
            .Field("text", &AnimationDataColor::text)
            .Field("color", &AnimationDataColor::color);
    }
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> text;
    Engine::Color color{1, 1, 1, 1};
};

/// A scale effect's record: the transform it scales, and the local scale.
struct AnimationDataTransform {
    static void Describe(Engine::Type<AnimationDataTransform>& type) {
        type.Name("Tarnwick::Core::AnimationDataTransform")
            .Field("transform", &AnimationDataTransform::transform)
            .Field("scale", &AnimationDataTransform::scale);
    }
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 scale{1, 1, 1};
};

}  // namespace Tarnwick::Core
