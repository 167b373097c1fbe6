/*
 * Opens the dialog that explains a reward or a hero. The choice is first written to the shared
 * DialogCache, and then the matching dialog is fetched through its menu reference and shown.
 * Missing inputs end the task without showing anything. The coroutines take their arguments by
 * value, so these stay alive across each co_await.
 */
#include "game/menu/rewards/RewardDetails.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/detail/HeroFullDetailDialog.h"
#include "game/menu/rewards/UseCardDialog.h"
#include "game/menu/rewards/UseSpecialDialog.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

namespace {
template <class W>
Engine::Task<> Show(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                    Engine::Ref<Tarnwick::Core::GUIReference<W>> reference) {
    if (!reference || !guiModule) co_return;
    if (auto dialog = co_await reference->GetValueAsync()) guiModule->ShowDialog(dialog);
}
}  // namespace

RewardDetails RewardDetails::Of(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                const Engine::Ref<Tarnwick::Core::GUIMenu>& menu) {
    RewardDetails details{std::move(dialogCache), std::move(guiModule), {}, {}, {}};
    // Without a menu the references stay empty, and Show then does nothing.
    if (!menu) return details;
    details.heroFullDetailDialog = menu->Reference<HeroFullDetailDialog>();
    details.useCardDialog = menu->Reference<UseCardDialog>();
    details.useSpecialDialog = menu->Reference<UseSpecialDialog>();
    return details;
}

Engine::Task<> OpenRewardDetails(RewardDetails details, Engine::Ref<GameReward> reward, bool ignoreCardAmount) {
    if (!reward || !details.dialogCache) co_return;
    details.dialogCache->SetSelectedGameReward(reward);
    // The raw pointer stays valid across the awaits below because the coroutine holds its own
    // reference to the reward.
    if (const auto* card = dynamic_cast<const GameRewardCard*>(reward.get())) {
        details.dialogCache->SetSelectedGameRewardIgnoreCardAmount(ignoreCardAmount);
        if (auto heroCard = card->card().As<HeroCard>()) {
            // A hero card without a hero opens nothing, though the reward stays selected in the
            // cache.
            if (auto hero = heroCard->hero()) co_await OpenHeroFullDetail(details, hero);
        } else if (card->card().As<ItemCard>() || card->card().As<CatalystCard>()) {
            co_await Show(details.guiModule, details.useCardDialog);
        }
        // A card of another kind has nothing to explain.
        co_return;
    }
    if (const auto* upgraded = dynamic_cast<const GameRewardUpgradedHero*>(reward.get())) {
        if (auto hero = upgraded->hero()) co_await OpenHeroFullDetail(details, hero);
        co_return;
    }
    co_await Show(details.guiModule, details.useSpecialDialog);
}

Engine::Task<> OpenHeroFullDetail(RewardDetails details, Engine::Ref<Hero> hero) {
    if (!hero || !details.dialogCache) co_return;
    // A locked hero skips the download altogether. For any other, a failed download ends here,
    // before the cache's hero is changed.
    if (!hero->isLockedHero() && !co_await hero->PreDownloadGuiAssets()) co_return;
    co_await ShowHeroFullDetail(std::move(details), std::move(hero));
}

// Skips the download step, so it suits callers that have already dealt with the assets. The cache
// is set before the dialog is fetched, so the hero is in place when it opens.
Engine::Task<> ShowHeroFullDetail(RewardDetails details, Engine::Ref<Hero> hero) {
    if (!hero || !details.dialogCache) co_return;
    details.dialogCache->SetFullDetailHero(hero);
    details.dialogCache->SetFullDetailHeroButton(true);
    co_await Show(details.guiModule, details.heroFullDetailDialog);
}

}  // namespace Kelvo
