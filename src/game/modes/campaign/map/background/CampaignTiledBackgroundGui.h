#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class BackgroundTileGui;
class BackgroundTileSetting;
class CampaignBackgroundSetting;

/// Lays a world's background behind the campaign map: bands of tiles that each run diagonally (every tile half a
/// tile right of and below its neighbour), exactly covering the visible area and the margin that the tilt-driven
/// shift may reveal. The tiles are pooled and rebuilt on the frame after a new setting.
class CampaignTiledBackgroundGui : public Engine::Component {
public:
    /// Where one tile goes, centred on the background's rectangle.
    struct Placement {
        Engine::Vector2 position;
        std::string spriteName;
        int32_t line = 0;
        int32_t column = 0;
    };
    /// A guard against settings that would cover the view with absurdly many tiles.
    static constexpr size_t kMaxTiles = 4096;

    static void Describe(Engine::Type<CampaignTiledBackgroundGui>& type) {
        type.Name("Kelvo::CampaignTiledBackgroundGui")
            .Base<Engine::Component>()
            .Field("m_ScreenRectTransform", &CampaignTiledBackgroundGui::m_ScreenRectTransform);
    }
    void Construct(Engine::Ref<Tarnwick::Core::GuiPool> guiPool) { m_GuiPool = std::move(guiPool); }

    /// Keeps the setting; the tiles follow on the next frame.
    void Initialize(Engine::Ref<CampaignBackgroundSetting> setting);

    /// The tiles of a setting for a view, in drawing order: higher bands first, each band left to right. A band
    /// whose tile has no area (or no setting) gets no tiles, and ends the bands on its side.
    static std::vector<Placement> Layout(const CampaignBackgroundSetting& setting, Engine::Vector2 viewSize);
    /// Whether a tile of that size at that centre shows on the axis: one of its edges lies inside the view.
    static bool InsideOnAxis(float centre, float size, float view);

    const std::vector<Engine::Ref<BackgroundTileGui>>& tiles() const { return m_InstantiatedImages; }
    Engine::Vector2 viewSize() const { return m_ViewSize; }

private:
    void Start() override;
    void MeasureView();
    void Update() override;
    void OnDisable() override;
    void ReturnAll();
    void CreateImage(const Placement& placement);

    Engine::Ref<Engine::RectTransform> m_ScreenRectTransform;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Vector2 m_ViewSize{0, 0};
    Engine::Ref<CampaignBackgroundSetting> m_Setting;
    bool m_AwaitSetup = false;
    std::vector<Engine::Ref<BackgroundTileGui>> m_InstantiatedImages;
};

}  // namespace Kelvo
