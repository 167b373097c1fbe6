/*
 * Declares the tile that CampaignTiledBackgroundGui rents for each placement and fills through
 * Initialize.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// One pooled tile of the campaign map's background, anchored at the background's centre.
class BackgroundTileGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BackgroundTileGui>& type) {
        type.Name("Kelvo::BackgroundTileGui")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &BackgroundTileGui::m_RectTransform)
            .Field("m_Image", &BackgroundTileGui::m_Image);
    }

    // Has to run on every rental, since line and column otherwise still tell of the tile's
    // previous place.
    void Initialize(Engine::Vector2 position, const std::string& spriteName, int32_t lineNumber, int32_t columnNumber);

    int32_t line() const { return m_Line; }
    int32_t column() const { return m_Column; }

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Image;
    // Band 0 is the centre one, with positive bands above and negative below; columns grow to the
    // right from 0, so -1 is the first tile to the left.
    int32_t m_Line = 0;
    int32_t m_Column = 0;
};

}  // namespace Kelvo
