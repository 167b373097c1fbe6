/*
 * Walks ranges of enum values and checks that the preset look-ups return names, sprites and
 * definitions for them, then that a value without a preset throws. The expected localization ids
 * are built from the enumerators' own names, so renaming an enumerator without its preset's id
 * breaks these tests.
 */
#include <gtest/gtest.h>

#include "engine/scene/ContentFixture.h"
#include "engine/scene/ResourceIndex.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/wallet/CurrencyTypeGui.h"

namespace PresetsTests {
using namespace Kelvo;

/// The look-ups over the game's own presets.
class TypeGuiTest : public Engine::ShippedContentTest {};

// Both ends are included, and the numbers are cast without checking that an enumerator exists. A
// new enumerator past the last number is not covered until the range in the calling test is
// widened.
template <class E>
std::vector<E> ValuesOf(int first, int last) {
    std::vector<E> values;
    for (int value = first; value <= last; ++value) values.push_back(static_cast<E>(value));
    return values;
}

TEST_F(TypeGuiTest, EveryValueThatHeroesUseHasAPreset) {
    for (ElementType element : ValuesOf<ElementType>(1, 5))
        EXPECT_EQ(ElementTypeGui::GetLocalizationName(element),
                  "ID_Element" + Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element)));
    for (Faction faction : ValuesOf<Faction>(0, 11)) EXPECT_FALSE(FactionGui::GetIconSpriteName(faction).empty());
    // Weapon types are flags, so their values do not run in sequence and are listed by name.
    for (WeaponType type : {WeaponType::AssaultRifle, WeaponType::LMG, WeaponType::SniperRifle, WeaponType::Shotgun})
        EXPECT_FALSE(WeaponTypeGui::GetLocalizationName(type).empty());
    for (ArenaTheme theme : ValuesOf<ArenaTheme>(0, 13)) EXPECT_TRUE(ArenaThemeGui::GetDefinition(theme));
    EXPECT_EQ(ElementTypeGui::GetHeroIdForButton(ElementType::Toxic), "Penelope");
    EXPECT_EQ(ElementTypeGui::GetColor(ElementType::Electric), (Engine::Color{0x3F / 255.0f, 0xC8 / 255.0f, 1, 1}));
}

TEST_F(TypeGuiTest, EveryGradeAndCurrencyHasAPreset) {
    for (Grade grade : ValuesOf<Grade>(1, 5)) {
        EXPECT_EQ(CardsGui::GetLocalizationName(grade),
                  "ID_Grade" + Engine::TypeOf<Grade>().EnumName(static_cast<int64_t>(grade)));
        EXPECT_NE(CardsGui::GetSmallBackgroundSpriteName(grade), CardsGui::GetBigBackgroundSpriteName(grade));
    }
    for (CurrencyType type : ValuesOf<CurrencyType>(0, 14)) {
        const auto preset = CurrencyTypeGui::GetPreset(type);
        EXPECT_EQ(preset->titleLocalizationId,
                  "ID_Currency" + Engine::TypeOf<CurrencyType>().EnumName(static_cast<int64_t>(type)));
        EXPECT_FALSE(preset->bigTextureName.empty());
    }
}

TEST_F(TypeGuiTest, AValueWithoutAPresetThrowsNamingItsPath) {
    try {
        WeaponTypeGui::GetIconSpriteName(WeaponType::All);
        // Without this line a look-up that returned normally would let the test pass, as nothing
        // in the handler would run.
        FAIL() << "a class of several flags has no preset";
    } catch (const Engine::NullReferenceError& error) {
        // The path ends in the enumerator's name, which tells from the message alone which preset
        // is absent.
        EXPECT_NE(std::string(error.what()).find("definitions/presets/WeaponTypes/All"), std::string::npos)
            << error.what();
    }
}

}  // namespace PresetsTests
