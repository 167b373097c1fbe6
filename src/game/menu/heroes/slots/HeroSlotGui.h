/*
 * Declares a component that keeps the item it displays, that item's state and one loaded-texture
 * record as its own fields. Outside code hands over an item and hero through Initialize, reads the
 * current item and state back through two accessors, and supplies the callback that opens an item.
 * Picture loading, the show-up animation and the arrow animation are private steps, each with
 * handles held in fields so that a later call can reach what an earlier one started.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/model/items/ItemsGui.h"

namespace Engine {
// Only handles to these types are named here, so forward declarations are enough; a source that
// uses their members includes the full headers. MenuTexturesLoader and ItemsGui are included
// instead, because their nested types cannot be forward declared.
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class AssetsLoader;
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class FindItemCardDialog;
class HeroManager;
class IItem;
class ItemSmallCardSimplified;
class LoadingEnergyBallGui;
class Sunburst;

/// One item slot of a hero: picture, name, level in its grade's colour, the progress of the cards its next
/// upgrade needs and, for an item still behind a tier, the tier that opens it. The variant with buttons opens the
/// item's details.
class HeroSlotGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroSlotGui>& type);
    // The parameters wrapped in Optional may arrive empty, so the fields filled from them can be
    // null, while the texture loader and the hero manager are required. The menu has no field of
    // its own here.
    void Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> texturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void FirstInitialize();
    void Initialize(Engine::Ref<IItem> item, const Engine::Ref<Hero>& hero);
    // Gives outside code a way into the private OnFindCards without a press on a button.
    void TutorialClick() { OnFindCards(); }

    /// Opens the slot's item for the owner, which knows the dialogs and takes the screen's snapshot first.
    std::function<void(Engine::Ref<IItem> item, ItemsGui::ItemState state)> openItem;

    // Returns a reference to the field, so it follows later changes of the slot's item; copy the
    // Ref to hold on to one item. It is null until an item is set.
    const Engine::Ref<IItem>& item() const { return m_Item; }
    ItemsGui::ItemState itemState() const { return m_ItemState; }
    /// The picture's size that fits the part of it the item covers into the box.
    static Engine::Vector2 PictureSize(Engine::Vector2 box, Engine::Vector2 spriteSize, Engine::Vector2 textureSize);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> cardRectTransform;

private:
    void OnDisable() override;
    void OnDestroy() override;
    // The item is taken by value, so the task has its own handle and a change of m_Item during the
    // wait does not swap the item under it.
    Engine::Task<> LoadPicture(Engine::Ref<IItem> item);
    void UnloadPicture();
    void SizePicture();
    void ShowBackdrop(bool shown, const Hero& hero);
    void SetLoadingShown(bool shown);
    void PlayShowUp();
    void StopShowUp();
    void AnimateArrow(bool animate);
    void OnFindCards();
    void OnBottomButton();
    std::string Localize(const std::string& id) const;

    bool m_HasButton = false;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_SlotTitle;
    Engine::Ref<Engine::Text> m_ItemName;
    Engine::Ref<Engine::GameObject> m_ItemLevelPart;
    Engine::Ref<Engine::Image> m_ItemLevelBackground;
    Engine::Ref<Engine::Text> m_ItemLevel;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::UiParticles> m_DotParticle;
    Engine::Ref<Engine::RawImage> m_ItemTexture;
    Engine::Ref<LoadingEnergyBallGui> m_LoadingEnergyBall;
    Engine::Ref<ItemSmallCardSimplified> m_ItemSmallCard;
    Engine::Ref<Engine::GameObject> m_CardProgressPart;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_UpgradeArrow;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Button> m_FindCardButton;
    Engine::Ref<Engine::Image> m_ButtonBackground;
    Engine::Ref<Engine::Text> m_ButtonName;
    Engine::Ref<Engine::GameObject> m_LockedPart;
    Engine::Ref<Engine::Text> m_LockedHint;
    Engine::Ref<Engine::RectTransform> m_UnlockTierInfoRectTransform;
    Engine::Ref<Engine::Text> m_LockedTierNumber;
    Engine::AnimationCurve m_ShowUpCurve = Engine::AnimationCurve::UnitEaseInOut();

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<FindItemCardDialog>> m_FindItemCardDialog;
    Engine::Vector2 m_MaxItemSize{280, 344};
    Engine::Ref<IItem> m_Item;
    // Starts as Locked, so a slot read before it has an item reports a locked state together with
    // a null item.
    ItemsGui::ItemState m_ItemState = ItemsGui::ItemState::Locked;
    // Created with the component, so a record exists before the first load. Successive loads have
    // to share it, since the texture loader tells from the record which of them may still touch
    // the image.
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    // Kept apart from the show-up tweens, so that either animation can be stopped without the
    // other.
    Engine::Tween m_ArrowTween;
    std::vector<Engine::Tween> m_ShowUpTweenList;
};

}  // namespace Kelvo
