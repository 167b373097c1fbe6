#include "game/menu/heroes/upgrade/HeroInformationGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/widgets/UpgradeArrowBounce.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroInformationGui);
KELVO_REGISTER(HeroLockedGui);
KELVO_REGISTER(HeroInfoGui);

namespace {
using Format = Tarnwick::Core::NumberFormatting;

std::string Localize(const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization, const std::string& id) {
    return localization ? localization->Localize(id) : id;
}
}  // namespace

void HeroInformationGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void HeroInformationGui::SetProgress(float progress, const std::string& text) {
    if (m_CardProgressBar) m_CardProgressBar->SetSprite(ItemsGui::GetProgressBarSprite(progress));
    if (m_CardProgressSlider) m_CardProgressSlider->SetValue(progress, false);
    if (m_CardProgressText) m_CardProgressText->SetText(text);
}

void HeroInformationGui::Initialize(const Engine::Ref<Hero>& hero) {
    if (!hero) return;
    Hero& shown = *hero;
    const bool locked = shown.isLockedHero();
    if (m_HeroName) m_HeroName->SetText(shown.name());
    const struct {
        Engine::Color color;
        std::string icon, text;
        bool border;
    } tags[] = {{shown.damageTypeColor().WithAlpha(1), shown.damageTypeIconSpriteName(), shown.damageTypeName(), false},
                {KelvoColors::white(), shown.weaponTypeIconSpriteName(), shown.weaponTypeName(), true},
                {KelvoColors::white(), shown.factionIconSpriteName(), shown.factionName(), true}};
    for (size_t i = 0; i < m_Tags.size() && i < std::size(tags); ++i)
        if (m_Tags[i]) {
            m_Tags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
            m_Tags[i]->ShowEnd();
        }
    for (const auto& star : m_Stars)
        if (star) star->InitializeStar(shown, true);
    if (m_CardProgressPart) m_CardProgressPart->SetActive(!locked);
    if (locked) return;

    if (shown.isMaxTier()) {
        if (m_UpgradeArrow) m_UpgradeArrow->gameObject().SetActive(false);
        AnimateArrow(false);
        AscensionItem& ascension = shown.ascension();
        const bool maxed = ascension.isMaxLevel();
        const float progress = maxed ? 0.f : ascension.cardProgress();
        const auto catalyst = maxed ? Engine::Ref<CatalystCard>() : ascension.cardForUpgrade().As<CatalystCard>();
        if (m_CatalystPart) m_CatalystPart->SetActive(static_cast<bool>(catalyst));
        if (catalyst && catalyst->cardDefinition()) {
            if (m_CatalystImage) {
                m_CatalystImage->SetSprite(catalyst->cardDefinition()->cardLookSpriteName);
                m_CatalystImage->SetNativeSize();
            }
            if (m_CatalystNumber) m_CatalystNumber->SetText(Format::FormatRoman(catalyst->tier()));
        }
        SetProgress(progress,
                    maxed ? Localize(m_Localization, "ID_MaxedOut")
                          : Format::Format(ascension.currentCards()) + " / " + Format::Format(ascension.cardPrice()));
        return;
    }
    if (m_CatalystPart) m_CatalystPart->SetActive(false);
    const float progress = shown.cardsProgress();
    if (m_UpgradeArrow) {
        m_UpgradeArrow->gameObject().SetActive(true);
        m_UpgradeArrow->SetSprite(ItemsGui::GetArrowSprite(progress));
    }
    AnimateArrow(progress >= 1);
    SetProgress(progress, Format::Format(shown.currentCards()) + " / " + Format::Format(shown.cardsForNextTier()));
}

void HeroInformationGui::AnimateArrow(bool animate) {
    UpgradeArrowBounce::Animate(this, m_UpgradeArrow, m_ArrowTween, animate);
}

void HeroLockedGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void HeroLockedGui::Initialize(const Engine::Ref<Hero>& hero) {
    m_Hero = hero;
    if (!hero) {
        if (m_LockedPart) m_LockedPart->SetActive(false);
        return;
    }
    const bool locked = hero->isLockedHero();
    if (m_LockedPart) m_LockedPart->SetActive(locked);
    if (!locked) return;
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(hero.get());
    if (m_LockedPartBorder) m_LockedPartBorder->SetColor(hero->damageTypeColor());
    const int32_t owned = hero->currentCards();
    const int32_t needed = hero->cardsForUnlock();
    const int32_t missing = std::max(0, needed - owned);
    const char* hint = needed - owned < 1 ? "ID_AllHeroCardsAreCollected"
                       : missing == 1     ? "ID_Collect1MoreHeroCard"
                                          : "ID_CollectXMoreHeroCards";
    if (m_LockedHeroHint)
        m_LockedHeroHint->SetText(m_Localization ? m_Localization->LocalizeFormat(hint, {missing, hero->name()})
                                                 : std::string(hint));
    if (m_LockedHeroProgressValue) m_LockedHeroProgressValue->SetValue(hero->cardsProgress(), false);
    if (m_LockedHeroProgressImage)
        m_LockedHeroProgressImage->SetSprite(owned < needed ? "kelvo-menu-survivor-detail-rounded-fill-azure"
                                                            : "kelvo-menu-survivor-detail-rounded-fill-green");
    if (m_LockedHeroCardAmount) m_LockedHeroCardAmount->SetText(Format::Format(owned) + "/ " + Format::Format(needed));
}

void HeroInfoGui::Initialize(const Engine::Ref<Hero>& hero) {
    gameObject().SetActive(static_cast<bool>(hero));
    if (!hero) return;
    if (m_HeroName) m_HeroName->SetText(hero->name());
    if (m_HeroClass) m_HeroClass->SetText(hero->weaponTypeName());
}

}  // namespace Kelvo
