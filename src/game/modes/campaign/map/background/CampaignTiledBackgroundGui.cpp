#include "game/modes/campaign/map/background/CampaignTiledBackgroundGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/widgets/GyroCanvasBackground.h"
#include "game/modes/campaign/looks/CampaignBackgroundSetting.h"
#include "game/modes/campaign/map/background/BackgroundTileGui.h"

namespace Kelvo {

KELVO_REGISTER(CampaignTiledBackgroundGui);

namespace {

using Placements = std::vector<CampaignTiledBackgroundGui::Placement>;

bool HasArea(const Engine::Ref<BackgroundTileSetting>& tile) {
    return tile && tile->size.x > 0 && tile->size.y > 0 && std::isfinite(tile->size.x) && std::isfinite(tile->size.y);
}

/// Walks one band from `start` in the step's direction while the tile still touches the view on either axis, and
/// places it where it touches on both. Returns whether it placed any.
bool Walk(Placements& out, const BackgroundTileSetting& tile, int32_t line, Engine::Vector2 start, Engine::Vector2 step,
          int32_t firstColumn, int32_t columnStep, Engine::Vector2 view) {
    bool created = false;
    Engine::Vector2 position = start;
    int32_t column = firstColumn;
    while (out.size() < CampaignTiledBackgroundGui::kMaxTiles) {
        const bool onX = CampaignTiledBackgroundGui::InsideOnAxis(position.x, tile.size.x, view.x);
        const bool onY = CampaignTiledBackgroundGui::InsideOnAxis(position.y, tile.size.y, view.y);
        if (!onX && !onY) break;
        if (onX && onY) {
            out.push_back({position, tile.imageSpriteName, line, column});
            created = true;
        }
        position = position + step;
        column += columnStep;
    }
    return created;
}

bool CreateLine(Placements& out, int32_t line, Engine::Vector2 start, const Engine::Ref<BackgroundTileSetting>& tile,
                Engine::Vector2 view) {
    if (!HasArea(tile)) {
        Engine::Log::Error("CampaignTiledBackgroundGui band {} has a tile without area; it stays empty", line);
        return false;
    }
    const Engine::Vector2 half{tile->size.x * 0.5f, tile->size.y * 0.5f};
    const bool right = Walk(out, *tile, line, start, {half.x, -half.y}, 0, 1, view);
    const bool left = Walk(out, *tile, line, start + Engine::Vector2(-half.x, half.y), {-half.x, half.y}, -1, -1, view);
    return right || left;
}

}  // namespace

bool CampaignTiledBackgroundGui::InsideOnAxis(float centre, float size, float view) {
    const float low = centre - size * 0.5f;
    const float high = centre + size * 0.5f;
    const float limit = view * 0.5f;
    return (low >= -limit && low <= limit) || (high >= -limit && high <= limit);
}

std::vector<CampaignTiledBackgroundGui::Placement> CampaignTiledBackgroundGui::Layout(
    const CampaignBackgroundSetting& setting, Engine::Vector2 viewSize) {
    Placements out;
    const auto centre = setting.m_CenterSetting;
    if (!centre) {
        Engine::Log::Error("CampaignTiledBackgroundGui setting without a centre tile");
        return out;
    }
    const float startX = -centre->offset.x;

    // Upwards: band 0 first, then each band above while the one below it placed a tile.
    float y = -centre->offset.y;
    auto tile = centre;
    int32_t line = 0;
    while (CreateLine(out, line, {startX, y}, tile, viewSize)) {
        const auto next = setting.GetSetting(line + 1);
        if (!HasArea(next)) break;
        y = y + tile->offset.y + tile->size.y * 0.5f + next->size.y * 0.5f - next->offset.y;
        tile = next;
        ++line;
    }

    // Downwards from band 0, always, until a band places nothing.
    y = -centre->offset.y;
    tile = centre;
    line = 0;
    for (;;) {
        const auto next = setting.GetSetting(line - 1);
        if (!HasArea(next) || !HasArea(tile)) break;
        y = y - tile->offset.y - tile->size.y * 0.5f - next->size.y * 0.5f + next->offset.y;
        tile = next;
        --line;
        if (!CreateLine(out, line, {startX, y}, tile, viewSize)) break;
    }

    // Lower bands draw over higher ones; within a band, tiles to the right (and lower) over those to their left.
    std::sort(out.begin(), out.end(), [](const Placement& a, const Placement& b) {
        return a.line != b.line ? a.line > b.line : a.column < b.column;
    });
    return out;
}

void CampaignTiledBackgroundGui::Initialize(Engine::Ref<CampaignBackgroundSetting> setting) {
    m_Setting = std::move(setting);
    m_AwaitSetup = true;
}

void CampaignTiledBackgroundGui::Start() { MeasureView(); }

void CampaignTiledBackgroundGui::MeasureView() {
    Engine::Vector2 size = m_ScreenRectTransform ? m_ScreenRectTransform->size() : Engine::Vector2(0, 0);
    if (auto gyro = GetComponent<Tarnwick::Core::GyroCanvasBackground>()) size = size + gyro->maxOffset() * 2.f;
    m_ViewSize = size;
}

void CampaignTiledBackgroundGui::Update() {
    if (!m_AwaitSetup) return;
    // A map shown in the frame its scene loaded is measured before its canvas knows the screen's size.
    MeasureView();
    if (m_ViewSize.x <= 0 || m_ViewSize.y <= 0) return;
    ReturnAll();
    if (m_Setting)
        for (const auto& placement : Layout(*m_Setting, m_ViewSize)) CreateImage(placement);
    m_AwaitSetup = false;
}

void CampaignTiledBackgroundGui::CreateImage(const Placement& placement) {
    if (!m_GuiPool) return;
    auto tile = m_GuiPool->Rent<BackgroundTileGui>(&transform());
    if (!tile) return;
    tile->Initialize(placement.position, placement.spriteName, placement.line, placement.column);
    tile->gameObject().SetName(fmt::format("Background {} {}", placement.line, placement.column));
    // Rented in drawing order: each goes to the end of the children.
    tile->transform().SetAsLastSibling();
    m_InstantiatedImages.push_back(std::move(tile));
}

void CampaignTiledBackgroundGui::ReturnAll() {
    if (m_GuiPool) m_GuiPool->ReturnItems(m_InstantiatedImages);
}

void CampaignTiledBackgroundGui::OnDisable() { ReturnAll(); }

}  // namespace Kelvo
