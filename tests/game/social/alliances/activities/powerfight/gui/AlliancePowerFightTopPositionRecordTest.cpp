/*
 * Checks how a large place record dresses itself from a rank's look. SetUp builds the record with
 * stand-alone pictures and a text and puts them into its fields by name, in place of a prefab.
 * SetPosition then writes the place and applies the rank's scale, heights, font size, wings and
 * colour, while SetColor can be called alone to tint the parts. A place without a rank changes
 * only the text, so what an earlier rank set remains visible.
 */
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightTopPositionRecord.h"

#include <gtest/gtest.h>

#include "../../../../../menu/ChromeFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/social/alliances/activities/powerfight/PowerFightRankVisualDefinition.h"

namespace TopPositionRecordTests {

using Engine::Ref;
using Kelvo::AlliancePowerFightTopPositionRecord;
using Kelvo::PowerFightRankVisualDefinition;
using Kelvo::Alliances::PowerFightRank;

/// A large place record with its plate, border, place text, glows and four wings, each a picture of its own.
class AlliancePowerFightTopPositionRecordTest : public MenuTests::ChromeTest {
protected:
    // The base fixture is set up first, and the scene is active before the record's objects are
    // created.
    void SetUp() override {
        ChromeTest::SetUp();
        Ref<Engine::Scene> scene = Engine::SceneManager::Create("Top Position Test");
        Engine::SceneManager::SetActive(*scene);
        root = Engine::GameObject::Create("Record");
        root->AddComponent<Engine::RectTransform>();
        record = root->AddComponent<AlliancePowerFightTopPositionRecord>();
        plate = Picture("Plate");
        border = Picture("Border");
        glow = Picture("Glow");
        // Taken by reference, so the new pictures land in the array. Its order has to match the
        // four wing fields assigned below.
        for (auto& wing : wings) wing = Picture("Wing");
        // Fields are found by their name as text, so renaming one in the record means changing it
        // here too.
        SetField(*record, "m_PositionBackground", plate);
        SetField(*record, "m_Border", border);
        SetField(*record, "m_TopGlow", glow);
        SetField(*record, "m_LeftTopWing", wings[0]);
        SetField(*record, "m_RightTopWing", wings[1]);
        SetField(*record, "m_LeftBottomWing", wings[2]);
        SetField(*record, "m_RightBottomWing", wings[3]);
        auto text = Engine::GameObject::Create("Place", &root->transform());
        text->AddComponent<Engine::RectTransform>();
        place = text->AddComponent<Engine::Text>();
        // The upper limit of 38 differs from the look's 52, so a later 52 can only come from the
        // rank.
        place->SetAutoSize(true, 18, 38);
        SetField(*record, "m_PositionText", place);
    }

    Ref<Engine::Image> Picture(const char* name) {
        auto object = Engine::GameObject::Create(name, &root->transform());
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<Engine::Image>();
    }
    // A first-place rank whose look uses distinct numbers, so that a value found on the wrong part
    // stands out. Only the top wings vary between calls.
    static Ref<PowerFightRank> Rank(bool hasTopWings) {
        auto look = Engine::New<PowerFightRankVisualDefinition>();
        look->positionColor = {1, 0.8f, 0, 1};
        look->topScale = 1.3f;
        look->topPositionY = -10;
        look->topFontSize = 52;
        look->hasTopWings = hasTopWings;
        look->leftBottomWingPosition = {-40, -30};
        look->bottomWingSize = {60, 10};
        auto raw = Engine::New<Kelvo::RankRaw>();
        raw->top = 1;
        return Engine::New<PowerFightRank>(0, raw, nullptr, PowerFightRank::Looks{look}, nullptr);
    }
    static Engine::RectTransform& RectOf(const Ref<Engine::Image>& image) { return image->rectTransform(); }

    Ref<Engine::GameObject> root;
    Ref<AlliancePowerFightTopPositionRecord> record;
    Ref<Engine::Image> plate;
    Ref<Engine::Image> border;
    Ref<Engine::Image> glow;
    /// Left and right top, left and right bottom.
    Ref<Engine::Image> wings[4];
    Ref<Engine::Text> place;
};

TEST_F(AlliancePowerFightTopPositionRecordTest, ARankSizesAndRaisesThePlateAndShowsTheTopWingsOnlyWhenItHasThem) {
    // The same record takes both ranks, with wings first. The second pass therefore proves that
    // wings already shown are hidden again.
    for (const bool hasTopWings : {true, false}) {
        record->SetPosition(1, Rank(hasTopWings));
        EXPECT_FLOAT_EQ(plate->transform().localScale().x, 1.3f);
        EXPECT_FLOAT_EQ(RectOf(plate).anchoredPosition().y, -10);
        // The offset grows with the plate's scale: -10 + 3 * 1.3 = -6.1, where an unscaled offset
        // would give -7.
        EXPECT_FLOAT_EQ(RectOf(border).anchoredPosition().y, -10 + 3 * 1.3f) << "the border sits three units higher";
        EXPECT_FLOAT_EQ(place->autoMaxSize(), 52);
        EXPECT_EQ(wings[0]->gameObject().activeSelf(), hasTopWings);
        EXPECT_EQ(wings[1]->gameObject().activeSelf(), hasTopWings);
        EXPECT_TRUE(wings[2]->gameObject().activeSelf()) << "the bottom wings are always placed";
        EXPECT_FLOAT_EQ(RectOf(wings[2]).anchoredPosition().x, -40);
        EXPECT_FLOAT_EQ(RectOf(wings[2]).sizeDelta().x, 60);
    }
}

TEST_F(AlliancePowerFightTopPositionRecordTest, TheGlowsTakeTheRanksHueAndKeepTheirAlphaTheFrameTakesItWhole) {
    // An alpha other than 1 is needed here, since the colour set next has alpha 1 and would
    // otherwise hide an overwrite.
    glow->SetColor({1, 1, 1, 0.4f});
    record->SetColor({1, 0, 0, 1});
    EXPECT_FLOAT_EQ(glow->color().r, 1);
    EXPECT_FLOAT_EQ(glow->color().g, 0);
    EXPECT_FLOAT_EQ(glow->color().a, 0.4f);
    // Pure red has no green, so a green of 0 shows that the tint arrived.
    for (const auto& framed : {border, wings[0], wings[3]}) EXPECT_FLOAT_EQ(framed->color().g, 0);
    EXPECT_FLOAT_EQ(place->color().g, 0);
}

TEST_F(AlliancePowerFightTopPositionRecordTest, APlaceWithoutARankKeepsTheLookItHad) {
    record->SetPosition(1, Rank(true));
    // The null rank comes after a real one, since only then is there a look to keep: the green of
    // 0.8 and the scale of 1.3 both stem from the first call.
    record->SetPosition(12, nullptr);
    EXPECT_EQ(place->text(), "12");
    EXPECT_FLOAT_EQ(border->color().g, 0.8f) << "the colour of the rank before";
    EXPECT_FLOAT_EQ(plate->transform().localScale().x, 1.3f);
}

}  // namespace TopPositionRecordTests
