/*
 * Shows a district's star crate and handles the tap on it. Initialize stores the district and
 * difficulty, decides whether the crate is visible and claimable, picks its picture, and starts or
 * stops the highlight loops. A tap either starts ClaimAsync or opens the dialog about missing
 * stars. A claim takes one of two display paths: the crate open dialog, put up while the claim is
 * under way, or the reward dialog once the rewards are back. Values for a dialog go into the
 * shared DialogCache before that dialog is shown.
 */
#include "game/modes/campaign/map/widgets/DistrictCrateGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotEnoughStarsDialog.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/rewards/RewardDialog.h"
#include "game/menu/shop/crates/CrateOpenDialog.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/start/server/crates/CrateActions.h"

namespace Kelvo {

KELVO_REGISTER(DistrictCrateGui);

using Tarnwick::Core::NumberFormatting;

void DistrictCrateGui::Describe(Engine::Type<DistrictCrateGui>& type) {
    type.Name("Kelvo::DistrictCrateGui")
        .Base<Engine::Component>()
        .Field("m_CrateCanvasGroup", &DistrictCrateGui::m_CrateCanvasGroup)
        .Field("m_CrateButton", &DistrictCrateGui::m_CrateButton)
        .Field("m_Notification", &DistrictCrateGui::m_Notification)
        .Field("m_CrateLook", &DistrictCrateGui::m_CrateLook)
        .Field("m_CardHeroSmallCard", &DistrictCrateGui::m_CardHeroSmallCard)
        .Field("m_HeroUnlockText", &DistrictCrateGui::m_HeroUnlockText)
        .Field("m_ItemLook", &DistrictCrateGui::m_ItemLook)
        .Field("m_AmountText", &DistrictCrateGui::m_AmountText)
        .Field("m_ProgressPart", &DistrictCrateGui::m_ProgressPart)
        .Field("m_StarsText", &DistrictCrateGui::m_StarsText)
        .Field("m_ClaimPart", &DistrictCrateGui::m_ClaimPart)
        .Field("m_ClaimGlow", &DistrictCrateGui::m_ClaimGlow)
        .Field("m_ClaimAnimation", &DistrictCrateGui::m_ClaimAnimation);
}

void DistrictCrateGui::Construct(Engine::Ref<CampaignManager> campaignManager,
                                 Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                 Engine::Optional<Engine::Ref<CratesManager>> crates) {
    m_CampaignManager = std::move(campaignManager);
    m_Crates = std::move(crates.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    // Without a menu the three dialog references stay empty; the code that opens a dialog checks
    // for that first.
    if (!menu.value) return;
    m_RewardDialog = menu.value->Reference<RewardDialog>();
    m_CrateOpenDialog = menu.value->Reference<CrateOpenDialog>();
    m_NotEnoughStarsDialog = menu.value->Reference<NotEnoughStarsDialog>();
}

void DistrictCrateGui::FirstInitialize() {
    // The flag keeps repeated calls from adding the click handler again, and tells OnDestroy
    // whether there is one to remove.
    if (m_CrateButton && !m_ClickConnected) {
        m_CrateButton->onClick.Add(this, &DistrictCrateGui::OnCrateClicked);
        m_ClickConnected = true;
    }
}

void DistrictCrateGui::OnDestroy() {
    // The shake restarts itself through a callback that holds this component, so it has to be
    // stopped before the component goes.
    SetAnimation(false);
    if (m_ClickConnected && m_CrateButton) m_CrateButton->onClick.Remove(this, &DistrictCrateGui::OnCrateClicked);
    m_ClickConnected = false;
}

void DistrictCrateGui::Initialize(Engine::Ref<CampaignDistrict> district, Difficulty difficulty, float dur,
                                  bool instant) {
    m_District = std::move(district);
    m_Difficulty = difficulty;
    // Hidden for no district, for one without missions, and for a crate already claimed at this
    // difficulty. The null test comes first because the others read the district.
    const bool visible = m_District && m_District->missionCount() > 0 && !m_District->IsCrateClaimed(difficulty);
    SetCanvasGroup(visible, instant, dur);
    // Stop the old highlight before the early return, or a crate that has just been claimed would
    // go on shaking while it fades out.
    SetAnimation(false);
    if (!visible) return;
    // Has to run before SetAnimation(claimable), because ShakeCrate chooses its target by which
    // picture is active. It also relies on a non-null district, which visible guarantees.
    SetIconLook();
    const bool claimable = m_District->CanCrateBeClaimed(difficulty);
    MapParts::Show(m_ProgressPart, !claimable);
    MapParts::Show(m_ClaimPart, claimable);
    MapParts::Show(m_Notification, claimable);
    SetAnimation(claimable);
    if (!claimable && m_StarsText) {
        // Stars are counted per difficulty, while the maximum is shared. With 7 of 12 won the text
        // reads "7 / 12".
        const int stars = difficulty == Difficulty::Hard ? m_District->hardStars() : m_District->normalStars();
        m_StarsText->SetText(NumberFormatting::Format(stars) + " / " +
                             NumberFormatting::Format(static_cast<int>(m_District->maxStars())));
    }
}

bool DistrictCrateGui::claimShown() const { return MapParts::Shown(m_ClaimPart); }

void DistrictCrateGui::SetIconLook() {
    const auto reward = m_CampaignManager ? m_CampaignManager->GetDistrictCrateReward(
                                                m_District->world, m_District->district, m_Difficulty)
                                          : Engine::Ref<GameReward>();
    // The hero is found only when each step holds: the reward is a card, the card is a hero card,
    // and that card has a hero. Otherwise hero stays empty.
    const auto card = reward.As<GameRewardCard>();
    const auto heroCard = card && card->isHeroCard() ? card->card().As<HeroCard>() : Engine::Ref<HeroCard>();
    const auto hero = heroCard ? heroCard->hero() : Engine::Ref<Hero>();
    // The widget is reused across districts, so undo the green amount and the unlock label a
    // previous hero reward may have left.
    if (m_AmountText) m_AmountText->SetColor({1, 1, 1, 1});
    if (m_HeroUnlockText) m_HeroUnlockText->SetText("");
    // Exactly one of the three looks is on: the crate without a reward, the small card for a hero,
    // and the item picture for any other reward.
    MapParts::Show(m_CrateLook, !reward);
    MapParts::Show(m_CardHeroSmallCard, static_cast<bool>(hero));
    MapParts::Show(m_ItemLook, reward && !hero);
    if (!reward) {
        // No specific reward is configured here, so the picture comes from the crate type and no
        // amount is shown.
        const auto preset = CrateTypeGui::GetPreset(m_District->GetCrateId(m_Difficulty));
        if (m_CrateLook && preset) m_CrateLook->SetSprite(preset->iconSpriteName);
        if (m_AmountText) m_AmountText->SetText("");
        return;
    }
    if (m_AmountText) m_AmountText->SetText(NumberFormatting::Format(static_cast<int>(reward->amount())));
    if (!hero) {
        // Quick-win tickets, and any other kind, show the ticket.
        if (m_ItemLook) m_ItemLook->SetSprite(CardsGui::quickWinTicketSpriteName);
        return;
    }
    if (m_CardHeroSmallCard) m_CardHeroSmallCard->Initialize(hero.get());
    // The crate that completes a locked hero's cards says that it unlocks him.
    if (hero->isLockedHero() && hero->currentCards() + reward->minReceiveAmount() >= hero->cardsForUnlock()) {
        // With 30 cards held, a minimum of 10 to come and 40 needed, 30 + 10 >= 40 holds and the
        // label appears; with 29 held it does not. The test uses minReceiveAmount, not the
        // amount() printed above.
        if (m_HeroUnlockText) m_HeroUnlockText->SetText(m_Localization ? m_Localization->Localize("ID_Unlock") : "");
        if (m_AmountText) m_AmountText->SetColor(KelvoColors::greenHeroUnlock());
    }
}

void DistrictCrateGui::SetCanvasGroup(bool show, bool instant, float dur) {
    MapParts::SetCanvasGroup(Engine::Ref<Engine::GameObject>(&gameObject()), m_CrateCanvasGroup, show, instant, dur,
                             m_GroupTweens);
}

void DistrictCrateGui::SetAnimation(bool show) {
    // Stop and reset first whichever way the call goes, so that calling with true twice does not
    // stack loops or start from a half-grown ring.
    MapParts::KillAll(m_HighlightTweenList);
    m_ShakeAnimation.Kill();
    if (m_CrateLook) m_CrateLook->transform().SetLocalEulerAngles({0, 0, 0});
    MapParts::SetAlpha(m_ClaimGlow, 0.5f);
    if (m_ClaimAnimation) m_ClaimAnimation->transform().SetLocalScale({1, 1, 1});
    if (!show) {
        // At rest the ring is invisible, while the glow keeps the alpha of 0.5 set above.
        MapParts::SetAlpha(m_ClaimAnimation, 0);
        return;
    }
    if (m_ClaimAnimation) {
        // The lambdas below copy this Ref, so the ring stays alive as long as its tween and is not
        // read through the component.
        auto ring = m_ClaimAnimation;
        ring->SetAlpha(0.6f);
        // Fade and growth share the duration 1 and both restart, so they stay in step: each pulse
        // goes from alpha 0.6 at normal size to alpha 0 at 1.4 by 2.
        m_HighlightTweenList.push_back(MapParts::Fade(ring, 0, 1).SetLoops(-1, Engine::LoopType::Restart));
        m_HighlightTweenList.push_back(Engine::Tween::To(
                                           ring.get(), [ring] { return ring->transform().localScale(); },
                                           [ring](Engine::Vector3 scale) { ring->transform().SetLocalScale(scale); },
                                           Engine::Vector3(1.4f, 2, 1), 1)
                                           .SetLoops(-1, Engine::LoopType::Restart));
    }
    if (m_ClaimGlow)
        m_HighlightTweenList.push_back(MapParts::Fade(m_ClaimGlow, 0.1f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo));
    // Starting from 0 makes the first step number 1, the one with the pause before it.
    m_ShakeCount = 0;
    ShakeCrate();
}

// Plays one step of the wobble and calls itself on completion, until SetAnimation kills the tween.
// The target is chosen anew at each step.
void DistrictCrateGui::ShakeCrate() {
    if (!m_CrateLook && !m_ItemLook) return;
    auto target = m_CrateLook && m_CrateLook->gameObject().activeSelf() ? m_CrateLook : m_ItemLook;
    if (!target) return;
    // The count runs 1, 2, 3, 4, 0 and round again, giving the angles -4, 4, -4, 4 and 0. Each
    // step lasts 1/15, and step 1 waits 1.4 first, so a short wobble of a third is followed by a
    // pause.
    m_ShakeCount = m_ShakeCount + 1 >= kShakeCycle ? 0 : m_ShakeCount + 1;
    const float z = m_ShakeCount == 0 ? 0.f : (m_ShakeCount % 2 == 1 ? -4.f : 4.f);
    m_ShakeAnimation =
        Engine::Tween::To(
            this, [target] { return target->transform().localEulerAngles().z; },
            [target](float value) { target->transform().SetLocalEulerAngles({0, 0, value}); }, z, 1.f / 15)
            .SetDelay(m_ShakeCount == 1 ? 1.4f : 0.f)
            .OnComplete([this] { ShakeCrate(); });
}

void DistrictCrateGui::OnCrateClicked() {
    if (!m_District || !m_CampaignManager) return;
    if (m_District->CanCrateBeClaimed(m_Difficulty)) {
        // An already claimed crate ignores the tap and does not fall through to the dialog about
        // missing stars.
        if (m_District->IsCrateClaimed(m_Difficulty)) return;
        // Difficulty and district are handed over by value, so a later Initialize for another
        // district does not change which crate is being claimed.
        ClaimAsync(m_Difficulty, m_District).Forget();
        return;
    }
    const int32_t stars = m_Difficulty == Difficulty::Hard ? m_District->hardStars() : m_District->normalStars();
    const auto maxStars = static_cast<int32_t>(m_District->maxStars());
    // Fill the cache before ShowDialog below, so the values are in place when the dialog comes up.
    if (m_DialogCache) {
        m_DialogCache->SetNotEnoughStarsDistrictDialogCurrentStars(stars);
        m_DialogCache->SetNotEnoughStarsDistrictDialogMaxStars(maxStars);
        m_DialogCache->SetNotEnoughStarsDialogType(
            static_cast<int32_t>(NotEnoughStarsDialog::Type::NotEnoughDistrictStars));
    }
    const auto dialog = m_NotEnoughStarsDialog ? m_NotEnoughStarsDialog->Value() : Engine::Ref<NotEnoughStarsDialog>();
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
}

Engine::Task<> DistrictCrateGui::ClaimAsync(Difficulty difficulty, Engine::Ref<CampaignDistrict> district) {
    // Lives in the coroutine frame and is set by the callback below through a reference, so that
    // callback may only run while the claim is being awaited. It stays empty if no crate dialog
    // was opened.
    Engine::Ref<Tarnwick::Core::ServerAction> opening;
    auto paid = co_await m_CampaignManager->ClaimDistrictCrate(
        difficulty, district,
        [this, difficulty, district, &opening](const Engine::Ref<ClaimDistrictCrateAction>& claim) {
            const auto action = claim.As<Tarnwick::Core::ServerAction>();
            if (ShowCrateOpening(difficulty, *district, action)) opening = action;
        });
    // The crate open dialog shows what the crate held, or closes on a failed claim.
    if (opening) co_return m_Crates->Finish(opening);
    // Nothing was paid out, so there is nothing to show.
    if (paid.empty()) co_return;
    const auto dialog = m_RewardDialog ? co_await m_RewardDialog->GetValueAsync() : Engine::Ref<RewardDialog>();
    if (!dialog) co_return;
    // Without localization the title falls back to the bare id.
    dialog->ShowOnTop(std::move(paid),
                      m_Localization ? m_Localization->Localize("ID_DistrictCrate") : std::string("ID_DistrictCrate"));
}

bool DistrictCrateGui::ShowCrateOpening(Difficulty difficulty, const CampaignDistrict& district,
                                        const Engine::Ref<Tarnwick::Core::ServerAction>& claim) {
    const auto crate =
        m_Crates && m_Crates->data() ? m_Crates->data()->GetCrate(district.GetCrateId(difficulty)) : nullptr;
    const auto dialog = m_CrateOpenDialog ? m_CrateOpenDialog->Value() : Engine::Ref<CrateOpenDialog>();
    // Everything is checked before anything is changed, so a false return leaves the cache and the
    // crates manager untouched and ClaimAsync can use the reward dialog instead. A non-null crate
    // also implies a non-null m_Crates.
    if (!crate || !dialog || !m_DialogCache || !m_GuiModule) return false;
    // Paired with Finish in ClaimAsync, which is called only after this method returned true.
    m_Crates->Follow(claim);
    m_DialogCache->SetCrate(crate);
    m_DialogCache->SetCratesConfigRow(1);
    m_DialogCache->SetCanCrateBeBoughtAgain(false);
    m_GuiModule->ShowDialog(dialog);
    return true;
}

}  // namespace Kelvo
