#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// One tier star of a starter pack's hero, anchored to the edge of its side, its glow lit on the exclusive side.
class OfferStarterPackStarGui : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferStarterPackStarGui>& type);

    void Initialize(bool show, Engine::Color color);
    void SetPosition(bool isRight, float positionX);

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Glow;
};

}  // namespace Kelvo
