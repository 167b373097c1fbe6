/*
 * Holds the starting values of the interface's colours and gradients as public fields of two data
 * assets. `Hex` turns the literals into colours while a preset is being constructed. The string
 * fields are values of their own, not derived from the colour fields, so changing a colour leaves
 * a text of the same name as it was. `KelvoColors` reads the fields of both classes by name, so
 * renaming or removing one means changing its accessor there too. `Gradients` builds its key
 * colours with the same `Hex`, so it has to stand after `Colors`.
 */
#pragma once
#include <string>

#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo::DataPresets {

/// The game's palette: one field per named colour of `KelvoColors`, a colour or a rich-text colour text ("#RRGGBB"
/// or "#RRGGBBAA") for colour tags. A fresh preset holds the palette below; the asset may change any of them.
class Colors : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<Colors>& type);

    /// A colour of eight hexadecimal digits, red, green, blue and alpha.
    static Engine::Color Hex(const char* rgba) {
        // For example, "D02732FF" gives red 208, green 39, blue 50 and alpha 255, each out of 255.
        // The digits are written without a leading '#', unlike the text fields below. The function
        // is static so that the field initialisers here and in `Gradients` can call it without a
        // finished `Colors` object.
        Engine::Color color;
        color.ParseHex(rgba);
        return color;
    }

    // White, black and grey.
    Engine::Color white = Hex("FFFFFFFF");
    // In the white shades with three digits in their name, the number is the alpha out of 255: B0
    // is 176, 9A is 154, 86 is 134 and 64 is 100. `whiteHalf` has 80, which is 128 of 255.
    Engine::Color white176 = Hex("FFFFFFB0");
    Engine::Color white154 = Hex("FFFFFF9A");
    Engine::Color white134 = Hex("FFFFFF86");
    Engine::Color whiteHalf = Hex("FFFFFF80");
    Engine::Color white100 = Hex("FFFFFF64");
    // The name does not give the alpha byte here: 35 is 53 of 255, about 0.21.
    Engine::Color white02 = Hex("FFFFFF35");
    // White with alpha 0 rather than black, so a fade between this and `white` changes only the
    // alpha and does not darken on the way.
    Engine::Color transparent = Hex("FFFFFF00");
    // The number is again the alpha: 20 is 32, 4D is 77 and 80 is 128, or about 0.13, 0.30 and
    // 0.50.
    Engine::Color black32 = Hex("00000020");
    Engine::Color black77 = Hex("0000004D");
    Engine::Color black128 = Hex("00000080");
    Engine::Color grayBlue = Hex("ACCAD4FF");
    Engine::Color grayDifficulty = Hex("A6A6A6FF");
    Engine::Color graySliderHandler = Hex("808AB2FF");
    Engine::Color grayOffline = Hex("9EA1D9FF");
    Engine::Color grayChatTime = Hex("999999FF");
    // A dark navy that lets the background through: AA is 170 of 255, about two thirds opaque.
    Engine::Color grayDailyOp = Hex("0C2147AA");
    // Here the number is the brightness, not the alpha: A4 is 164 in red, green and blue, and the
    // colour is opaque.
    Engine::Color gray164 = Hex("A4A4A4FF");
    std::string whiteString = "#FFFFFF";
    // The last two digits put the alpha into the text itself: 88 is 136 of 255, about 0.53.
    std::string whiteAlpha136String = "#FFFFFF88";

    // Red.
    Engine::Color red = Hex("D02732FF");
    Engine::Color redDefeat = Hex("FF4666FF");
    Engine::Color redUsed = Hex("D75D5DFF");
    Engine::Color redEnemy = Hex("F9576AFF");
    Engine::Color redImmune = Hex("EA3B44FF");
    Engine::Color redRecommended = Hex("DB272EFF");
    Engine::Color redJoinType = Hex("FF81CBFF");
    Engine::Color redLowContribution = Hex("FF4877FF");
    Engine::Color redOffline = Hex("FE2525FF");
    Engine::Color redMultiplayerGlow = Hex("E95577FF");
    Engine::Color redCalendarMissed = Hex("FD1E48FF");
    Engine::Color redPvPEnemy = Hex("FFC3C3FF");
    std::string redString = "#DB272E";
    std::string redEventString = "#FF494A";

    // Green.
    Engine::Color green = Hex("73E289FF");
    Engine::Color greenUpgrade = Hex("31EC6CFF");
    Engine::Color greenLevelUpGlow = Hex("40DA79FF");
    Engine::Color greenArena = Hex("3AFFB4FF");
    Engine::Color greenHeadShotBonus = Hex("00FF3DFF");
    Engine::Color greenQuestion = Hex("8AFFD1FF");
    Engine::Color greenDailyGold = Hex("3AF3B7FF");
    Engine::Color greenJoinType = Hex("3FFFD4FF");
    Engine::Color greenAlliance = Hex("3BEBC7FF");
    Engine::Color greenHeroUnlock = Hex("67FF9AFF");
    Engine::Color greenExchangeShortcut = Hex("1DFF42FF");
    Engine::Color greenHolidayArenaShortcut = Hex("08C685FF");
    Engine::Color greenDailyGoldShortcut = Hex("05C685FF");
    std::string greenArenaString = "#3AFFB4";
    std::string greenHeadShotBonusString = "#58FF73";
    std::string greenDailyGoldString = "#3AF3B7";
    std::string greenAllianceString = "#3FFFD4";

    // Azure.
    Engine::Color azure = Hex("3FFFFCFF");
    Engine::Color azureGlow = Hex("8DFFF8FF");
    // The two hidden shades repeat the red, green and blue of `azure` and `azureGlow` with alpha
    // 0, so a fade between shown and hidden keeps its hue. Change a shade and its hidden form
    // together.
    Engine::Color azureHidden = Hex("3FFFFC00");
    Engine::Color azureGlowHidden = Hex("8DFFF800");
    Engine::Color azureOnRaid = Hex("2EE4E8FF");
    Engine::Color azureFrenzyOverlay = Hex("1FCBE3FF");
    Engine::Color azureProgressBar = Hex("5AF5F2FF");
    Engine::Color azureCatalystLab = Hex("41CDE3FF");
    Engine::Color azureGoldStoreShortcut = Hex("41CEE3FF");
    Engine::Color azureVersusShortcut = Hex("00EEE6FF");
    std::string azureString = "#3FFFFC";

    // Blue.
    Engine::Color blue = Hex("1871E8FF");
    Engine::Color blueLevelUpGlow = Hex("40DAD5FF");
    // Starts equal to `blue` but is a field of its own, so either can be recoloured without the
    // other.
    Engine::Color blueLoading = Hex("1871E8FF");
    Engine::Color blueRaid = Hex("2E64F3FF");
    Engine::Color blueEventShortcut = Hex("1FC9FEFF");
    Engine::Color blueFaction = Hex("52B2DFFF");
    Engine::Color blueParticle = Hex("BDFDFFFF");
    std::string blueFactionString = "#265FFF";

    // Yellow, gold and orange.
    Engine::Color yellow = Hex("FFEE49FF");
    Engine::Color yellowDistrict = Hex("FFEB28FF");
    Engine::Color yellowVipLevel = Hex("FED42DFF");
    Engine::Color yellowBoss = Hex("F0E14EFF");
    Engine::Color yellowStarter = Hex("FFDD60FF");
    Engine::Color yellowStarterGlow = Hex("FDCD2BFF");
    Engine::Color yellowStarterExclusive = Hex("F6C419FF");
    Engine::Color yellowArena = Hex("FBD93CFF");
    Engine::Color yellowArenaFinish = Hex("FFDE42FF");
    Engine::Color yellowOperationPackShortcut = Hex("E5B239FF");
    Engine::Color yellowCalendarToday = Hex("FFBE23FF");
    Engine::Color yellowAlliance = Hex("EBC334FF");
    Engine::Color yellowSunburst = Hex("FEF974FF");
    Engine::Color gold = Hex("FDE803FF");
    Engine::Color goldOperation = Hex("FFC235FF");
    Engine::Color goldDailyGold = Hex("FEE167FF");
    Engine::Color goldAllianceLevel = Hex("E5AF32FF");
    Engine::Color goldAlienGift = Hex("FED852FF");
    Engine::Color goldCalendar = Hex("FFD236FF");
    Engine::Color orange = Hex("FFC33AFF");
    Engine::Color orangeTime = Hex("F2CE50FF");
    Engine::Color orangeRecommended = Hex("EEA800FF");
    std::string yellowString = "#F3CF69";
    std::string yellowVipString = "#FDDA4E";
    std::string yellowBrightString = "#FFEE49";
    std::string yellowMaxLevelString = "#D8FF00";
    std::string orangeString = "#EEA800";
    std::string goldString = "#E5D519";
    std::string goldOperationString = "#FFC235";
    std::string goldDailyGoldString = "#FEE167";
    std::string goldAllianceLevelString = "#E5AF32";

    // Pink, purple and magenta.
    Engine::Color pink = Hex("FF3D78FF");
    Engine::Color pinkHeal = Hex("FF5B7AFF");
    Engine::Color purpleGrowthFundShortcut = Hex("9345FFFF");
    Engine::Color purpleArenaShortcut = Hex("981EFFFF");
    Engine::Color magentaPowerFightShortcut = Hex("C82CEAFF");

    // Combat and versus.
    Engine::Color headShot = Hex("3EF3FFFF");
    Engine::Color critical = Hex("FFD22CFF");
    Engine::Color winGlow = Hex("4EF5F3FF");
    Engine::Color loseGlow = Hex("DE589EFF");
    Engine::Color myColor = Hex("3144FFFF");
    Engine::Color opponentColor = Hex("FF389AFF");
    Engine::Color versusAlertColor = Hex("3A7375FF");
    // Both versus backgrounds have alpha 4A, 74 of 255 or about 0.29, so they tint what lies
    // behind them instead of covering it.
    Engine::Color versusWinBg = Hex("48FFFB4A");
    Engine::Color versusDefeatBg = Hex("FF77894A");
    Engine::Color versusDefeatFont = Hex("F19CBAFF");
    Engine::Color versusDefeatGlow = Hex("FFA1E5FF");

    // Health bars and armour.
    Engine::Color healthBarRed = Hex("FF0000C8");
    Engine::Color healthBarGreen = Hex("44FD89FF");
    Engine::Color blueArmor = Hex("1D59BAFF");
    Engine::Color blueArmorDamage = Hex("106BFFFF");
    // Black at alpha 65, which is 101 of 255 or about 0.40.
    Engine::Color healthBarBg = Hex("00000065");

    // Modes, stores and offers.
    Engine::Color missionDifficultyNormal = Hex("66EAE8FF");
    Engine::Color missionDifficultyHard = Hex("D03475FF");
    Engine::Color darkZonePurple = Hex("8542EDFF");
    Engine::Color eventStoreBlue = Hex("2E64F3FF");
    Engine::Color mysteriousCalendarYellow = Hex("FFCF5BFF");
    // The two pack backgrounds are faint tints: 1A is 26 of 255 and 1C is 28, about 0.10 and 0.11.
    // At full alpha they would hide what is drawn beneath them.
    Engine::Color starterPackBasicBackground = Hex("E77AA11A");
    Engine::Color starterPackExclusiveBackground = Hex("E0D5251C");
    Engine::Color dailyDeals = Hex("0DFFFCFF");
    Engine::Color weeklyDeals = Hex("19FF95FF");
    Engine::Color monthlyDeals = Hex("FFF119FF");
    Engine::Color lowContributionHighlight = Hex("F7144FFF");
    Engine::Color claimHighlight = Hex("EEA800FF");
    std::string ammoGreenString = "#44FD89";
    std::string ammoAzureString = "#8DFFF8";

    // Purchase messages.
    Engine::Color redPurchaseError = Hex("FF4545FF");
    std::string redPurchaseErrorString = "#FF4545";
    Engine::Color yellowPurchaseWarning = Hex("ECCA31FF");
    std::string yellowPurchaseWarningString = "#ECCA31";
};

/// The two colour ramps of the interface.
class Gradients : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<Gradients>& type) {
        // The quoted names are plain strings, so renaming a member does not rename them.
        // `rainbowGradient` is a function and not a field, so it is not described here.
        type.Name("Kelvo::DataPresets::Gradients")
            .Base<Engine::DataAsset>()
            .Field("alienBulletGradient", &Gradients::alienBulletGradient)
            .Field("valueStickerGradient", &Gradients::valueStickerGradient);
    }

    // Has no ramp of its own here: it holds whatever a default `Engine::Gradient` holds until a
    // value is assigned.
    Engine::Gradient alienBulletGradient;
    // The first list holds colour keys, orange at position 0 and red at position 1. The second
    // holds alpha keys in the same order of value and position, so the alpha is 1 at both ends and
    // the sticker does not fade along the ramp.
    Engine::Gradient valueStickerGradient{{{Colors::Hex("E08F26FF"), 0}, {Colors::Hex("F94646FF"), 1}},
                                          {{1, 0}, {1, 1}}};
    /// The framework's rainbow, made anew on each read.
    static Engine::Gradient rainbowGradient();
};

}  // namespace Kelvo::DataPresets
