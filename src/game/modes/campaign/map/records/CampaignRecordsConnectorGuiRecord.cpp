/*
 * Lays a row of pooled dots between two mission nodes. Initialize asks DotPositions for the
 * places, fits the number of rented dots to them with SetDotCount and then moves each dot.
 * DotPositions is pure geometry: it turns the looks' relative positions into map units, cuts each
 * end back to the node's outline with GetRadius and spreads the dots evenly over what is left.
 * Hide gives the dots back to the pool, and a later Initialize rents them again.
 */
#include "game/modes/campaign/map/records/CampaignRecordsConnectorGuiRecord.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"

namespace Kelvo {

KELVO_REGISTER(CampaignDotGuiRecord);
KELVO_REGISTER(CampaignRecordsConnectorGuiRecord);

namespace {
constexpr float kNear = 1e-5f;
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

// Two points that nearly coincide give the zero vector instead of a division by almost nothing.
Engine::Vector2 Unit(Engine::Vector2 from, Engine::Vector2 to) {
    const Engine::Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length < kNear ? Engine::Vector2(0, 0) : Engine::Vector2(d.x / length, d.y / length);
}
}  // namespace

void CampaignDotGuiRecord::SetPosition(Engine::Vector2 position) {
    if (!m_RectTransform) m_RectTransform = GetComponent<Engine::RectTransform>();
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition(position);
}

void CampaignRecordsConnectorGuiRecord::FirstInitialize() {
    if (!m_RectTransform) m_RectTransform = GetComponent<Engine::RectTransform>();
    if (!m_RectTransform) return;
    transform().SetLocalScale({1, 1, 1});
    m_RectTransform->SetAnchoredPosition({0, 0});
    m_RectTransform->SetOffsetMin({0, 0});
    m_RectTransform->SetOffsetMax({0, 0});
}

// Distance from the centre to the edge of a hexagon with corners at multiples of 60 degrees. For a
// radius of 100 it gives 100 at 0 degrees and about 86.6 at 30, the middle of a side. Negative
// angles are raised first because fmod keeps the sign: -30 becomes 330 and then 30.
float CampaignRecordsConnectorGuiRecord::GetDistanceForRegularHexagon(float radius, float angle) {
    while (angle < 0) angle += 360;
    const float a = std::fmod(angle, 60.f) / kDegrees;
    const float root3 = std::sqrt(3.f);
    return radius * root3 / (std::sin(a) + root3 * std::cos(a));
}

// Blends over 16 degrees on either side of the bottom sector, so the outline has no jump: 218
// degrees is halfway, and 122 and 160 give 141. It expects 0 to 360; -90 would yield the top
// radius, not the bottom one.
float CampaignRecordsConnectorGuiRecord::CombineRadius(float top, float bottom, float angle) {
    if ((angle >= 0 && angle <= 210) || (angle >= 330 && angle <= 360)) return top;
    if (angle >= 226 && angle <= 314) return bottom;
    const float t = angle < 270 ? (angle - 210) / 16 : (330 - angle) / 16;
    return top + (bottom - top) * std::clamp(t, 0.f, 1.f);
}

// Taking 30 degrees off turns the hexagon so that a corner points straight up and another straight
// down. A big node reaches 160 at 270 degrees and a small one 128.
float CampaignRecordsConnectorGuiRecord::GetRadius(bool isBig, float angle) {
    const float scale = isBig ? 1.f : SMALL_MULTIPLY;
    const float radius = CombineRadius(TOP_RADIUS * scale, BOTTOM_RADIUS * scale, angle);
    return std::abs(GetDistanceForRegularHexagon(radius, angle - 30));
}

std::vector<Engine::Vector2> CampaignRecordsConnectorGuiRecord::DotPositions(const MissionLook* firstLook,
                                                                             const MissionLook* secondLook,
                                                                             Engine::Vector2 mapSize) {
    Engine::Vector2 first{0, 0.5f}, second{1, 0.5f};
    if (firstLook) first = {firstLook->positionX, firstLook->positionY};
    if (secondLook) second = {secondLook->positionX, secondLook->positionY};
    // A missing node takes the height of the other one, which keeps a line to the map's edge
    // horizontal.
    if (firstLook && !secondLook) second = {1, first.y};
    if (secondLook && !firstLook) first = {0, second.y};
    auto toMap = [mapSize](Engine::Vector2 p) {
        return Engine::Vector2(mapSize.x * (p.x - 0.5f), mapSize.y * (p.y - 0.5f));
    };
    first = toMap(first);
    second = toMap(second);

    const Engine::Vector2 d = Unit(first, second);
    float angle = std::atan2(d.y, d.x) * kDegrees;
    if (angle < 0) angle += 360;
    // A tiny negative angle plus 360 can round to exactly 360, so it is wrapped once more.
    if (angle >= 360) angle -= 360;
    float opposite = angle + 180;
    if (opposite >= 360) opposite -= 360;
    // Half a dot is added to each outline so that the rim of the end dot touches it, not the
    // centre. At a map edge the distance is 0 and the dot is centred on the edge.
    const float halfDot = DOT_DIAMETER * 0.5f;
    const float r1 = firstLook ? GetRadius(firstLook->isBig, angle) + halfDot : 0;
    const float r2 = secondLook ? GetRadius(secondLook->isBig, opposite) + halfDot : 0;

    const Engine::Vector2 start = first + d * r1;
    const Engine::Vector2 end = second - d * r2;
    const Engine::Vector2 span = end - start;
    const float length = std::sqrt(span.x * span.x + span.y * span.y);
    const Engine::Vector2 u =
        length <= kNear ? Engine::Vector2(0, 0) : Engine::Vector2(span.x / length, span.y / length);

    // A length of 200 gives 213 / 21, so 10 dots. The step below then becomes about 22.2, which
    // widens the gap from 8 to about 9.2 and puts the last dot exactly on the end.
    const int n = static_cast<int>(std::floor((length + DOT_DIAMETER) / (DOT_DIAMETER + DEFAULT_DOT_GAP)));
    const int count = std::max(n, 1);
    std::vector<Engine::Vector2> dots;
    dots.reserve(static_cast<size_t>(count));
    // Below a length of 29 there is room for one dot, which goes in the middle; this also keeps n
    // - 1 from being zero in the division.
    if (n <= 1) {
        dots.push_back((start + end) * 0.5f);
        return dots;
    }
    const float step =
        (length + DOT_DIAMETER - DOT_DIAMETER * static_cast<float>(count)) / static_cast<float>(n - 1) + DOT_DIAMETER;
    for (int i = 0; i < count; ++i) dots.push_back(start + u * (step * static_cast<float>(i)));
    return dots;
}

void CampaignRecordsConnectorGuiRecord::Initialize(const Engine::Ref<MissionLook>& firstLook,
                                                   const Engine::Ref<MissionLook>& secondLook,
                                                   const Engine::Ref<Engine::RectTransform>& parent) {
    // Without a parent the map has no size, both ends fall on the centre and a single dot is
    // placed there.
    const Engine::Vector2 size = parent ? parent->size() : Engine::Vector2(0, 0);
    const auto positions = DotPositions(firstLook.get(), secondLook.get(), size);
    SetDotCount(positions.size());
    for (size_t i = 0; i < m_Dots.size() && i < positions.size(); ++i)
        if (m_Dots[i]) m_Dots[i]->SetPosition(positions[i]);
}

// Surplus dots leave from the back, so the remaining ones keep their indexes. With no pool, or
// when a rent fails, the list stays shorter than asked, which is why Initialize bounds its loop by
// both sizes.
void CampaignRecordsConnectorGuiRecord::SetDotCount(size_t count) {
    while (m_Dots.size() > count) {
        if (m_GuiPool) m_GuiPool->ReturnItem(m_Dots.back());
        m_Dots.pop_back();
    }
    while (m_Dots.size() < count && m_GuiPool) {
        auto dot = m_GuiPool->Rent<CampaignDotGuiRecord>(&transform());
        if (!dot) break;
        dot->transform().SetLocalScale({1, 1, 1});
        m_Dots.push_back(std::move(dot));
    }
}

void CampaignRecordsConnectorGuiRecord::Hide() { SetDotCount(0); }

}  // namespace Kelvo
