/*
 * Carries values from the code that opens a menu dialog to the dialog itself, through slots whose
 * plain getters and setters check nothing and notify nobody. The grouped setters for a campaign
 * mission, daily op, dark zone or world write several slots at once to keep them in step; the
 * other slots stand alone. Nothing here clears all the slots together, so a value from an earlier
 * dialog remains until it is overwritten. The same object asks the GUI module to hide the visible
 * dialogs that need not stay, and that part needs Construct to have run first.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/notifications/NotificationReminderType.h"
#include "game/menu/notifications/NotificationType.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Tarnwick::Core {
class GUIDialog;
class GUIModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

// Forward declarations are enough for slots held through Engine::Ref. The enumerations kept by
// value need their headers, and so does CampaignMissionBase, whose nested Difficulty cannot be
// named from a forward declaration.
class Calendar;
class CampaignWorld;
class CrateData;
class Currency;
class GameReward;
class Hero;
class IMission;
class IStoreData;
class OperationPack;
class OtherPlayerProfileRequestData;
class StoreItem;
namespace Alliances {
class IAlliancePlayer;
}
namespace Offers {
class Offer;
}
/// The parameters of the menu's dialogs. A caller writes the values just before it shows a dialog, and the dialog
/// reads them as it initialises; each slot keeps the last value written. It also knows which open dialogs are
/// unimportant enough to be closed all at once. The forms of the dialogs (stars, energy, VIP bonus, alliance rank,
/// coming soon) are kept as the numbers of their dialogs' own enumerations, so that every menu file may include this
/// one without the dialogs.
class DialogCache : public Tarnwick::Core::GameManager {
public:
    // Registers a name and a base but no fields, so the slots are not described to the type system
    // and start from the initialisers below.
    static void Describe(Engine::Type<DialogCache>& type) {
        type.Name("Kelvo::DialogCache").Base<Tarnwick::Core::GameManager>();
    }
    // Must run before GetUnimportantShownDialogues and HideAllUnImportantDialogues, since both
    // dereference the module without a null test. The slots can be used without it.
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule) { m_GuiModule = std::move(guiModule); }

    // Writes mission, difficulty and button flag in one call and empties the attempted world, so
    // nothing of an earlier world attempt is left beside the new mission.
    void SetCampaign(Engine::Ref<CampaignMission> campaignMission, CampaignMissionBase::Difficulty difficulty,
                     bool showGoToCampaignButton);
    /// A daily-op or dark-zone mission; the difficulty keeps its last value.
    void SetDailyOp(Engine::Ref<IMission> dailyOpMission);
    // Takes the same path as SetDailyOp, so it also drops the attempted world and turns the
    // campaign button off. The required key count is a slot of its own and must be set separately.
    void SetDarkZone(Engine::Ref<IMission> darkZoneMission);
    // The counterpart for a whole world: it empties the attempted mission and turns the campaign
    // button off. The difficulty is not touched, so after a Normal attempt it still reads Normal.
    void SetCampaignWorld(Engine::Ref<CampaignWorld> world);
    /// Keeps the real heroes of the list, in order; none leaves an empty list.
    void SetUpgradeHeroesList(const std::vector<Engine::Ref<Hero>>* heroes);
    // Gives a reference to the stored list, not a copy. The next SetUpgradeHeroesList clears and
    // refills that same vector, so iterators into it must not be kept across that call.
    const std::vector<Engine::Ref<Hero>>& upgradeHeroesList() const { return m_UpgradeHeroesList; }

    /// The visible dialogs, bottom first, without those that stay open: the level-up and event-cycle dialogs (and
    /// dialogs derived from them), and an error whose request still waits for its answer (`IKeptOpenDialog`).
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> GetUnimportantShownDialogues() const;
    // Static and given the module, so the same filter serves code that has a GUI module but no
    // DialogCache.
    static std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> UnimportantShownDialogues(
        const Tarnwick::Core::GUIModule& guiModule);
    // Asks the module to hide that list and to show nothing in exchange. The list is taken just
    // before the request, so a dialog opened later is not part of it.
    void HideAllUnImportantDialogues();

    int32_t notEnoughStarsMissionDialogRequiredStars() const { return m_NotEnoughStarsMissionDialogRequiredStars; }
    // Zero is the starting value as well as one a caller may write, so a reader cannot tell an
    // unset number from a real zero. The same holds for the other integer slots.
    void SetNotEnoughStarsMissionDialogRequiredStars(int32_t value) {
        m_NotEnoughStarsMissionDialogRequiredStars = value;
    }
    int32_t notEnoughStarsDistrictDialogCurrentStars() const { return m_NotEnoughStarsDistrictDialogCurrentStars; }
    // The current and maximum counts are written separately and not compared. Set both for the
    // same district, or a new count is paired with an old maximum.
    void SetNotEnoughStarsDistrictDialogCurrentStars(int32_t value) {
        m_NotEnoughStarsDistrictDialogCurrentStars = value;
    }
    int32_t notEnoughStarsDistrictDialogMaxStars() const { return m_NotEnoughStarsDistrictDialogMaxStars; }
    void SetNotEnoughStarsDistrictDialogMaxStars(int32_t value) { m_NotEnoughStarsDistrictDialogMaxStars = value; }
    /// The not-enough-stars dialog's form, mission 0 or district 1.
    int32_t notEnoughStarsDialogType() const { return m_NotEnoughStarsDialogType; }
    // The form is not reset after use: once a caller has written 1 for a district, the next
    // mission warning has to write 0 again.
    void SetNotEnoughStarsDialogType(int32_t value) { m_NotEnoughStarsDialogType = value; }
    int32_t notEnoughPowerDialogRequiredPower() const { return m_NotEnoughPowerDialogRequiredPower; }
    void SetNotEnoughPowerDialogRequiredPower(int32_t value) { m_NotEnoughPowerDialogRequiredPower = value; }
    /// The energy dialog's form.
    int32_t dialogToShow() const { return m_DialogToShow; }
    void SetDialogToShow(int32_t value) { m_DialogToShow = value; }
    int32_t teamPowerValue() const { return m_TeamPowerValue; }
    void SetTeamPowerValue(int32_t value) { m_TeamPowerValue = value; }
    int32_t missingPower() const { return m_MissingPower; }
    // Not worked out from the team power or the required power, so a caller that changes one of
    // those must bring this number up to date itself.
    void SetMissingPower(int32_t value) { m_MissingPower = value; }
    const Engine::Ref<GameReward>& selectedGameReward() const { return m_SelectedGameReward; }
    void SetSelectedGameReward(Engine::Ref<GameReward> value) { m_SelectedGameReward = std::move(value); }
    bool selectedGameRewardIgnoreCardAmount() const { return m_SelectedGameRewardIgnoreCardAmount; }
    // SetSelectedGameReward does not reset this flag. If one reward was set with true, the next
    // one inherits it unless the caller writes false.
    void SetSelectedGameRewardIgnoreCardAmount(bool value) { m_SelectedGameRewardIgnoreCardAmount = value; }
    const Engine::Ref<Currency>& notEnoughCurrency() const { return m_NotEnoughCurrency; }
    void SetNotEnoughCurrency(Engine::Ref<Currency> value) { m_NotEnoughCurrency = std::move(value); }
    const Engine::Ref<IMission>& attemptedMission() const { return m_AttemptedMission; }
    // Changes this slot alone. A world stored earlier stays, so use a grouped setter when a dialog
    // must find only one of the two.
    void SetAttemptedMission(Engine::Ref<IMission> value) { m_AttemptedMission = std::move(value); }
    CampaignMissionBase::Difficulty attemptedCampaignDifficulty() const { return m_AttemptedCampaignDifficulty; }
    void SetAttemptedCampaignDifficulty(CampaignMissionBase::Difficulty value) {
        m_AttemptedCampaignDifficulty = value;
    }
    bool showGoToCampaignButton() const { return m_ShowGoToCampaignButton; }
    void SetShowGoToCampaignButton(bool value) { m_ShowGoToCampaignButton = value; }
    const Engine::Ref<CampaignWorld>& attemptedWorld() const { return m_AttemptedWorld; }
    void SetAttemptedWorld(Engine::Ref<CampaignWorld> value) { m_AttemptedWorld = std::move(value); }
    ElementType attemptedDailyOpCategory() const { return m_AttemptedDailyOpCategory; }
    // SetDailyOp does not write the category, so it has to be set alongside the mission; otherwise
    // it reads None or the category of an earlier attempt.
    void SetAttemptedDailyOpCategory(ElementType value) { m_AttemptedDailyOpCategory = value; }
    const Engine::Ref<Hero>& attemptedUsedHero() const { return m_AttemptedUsedHero; }
    void SetAttemptedUsedHero(Engine::Ref<Hero> value) { m_AttemptedUsedHero = std::move(value); }
    int32_t darkZoneRequiredKeys() const { return m_DarkZoneRequiredKeys; }
    void SetDarkZoneRequiredKeys(int32_t value) { m_DarkZoneRequiredKeys = value; }
    const Engine::Ref<CrateData>& crate() const { return m_Crate; }
    // The crate, its config row and the buy-again flag are separate slots. Changing the crate
    // leaves the other two at the values of the crate before it, so write all three together.
    void SetCrate(Engine::Ref<CrateData> value) { m_Crate = std::move(value); }
    int32_t cratesConfigRow() const { return m_CratesConfigRow; }
    void SetCratesConfigRow(int32_t value) { m_CratesConfigRow = value; }
    bool canCrateBeBoughtAgain() const { return m_CanCrateBeBoughtAgain; }
    void SetCanCrateBeBoughtAgain(bool value) { m_CanCrateBeBoughtAgain = value; }
    // Refers to the stored string, as the other text getters do. A later set changes what the
    // caller sees, so copy the text if it must outlast that.
    const std::string& messageIdToShow() const { return m_MessageIdToShow; }
    void SetMessageIdToShow(std::string value) { m_MessageIdToShow = std::move(value); }
    const Engine::Ref<CampaignMission>& hardCampaignReset() const { return m_HardCampaignReset; }
    void SetHardCampaignReset(Engine::Ref<CampaignMission> value) { m_HardCampaignReset = std::move(value); }
    bool isPurchaseValidationPending() const { return m_IsPurchaseValidationPending; }
    // Stays true until a caller writes false: no other method of this class ends the pending
    // state, and setting an error message does not end it either.
    void SetIsPurchaseValidationPending(bool value) { m_IsPurchaseValidationPending = value; }
    const std::string& purchaseErrorMessage() const { return m_PurchaseErrorMessage; }
    void SetPurchaseErrorMessage(std::string value) { m_PurchaseErrorMessage = std::move(value); }
    /// The VIP bonus the player ran out of.
    int32_t vipBonusType() const { return m_VipBonusType; }
    void SetVipBonusType(int32_t value) { m_VipBonusType = value; }
    const std::string& eventId() const { return m_EventId; }
    void SetEventId(std::string value) { m_EventId = std::move(value); }
    NotificationReminderType notificationReminderType() const { return m_NotificationReminderType; }
    void SetNotificationReminderType(NotificationReminderType value) { m_NotificationReminderType = value; }
    int32_t notificationReminderSeconds() const { return m_NotificationReminderSeconds; }
    void SetNotificationReminderSeconds(int32_t value) { m_NotificationReminderSeconds = value; }
    const std::vector<NotificationType>& notificationReminderSettings() const { return m_NotificationReminderSettings; }
    // Replaces the whole list and adds nothing to it, so a caller that wants to keep the earlier
    // types must include them. An empty vector leaves no types.
    void SetNotificationReminderSettings(std::vector<NotificationType> value) {
        m_NotificationReminderSettings = std::move(value);
    }
    const Engine::Ref<OperationPack>& operationPack() const { return m_OperationPack; }
    void SetOperationPack(Engine::Ref<OperationPack> value) { m_OperationPack = std::move(value); }
    const Engine::Ref<Hero>& fullDetailHero() const { return m_FullDetailHero; }
    void SetFullDetailHero(Engine::Ref<Hero> value) { m_FullDetailHero = std::move(value); }
    bool fullDetailHeroButton() const { return m_FullDetailHeroButton; }
    void SetFullDetailHeroButton(bool value) { m_FullDetailHeroButton = value; }
    const Engine::Ref<Offers::Offer>& offer() const { return m_Offer; }
    // Leaves the close button flag as it was, so an offer that should differ from the last one in
    // this needs SetShowCloseButtonInstantForOffer too.
    void SetOffer(Engine::Ref<Offers::Offer> value) { m_Offer = std::move(value); }
    bool showCloseButtonInstantForOffer() const { return m_ShowCloseButtonInstantForOffer; }
    void SetShowCloseButtonInstantForOffer(bool value) { m_ShowCloseButtonInstantForOffer = value; }
    const Engine::Ref<IStoreData>& storeData() const { return m_StoreData; }
    // The change-store flag and the big icon do not follow the store data. Set them as well when
    // the store changes, or they still describe the one before.
    void SetStoreData(Engine::Ref<IStoreData> value) { m_StoreData = std::move(value); }
    bool canChangeStore() const { return m_CanChangeStore; }
    void SetCanChangeStore(bool value) { m_CanChangeStore = value; }
    const std::string& storeBigIcon() const { return m_StoreBigIcon; }
    void SetStoreBigIcon(std::string value) { m_StoreBigIcon = std::move(value); }
    bool showHintInChangeName() const { return m_ShowHintInChangeName; }
    void SetShowHintInChangeName(bool value) { m_ShowHintInChangeName = value; }
    const Engine::Ref<OtherPlayerProfileRequestData>& otherPlayerRequest() const { return m_OtherPlayerRequest; }
    void SetOtherPlayerRequest(Engine::Ref<OtherPlayerProfileRequestData> value) {
        m_OtherPlayerRequest = std::move(value);
    }
    const Engine::Ref<CampaignWorld>& worldFinished() const { return m_WorldFinished; }
    void SetWorldFinished(Engine::Ref<CampaignWorld> value) { m_WorldFinished = std::move(value); }
    const Engine::Ref<Calendar>& calendar() const { return m_Calendar; }
    void SetCalendar(Engine::Ref<Calendar> value) { m_Calendar = std::move(value); }
    const Engine::Ref<Calendar>& previousCalendar() const { return m_PreviousCalendar; }
    // SetCalendar does not move the old calendar here. To keep the outgoing one, pass calendar()
    // to this setter before calling SetCalendar; in the other order both slots would hold the new
    // calendar.
    void SetPreviousCalendar(Engine::Ref<Calendar> value) { m_PreviousCalendar = std::move(value); }
    const Engine::Ref<Alliances::IAlliancePlayer>& allianceMember() const { return m_AllianceMember; }
    // Fills neither the alliance name nor the alliance id; a dialog that reads those needs them
    // set on their own.
    void SetAllianceMember(Engine::Ref<Alliances::IAlliancePlayer> value) { m_AllianceMember = std::move(value); }
    const std::string& allianceName() const { return m_AllianceName; }
    void SetAllianceName(std::string value) { m_AllianceName = std::move(value); }
    int32_t previousVIPLevel() const { return m_PreviousVIPLevel; }
    void SetPreviousVIPLevel(int32_t value) { m_PreviousVIPLevel = value; }
    int32_t newVIPLevel() const { return m_NewVIPLevel; }
    // No order between the two levels is enforced. For a rise from 3 to 4 the caller writes 3 as
    // the previous level and 4 here; writing only the 4 leaves the previous level of an earlier
    // rise.
    void SetNewVIPLevel(int32_t value) { m_NewVIPLevel = value; }
    const std::string& allianceId() const { return m_AllianceId; }
    void SetAllianceId(std::string value) { m_AllianceId = std::move(value); }
    const Engine::Ref<Hero>& newHero() const { return m_NewHero; }
    void SetNewHero(Engine::Ref<Hero> value) { m_NewHero = std::move(value); }
    /// The alliance rank an action needs.
    int32_t requiredRank() const { return m_RequiredRank; }
    void SetRequiredRank(int32_t value) { m_RequiredRank = value; }
    /// The announced feature.
    int32_t comingSoonFeature() const { return m_ComingSoonFeature; }
    void SetComingSoonFeature(int32_t value) { m_ComingSoonFeature = value; }
    Alliances::TitanRarity titanRarity() const { return m_TitanRarity; }
    void SetTitanRarity(Alliances::TitanRarity value) { m_TitanRarity = value; }
    const Engine::Ref<StoreItem>& buyAgainStoreItem() const { return m_BuyAgainStoreItem; }
    void SetBuyAgainStoreItem(Engine::Ref<StoreItem> value) { m_BuyAgainStoreItem = std::move(value); }
    int32_t buyAgainStoreIndex() const { return m_BuyAgainStoreIndex; }
    // The index is not checked against any list, and setting the item does not reset it, so item
    // and index must be written as a pair.
    void SetBuyAgainStoreIndex(int32_t value) { m_BuyAgainStoreIndex = value; }

private:
    // The one member that is not a dialog parameter. It has no getter or setter and is written by
    // Construct.
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    int32_t m_NotEnoughStarsMissionDialogRequiredStars = 0;
    int32_t m_NotEnoughStarsDistrictDialogCurrentStars = 0;
    int32_t m_NotEnoughStarsDistrictDialogMaxStars = 0;
    int32_t m_NotEnoughStarsDialogType = 0;
    int32_t m_NotEnoughPowerDialogRequiredPower = 0;
    int32_t m_DialogToShow = 0;
    int32_t m_TeamPowerValue = 0;
    int32_t m_MissingPower = 0;
    Engine::Ref<GameReward> m_SelectedGameReward;
    bool m_SelectedGameRewardIgnoreCardAmount = false;
    Engine::Ref<Currency> m_NotEnoughCurrency;
    // After a grouped setter at most one of this and m_AttemptedWorld is filled. Both are empty at
    // the start, and both are empty again if such a setter is given a null reference.
    Engine::Ref<IMission> m_AttemptedMission;
    CampaignMissionBase::Difficulty m_AttemptedCampaignDifficulty = CampaignMissionBase::Difficulty::Normal;
    // Becomes true only through SetCampaign or its own setter; the other grouped setters force it
    // to false.
    bool m_ShowGoToCampaignButton = false;
    Engine::Ref<CampaignWorld> m_AttemptedWorld;
    ElementType m_AttemptedDailyOpCategory = ElementType::None;
    Engine::Ref<Hero> m_AttemptedUsedHero;
    int32_t m_DarkZoneRequiredKeys = 0;
    Engine::Ref<CrateData> m_Crate;
    int32_t m_CratesConfigRow = 0;
    bool m_CanCrateBeBoughtAgain = false;
    std::string m_MessageIdToShow;
    Engine::Ref<CampaignMission> m_HardCampaignReset;
    bool m_IsPurchaseValidationPending = false;
    std::string m_PurchaseErrorMessage;
    int32_t m_VipBonusType = 0;
    std::string m_EventId;
    // There is no unset state here, so a reader that comes before the first write is told Energy.
    NotificationReminderType m_NotificationReminderType = NotificationReminderType::Energy;
    int32_t m_NotificationReminderSeconds = 0;
    std::vector<NotificationType> m_NotificationReminderSettings;
    Engine::Ref<OperationPack> m_OperationPack;
    Engine::Ref<Hero> m_FullDetailHero;
    bool m_FullDetailHeroButton = false;
    Engine::Ref<Offers::Offer> m_Offer;
    bool m_ShowCloseButtonInstantForOffer = false;
    Engine::Ref<IStoreData> m_StoreData;
    bool m_CanChangeStore = false;
    std::string m_StoreBigIcon;
    bool m_ShowHintInChangeName = false;
    Engine::Ref<OtherPlayerProfileRequestData> m_OtherPlayerRequest;
    Engine::Ref<CampaignWorld> m_WorldFinished;
    Engine::Ref<Calendar> m_Calendar;
    Engine::Ref<Calendar> m_PreviousCalendar;
    Engine::Ref<Alliances::IAlliancePlayer> m_AllianceMember;
    std::string m_AllianceName;
    int32_t m_PreviousVIPLevel = 0;
    int32_t m_NewVIPLevel = 0;
    std::string m_AllianceId;
    Engine::Ref<Hero> m_NewHero;
    int32_t m_RequiredRank = 0;
    int32_t m_ComingSoonFeature = 0;
    // The braces matter: without them a plain enumeration member would start with an indeterminate
    // value.
    Alliances::TitanRarity m_TitanRarity{};
    Engine::Ref<StoreItem> m_BuyAgainStoreItem;
    int32_t m_BuyAgainStoreIndex = 0;
    // Holds no empty references, because its only writer drops them, so readers can use each entry
    // without a test.
    std::vector<Engine::Ref<Hero>> m_UpgradeHeroesList;
};

}  // namespace Kelvo
