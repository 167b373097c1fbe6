/*
 * Fills a dialog that presents a new hero taken from the dialog cache, and leads on to the crate
 * that sells it. Initialize sets the texts, stars and tags directly, while the weapon and ability
 * pictures load in tasks that run on after it returns. Those tasks check after each wait that the
 * dialog is still showing. OnDisable takes the textures back through the same records the loads
 * used, so a load and its release must share one record.
 */
#include "game/menu/heroes/detail/NewHeroDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/heroes/upgrade/HeroLookGui.h"
#include "game/menu/shop/OfferHeroPackTopWingsGui.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroItems.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/items/weapons/WeaponItem.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(NewHeroDialog);

namespace {
constexpr const char* kFactionBackground = "kelvo-menu-event-token-background-big";
constexpr float kPictureSquare = 1024;
}  // namespace

void NewHeroDialog::Describe(Engine::Type<NewHeroDialog>& type) {
    type.Name("Kelvo::NewHeroDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeroName", &NewHeroDialog::m_HeroName)
        .Field("m_TopWingsGui", &NewHeroDialog::m_TopWingsGui)
        .Field("m_Stars", &NewHeroDialog::m_Stars)
        .Field("m_Tags", &NewHeroDialog::m_Tags)
        .Field("m_HeroLookGui", &NewHeroDialog::m_HeroLookGui)
        .Field("m_FactionBackground", &NewHeroDialog::m_FactionBackground)
        .Field("m_FactionIcon", &NewHeroDialog::m_FactionIcon)
        .Field("m_HeroDescription", &NewHeroDialog::m_HeroDescription)
        .Field("m_WeaponName", &NewHeroDialog::m_WeaponName)
        .Field("m_WeaponDescription", &NewHeroDialog::m_WeaponDescription)
        .Field("m_WeaponImage", &NewHeroDialog::m_WeaponImage)
        .Field("m_WeaponLoading", &NewHeroDialog::m_WeaponLoading)
        .Field("m_AbilityName", &NewHeroDialog::m_AbilityName)
        .Field("m_AbilityDescription", &NewHeroDialog::m_AbilityDescription)
        .Field("m_AbilityImage", &NewHeroDialog::m_AbilityImage)
        .Field("m_AbilityLoading", &NewHeroDialog::m_AbilityLoading)
        .Field("m_PassiveSkillName", &NewHeroDialog::m_PassiveSkillName)
        .Field("m_PassiveSkillDescription", &NewHeroDialog::m_PassiveSkillDescription)
        .Field("m_BottomButton", &NewHeroDialog::m_BottomButton)
        .Field("m_BottomButtonText", &NewHeroDialog::m_BottomButtonText)
        .Field("m_CloseButton", &NewHeroDialog::m_CloseButton)
        .Field("m_ItemMaxSize", &NewHeroDialog::m_ItemMaxSize);
}

// Only the dialog cache is required. Without the crates manager or the menu no crate can be
// offered and the bottom button is hidden; without the textures loader no weapon, ability or
// background picture is set.
void NewHeroDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                              Engine::Ref<DialogCache> dialogCache,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                              Engine::Optional<Engine::Ref<CratesManager>> crates,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_DialogCache = std::move(dialogCache);
    m_AssetsLoader = std::move(assetsLoader.value);
    m_Crates = std::move(crates.value);
    if (menu.value) m_CrateInfoDialog = menu.value->Reference<CrateInfoDialog>();
}

Engine::Ref<CrateData> NewHeroDialog::CrateOf(const Hero& hero, const CratesData* crates) {
    if (!crates) return {};
    // The crate's key is built from the enumerator's name, so renaming a Faction value also
    // changes which crate is looked up.
    const std::string eventCrate =
        "EventCrate" + Engine::TypeOf<Faction>().EnumName(static_cast<int64_t>(hero.faction()));
    // An event crate that exists but is not visible falls through to the general hero crate. That
    // lookup may also find nothing, so callers must accept null.
    if (auto crate = crates->GetCrate(eventCrate); crate && crate->isVisible()) return crate;
    return crates->GetCrate("HeroCrate");
}

float NewHeroDialog::ItemPictureSide(Engine::Vector2 maxSize, Engine::Vector2 spriteSize) {
    // A sprite without a size would divide by zero below; the smaller side of the box is used
    // instead.
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return std::min(maxSize.x, maxSize.y);
    // The smaller ratio makes both dimensions fit. For a 300 by 300 box and a 600 by 400 sprite
    // the ratios are 0.5 and 0.75, so the side is 1024 * 0.5 = 512 and the drawing inside it
    // covers 300 by 200.
    return kPictureSquare * std::min(maxSize.x / spriteSize.x, maxSize.y / spriteSize.y);
}

void NewHeroDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &NewHeroDialog::OnCloseClicked);
    if (m_BottomButton) m_BottomButton->onClick.Add(this, &NewHeroDialog::OnBottomClicked);
}

void NewHeroDialog::Initialize() {
    GUIDialog::Initialize();
    m_Hero = m_DialogCache->newHero();
    // Without a hero nothing below runs, so the widgets keep their earlier content.
    if (!m_Hero) return;
    const Hero& hero = *m_Hero;
    if (m_HeroName) m_HeroName->SetText(hero.name());
    if (m_TopWingsGui) m_TopWingsGui->ShowEnd();
    InitializeTier(hero.startTier());
    InitializeTags(hero);
    if (m_HeroLookGui) m_HeroLookGui->Initialize(m_Hero);
    if (m_MenuTexturesLoader && m_FactionBackground)
        m_MenuTexturesLoader->SetTexture(kFactionBackground, m_LoadedFactionBackground, *m_FactionBackground);
    if (m_FactionIcon) {
        // The sprite comes first because the native size is taken from it.
        m_FactionIcon->SetSprite(FactionGui::GetDefinition(hero.faction())->cardBackgroundSpriteName);
        m_FactionIcon->SetNativeSize();
    }
    if (m_HeroDescription) m_HeroDescription->SetText(hero.description());
    InitializeWeapon(hero);
    InitializeAbility(hero);
    InitializePassiveSkill(hero);
    if (m_BottomButtonText && localization)
        m_BottomButtonText->SetText(localization->LocalizeFormat("ID_GetXNow", {hero.name()}));
    // Kept for OnBottomClicked. The button shows only when there is both a crate and a reference
    // to the dialog that presents it.
    m_Crate = CrateOf(hero, m_Crates ? m_Crates->data().get() : nullptr);
    if (m_BottomButton) m_BottomButton->gameObject().SetActive(m_Crate && m_CrateInfoDialog);
}

// Shows the first startTier stars and hides the rest; a tier above the number of stars shows them
// all.
void NewHeroDialog::InitializeTier(int32_t startTier) {
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i]) continue;
        const auto index = static_cast<int32_t>(i);
        m_Stars[i]->gameObject().SetActive(index < startTier);
        auto& rect = m_Stars[i]->rectTransform();
        // Centres the visible row and keeps each star's own height. For three stars x starts at (1
        // - 3) * 26 = -52 and gives -52, 0 and 52; for two it gives -26 and 26.
        rect.SetAnchoredPosition({StarX(startTier, index), rect.anchoredPosition().y});
    }
}

void NewHeroDialog::InitializeTags(const Hero& hero) {
    // Tags and records are paired by position up to the end of the shorter list, so neither is
    // read out of range.
    const auto tags = HeroInformationGui::TagsOf(hero);
    for (size_t i = 0; i < m_Tags.size() && i < tags.size(); ++i)
        if (m_Tags[i]) m_Tags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
}

void NewHeroDialog::InitializeWeapon(const Hero& hero) {
    const auto& weapon = hero.items().weapon;
    if (!weapon) return;
    if (m_WeaponName) m_WeaponName->SetText(weapon->name());
    // A WeaponItem supplies a short description; other weapons fall back to the general one.
    const auto configured = weapon.As<WeaponItem>();
    if (m_WeaponDescription)
        m_WeaponDescription->SetText(configured ? configured->shortDescription() : weapon->description());
    if (!m_WeaponImage) return;
    // The size comes from the item's data, not from the loaded texture, so it can be set before
    // the picture arrives.
    SizeItemPicture(*weapon, *m_WeaponImage);
    LoadItemTexture(weapon->sprite(), m_WeaponLoading, m_WeaponImage, m_WeaponLoadedTexture).Forget();
}

void NewHeroDialog::InitializeAbility(const Hero& hero) {
    const auto& ability = hero.items().ability;
    if (!ability) return;
    if (m_AbilityName) m_AbilityName->SetText(ability->name());
    if (m_AbilityDescription) m_AbilityDescription->SetText(ability->description());
    if (!m_AbilityImage) return;
    SizeItemPicture(*ability, *m_AbilityImage);
    // The ability has its own loading sign and record, so its load and the weapon's run side by
    // side without overwriting each other's state.
    LoadItemTexture(ability->sprite(), m_AbilityLoading, m_AbilityImage, m_AbilityLoadedTexture).Forget();
}

void NewHeroDialog::InitializePassiveSkill(const Hero& hero) {
    // The skill is read only after this check, and a hero without one leaves both texts as they
    // were.
    if (!hero.hasPassiveSkill()) return;
    const PassiveSkill& skill = hero.passiveSkill();
    if (m_PassiveSkillName) m_PassiveSkillName->SetText(skill.name());
    if (m_PassiveSkillDescription) m_PassiveSkillDescription->SetText(skill.description());
}

void NewHeroDialog::SizeItemPicture(const IItem& item, Engine::RawImage& image) const {
    const float side = ItemPictureSide(m_ItemMaxSize, item.spriteSize());
    image.rectTransform().SetSizeDelta({side, side});
}

// Also false when a parent object is inactive, so hiding the dialog through its parent stops the
// loads as well.
bool NewHeroDialog::isShowing() const { return gameObject().activeInHierarchy(); }

// The parameters are taken by value because the task outlives the call that starts it; references
// to the caller's temporaries would dangle after the first wait.
Engine::Task<> NewHeroDialog::LoadItemTexture(Engine::AssetReference sprite, Engine::Ref<Engine::GameObject> loading,
                                              Engine::Ref<Engine::RawImage> image, Engine::Ref<LoadedTexture> record) {
    if (loading) loading->SetActive(true);
    // Hidden until the new texture is set, so the previous hero's picture does not appear under
    // this one's name.
    image->gameObject().SetActive(false);
    const Engine::Ref<NewHeroDialog> self(this);
    if (m_AssetsLoader) {
        const int64_t size = co_await m_AssetsLoader->GetDownloadSize({sprite.key});
        // The dialog may have closed during the wait. The same test follows each later wait, so a
        // late result does not switch widgets of a closed dialog.
        if (!self || !isShowing()) co_return;
        // A size of zero means nothing has to be fetched, and the texture is set straight away.
        if (size > 0) {
            auto options = Engine::New<Tarnwick::Core::DownloadArgs>();
            options->backgroundDownload = true;
            co_await m_AssetsLoader->PreDownload({sprite.key}, options);
            if (!self || !isShowing()) co_return;
        }
    }
    if (!m_MenuTexturesLoader) co_return;
    // Fills the record that OnDisable later passes back to release this texture.
    co_await m_MenuTexturesLoader->SetTextureTask(sprite, record, image);
    if (!self || !isShowing()) co_return;
    if (loading) loading->SetActive(false);
    image->gameObject().SetActive(true);
}

void NewHeroDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void NewHeroDialog::OnBottomClicked() {
    const auto dialog = m_CrateInfoDialog ? m_CrateInfoDialog->Value() : nullptr;
    // Everything is checked before the dialog is closed, so a press that cannot lead anywhere
    // leaves it open.
    if (!m_Crate || !dialog || !m_DialogCache) return;
    OnCloseClicked();
    // The crate is put in the cache before the next dialog is shown, so it is there when that
    // dialog opens. Closing first does no harm to it, as OnDisable leaves m_Crate alone.
    m_DialogCache->SetCrate(m_Crate);
    m_GuiModule->ShowDialog(dialog);
}

void NewHeroDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_TopWingsGui) m_TopWingsGui->BeforeHide();
    if (m_HeroLookGui) m_HeroLookGui->BeforeHide();
    // Without the loader no texture was set through it, so there is nothing to take back.
    if (!m_MenuTexturesLoader) return;
    if (m_FactionBackground) m_MenuTexturesLoader->SetTexture({}, m_LoadedFactionBackground, *m_FactionBackground);
    // The empty value replaces the weapon's texture under the record its load used; a different
    // record would leave the loaded one unreleased.
    if (m_WeaponImage) m_MenuTexturesLoader->SetTexture(std::nullopt, m_WeaponLoadedTexture, m_WeaponImage);
    if (m_AbilityImage) m_MenuTexturesLoader->SetTexture(std::nullopt, m_AbilityLoadedTexture, m_AbilityImage);
}

void NewHeroDialog::OnDestroy() {
    GUIDialog::OnDestroy();
    // Undoes the connections of FirstInitialize, so the buttons keep no handler that points to a
    // destroyed dialog.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_BottomButton) m_BottomButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
