/*
 * Shows one item slot of a hero, be it weapon, armor or ability, with its level, picture, card
 * progress, lock hint and button. Initialize draws the slot at once and starts LoadPicture, which
 * may still be downloading after Initialize has returned. The two are tied by m_Item: the task
 * compares it with the item it was started for after each wait and gives up on a mismatch.
 * OnDisable clears the item and the picture, so a slot that is shown again needs a new Initialize.
 * Clicks go out through the openItem callback or to the dialog for finding cards.
 */
#include "game/menu/heroes/slots/HeroSlotGui.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/shortcuts/FindItemCardDialog.h"
#include "game/menu/widgets/LoadingEnergyBallGui.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/menu/widgets/UpgradeArrowBounce.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/Item.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/weapons/IWeaponItem.h"

namespace Kelvo {

KELVO_REGISTER(HeroSlotGui);

void HeroSlotGui::Describe(Engine::Type<HeroSlotGui>& type) {
    type.Name("Kelvo::HeroSlotGui")
        .Base<Engine::Component>()
        .Field("rectTransform", &HeroSlotGui::rectTransform)
        .Field("m_HasButton", &HeroSlotGui::m_HasButton)
        .Field("m_Background", &HeroSlotGui::m_Background)
        .Field("m_SlotTitle", &HeroSlotGui::m_SlotTitle)
        .Field("m_ItemName", &HeroSlotGui::m_ItemName)
        .Field("m_ItemLevelPart", &HeroSlotGui::m_ItemLevelPart)
        .Field("m_ItemLevelBackground", &HeroSlotGui::m_ItemLevelBackground)
        .Field("m_ItemLevel", &HeroSlotGui::m_ItemLevel)
        .Field("m_Sunburst", &HeroSlotGui::m_Sunburst)
        .Field("m_DotParticle", &HeroSlotGui::m_DotParticle)
        .Field("m_ItemTexture", &HeroSlotGui::m_ItemTexture)
        .Field("m_LoadingEnergyBall", &HeroSlotGui::m_LoadingEnergyBall)
        .Field("m_ItemSmallCard", &HeroSlotGui::m_ItemSmallCard)
        .Field("cardRectTransform", &HeroSlotGui::cardRectTransform)
        .Field("m_CardProgressPart", &HeroSlotGui::m_CardProgressPart)
        .Field("m_CardProgressText", &HeroSlotGui::m_CardProgressText)
        .Field("m_CardProgressBar", &HeroSlotGui::m_CardProgressBar)
        .Field("m_CardProgressSlider", &HeroSlotGui::m_CardProgressSlider)
        .Field("m_UpgradeArrow", &HeroSlotGui::m_UpgradeArrow)
        .Field("m_Button", &HeroSlotGui::m_Button)
        .Field("m_FindCardButton", &HeroSlotGui::m_FindCardButton)
        .Field("m_ButtonBackground", &HeroSlotGui::m_ButtonBackground)
        .Field("m_ButtonName", &HeroSlotGui::m_ButtonName)
        .Field("m_LockedPart", &HeroSlotGui::m_LockedPart)
        .Field("m_LockedHint", &HeroSlotGui::m_LockedHint)
        .Field("m_UnlockTierInfoRectTransform", &HeroSlotGui::m_UnlockTierInfoRectTransform)
        .Field("m_LockedTierNumber", &HeroSlotGui::m_LockedTierNumber)
        .Field("m_ShowUpCurve", &HeroSlotGui::m_ShowUpCurve);
}

namespace {
using Format = Tarnwick::Core::NumberFormatting;
using ItemState = ItemsGui::ItemState;

/// The state the item screens show; an item of no hero's reads as locked.
ItemState StateOf(const IItem& item) {
    const auto* concrete = dynamic_cast<const Item*>(&item);
    return concrete ? ItemsGui::GetItemState(concrete->owner(), item, nullptr) : ItemState::Locked;
}

// Gives -1 for an item that is not an Item, the same case that StateOf reports as Locked.
int32_t UnlockTierOf(const IItem& item) {
    const auto* concrete = dynamic_cast<const Item*>(&item);
    return concrete ? ItemsGui::GetUnlockTier(concrete->owner(), item) : -1;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// The textures loader and the hero manager are plain parameters; the rest may be null. Without an
// assets loader LoadPicture skips the download step and goes straight to the texture.
void HeroSlotGui::Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> texturesLoader,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                            Engine::Ref<HeroManager> heroManager,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                            Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_TexturesLoader = std::move(texturesLoader);
    m_AssetsLoader = std::move(assetsLoader.value);
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_FindItemCardDialog = menu.value->Reference<FindItemCardDialog>();
}

std::string HeroSlotGui::Localize(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

// Scales the whole texture so that the sprite inside it fits the box. For a box of 320 x 220 and a
// sprite of 640 x 400 in a 1024 square, the factor is min(0.5, 0.55) = 0.5: the picture becomes
// 512 x 512 and the item in it 320 x 200. A size of zero or less returns the box, which avoids
// dividing by zero.
Engine::Vector2 HeroSlotGui::PictureSize(Engine::Vector2 box, Engine::Vector2 spriteSize, Engine::Vector2 textureSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || textureSize.x <= 0 || textureSize.y <= 0) return box;
    return textureSize * std::min(box.x / spriteSize.x, box.y / spriteSize.y);
}

// Initialize calls this before the picture may be there, and LoadPicture calls it again once the
// texture is set and its real size is known.
void HeroSlotGui::SizePicture() {
    if (!m_ItemTexture || !m_Item) return;
    auto rect = m_ItemTexture->GetComponent<Engine::RectTransform>();
    if (!rect) return;
    // Item pictures are squares of 1024 in which the item covers its sprite size; a picture of another size (one
    // that is only the item) is scaled by its own size, so that the item always fills the box.
    const auto texture = m_LoadedTexture->arrived ? m_ItemTexture->texture() : Engine::Ref<Engine::Texture>();
    // Until the texture has arrived the usual 1024 square is assumed.
    const Engine::Vector2 textureSize =
        texture ? Engine::Vector2(static_cast<float>(texture->Size().x), static_cast<float>(texture->Size().y))
                : Engine::Vector2(1024, 1024);
    rect->SetSizeDelta(PictureSize(m_MaxItemSize, m_Item->spriteSize(), textureSize));
}

void HeroSlotGui::ShowBackdrop(bool shown, const Hero& hero) {
    if (m_Sunburst) m_Sunburst->gameObject().SetActive(shown);
    if (m_DotParticle) m_DotParticle->gameObject().SetActive(shown);
    if (!shown) return;
    const Engine::Color color = hero.damageTypeColor();
    if (m_Sunburst) m_Sunburst->SetColor(color);
    if (m_LoadingEnergyBall) m_LoadingEnergyBall->SetColor(color);
    TintWithOwnMaterial(m_DotParticle, color);
}

void HeroSlotGui::SetLoadingShown(bool shown) {
    if (m_LoadingEnergyBall) m_LoadingEnergyBall->gameObject().SetActive(shown);
}

// Adds the click handlers with no flag to remember it, so it is meant to be called once per slot.
// The handlers outlast OnDisable and are removed in OnDestroy, which is why they have to cope with
// a null m_Item.
void HeroSlotGui::FirstInitialize() {
    if (!m_HasButton) return;
    if (m_FindCardButton) m_FindCardButton->onClick.Add(this, &HeroSlotGui::OnFindCards);
    if (m_Button) m_Button->onClick.Add(this, &HeroSlotGui::OnBottomButton);
}

// Redraws everything for the given item and can be called repeatedly, so each optional part is
// switched both on and off here rather than left as the last item had it.
void HeroSlotGui::Initialize(Engine::Ref<IItem> item, const Engine::Ref<Hero>& hero) {
    const bool heroLocked = hero && hero->isLockedHero();
    if (m_Background)
        if (auto rect = m_Background->GetComponent<Engine::RectTransform>())
            rect->SetOffsetMin({rect->offsetMin().x, heroLocked ? 218.f : m_HasButton ? 0.f : 130.f});
    // Stored before the check and before LoadPicture starts, because that task compares m_Item
    // with its own item. A null item thus also stops a load still running for the previous one.
    m_Item = item;
    if (!item || !hero) {
        Engine::Log::Error("Don't know if problem, but check this out");
        return;
    }
    const bool weapon = dynamic_cast<IWeaponItem*>(item.get()) != nullptr;
    const bool armor = dynamic_cast<IArmorItem*>(item.get()) != nullptr;
    if (m_SlotTitle) m_SlotTitle->SetText(Localize(weapon ? "ID_Weapon" : armor ? "ID_Armor" : "ID_Ability"));
    if (m_ItemName) m_ItemName->SetText(item->name());
    m_ItemState = StateOf(*item);
    // A locked hero hides level and progress even when the item itself is unlocked.
    const bool hidden = m_ItemState == ItemState::Locked || heroLocked;
    SetActive(m_ItemLevelPart, !hidden);
    if (!hidden) {
        if (m_ItemLevel) m_ItemLevel->SetText(Format::Format(item->level()));
        if (m_ItemLevelBackground) m_ItemLevelBackground->SetColor(CardsGui::GetColor(item->itemGrade()));
    }
    m_MaxItemSize = weapon ? Engine::Vector2(320, 220) : armor ? Engine::Vector2(300, 220) : Engine::Vector2(280, 220);
    ShowBackdrop(m_ItemState != ItemState::Locked, *hero);
    // The task sizes the picture after a new load but not when the same sprite is already loaded,
    // so SizePicture is called here as well to apply the current item and box.
    LoadPicture(item).Forget();
    SizePicture();
    if (m_ItemTexture) m_ItemTexture->SetAlpha(m_ItemState == ItemState::Locked ? 0.5f : 1.f);
    // A maxed item has no further upgrade, so it shows no card, though its progress part stays
    // visible with the maxed-out text.
    const bool cardShown = !heroLocked && m_ItemState != ItemState::Locked && m_ItemState != ItemState::Max;
    if (m_ItemSmallCard) {
        m_ItemSmallCard->gameObject().SetActive(cardShown);
        if (cardShown)
            if (auto card = item->cardForUpgrade().As<ItemCard>()) m_ItemSmallCard->Initialize(card.get());
    }
    SetActive(m_CardProgressPart, !hidden);
    if (!hidden) {
        if (m_ItemState == ItemState::Max) {
            if (m_CardProgressText) m_CardProgressText->SetText(Localize("ID_MaxedOut"));
            if (m_CardProgressSlider) m_CardProgressSlider->SetValue(0, false);
            if (m_UpgradeArrow) m_UpgradeArrow->gameObject().SetActive(false);
            AnimateArrow(false);
        } else {
            const float progress = item->cardProgress();
            if (m_CardProgressText)
                m_CardProgressText->SetText(Format::Format(item->currentCards()) + " / " +
                                            Format::Format(item->cardPrice()));
            if (m_CardProgressSlider) m_CardProgressSlider->SetValue(progress, false);
            if (m_CardProgressBar) m_CardProgressBar->SetSprite(ItemsGui::GetProgressBarSprite(progress));
            if (m_UpgradeArrow) {
                m_UpgradeArrow->gameObject().SetActive(true);
                m_UpgradeArrow->SetSprite(ItemsGui::GetArrowSprite(progress));
            }
            // The arrow moves from a progress of 1 on, where the button for finding cards
            // disappears: at 0.8 the arrow rests and the button can show, at 1 it is the other way
            // round.
            AnimateArrow(progress >= 1);
        }
    }
    if (m_FindCardButton)
        m_FindCardButton->gameObject().SetActive(m_HasButton && cardShown && item->cardProgress() < 1);
    SetActive(m_LockedPart, m_ItemState == ItemState::Locked);
    if (m_ItemState == ItemState::Locked) {
        if (m_LockedHint)
            m_LockedHint->SetText(
                heroLocked ? std::string()
                           : Localize(armor ? "ID_UnlockToIncreaseHealthPoints" : "ID_UnlockToObtainAbility"));
        if (m_UnlockTierInfoRectTransform)
            m_UnlockTierInfoRectTransform->SetAnchoredPosition(
                {m_UnlockTierInfoRectTransform->anchoredPosition().x, heroLocked ? 290.f : 76.f});
        if (m_LockedTierNumber) m_LockedTierNumber->SetText(Format::Format(UnlockTierOf(*item)));
    }
    if (m_Button) m_Button->gameObject().SetActive(m_HasButton && !heroLocked);
    if (m_HasButton) {
        // For a locked item the button object stays active but gets a transparent background and
        // no name; a locked hero switches it off altogether.
        const bool look = m_ItemState != ItemState::Locked;
        if (m_ButtonBackground) {
            m_ButtonBackground->SetAlpha(look ? 1.f : 0.f);
            m_ButtonBackground->SetSprite(ItemsGui::GetButtonBackgroundSprite(m_ItemState == ItemState::Upgrade));
        }
        if (m_ButtonName) m_ButtonName->SetText(look ? Localize(ItemsGui::ScreenButtonName(m_ItemState)) : "");
    }
}

// Leaves the picture at whatever scale the killed tween had reached, so both callers set the scale
// afterwards.
void HeroSlotGui::StopShowUp() {
    for (auto& tween : std::exchange(m_ShowUpTweenList, {}))
        if (tween.IsActive()) tween.Kill();
}

// Grows the picture from a hundredth of its size to full size in 0.3 seconds along m_ShowUpCurve.
// An earlier run is stopped first, or two tweens would write the same scale.
void HeroSlotGui::PlayShowUp() {
    StopShowUp();
    if (!m_ItemTexture) return;
    auto image = m_ItemTexture;
    image->transform().SetLocalScale({0.01f, 0.01f, 1});
    m_ShowUpTweenList.push_back(Engine::Tween::To(
                                    this, [image] { return image->transform().localScale(); },
                                    [image](Engine::Vector3 s) { image->transform().SetLocalScale(s); },
                                    Engine::Vector3(1, 1, 1), 0.3f)
                                    .SetEase(m_ShowUpCurve));
}

// The scale is reset after StopShowUp; in the other order a running tween could still overwrite
// it.
void HeroSlotGui::UnloadPicture() {
    SetLoadingShown(true);
    if (m_TexturesLoader && m_ItemTexture) m_TexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_ItemTexture);
    StopShowUp();
    if (m_ItemTexture) m_ItemTexture->transform().SetLocalScale({1, 1, 1});
}

// Loads the item's picture, downloading it first if needed. The slot can be destroyed, hidden or
// given another item during each co_await, so after each one the task checks self and m_Item
// before it touches the widgets; otherwise a slow load could disturb the picture of a newer item.
Engine::Task<> HeroSlotGui::LoadPicture(Engine::Ref<IItem> item) {
    if (!m_ItemTexture || !m_TexturesLoader) co_return;
    const Engine::AssetReference sprite = item->sprite();
    // The same sprite is already in place, so the entrance is replayed without unloading and
    // loading it again.
    if (m_LoadedTexture->reference && *m_LoadedTexture->reference == sprite) {
        PlayShowUp();
        co_return;
    }
    UnloadPicture();
    auto self = Engine::Ref<HeroSlotGui>(this);
    if (m_AssetsLoader) {
        const int64_t size = co_await m_AssetsLoader->GetDownloadSize({sprite.key});
        if (!self || m_Item != item) co_return;
        if (size > 0) {
            // Waits a second before a real download, so an item that is replaced within that time
            // starts none.
            co_await Engine::Wait::RealSeconds(1.0);
            if (!self || m_Item != item) co_return;
            auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
            args->backgroundDownload = true;
            args->askUser = false;
            co_await m_AssetsLoader->PreDownloadAndQueueAsync({sprite.key}, args);
            if (!self || m_Item != item) co_return;
        }
    }
    // Shrunk before the texture is set, so the new picture does not appear at full size for a
    // moment before PlayShowUp grows it.
    m_ItemTexture->transform().SetLocalScale({0.01f, 0.01f, 1});
    co_await m_TexturesLoader->SetTextureTask(sprite, m_LoadedTexture, m_ItemTexture);
    if (!self || m_Item != item) co_return;
    // The size is corrected from the real texture before the picture becomes visible and the
    // loading ball goes away.
    SizePicture();
    m_ItemTexture->gameObject().SetActive(true);
    SetLoadingShown(false);
    PlayShowUp();
}

void HeroSlotGui::AnimateArrow(bool animate) {
    UpgradeArrowBounce::Animate(this, m_UpgradeArrow, m_ArrowTween, animate);
}

// The item is made the selected one before the dialog is shown, and it stays selected even if no
// dialog can be opened.
void HeroSlotGui::OnFindCards() {
    if (!m_Item) return;
    m_HeroManager->SetSelectedItem(m_Item);
    const auto dialog = m_FindItemCardDialog ? m_FindItemCardDialog->Value() : Engine::Ref<FindItemCardDialog>();
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
}

void HeroSlotGui::OnBottomButton() {
    if (!m_Item) {
        Engine::Log::Error("No data initialized");
        return;
    }
    // Passes on the state worked out by the last Initialize; a slot without a callback ignores the
    // click.
    if (openItem) openItem(m_Item, m_ItemState);
}

// The item is cleared first, so a load still waiting ends at its next check instead of filling a
// hidden slot. UnloadPicture then releases the texture and turns the loading ball on, ready for
// the next showing.
void HeroSlotGui::OnDisable() {
    m_Item = {};
    UnloadPicture();
    AnimateArrow(false);
}

// Pairs with FirstInitialize; removing handlers that were not added for lack of a button changes
// nothing.
void HeroSlotGui::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    if (m_FindCardButton) m_FindCardButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
