/*
 * Declares a menu lesson whose state is held in members while its coroutines run. Two event
 * handlers, one for a state change and one for a change of difficulty, both end in
 * CheckAndStartTutorial, so either event can set the lesson going. The card, card count and bucks
 * that the free quick win has to bring are kept here and read through const getters, so that other
 * code can ask for them without changing the lesson. The base class supplies the steps for the
 * mission dialog's button and the quick-play end screen.
 */
#pragma once
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWinBase.h"
#include "game/model/data/progression/MissionManagerData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace Kelvo {

class Card;
class CampaignDialog;
class CampaignManager;
class CampaignMission;
class FindItemCardDialog;
class HeroManager;
class HeroSlotGui;
class HeroUpgradeScreen;
class IItem;
class ItemDetailDialog;
class PlayerLevelUpDialog;
class SelectCampaignManager;
class Wallet;
using CampaignMissionDifficulty = MissionManagerData::Difficulty;

/// On the hero upgrade screen, when one of the hero's items lacks the cards of its next level and a mission won
/// with three stars drops them, the player is led from the item's find-card button to that mission, takes one
/// free quick win that brings the missing cards and bucks, and comes back to upgrade the item.
class MenuTutorialQuickWin : public MenuTutorialQuickWinBase {
public:
    static void Describe(Engine::Type<MenuTutorialQuickWin>& type) {
        type.Name("Kelvo::MenuTutorialQuickWin").Base<MenuTutorialQuickWinBase>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager, Engine::Ref<HeroManager> heroManager,
                   Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// What the lesson's quick win brings at least.
    const Engine::Ref<Card>& requiredCard() const { return m_RequiredCard; }
    // Zero until the lesson sets it, as is requiredBucks(), so a zero says nothing about what a
    // mission drops.
    int32_t requiredCardCount() const { return m_RequiredCardCount; }
    int32_t requiredBucks() const { return m_RequiredBucks; }
    void Dispose() override;

protected:
    // The sibling lessons use "quick_win_hardmode" and "quick_win_short"; the ids have to stay
    // distinct.
    std::string tutorialId() const override { return "quick_win"; }
    std::string flagId() const override;
    void StartCheck() override;
    bool Check() override;
    void StartTutorial() override;

private:
    void OnStateChanged() { CheckAndStartTutorial(); }
    // The new difficulty is dropped: the check gets no argument, so it has to find the current
    // difficulty for itself.
    void OnDifficultyChanged(CampaignMissionDifficulty) { CheckAndStartTutorial(); }
    bool Qualifies(IItem& item, const Engine::Ref<HeroSlotGui>& slot, const char* nameId);
    // Being const, it can only return the mission; storing it in m_MissionWithCard is left to a
    // caller that is not const.
    Engine::Ref<CampaignMission> MissionWithCard(const std::string& cardId) const;
    Engine::Task<> Run();
    // The parts take no arguments and return no value, so whatever one part finds for a later one
    // has to pass through the members below.
    Engine::Task<> HeroDetailsPart();
    Engine::Task<> ShortcutDialogPart();
    Engine::Task<> MissionDialogPart();
    Engine::Task<> QuickPlayEndScreenPart();
    Engine::Task<> UpgradeDialogPart();

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignDialog>> m_CampaignDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindItemCardDialog>> m_FindItemCardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ItemDetailDialog>> m_ItemDetailDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<PlayerLevelUpDialog>> m_PlayerLevelUpDialog;

    Engine::Ref<HeroSlotGui> m_TutorialHeroSlot;
    Engine::Ref<CampaignMission> m_MissionWithCard;
    std::string m_UpgradeItemNameLoc;
    // requiredCard() returns a reference to this very member, so a caller that needs the card
    // beyond a change of the lesson must copy the Ref.
    Engine::Ref<Card> m_RequiredCard;
    int32_t m_RequiredCardCount = 0;
    int32_t m_RequiredBucks = 0;
    bool m_Listening = false;
};

}  // namespace Kelvo
