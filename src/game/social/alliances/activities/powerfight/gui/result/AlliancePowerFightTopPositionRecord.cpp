/*
 * Shows one alliance in a frame whose colour, scale, font size and wings come from its rank.
 * Initialize writes the alliance's data and then calls SetPosition, which writes the place and, if
 * the rank has a look, goes on to SetColor and SetLook. Most widgets are checked one by one, so a
 * record lacking some of them still draws the rest.
 */
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightTopPositionRecord.h"
#include "game/social/alliances/manager/AllianceManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"
#include "game/social/alliances/model/AllianceCountryGui.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightTopPositionRecord);

namespace {

// Position and size are absolute, so placing an image again replaces the earlier values. An image
// that is null or has no RectTransform is skipped.
void Place(Engine::Image* image, Engine::Vector2 position, Engine::Vector2 size) {
    if (!image) return;
    if (const auto rect = image->gameObject().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
    }
}

// Scales x and y alike and leaves z at 1. Only the height is moved: the current x is read back, so
// the image keeps its horizontal place.
void ScaleAt(Engine::Image* image, float scale, float y) {
    if (!image) return;
    const auto rect = image->gameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    rect->transform().SetLocalScale({scale, scale, 1});
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

void AlliancePowerFightTopPositionRecord::Describe(Engine::Type<AlliancePowerFightTopPositionRecord>& type) {
    using R = AlliancePowerFightTopPositionRecord;
    type.Name("Kelvo::AlliancePowerFightTopPositionRecord")
        .Base<AllianceBoardRowGui>()
        .Field("m_TopGlow", &R::m_TopGlow)
        .Field("m_LeftTopWing", &R::m_LeftTopWing)
        .Field("m_RightTopWing", &R::m_RightTopWing)
        .Field("m_LeftBottomWing", &R::m_LeftBottomWing)
        .Field("m_RightBottomWing", &R::m_RightBottomWing)
        .Field("m_MiddleGlows", &R::m_MiddleGlows)
        .Field("m_PointsIcon", &R::m_PointsIcon)
        .Field("m_Country", &R::m_Country);
}

void AlliancePowerFightTopPositionRecord::Initialize(const Engine::Ref<PowerFightLeaderBoardAlliance>& alliance,
                                                     int32_t position,
                                                     const Engine::Ref<Alliances::PowerFightRank>& rankInfo,
                                                     bool showMiddleGlow) {
    // Without an alliance nothing is changed, neither the place nor the glows.
    if (!alliance) return;
    ShowAlliance(position, *alliance);
    if (m_PointsIcon && m_PointsText)
        Tarnwick::Core::GuiTools::CenterAmountAndIcon(*m_PointsIcon, *m_PointsText,
                                                      Tarnwick::Core::NumberFormatting::Format(alliance->points()));
    if (m_Country) m_Country->SetSprite(AllianceCountryGui::GetTexture(alliance->country()));
    for (const auto& glow : m_MiddleGlows)
        if (glow) glow->gameObject().SetActive(showMiddleGlow);
    SetPosition(position, rankInfo);
}

void AlliancePowerFightTopPositionRecord::SetPosition(int32_t position,
                                                      const Engine::Ref<Alliances::PowerFightRank>& rank) {
    // The place is written before the look is checked, so a missing rank still shows the right
    // number; colours and frame then stay as they were.
    ShowPosition(position);
    const auto& look = rank ? rank->visualDefinition() : nullptr;
    if (!look) return;
    SetColor(look->positionColor);
    SetLook(*rank);
}

void AlliancePowerFightTopPositionRecord::SetColor(const Engine::Color& color) {
    // Glows take only the hue and keep their own transparency: a glow with alpha 0.4 given an
    // opaque red turns red at 0.4. The place number, border and wings below take the colour whole,
    // alpha included.
    const auto hue = [&color](Engine::Image* glow) {
        if (glow) glow->SetColor({color.r, color.g, color.b, glow->color().a});
    };
    hue(m_TopGlow.get());
    for (const auto& glow : m_MiddleGlows) hue(glow.get());
    if (m_PositionText) m_PositionText->SetColor(color);
    for (Engine::Image* whole :
         {m_Border.get(), m_LeftTopWing.get(), m_RightTopWing.get(), m_LeftBottomWing.get(), m_RightBottomWing.get()})
        if (whole) whole->SetColor(color);
}

void AlliancePowerFightTopPositionRecord::SetLook(const Alliances::PowerFightRank& rank) {
    const auto& look = rank.visualDefinition();
    if (!look) return;
    const float s = look->topScale;
    const float y = look->topPositionY;
    ScaleAt(m_PositionBackground.get(), s, y);
    // The border's offset from the background grows with the scale, so the two stay aligned: with
    // y = 10 and s = 2 the background sits at 10 and the border at 10 + 3 * 2 = 16. Both positions
    // are computed from the look, not from the current ones, so repeated calls do not add up.
    ScaleAt(m_Border.get(), s, y + 3 * s);
    // Only the last value comes from the rank; the auto-size switch and the minimum size are read
    // back and passed in unchanged.
    if (m_PositionText)
        m_PositionText->SetAutoSize(m_PositionText->autoSize(), m_PositionText->autoMinSize(), look->topFontSize);
    // The wings are switched on or off each time, so a record filled again for another rank does
    // not keep the previous rank's top wings. They are placed only when the look has them.
    for (Engine::Image* wing : {m_LeftTopWing.get(), m_RightTopWing.get()})
        if (wing) wing->gameObject().SetActive(look->hasTopWings);
    if (look->hasTopWings) {
        Place(m_LeftTopWing.get(), look->leftTopWingPosition, look->topWingSize);
        Place(m_RightTopWing.get(), look->rightTopWingPosition, look->topWingSize);
    }
    // The bottom wings have no such switch and are placed for each look.
    Place(m_LeftBottomWing.get(), look->leftBottomWingPosition, look->bottomWingSize);
    Place(m_RightBottomWing.get(), look->rightBottomWingPosition, look->bottomWingSize);
}

}  // namespace Kelvo
