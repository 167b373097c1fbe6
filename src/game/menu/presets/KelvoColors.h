/*
 * Forwards named reads of the interface colours to two cached presets, `Colors` and `Gradients`. A
 * call such as `red()` goes through `allColors()`, which loads the preset if its slot is still
 * empty, and then reads the field of the same name. Colours come back as copies, while texts and
 * gradients come back as references into the preset. No setup call is needed, but the first read
 * has to come after the game's content can be found, so do not read a colour from a static
 * initialiser. A new colour needs a field in `Colors` and an accessor here.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/presets/Colors.h"

namespace Kelvo {

/// The game's named interface colours, read from the palette presets so that one asset recolours every menu and
/// the mission's HUD. The presets load at the first read; each read reads the loaded preset again, so a changed
/// preset shows at once. Gradients are shared: read them, never change them.
class KelvoColors {
public:
    // These paths serve twice: as the key given to `DefinitionAssets::Load` and as the text of the
    // error when nothing is found there. Moving an asset means changing its path here.
    static constexpr const char* kColorsPath = "definitions/presets/Colors";
    static constexpr const char* kGradientsPath = "definitions/presets/Gradients";

    /// The loaded presets; a missing asset throws `NullReferenceError` naming its path.
    static const Engine::Ref<DataPresets::Colors>& allColors();
    // Has its own slot, apart from the colours: reading a colour does not load the gradients, and
    // a missing gradient asset leaves the colour accessors working. After a failed load the slot
    // stays empty, so the next read tries again and throws again if the asset is still absent.
    static const Engine::Ref<DataPresets::Gradients>& allGradients();

    // White, black and grey.
    static Engine::Color white() { return allColors()->white; }
    // The result is the caller's own copy: changing its alpha for a fade touches neither the
    // preset nor other callers. A copy kept in a member does not follow later changes of the
    // preset, so call the accessor again to pick them up.
    static Engine::Color white176() { return allColors()->white176; }
    static Engine::Color white154() { return allColors()->white154; }
    static Engine::Color white134() { return allColors()->white134; }
    static Engine::Color whiteHalf() { return allColors()->whiteHalf; }
    static Engine::Color white100() { return allColors()->white100; }
    static Engine::Color white02() { return allColors()->white02; }
    // Carries white's red, green and blue in the starting palette, so it suits fades to and from
    // `white()`. For a fade of a dark shade, take that shade and set its alpha to 0 instead.
    static Engine::Color transparent() { return allColors()->transparent; }
    static Engine::Color black32() { return allColors()->black32; }
    static Engine::Color black77() { return allColors()->black77; }
    static Engine::Color black128() { return allColors()->black128; }
    static Engine::Color grayBlue() { return allColors()->grayBlue; }
    static Engine::Color grayDifficulty() { return allColors()->grayDifficulty; }
    static Engine::Color graySliderHandler() { return allColors()->graySliderHandler; }
    static Engine::Color grayOffline() { return allColors()->grayOffline; }
    static Engine::Color grayChatTime() { return allColors()->grayChatTime; }
    static Engine::Color grayDailyOp() { return allColors()->grayDailyOp; }
    static Engine::Color gray164() { return allColors()->gray164; }
    // The text accessors return a reference to the string inside the preset, so no string is
    // copied per read and a later change of the field shows through the reference. Copy the text
    // if it must stay as it was. It already begins with '#', so a tag built from it must not add
    // another.
    static const std::string& whiteString() { return allColors()->whiteString; }
    // Has eight digits where `whiteString()` has seven characters in all, so code that cuts or
    // measures these texts must not assume one length.
    static const std::string& whiteAlpha136String() { return allColors()->whiteAlpha136String; }

    // Red.
    static Engine::Color red() { return allColors()->red; }
    static Engine::Color redDefeat() { return allColors()->redDefeat; }
    static Engine::Color redUsed() { return allColors()->redUsed; }
    static Engine::Color redEnemy() { return allColors()->redEnemy; }
    static Engine::Color redImmune() { return allColors()->redImmune; }
    static Engine::Color redRecommended() { return allColors()->redRecommended; }
    static Engine::Color redJoinType() { return allColors()->redJoinType; }
    static Engine::Color redLowContribution() { return allColors()->redLowContribution; }
    static Engine::Color redOffline() { return allColors()->redOffline; }
    static Engine::Color redMultiplayerGlow() { return allColors()->redMultiplayerGlow; }
    static Engine::Color redCalendarMissed() { return allColors()->redCalendarMissed; }
    static Engine::Color redPvPEnemy() { return allColors()->redPvPEnemy; }
    // In the starting palette this is the shade of `redRecommended()`, DB272E, and not that of
    // `red()`, D02732. Text that should match a graphic in `red()` needs another value.
    static const std::string& redString() { return allColors()->redString; }
    // FF494A has no colour accessor of the same value in the starting palette.
    static const std::string& redEventString() { return allColors()->redEventString; }

    // Green.
    static Engine::Color green() { return allColors()->green; }
    static Engine::Color greenUpgrade() { return allColors()->greenUpgrade; }
    static Engine::Color greenLevelUpGlow() { return allColors()->greenLevelUpGlow; }
    static Engine::Color greenArena() { return allColors()->greenArena; }
    // Differs from its text form: the colour starts as 00FF3D and `greenHeadShotBonusString()` as
    // the paler 58FF73. Tagged text and a tinted graphic will not look the same.
    static Engine::Color greenHeadShotBonus() { return allColors()->greenHeadShotBonus; }
    static Engine::Color greenQuestion() { return allColors()->greenQuestion; }
    static Engine::Color greenDailyGold() { return allColors()->greenDailyGold; }
    static Engine::Color greenJoinType() { return allColors()->greenJoinType; }
    static Engine::Color greenAlliance() { return allColors()->greenAlliance; }
    static Engine::Color greenHeroUnlock() { return allColors()->greenHeroUnlock; }
    static Engine::Color greenExchangeShortcut() { return allColors()->greenExchangeShortcut; }
    // Starts almost equal to `greenDailyGoldShortcut()`, 08C685 against 05C685, but the two are
    // separate fields and can be changed apart.
    static Engine::Color greenHolidayArenaShortcut() { return allColors()->greenHolidayArenaShortcut; }
    static Engine::Color greenDailyGoldShortcut() { return allColors()->greenDailyGoldShortcut; }
    static const std::string& greenArenaString() { return allColors()->greenArenaString; }
    static const std::string& greenHeadShotBonusString() { return allColors()->greenHeadShotBonusString; }
    static const std::string& greenDailyGoldString() { return allColors()->greenDailyGoldString; }
    // Starts as 3FFFD4, which is the shade of `greenJoinType()`; `greenAlliance()` is the slightly
    // darker 3BEBC7.
    static const std::string& greenAllianceString() { return allColors()->greenAllianceString; }

    // Azure.
    static Engine::Color azure() { return allColors()->azure; }
    static Engine::Color azureGlow() { return allColors()->azureGlow; }
    // Use this as the end point of a fade from `azure()`, and `azureGlowHidden()` for one from
    // `azureGlow()`. Crossing the pairs would shift the hue during the fade.
    static Engine::Color azureHidden() { return allColors()->azureHidden; }
    static Engine::Color azureGlowHidden() { return allColors()->azureGlowHidden; }
    static Engine::Color azureOnRaid() { return allColors()->azureOnRaid; }
    static Engine::Color azureFrenzyOverlay() { return allColors()->azureFrenzyOverlay; }
    static Engine::Color azureProgressBar() { return allColors()->azureProgressBar; }
    // One step of green away from `azureGoldStoreShortcut()`, 41CDE3 against 41CEE3, so the eye
    // will hardly tell them apart, but each has its own field.
    static Engine::Color azureCatalystLab() { return allColors()->azureCatalystLab; }
    static Engine::Color azureGoldStoreShortcut() { return allColors()->azureGoldStoreShortcut; }
    static Engine::Color azureVersusShortcut() { return allColors()->azureVersusShortcut; }
    // Matches `azure()` in the starting palette, so text and graphics may be mixed.
    static const std::string& azureString() { return allColors()->azureString; }

    // Blue.
    static Engine::Color blue() { return allColors()->blue; }
    static Engine::Color blueLevelUpGlow() { return allColors()->blueLevelUpGlow; }
    static Engine::Color blueLoading() { return allColors()->blueLoading; }
    static Engine::Color blueRaid() { return allColors()->blueRaid; }
    static Engine::Color blueEventShortcut() { return allColors()->blueEventShortcut; }
    static Engine::Color blueFaction() { return allColors()->blueFaction; }
    static Engine::Color blueParticle() { return allColors()->blueParticle; }
    // A deeper blue than `blueFaction()`: 265FFF against 52B2DF. The two are not interchangeable.
    static const std::string& blueFactionString() { return allColors()->blueFactionString; }

    // Yellow, gold and orange.
    static Engine::Color yellow() { return allColors()->yellow; }
    static Engine::Color yellowDistrict() { return allColors()->yellowDistrict; }
    // The colour starts as FED42D and `yellowVipString()` as FDDA4E, close but not equal.
    static Engine::Color yellowVipLevel() { return allColors()->yellowVipLevel; }
    static Engine::Color yellowBoss() { return allColors()->yellowBoss; }
    static Engine::Color yellowStarter() { return allColors()->yellowStarter; }
    static Engine::Color yellowStarterGlow() { return allColors()->yellowStarterGlow; }
    static Engine::Color yellowStarterExclusive() { return allColors()->yellowStarterExclusive; }
    static Engine::Color yellowArena() { return allColors()->yellowArena; }
    static Engine::Color yellowArenaFinish() { return allColors()->yellowArenaFinish; }
    static Engine::Color yellowOperationPackShortcut() { return allColors()->yellowOperationPackShortcut; }
    static Engine::Color yellowCalendarToday() { return allColors()->yellowCalendarToday; }
    static Engine::Color yellowAlliance() { return allColors()->yellowAlliance; }
    static Engine::Color yellowSunburst() { return allColors()->yellowSunburst; }
    static Engine::Color gold() { return allColors()->gold; }
    static Engine::Color goldOperation() { return allColors()->goldOperation; }
    static Engine::Color goldDailyGold() { return allColors()->goldDailyGold; }
    static Engine::Color goldAllianceLevel() { return allColors()->goldAllianceLevel; }
    static Engine::Color goldAlienGift() { return allColors()->goldAlienGift; }
    static Engine::Color goldCalendar() { return allColors()->goldCalendar; }
    static Engine::Color orange() { return allColors()->orange; }
    static Engine::Color orangeTime() { return allColors()->orangeTime; }
    // Shares EEA800 with `orangeString()` and `claimHighlight()` in the starting palette, while
    // `orange()` is the lighter FFC33A. Use this one beside text tagged with `orangeString()`.
    static Engine::Color orangeRecommended() { return allColors()->orangeRecommended; }
    // Starts as F3CF69, a duller shade than `yellow()`. The text that matches `yellow()` is
    // `yellowBrightString()`, FFEE49.
    static const std::string& yellowString() { return allColors()->yellowString; }
    static const std::string& yellowVipString() { return allColors()->yellowVipString; }
    static const std::string& yellowBrightString() { return allColors()->yellowBrightString; }
    // D8FF00 has less red than green, so it leans towards lime next to the other yellow texts.
    static const std::string& yellowMaxLevelString() { return allColors()->yellowMaxLevelString; }
    static const std::string& orangeString() { return allColors()->orangeString; }
    // Starts as E5D519, darker than `gold()` at FDE803. The three gold texts after it do match the
    // colours of their names.
    static const std::string& goldString() { return allColors()->goldString; }
    static const std::string& goldOperationString() { return allColors()->goldOperationString; }
    static const std::string& goldDailyGoldString() { return allColors()->goldDailyGoldString; }
    static const std::string& goldAllianceLevelString() { return allColors()->goldAllianceLevelString; }

    // Pink, purple and magenta.
    static Engine::Color pink() { return allColors()->pink; }
    static Engine::Color pinkHeal() { return allColors()->pinkHeal; }
    static Engine::Color purpleGrowthFundShortcut() { return allColors()->purpleGrowthFundShortcut; }
    static Engine::Color purpleArenaShortcut() { return allColors()->purpleArenaShortcut; }
    static Engine::Color magentaPowerFightShortcut() { return allColors()->magentaPowerFightShortcut; }

    // Combat and versus.
    static Engine::Color headShot() { return allColors()->headShot; }
    static Engine::Color critical() { return allColors()->critical; }
    static Engine::Color winGlow() { return allColors()->winGlow; }
    static Engine::Color loseGlow() { return allColors()->loseGlow; }
    // `myColor()` and `opponentColor()` are fixed to a side, not to a result; the win and defeat
    // shades are separate accessors.
    static Engine::Color myColor() { return allColors()->myColor; }
    static Engine::Color opponentColor() { return allColors()->opponentColor; }
    static Engine::Color versusAlertColor() { return allColors()->versusAlertColor; }
    static Engine::Color versusWinBg() { return allColors()->versusWinBg; }
    static Engine::Color versusDefeatBg() { return allColors()->versusDefeatBg; }
    static Engine::Color versusDefeatFont() { return allColors()->versusDefeatFont; }
    static Engine::Color versusDefeatGlow() { return allColors()->versusDefeatGlow; }

    // Health bars and armour.
    static Engine::Color healthBarRed() { return allColors()->healthBarRed; }
    static Engine::Color healthBarGreen() { return allColors()->healthBarGreen; }
    static Engine::Color blueArmor() { return allColors()->blueArmor; }
    static Engine::Color blueArmorDamage() { return allColors()->blueArmorDamage; }
    static Engine::Color healthBarBg() { return allColors()->healthBarBg; }

    // Modes, stores and offers.
    static Engine::Color missionDifficultyNormal() { return allColors()->missionDifficultyNormal; }
    static Engine::Color missionDifficultyHard() { return allColors()->missionDifficultyHard; }
    static Engine::Color darkZonePurple() { return allColors()->darkZonePurple; }
    // Starts equal to `blueRaid()`, but recolouring one in the asset leaves the other alone.
    static Engine::Color eventStoreBlue() { return allColors()->eventStoreBlue; }
    static Engine::Color mysteriousCalendarYellow() { return allColors()->mysteriousCalendarYellow; }
    static Engine::Color starterPackBasicBackground() { return allColors()->starterPackBasicBackground; }
    static Engine::Color starterPackExclusiveBackground() { return allColors()->starterPackExclusiveBackground; }
    static Engine::Color dailyDeals() { return allColors()->dailyDeals; }
    static Engine::Color weeklyDeals() { return allColors()->weeklyDeals; }
    static Engine::Color monthlyDeals() { return allColors()->monthlyDeals; }
    static Engine::Color lowContributionHighlight() { return allColors()->lowContributionHighlight; }
    static Engine::Color claimHighlight() { return allColors()->claimHighlight; }
    // Starts with the six digits of `healthBarGreen()`, and `ammoAzureString()` with those of
    // `azureGlow()`. Nothing ties them together, so a recolour has to change both fields.
    static const std::string& ammoGreenString() { return allColors()->ammoGreenString; }
    static const std::string& ammoAzureString() { return allColors()->ammoAzureString; }

    // Purchase messages.
    static Engine::Color redPurchaseError() { return allColors()->redPurchaseError; }
    static const std::string& redPurchaseErrorString() { return allColors()->redPurchaseErrorString; }
    static Engine::Color yellowPurchaseWarning() { return allColors()->yellowPurchaseWarning; }
    static const std::string& yellowPurchaseWarningString() { return allColors()->yellowPurchaseWarningString; }

    // Binding the result to a `const auto&` reads the shared ramp without a copy; plain `auto`
    // makes a copy that the caller may change. The rainbow ramp is not offered here but comes from
    // `Gradients::rainbowGradient`.
    static const Engine::Gradient& valueStickerGradient() { return allGradients()->valueStickerGradient; }
    // The ramp depends on the asset, because the class gives this field no starting keys.
    static const Engine::Gradient& alienBulletGradient() { return allGradients()->alienBulletGradient; }
};

}  // namespace Kelvo
