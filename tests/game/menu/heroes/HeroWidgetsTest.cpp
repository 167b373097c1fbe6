/*
 * Checks several hero widgets on their own: layout and gesture calculations, a star record, the
 * nanobot panel's fade and the reuse of a loaded picture. The calculations are static functions
 * fed with numbers and need no objects. The other tests build game objects by hand, and those of
 * the panel and the picture step time with RunFrames to stop in the middle of a fade or a wait.
 * Their steps depend on their order, since each starts from the state that the one before it left.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/level/HeroLevelAndExperienceGui.h"
#include "game/menu/heroes/level/HeroLevelUpOverlayGui.h"
#include "game/menu/heroes/level/NanobotRecordGui.h"
#include "game/menu/heroes/list/FilteredHeroGroupGui.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/skills/HeroSkillUpgradeGui.h"
#include "game/menu/heroes/slots/HeroSlotGui.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/heroes/upgrade/HeroPowerGui.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace MenuTests {

using namespace Kelvo;
using Engine::Ref;
using Engine::Vector2;

class HeroWidgetsTest : public ChromeTest {
protected:
    static Ref<Engine::Image> ChildImage(Engine::GameObject& parent, const char* name) {
        auto child = Engine::GameObject::Create(name, &parent.transform());
        child->AddComponent<Engine::RectTransform>();
        return child->AddComponent<Engine::Image>();
    }
};

// The rows are the heroes divided by the columns, rounded up; each is 413 high, and 112 is added
// once per group. Nine heroes in four columns take three rows, 3 x 413 + 112 = 1351, while four
// heroes fill one row exactly and start no second.
TEST_F(HeroWidgetsTest, AGroupOfTheGroupedListHasARowOfRecordsPerColumnsThatItsAreaHolds) {
    const struct {
        float width;
        int heroes, columns;
        float height;
    } cases[] = {{720, 5, 3, 2 * 413 + 112},
                 {1060, 4, 4, 413 + 112},
                 {1060, 9, 4, 3 * 413 + 112},
                 // An area narrower than one record still lays out one column.
                 {100, 2, 1, 2 * 413 + 112}};
    for (const auto& c : cases) {
        EXPECT_EQ(FilteredHeroGroupGui::Columns(c.width), c.columns) << c.width;
        EXPECT_FLOAT_EQ(FilteredHeroGroupGui::Height(c.heroes, FilteredHeroGroupGui::Columns(c.width)), c.height)
            << c.width << " " << c.heroes;
    }
}

// The sideways part must be larger than the vertical one, so the even diagonal {100, 100} gives 0,
// as does no movement. The sign is the reverse of the stroke's: 300 to the left gives 1, 300 to
// the right -1.
TEST_F(HeroWidgetsTest, OnlyAMostlySidewaysSwipeMovesToAnotherHero) {
    const struct {
        Vector2 stroke;
        int direction;
    } cases[] = {{{-300, 20}, 1}, {{300, -40}, -1}, {{100, 100}, 0}, {{20, -300}, 0}, {{0, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(HeroUpgradeScreen::SwipeDirection(c.stroke), c.direction) << c.stroke.x << "," << c.stroke.y;
}

// The scale is the smaller of box width by item width and box height by item height, and it
// applies to the whole picture, so the item fits while the rest of the picture may reach beyond
// the box.
TEST_F(HeroWidgetsTest, AnItemPictureIsScaledSoThatThePartTheItemCoversFitsItsBox) {
    const Vector2 weaponBox{320, 220};
    // A 1024 square whose item covers 512 x 256: the box's width limits, and the square grows with it.
    EXPECT_EQ(HeroSlotGui::PictureSize(weaponBox, {512, 256}, {1024, 1024}), Vector2(640, 640));
    // A picture that is only the item fills the box by its limiting side.
    EXPECT_EQ(HeroSlotGui::PictureSize(weaponBox, {256, 128}, {256, 128}), Vector2(320, 160));
    // An item in the middle half of its picture: the whole picture is twice the box's limiting side.
    EXPECT_EQ(HeroSlotGui::PictureSize({280, 220}, {128, 128}, {256, 256}), Vector2(440, 440));
    // Without a size the box is the picture.
    EXPECT_EQ(HeroSlotGui::PictureSize(weaponBox, {0, 0}, {256, 128}), weaponBox);
}

// With empty stars shown, an ascension level of at least the star's number makes it ascended,
// otherwise a tier of at least that number lights it, otherwise it is gray. Without empty stars a
// tier below the number hides the star, even at ascension level 3.
TEST_F(HeroWidgetsTest, AStarIsLitPerTierAscendedPerAscensionLevelAndGrayOrHiddenBeyond) {
    auto object = Engine::GameObject::Create("Star");
    object->AddComponent<Engine::RectTransform>();
    auto star = object->AddComponent<HeroStarRecord>();
    auto image = ChildImage(*object, "Image");
    auto effect = ChildImage(*object, "Effect");
    SetField(*star, "m_StarImage", image);
    SetField(*star, "m_EffectImage", effect);
    // Tier and ascension level are compared with this number, so it is set before the first
    // InitializeStar.
    star->SetNumber(3);
    const struct {
        int tier, ascension;
        bool empties, shown, glow;
        const char* sprite;
        float width;
    } cases[] = {{3, 0, true, true, false, HeroStarRecord::kStar, 32},
                 {2, 0, true, true, false, HeroStarRecord::kStarGray, 32},
                 {2, 0, false, false, false, nullptr, 0},
                 // An ascension level at the star's number is ascended even below that tier, with empty stars.
                 {2, 3, true, true, true, HeroStarRecord::kStarAscend, 42},
                 {2, 3, false, false, false, nullptr, 0},
                 {7, 4, false, true, true, HeroStarRecord::kStarAscend, 42}};
    for (const auto& c : cases) {
        // One star goes through the whole table, so a call must also clear the glow of the case
        // before and activate an image that was hidden.
        star->InitializeStar(c.tier, c.ascension, c.empties);
        const std::string label = std::to_string(c.tier) + "/" + std::to_string(c.ascension);
        EXPECT_EQ(image->gameObject().activeSelf(), c.shown) << label;
        EXPECT_EQ(effect->gameObject().activeSelf(), c.glow) << label;
        // A hidden star is not compared further; the null and 0 in its table row are only fillers.
        if (!c.shown) continue;
        EXPECT_EQ(image->sprite(), c.sprite) << label;
        EXPECT_FLOAT_EQ(image->GetComponent<Engine::RectTransform>()->sizeDelta().x, c.width) << label;
    }
}

// Closing fades the panel out and deactivates its object at the end. A Show during that fade must
// stop it, or its end would switch off the panel just opened.
TEST_F(HeroWidgetsTest, TheNanobotPanelReopenedWhileItFadesOutStaysOpen) {
    auto object = Engine::GameObject::Create("Nanobots");
    object->AddComponent<Engine::RectTransform>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto panel = object->AddComponent<HeroLevelUpOverlayGui>();
    SetField(*panel, "m_CanvasGroup", group);
    int closes = 0;
    panel->CloseClicked.Add(this, [&closes] { ++closes; });
    // Shown without a hero, as the test is only about opening and closing.
    panel->Show({});
    RunFrames(15);
    EXPECT_TRUE(panel->isOpened());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->interactable());

    // Before any frame of the fade has run, the click has already raised CloseClicked and taken
    // the group out of interaction, so a second press cannot land during the fade.
    panel->ClickClose();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(group->interactable());
    RunFrames(3);  // within the closing fade
    panel->Show({});
    // Fifteen frames outlast the closing fade, as the last close below shows, so a fade that had
    // survived the reopening would have hidden the object by now.
    RunFrames(15);
    EXPECT_TRUE(panel->isOpened());
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    panel->ClickClose();
    RunFrames(15);
    EXPECT_FALSE(panel->isOpened());
    EXPECT_FALSE(object->activeSelf());
    // The handler refers to the local counter, which is destroyed before the panel is, so it is
    // removed before the test returns.
    panel->CloseClicked.RemoveAll(this);
}

// The record says which picture the image holds and whether it has arrived. Requests are judged by
// it: the same reference only needs the picture and the indicator switched, or a wait for the
// arrival.
TEST_F(HeroWidgetsTest, ARequestForThePictureAnImageHoldsShowsItAndHidesTheIndicatorWithoutLoadingAgain) {
    auto managers = Engine::GameObject::Create("Managers");
    auto manager = managers->AddComponent<HeroBigTextureManager>();
    manager->Construct({}, managers->AddComponent<Tarnwick::Core::MenuTexturesLoader>());
    auto picture = Engine::GameObject::Create("Picture");
    picture->AddComponent<Engine::RectTransform>();
    auto image = picture->AddComponent<Engine::RawImage>();
    auto loading = Engine::GameObject::Create("Loading");
    auto record = Engine::New<HeroBigTextureManager::LoadedTexture>();
    const Engine::AssetReference first{"art/heroes/Nolan.png"}, second{"art/heroes/Gray.png"};
    // Written by hand to look like a finished load of the first picture, so no file has to be
    // read.
    record->reference = first;
    record->arrived = true;
    loading->SetActive(false);

    // Another hero's request hides the picture, and the player moves back before its load starts.
    Engine::CancellationSource moved;
    // Cancelled before the call, so the request stops ahead of its load. By then it has swapped
    // the picture for the indicator, but the record still names the first picture.
    moved.Cancel();
    manager->SetUpTextureAsync(second, image, loading, record, moved.Token()).Forget();
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(record->reference, first);
    // The record still names this picture as arrived, so it is shown within the call, with no
    // frame run. Had the cancelled request overwritten the reference, this would count as a new
    // picture.
    manager->SetUpTextureAsync(first, image, loading, record, Engine::CancellationSource().Token()).Forget();
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(record->reference, first);

    // The same picture asked for again while it is on its way: the indicator goes once it has arrived.
    record->arrived = false;
    loading->SetActive(true);
    // The reference matches but the picture has not arrived, so the request waits on the flag and
    // the indicator stays.
    manager->SetUpTextureAsync(first, image, loading, record, Engine::CancellationSource().Token()).Forget();
    RunFrames(2);
    EXPECT_TRUE(loading->activeSelf());
    // Set by hand in the loader's place; the waiting request has two frames to notice it.
    record->arrived = true;
    RunFrames(2);
    EXPECT_FALSE(loading->activeSelf());

    // Lists of different lengths give nothing back.
    manager->UnloadTextures({image}, loading, {});
    EXPECT_EQ(CountLines("Wrong number of something. Images:1 States:0"), 1u);
    EXPECT_EQ(record->reference, first);
}

}  // namespace MenuTests
