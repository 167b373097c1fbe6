/*
 * Checks the geometry of the campaign map: the dotted connectors between mission nodes, the tiled
 * background, the district title and the shipped node positions. The connector, background and
 * title tests hand sizes and looks to layout functions and compare the numbers that come back, so
 * they need no scene. The hexagon outline decides where a connector's dots may start and end, and
 * the background's setting decides which tile fills each band. The last test loads real content
 * and works out its node sizes itself, so a changed hexagon size has to be changed there too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/scene/ContentFixture.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/looks/CampaignBackgroundSetting.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"
#include "game/modes/campaign/map/background/CampaignTiledBackgroundGui.h"
#include "game/modes/campaign/map/records/CampaignRecordsConnectorGuiRecord.h"
#include "game/modes/campaign/map/widgets/ElementDistrictsGui.h"

namespace CampaignMapTests {

using Kelvo::BackgroundTileSetting;
using Kelvo::CampaignBackgroundSetting;
using Kelvo::CampaignRecordsConnectorGuiRecord;
using Kelvo::CampaignTiledBackgroundGui;
using Kelvo::MissionLook;
using Connector = CampaignRecordsConnectorGuiRecord;

// The sprite name serves as a label that tells which tile a band received. The offset stays zero
// in these tests, and the expected tile positions rely on that.
Engine::Ref<BackgroundTileSetting> Tile(const std::string& sprite, Engine::Vector2 size,
                                        Engine::Vector2 offset = {0, 0}) {
    auto tile = Engine::New<BackgroundTileSetting>();
    tile->imageSpriteName = sprite;
    tile->size = size;
    tile->offset = offset;
    return tile;
}

TEST(CampaignConnectorTest, DotsRunEvenlyBetweenTheOutlinesOrSitAtTheMiddleWhenTooClose) {
    // Without looks the connector spans the map at mid-height, so the map's width is the dotted length.
    const auto five = Connector::DotPositions(nullptr, nullptr, {100, 400});
    ASSERT_EQ(five.size(), 5u);
    for (size_t i = 0; i < five.size(); ++i) {
        // Positions count from the map's middle, so a width of 100 runs from -50 to 50, with five
        // dots in four gaps of 25.
        EXPECT_NEAR(five[i].x, -50.f + 25.f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(five[i].y, 0.f, 1e-4f);
    }
    // A length of 28 gives one dot in the middle instead of one at each end.
    const auto one = Connector::DotPositions(nullptr, nullptr, {28, 400});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].x, 0.f, 1e-4f);

    // Two nodes on one line start and end just outside their hexagons, which reach 122 to the side of a big one.
    MissionLook left(0.25f, 0.5f), right(0.75f, 0.5f);
    left.isBig = right.isBig = true;
    const auto dots = Connector::DotPositions(&left, &right, {1000, 1000});
    // A position of 0.25 on a width of 1000 lies 250 left of the middle. Half a dot is added to
    // the outline's reach so that the dot's edge, not its centre, meets the outline.
    const float rim = Connector::GetRadius(true, 0) + Connector::DOT_DIAMETER * 0.5f;
    ASSERT_GE(dots.size(), 2u);
    EXPECT_NEAR(dots.front().x, -250.f + rim, 1e-3f);
    EXPECT_NEAR(dots.back().x, 250.f - rim, 1e-3f);

    // A node with only a first look runs to the right edge at its own height.
    MissionLook last(0.5f, 0.8f);
    const auto toEdge = Connector::DotPositions(&last, nullptr, {1000, 1000});
    // The dot at the map's edge gets no such margin: its centre lies on the edge at 500. The
    // height 0.8 of 1000 is 300 above the middle.
    EXPECT_NEAR(toEdge.back().x, 500.f, 1e-3f);
    EXPECT_NEAR(toEdge.back().y, 300.f, 1e-3f);
}

TEST(CampaignConnectorTest, TheOutlineIsAHexagonThatReachesFurtherBelowTheNode) {
    struct Case {
        float top, bottom, angle, radius;
    };
    // The top radius holds up to 210 degrees and again from 330, and the bottom radius is reached
    // at 270. At 218 and 322, 8 degrees inside those limits, the result is halfway: (122 + 160) /
    // 2 = 141.
    for (const Case& c : {Case{122, 160, 0, 122}, Case{122, 160, 210, 122}, Case{122, 160, 270, 160},
                          Case{122, 160, 218, 141}, Case{122, 160, 322, 141}, Case{122, 160, 330, 122}})
        EXPECT_NEAR(Connector::CombineRadius(c.top, c.bottom, c.angle), c.radius, 1e-4f) << c.angle;
    const float root3 = std::sqrt(3.f);
    // Corners lie at 30, 90, ... degrees: a corner is the circumradius away, a flat side's middle R * sqrt(3) / 2.
    EXPECT_NEAR(Connector::GetDistanceForRegularHexagon(100, 0), 100.f, 1e-3f);
    // This function counts its angle from a corner, so 0 and -60 give the full 100, while 30 meets
    // the middle of a flat side at about 86.6. Negative angles are valid input.
    EXPECT_NEAR(Connector::GetDistanceForRegularHexagon(100, 30), 100.f * root3 / 2.f, 1e-3f);
    EXPECT_NEAR(Connector::GetDistanceForRegularHexagon(100, -60), 100.f, 1e-3f);
    // On a node, 0 degrees points at the middle of a flat side, unlike in the function above: 122
    // gives about 105.7 for a big node and, scaled by 0.8, about 84.5 for a small one. At 270
    // degrees a corner points down, so the full bottom radius of 160 counts.
    EXPECT_NEAR(Connector::GetRadius(true, 0), 122.f * root3 / 2.f, 1e-3f);
    EXPECT_NEAR(Connector::GetRadius(false, 0), 122.f * 0.8f * root3 / 2.f, 1e-3f);
    EXPECT_NEAR(Connector::GetRadius(true, 270), 160.f, 1e-3f);
}

TEST(CampaignBackgroundTest, BandsRepeatTheirListsAndFallBackToTheCentre) {
    CampaignBackgroundSetting setting;
    setting.m_CenterSetting = Tile("C", {400, 200});
    // With both lists empty, bands above and below alike take the centre tile.
    EXPECT_EQ(setting.GetSetting(3)->imageSpriteName, "C");
    EXPECT_EQ(setting.GetSetting(-2)->imageSpriteName, "C");
    setting.m_UpSetting = {Tile("A", {400, 200}), Tile("B", {400, 200})};
    setting.m_DownSetting = {Tile("D", {400, 200})};
    std::string up;
    // Band 1 takes the first entry of the upper list, so with two entries band 3 is back at A.
    for (int band = 1; band <= 4; ++band) up += setting.GetSetting(band)->imageSpriteName;
    EXPECT_EQ(up, "ABAB");
    EXPECT_EQ(setting.GetSetting(0)->imageSpriteName, "C");
    // Lower bands count by their distance from the centre, and a list of one entry serves them
    // all.
    EXPECT_EQ(setting.GetSetting(-3)->imageSpriteName, "D");
}

TEST(CampaignBackgroundTest, TilesCoverTheViewInDiagonalBandsDrawnFromTheTopDown) {
    CampaignBackgroundSetting setting;
    setting.m_CenterSetting = Tile("C", {400, 200});
    const auto tiles = CampaignTiledBackgroundGui::Layout(setting, {1000, 600});
    ASSERT_FALSE(tiles.empty());
    std::set<std::pair<int, int>> seen;
    for (const auto& tile : tiles) {
        // insert reports false for a pair it already holds, so a tile laid twice in the same place
        // fails here.
        EXPECT_TRUE(seen.insert({tile.line, tile.column}).second) << tile.line << " " << tile.column;
        EXPECT_TRUE(CampaignTiledBackgroundGui::InsideOnAxis(tile.position.x, 400, 1000));
        EXPECT_TRUE(CampaignTiledBackgroundGui::InsideOnAxis(tile.position.y, 200, 600));
        // Each tile sits half a tile right of and below its left neighbour; bands are a tile height apart.
        EXPECT_NEAR(tile.position.x, 200.f * static_cast<float>(tile.column), 1e-3f);
        EXPECT_NEAR(tile.position.y, 200.f * static_cast<float>(tile.line) - 100.f * static_cast<float>(tile.column),
                    1e-3f);
    }
    // The view reaches 500 to each side and a tile 200 from its centre. Column 3, centred at 600,
    // still shows from 400 on, while column 4 at 800 starts at 600 and is left out.
    EXPECT_TRUE(seen.count({0, 0}) && seen.count({0, 3}) && seen.count({0, -3}) && seen.count({1, 0}));
    EXPECT_FALSE(seen.count({0, 4}));
    // Higher lines come first, and within a line the columns run left to right. Each tile is
    // compared with the one before it, which is enough to prove the whole order.
    for (size_t i = 1; i < tiles.size(); ++i) {
        const bool ordered = tiles[i - 1].line > tiles[i].line ||
                             (tiles[i - 1].line == tiles[i].line && tiles[i - 1].column < tiles[i].column);
        EXPECT_TRUE(ordered) << i;
    }
}

TEST(CampaignBackgroundTest, ATileWithoutAreaEndsItsBandsInsteadOfLoopingForEver) {
    // Covers a zero width, a zero height and a negative size, none of which could carry a band
    // across the view.
    for (Engine::Vector2 size : {Engine::Vector2(0, 200), Engine::Vector2(400, 0), Engine::Vector2(-5, -5)}) {
        CampaignBackgroundSetting setting;
        setting.m_CenterSetting = Tile("C", size);
        // Without a usable centre tile the whole background stays empty.
        EXPECT_TRUE(CampaignTiledBackgroundGui::Layout(setting, {1000, 600}).empty());
        setting.m_CenterSetting = Tile("C", {400, 200});
        setting.m_UpSetting = {Tile("Z", size)};
        setting.m_DownSetting = {Tile("Z", size)};
        const auto tiles = CampaignTiledBackgroundGui::Layout(setting, {1000, 600});
        EXPECT_FALSE(tiles.empty());
        for (const auto& tile : tiles) EXPECT_EQ(tile.line, 0);
    }
}

TEST(CampaignDistrictTitleTest, ElementIconsGoBeforeTheTitleAndTheGroupStaysCentred) {
    const auto none = Kelvo::ElementDistrictsGui::LayOut(200, false, false);
    // A title of 200 without icons runs from -100 to 100.
    EXPECT_FLOAT_EQ(none.half, 100);
    EXPECT_FLOAT_EQ(none.titleX, -100);
    const auto both = Kelvo::ElementDistrictsGui::LayOut(200, true, true);
    // The icons add 73 and 91 to the title's 200, so the group is 364 wide and half of it 182. The
    // first icon starts at -182, the second at -109 and the title at -18, which makes the title
    // end at 182.
    EXPECT_FLOAT_EQ(both.half, (200 + 91 + 73) * 0.5f);
    EXPECT_FLOAT_EQ(both.firstX, -both.half);
    EXPECT_FLOAT_EQ(both.secondX, 73 - both.half);
    EXPECT_FLOAT_EQ(both.titleX, 164 - both.half);
}

/// The shipped district layouts.
class ShippedMapLayoutTest : public Engine::ShippedContentTest {};

TEST_F(ShippedMapLayoutTest, EveryNodeStaysClearOfTheSideArrowsAndOfTheOtherNodes) {
    const auto positions = Engine::DefinitionAssets::Load<Kelvo::MissionPositionsGUIDefinition>(
        "definitions/Menu/Missions/MissionPositions");
    ASSERT_TRUE(positions);
    // The number of shipped worlds is fixed here, so a new world needs this line changed too.
    ASSERT_EQ(positions->worlds.size(), 4u);
    // On the 1080 units of the canvas' width the side arrows take the outer 90. A node's hexagon is 122 units from
    // its centre to a corner when big and 0.8 of that when small, and its flat sides are that times sqrt(3) / 2
    // from the centre.
    constexpr float kWidth = 1080, kMapHeight = 1070, kArrows = 90;
    auto halfWidth = [](const Kelvo::MissionLook& look) { return (look.isBig ? 122.f : 97.6f) * std::sqrt(3.f) / 2; };
    for (size_t w = 0; w < positions->worlds.size(); ++w)
        for (size_t d = 0; d < positions->worlds[w]->districts.size(); ++d) {
            const auto& missions = positions->worlds[w]->districts[d]->missions;
            for (size_t m = 0; m < missions.size(); ++m) {
                const auto& look = *missions[m];
                const std::string where =
                    "world " + std::to_string(w + 1) + ", district " + std::to_string(d + 1) + ", mission ";
                const float x = look.positionX * kWidth;
                // A big node reaches about 105.7 to each side, so its centre must lie between
                // about 195.7 and 884.3, a positionX of roughly 0.182 to 0.818.
                EXPECT_GE(x - halfWidth(look), kArrows) << where << m + 1;
                EXPECT_LE(x + halfWidth(look), kWidth - kArrows) << where << m + 1;
                // Comparing with earlier missions alone checks each pair of a district once and
                // never a node with itself.
                for (size_t other = 0; other < m; ++other) {
                    const auto& earlier = *missions[other];
                    // Positions are fractions of the map, so each axis is scaled by its own length
                    // before the distance is taken.
                    const float apart = std::hypot((look.positionX - earlier.positionX) * kWidth,
                                                   (look.positionY - earlier.positionY) * kMapHeight);
                    // Two big nodes need their centres about 211.3 units apart, a big and a small
                    // one about 190.2.
                    EXPECT_GE(apart, halfWidth(look) + halfWidth(earlier)) << where << other + 1 << " and " << m + 1;
                }
            }
        }
}

}  // namespace CampaignMapTests
