#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIReference.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DialogCache;
class GameReward;
class Hero;
class HeroFullDetailDialog;
class UseCardDialog;
class UseSpecialDialog;

/// The dialogs that explain a reward, for the reward cards and tiles of every screen: a hero card (or a hero granted
/// at a level) opens the hero's full details, an item or catalyst card the card dialog, anything else the
/// special-reward dialog. The dialogs read their subject from the dialog cache.
struct RewardDetails {
    static RewardDetails Of(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                            const Engine::Ref<Tarnwick::Core::GUIMenu>& menu);

    Engine::Ref<DialogCache> dialogCache;
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroFullDetailDialog>> heroFullDetailDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<UseCardDialog>> useCardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<UseSpecialDialog>> useSpecialDialog;
};

/// `ignoreCardAmount`: the card dialog leaves the reward's own cards out of what the player owns.
Engine::Task<> OpenRewardDetails(RewardDetails details, Engine::Ref<GameReward> reward, bool ignoreCardAmount);
/// A locked hero's details open at once; an owned hero's once its pictures are on the device, or not at all.
Engine::Task<> OpenHeroFullDetail(RewardDetails details, Engine::Ref<Hero> hero);
/// The hero's details, with the way to its upgrade screen, at once.
Engine::Task<> ShowHeroFullDetail(RewardDetails details, Engine::Ref<Hero> hero);

}  // namespace Kelvo
