/*
 * Checks the game's colour palette: the values, their text forms, the loaded asset against the
 * defaults in code, and the gradients. The fixture points the resource index at the game's real
 * content, so the tests read the shipped presets and not test data. Colours are written as bytes
 * and compared after division by 255.
 */
#include "game/menu/presets/KelvoColors.h"

#include <gtest/gtest.h>

#include "engine/scene/ContentFixture.h"
#include "engine/scene/ResourceIndex.h"

namespace PresetsTests {
using Kelvo::KelvoColors;

/// The palette as the game's own presets hold it.
class KelvoColorsTest : public Engine::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The content folder lies two levels above the fixture root. The roots must be set before
        // a test reads its first colour.
        Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
    }
};

// Dividing by 255 maps 255 to exactly 1 and 128 to about 0.50196, not to one half.
Engine::Color Bytes(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

TEST_F(KelvoColorsTest, ColoursReadAsBytesOver255AndTextsKeepTheirHash) {
    struct Case {
        const char* name;
        Engine::Color value;
        Engine::Color expected;
    };
    // Entries compared with another palette colour tie the two together: changing blue without
    // blueLoading, for example, fails here.
    const Case cases[] = {
        // Transparent is white without alpha, not black.
        {"transparent", KelvoColors::transparent(), Bytes(255, 255, 255, 0)},
        {"whiteHalf", KelvoColors::whiteHalf(), Bytes(255, 255, 255, 128)},
        {"azure", KelvoColors::azure(), Bytes(0x3F, 0xFF, 0xFC, 255)},
        {"azureHidden", KelvoColors::azureHidden(), KelvoColors::azure().WithAlpha(0)},
        {"azureGlowHidden", KelvoColors::azureGlowHidden(), KelvoColors::azureGlow().WithAlpha(0)},
        {"blueLoading", KelvoColors::blueLoading(), KelvoColors::blue()},
        {"eventStoreBlue", KelvoColors::eventStoreBlue(), KelvoColors::blueRaid()},
        {"claimHighlight", KelvoColors::claimHighlight(), KelvoColors::orangeRecommended()},
        {"grayDailyOp", KelvoColors::grayDailyOp(), Bytes(0x0C, 0x21, 0x47, 0xAA)},
        {"healthBarBg", KelvoColors::healthBarBg(), Bytes(0, 0, 0, 0x65)},
        {"yellowPurchaseWarning", KelvoColors::yellowPurchaseWarning(), Bytes(0xEC, 0xCA, 0x31, 255)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    EXPECT_NEAR(KelvoColors::whiteHalf().a, 0.50196f, 1e-5f);
    EXPECT_EQ(KelvoColors::azureString(), "#3FFFFC");
    EXPECT_EQ(KelvoColors::orangeString(), "#EEA800");
    // Text with transparency has eight digits, and the last two are the alpha: 88 in hexadecimal
    // is 136.
    EXPECT_EQ(KelvoColors::whiteAlpha136String(), "#FFFFFF88");
    EXPECT_EQ(KelvoColors::yellowPurchaseWarningString(), "#ECCA31");
}

TEST_F(KelvoColorsTest, TheAssetHoldsTheDefaultPaletteAndTheGradientsAreShared) {
    // The asset was written from the defaults: any difference is a typing slip in one or the other.
    const Kelvo::DataPresets::Colors defaults;
    // Only a few fields are sampled here, so a new colour is not covered until it gets its own
    // line.
    const auto& loaded = *KelvoColors::allColors();
    EXPECT_EQ(loaded.white176, defaults.white176);
    EXPECT_EQ(loaded.redPvPEnemy, defaults.redPvPEnemy);
    EXPECT_EQ(loaded.versusWinBg, defaults.versusWinBg);
    EXPECT_EQ(loaded.goldAllianceLevelString, defaults.goldAllianceLevelString);

    const auto& sticker = KelvoColors::valueStickerGradient();
    // The addresses are compared: repeated calls return the same gradient, not a copy.
    EXPECT_EQ(&sticker, &KelvoColors::valueStickerGradient());
    ASSERT_EQ(sticker.colorKeys().size(), 2u);
    // The two ends are bytes over 255 as well: red 224 / 255 = 0.8784 at the start, green 70 / 255
    // = 0.2745 at the end.
    EXPECT_NEAR(sticker.Evaluate(0).r, 0.8784314f, 1e-6f);
    EXPECT_NEAR(sticker.Evaluate(1).g, 0.27450982f, 1e-6f);
    // Opaque halfway along, so the blend between the two keys does not fade.
    EXPECT_EQ(sticker.Evaluate(0.5f).a, 1.0f);
    EXPECT_FALSE(KelvoColors::alienBulletGradient().colorKeys().empty());
}

}  // namespace PresetsTests
