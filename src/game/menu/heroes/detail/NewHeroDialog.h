#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class AssetsLoader;
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateData;
class CrateInfoDialog;
class CratesData;
class CratesManager;
class DialogCache;
class Hero;
class HeroLookGui;
class HeroTagRecord;
class IItem;
class OfferHeroPackTopWingsGui;

/// Presents the hero a new-hero message announces: its look, name and starting stars, its element, weapon-type
/// and faction tags, its description and faction emblem, its weapon, ability and passive skill, and the way to the
/// crate that sells it.
class NewHeroDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<NewHeroDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                   Engine::Optional<Engine::Ref<CratesManager>> crates = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    static constexpr float kStarSpacing = 52;
    /// The anchored x of star `index` in the centred row of `startTier` stars.
    static float StarX(int32_t startTier, int32_t index) {
        return static_cast<float>(1 - startTier) * (kStarSpacing / 2) + kStarSpacing * static_cast<float>(index);
    }
    /// Item pictures are squares of 1024 in which the drawing covers its sprite size: the side that makes the
    /// drawing fit the allowed box.
    static float ItemPictureSide(Engine::Vector2 maxSize, Engine::Vector2 spriteSize);

    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    /// The crate that sells the hero: the shown event crate of its faction, else the hero crate; none without
    /// crates.
    static Engine::Ref<CrateData> CrateOf(const Hero& hero, const CratesData* crates);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    using LoadedTexture = Tarnwick::Core::MenuTexturesLoader::LoadedTexture;

    void InitializeTier(int32_t startTier);
    void InitializeTags(const Hero& hero);
    void InitializeWeapon(const Hero& hero);
    void InitializeAbility(const Hero& hero);
    void InitializePassiveSkill(const Hero& hero);
    void SizeItemPicture(const IItem& item, Engine::RawImage& image) const;
    Engine::Task<> LoadItemTexture(Engine::AssetReference sprite, Engine::Ref<Engine::GameObject> loading,
                                   Engine::Ref<Engine::RawImage> image, Engine::Ref<LoadedTexture> record);
    bool isShowing() const;
    void OnCloseClicked();
    void OnBottomClicked();

    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<OfferHeroPackTopWingsGui> m_TopWingsGui;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    std::vector<Engine::Ref<HeroTagRecord>> m_Tags;
    Engine::Ref<HeroLookGui> m_HeroLookGui;
    Engine::Ref<Engine::RawImage> m_FactionBackground;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::Text> m_HeroDescription;
    Engine::Ref<Engine::Text> m_WeaponName;
    Engine::Ref<Engine::Text> m_WeaponDescription;
    Engine::Ref<Engine::RawImage> m_WeaponImage;
    Engine::Ref<Engine::GameObject> m_WeaponLoading;
    Engine::Ref<Engine::Text> m_AbilityName;
    Engine::Ref<Engine::Text> m_AbilityDescription;
    Engine::Ref<Engine::RawImage> m_AbilityImage;
    Engine::Ref<Engine::GameObject> m_AbilityLoading;
    Engine::Ref<Engine::Text> m_PassiveSkillName;
    Engine::Ref<Engine::Text> m_PassiveSkillDescription;
    Engine::Ref<Engine::Button> m_BottomButton;
    Engine::Ref<Engine::Text> m_BottomButtonText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Vector2 m_ItemMaxSize{300, 300};

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<CratesManager> m_Crates;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    Engine::Ref<CrateData> m_Crate;

    Engine::Ref<Hero> m_Hero;
    std::string m_LoadedFactionBackground;
    Engine::Ref<LoadedTexture> m_WeaponLoadedTexture = Engine::New<LoadedTexture>();
    Engine::Ref<LoadedTexture> m_AbilityLoadedTexture = Engine::New<LoadedTexture>();
};

}  // namespace Kelvo
