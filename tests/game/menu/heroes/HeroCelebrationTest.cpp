/*
 * Checks the rows, stars and timeline of the hero celebrations, and the evolve price, on objects
 * built by hand. The fixture creates bare game objects, adds the component under test and fills
 * its fields by name through SetField, so a renamed field shows up when the test runs, not when it
 * compiles. Fixed looks are read straight after Initialize; animated ones follow the order
 * Initialize, HideEverything, the animate calls and then RunFrames, and their end state is
 * compared. The table-driven tests reuse their records from case to case, so an Initialize must
 * also undo what the case before it left.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/heroes/ascend/HeroAscendStarGuiRecord.h"
#include "game/menu/heroes/detail/HeroDetailStatGUIRecord.h"
#include "game/menu/heroes/evolve/HeroCelebrationDialog.h"
#include "game/menu/heroes/evolve/HeroDetailEvolveTab.h"
#include "game/menu/heroes/evolve/HeroEvolveStarGUIRecord.h"
#include "game/menu/heroes/evolve/HeroEvolveStatGUIRecord.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/start/settings/SettingsManager.h"

namespace MenuTests {

using namespace Kelvo;
using Engine::Ref;

/// The shared timeline of the celebrations, with its second part counted.
class CelebrationProbe : public HeroCelebrationDialog {
public:
    // The probe describes no fields of its own. The test that hides a celebration sets
    // m_CardCanvasGroup on it by name, and the Base link is what leads from the probe to the
    // dialog's fields.
    static void Describe(Engine::Type<CelebrationProbe>& type) {
        type.Name("MenuTests::CelebrationProbe").Base<HeroCelebrationDialog>();
    }
    // Starts the dialog's real first part, so its own timing is what runs in the test.
    void Play() { PlayFirstPart(); }
    int secondParts = 0;

private:
    // Stands in for the dialog's second part without calling it. The count tells whether, and how
    // often, the first part ran through to its end.
    void PlaySecondPart() override { ++secondParts; }
};
KELVO_REGISTER(CelebrationProbe);

class HeroCelebrationTest : public ChromeTest {
protected:
    // The rows read the game's palette.
    void SetUp() override {
        ChromeTest::SetUp();
        UseGameContent();
    }
    static Ref<Engine::GameObject> Child(Engine::GameObject& parent, const char* name) {
        auto child = Engine::GameObject::Create(name, &parent.transform());
        child->AddComponent<Engine::RectTransform>();
        return child;
    }
    template <class T>
    static Ref<T> ChildWith(Engine::GameObject& parent, const char* name) {
        return Child(parent, name)->AddComponent<T>();
    }
    /// A star record with its four images, of either kind.
    template <class Star>
    Ref<Star> MakeStar() {
        auto object = Engine::GameObject::Create("Star");
        object->AddComponent<Engine::RectTransform>();
        auto star = object->AddComponent<Star>();
        // The field name doubles as the child's name. Both star kinds answer to the same four
        // names, which lets one template build either.
        for (const char* field : {"m_StarIcon", "m_AnimationIcon", "m_AnimationIcon2", "m_EffectStarIcon"})
            SetField(*star, field, ChildWith<Engine::Image>(*object, field));
        return star;
    }
};

// The first gain is 1500 - 1234 = 266. An equal or lower next value counts as no gain, so 500 to
// 400 shows no minus either. The last case repeats the first one's numbers with isMax set, which
// alone suppresses the gain. Thousands are set apart by a non-breaking space.
TEST_F(HeroCelebrationTest, AStatisticRowShowsAGainInGreenOnlyBelowTheMaximum) {
    auto object = Engine::GameObject::Create("Row");
    object->AddComponent<Engine::RectTransform>();
    auto row = object->AddComponent<HeroDetailStatGUIRecord>();
    auto value = ChildWith<Engine::Text>(*object, "Value");
    auto upgrade = ChildWith<Engine::Text>(*object, "Upgrade");
    auto border = ChildWith<Engine::Image>(*object, "Border");
    auto upgradePart = Child(*object, "UpgradePart");
    auto maxPart = Child(*object, "MaxPart");
    SetField(*row, "m_Value", value);
    SetField(*row, "m_UpgradeValue", upgrade);
    SetField(*row, "m_Border", border);
    SetField(*row, "m_UpgradePart", upgradePart);
    SetField(*row, "m_MaxPart", maxPart);
    const struct {
        int current, next;
        bool isMax, gain;
        const char* shown;
        // Null where no gain is expected: the upgrade part is hidden then, and its text is not
        // compared.
        const char* plus;
    } cases[] = {{1234, 1500, false, true, "1\u00A0234", "+266"},
                 {500, 500, false, false, "500", nullptr},
                 {500, 400, false, false, "500", nullptr},
                 {1234, 1500, true, false, "1\u00A0234", nullptr}};
    for (const auto& c : cases) {
        // The second case follows a gain on the same row, so this call must switch the upgrade
        // part off again and turn the border from green back to black32.
        row->Initialize("Power", c.current, c.next, c.isMax);
        const std::string label = std::to_string(c.current) + ">" + std::to_string(c.next) + (c.isMax ? " max" : "");
        EXPECT_EQ(value->text(), c.shown) << label;
        EXPECT_EQ(upgradePart->activeSelf(), c.gain) << label;
        EXPECT_EQ(maxPart->activeSelf(), c.isMax) << label;
        EXPECT_EQ(border->color(), c.gain ? KelvoColors::greenUpgrade() : KelvoColors::black32()) << label;
        if (c.plus) EXPECT_EQ(upgrade->text(), c.plus) << label;
    }
}

// In the evolve dialog the ascension flag outranks the place: at 1 the star would be gray without
// it. In the ascend dialog evolvedStar matters above place 0, where it parts kStar from kStarGray.
TEST_F(HeroCelebrationTest, ACelebrationStarIsLitGreenGrayOrAscendedByItsPlaceAgainstTierAndAscension) {
    auto evolve = MakeStar<HeroEvolveStarGUIRecord>();
    auto ascend = MakeStar<HeroAscendStarGuiRecord>();
    using S = HeroEvolveStarGUIRecord;
    const struct {
        // Each dialog takes one of these two flags: isAscension goes to the evolve record and
        // evolvedStar to the ascend record. The flag that does not apply stays false.
        bool ascendDialog, isAscension, evolvedStar;
        int state;
        const char* sprite;
        bool effect;
        float width;
    } cases[] = {
        // The evolve dialog: index minus tier; an ascended star is larger and glows.
        {false, false, false, -1, S::kStar, false, 32},
        {false, false, false, 0, S::kStarGreen, false, 32},
        {false, false, false, 2, S::kStarGray, false, 32},
        {false, true, false, 1, S::kStarAscend, true, 42},
        // The ascend dialog: index minus ascension level; above it, the tier decides.
        {true, false, false, -1, S::kStarAscend, true, 42},
        {true, false, false, 0, S::kStarAscendNext, false, 32},
        {true, false, true, 1, S::kStar, false, 32},
        {true, false, false, 1, S::kStarGray, false, 32},
    };
    for (const auto& c : cases) {
        // Both kinds are read through the evolve record's type, so the assertions below are
        // written once.
        const Ref<S> star = c.ascendDialog ? ascend.As<S>() : evolve;
        if (c.ascendDialog)
            ascend->Initialize(c.state, c.evolvedStar, 1.f / 60.f);
        else
            evolve->Initialize(c.isAscension, c.state, 1.f / 60.f);
        const std::string label = std::string(c.ascendDialog ? "ascend " : "evolve ") + std::to_string(c.state);
        EXPECT_EQ(star->starIcon()->sprite(), c.sprite) << label;
        // The order of the cases matters here: place -1 leaves the ascend record glowing and 42
        // wide, and place 0 after it must switch the effect off and return to 32.
        EXPECT_EQ(star->effectStarIcon()->gameObject().activeSelf(), c.effect) << label;
        EXPECT_FLOAT_EQ(star->starIcon()->rectTransform().sizeDelta().x, c.width) << label;
    }
}

// The table above gives place 0 the kStarAscendNext sprite without a glow, so the ascended sprite
// and the active effect at the end come from the animations, not from Initialize.
TEST_F(HeroCelebrationTest, AGainedAscensionStarTurnsAscendedWithItsGlowOnceItsFlareHasShrunk) {
    auto star = MakeStar<HeroAscendStarGuiRecord>();
    star->Initialize(0, true, 1.f / 60.f);
    star->HideEverything();
    star->AnimateShow(0);
    star->AnimateGain(0);
    RunFrames(60);
    EXPECT_EQ(star->starIcon()->sprite(), HeroEvolveStarGUIRecord::kStarAscend);
    EXPECT_TRUE(star->effectStarIcon()->gameObject().activeSelf());
    // The glow settles at half opacity; one left fully opaque or faded out would fail here.
    EXPECT_FLOAT_EQ(star->effectStarIcon()->alpha(), 0.5f);
}

// The form of Initialize with a text alone makes a row without numbers: the old value is emptied
// and the arrow stays transparent throughout the animation, while the name still fades in.
TEST_F(HeroCelebrationTest, AnInformationLineAnimatesNoValuesAndEndsWithNoneShown) {
    auto object = Engine::GameObject::Create("Row");
    object->AddComponent<Engine::RectTransform>();
    auto row = object->AddComponent<HeroEvolveStatGUIRecord>();
    auto name = ChildWith<Engine::Text>(*object, "Name");
    auto old = ChildWith<Engine::Text>(*object, "Old");
    auto arrow = ChildWith<Engine::Image>(*object, "Arrow");
    SetField(*row, "m_StatName", name);
    SetField(*row, "m_OldValue", old);
    SetField(*row, "m_Arrow", arrow);
    row->Initialize("Armor unlocked!");
    row->HideEverything();
    row->Animate(1.f / 60.f, 0);
    RunFrames(90);
    EXPECT_FALSE(row->withValues());
    EXPECT_EQ(old->text(), "");
    EXPECT_FLOAT_EQ(arrow->alpha(), 0);
    EXPECT_FLOAT_EQ(name->alpha(), 1);
    // With no values beside it the name may span the whole row, hence a right anchor of 1 instead
    // of 0.5.
    EXPECT_FLOAT_EQ(name->rectTransform().anchorMax().x, 1);
    // The numbers form puts the name back in the row's left half.
    row->Initialize("Power", 10, 20);
    EXPECT_TRUE(row->withValues());
    EXPECT_FLOAT_EQ(name->rectTransform().anchorMax().x, 0.5f);
}

// The visible run is the control. It proves that 230 frames are enough for the second part to
// come, so a count of 0 in the hidden run means that hiding stopped it, not that the time was too
// short.
TEST_F(HeroCelebrationTest, HidingACelebrationInItsFirstPartEndsItsAnimatingAndItsSecondPartNeverComes) {
    for (const bool hidden : {false, true}) {
        auto object = Engine::GameObject::Create("Celebration");
        object->AddComponent<Engine::RectTransform>();
        auto celebration = object->AddComponent<CelebrationProbe>();
        SetField(*celebration, "m_CardCanvasGroup", ChildWith<Engine::CanvasGroup>(*object, "Card"));
        celebration->Play();
        EXPECT_TRUE(celebration->animating());
        RunFrames(30);
        // Deactivating the object in the middle of the first part must do two things: end the
        // animating state and drop the second part that was still to come.
        if (hidden) object->SetActive(false);
        RunFrames(200);
        // The visible run is still animating at the end, because the probe's second part only
        // counts and nothing finishes the celebration.
        EXPECT_EQ(celebration->animating(), !hidden) << hidden;
        EXPECT_EQ(celebration->secondParts, hidden ? 0 : 1) << hidden;
    }
}

// The factor is the share to pay, not the share taken off: 1001 x 0.75 = 750.75 becomes 751. A
// factor of 1 leaves the price as it is, and a price of 0 stays 0.
TEST_F(HeroCelebrationTest, TheEvolvePriceShownIsTheOneChargedWithADiscountRoundedUp) {
    EXPECT_EQ(HeroDetailEvolveTab::EvolvePrice(1001, 0.75f), 751);
    EXPECT_EQ(HeroDetailEvolveTab::EvolvePrice(2500, 1), 2500);
    EXPECT_EQ(HeroDetailEvolveTab::EvolvePrice(0, 0.5f), 0);
}

}  // namespace MenuTests
