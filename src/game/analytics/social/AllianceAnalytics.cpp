/*
 * Turns alliance actions, power fight activity and the alliance shop's traffic into analytics
 * events. The constructor ties each action or command type to a handler; server actions pass
 * through a success filter first, while the claim of a power fight result is taken as soon as its
 * command is added. A handler names its event, which empties the shared parameters, then fills and
 * reports them. The alliance name is state kept between events: a join and incoming server data
 * renew it, and a leave reads it.
 */
#include "game/analytics/social/AllianceAnalytics.h"

#include <algorithm>

#include "framework/server/alliance/AllianceServerActions.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/SetPowerFightResultShown.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

namespace {

using Alliances::KelvoAllianceDataRaw;
using Alliances::KelvoAlliancePlayerDataRaw;
using CreateAction = Tarnwick::Core::CreateAllianceServerAction<KelvoAllianceDataRaw, KelvoAlliancePlayerDataRaw>;
using JoinAction = Tarnwick::Core::JoinAllianceServerAction<KelvoAllianceDataRaw, KelvoAlliancePlayerDataRaw>;
using LeaveAction = Tarnwick::Core::LeaveAllianceServerAction;
using RequestAction = Tarnwick::Core::RequestJoinAllianceServerAction;

}  // namespace

// The base class is initialised before the members, so it copies the player manager and session
// out of services before m_Services moves from it. The last name setting makes restocks carry
// "ad_watched".
AllianceAnalytics::AllianceAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                     Services services)
    // The alliance token is the currency of the alliance shop.
    : ShopAnalytics(analyticsManager, services.playerManager, services.session,
                    {"alliance_shop_purchase", "currency_spent", "AllianceToken", "alliance_shop_restock",
                     "currency_spent", true}),
      m_Services(std::move(services)) {
    HearShop<BuyAllianceStoreItemCommand, RestockAllianceStoreAction, RestockAllianceStoreWithAdAction>(events);
    // The requests are heard once the server has accepted them.
    HearAccepted<JoinAction>(events, &AllianceAnalytics::OnJoinedAlliance<JoinAction>);
    HearAccepted<LeaveAction>(events, &AllianceAnalytics::OnLeftAlliance<LeaveAction>);
    HearAccepted<RequestAction>(events, &AllianceAnalytics::OnJoinRequest<RequestAction>);
    // Server data may bring a different alliance or name, so the remembered name is read again
    // each time, without the success check the other actions get.
    Hear<Tarnwick::Core::IGetDataServerAction>(events,
                                               [this](const Tarnwick::Core::IGetDataServerAction&) { RefreshName(); });
    HearAccepted<CreateAction>(events, &AllianceAnalytics::OnAllianceCreated<CreateAction>);
    HearAccepted<SubmitPowerFightAction>(events, &AllianceAnalytics::OnPowerFightSubmit);
    // This is a buffered command rather than a server action, so there is no success to wait for.
    Hear<Tarnwick::Core::CommandAdded<Alliances::SetPowerFightResultShown>>(
        events, [this](const Tarnwick::Core::CommandAdded<Alliances::SetPowerFightResultShown>& added) {
            if (added.command()) OnPowerFightClaim(*added.command());
        });
}

// Wraps a member function so that it runs only for actions the server accepted; a failed action
// leaves the parameters and the remembered name untouched.
template <class Action>
void AllianceAnalytics::HearAccepted(Tarnwick::Core::EventAggregator& events,
                                     void (AllianceAnalytics::*handler)(const Action&)) {
    Hear<Action>(events, [this, handler](const Action& action) {
        if (action.isSuccess()) (this->*handler)(action);
    });
}

// Each link from the manager to the alliance may be missing, and then the name becomes the text
// "null" rather than an empty one.
void AllianceAnalytics::RefreshName() {
    const auto& alliances = m_Services.allianceManager;
    m_AllianceName = alliances && alliances->data() && alliances->data()->alliance()
                         ? alliances->data()->alliance()->name()
                         : std::string("null");
}

// The parameters are shared by all events of this object, so they must be emptied before a new one
// is filled; otherwise keys such as "tier_name" would linger in the next event. Call it before
// setting any parameter.
void AllianceAnalytics::Start(const char* event) {
    m_EventName = event;
    m_Parameters.Clear();
}

void AllianceAnalytics::AddPlayerId() {
    const auto& players = m_Services.playerManager;
    m_Parameters.Set("player_id", players && players->data() ? players->data()->playerId() : std::string());
}

template <class JoinAction>
void AllianceAnalytics::OnJoinedAlliance(const JoinAction& action) {
    const auto& reply = action.serverResult();
    // The name is taken from the server's reply and not from the alliance manager, and it stays in
    // the member so that a later leave can report it. A missing reply or an empty name gives
    // "null".
    m_AllianceName = reply && reply->alliance && !reply->alliance->name.empty() ? reply->alliance->name : "null";
    Start("alliance_joined");
    m_Parameters.Set("alliance_name", m_AllianceName);
    AddPlayerId();
    ReportEvent();
}

template <class LeaveAction>
void AllianceAnalytics::OnLeftAlliance(const LeaveAction&) {
    Start("alliance_left");
    // The name is deliberately not refreshed here: once the manager has no alliance, a refresh
    // would overwrite the name of the one just left with "null".
    m_Parameters.Set("alliance_name", m_AllianceName);
    AddPlayerId();
    ReportEvent();
}

template <class RequestAction>
void AllianceAnalytics::OnJoinRequest(const RequestAction& action) {
    Start("alliance_join_applied");
    // An application is not yet a membership, so the name comes from the action and the remembered
    // one stays as it is.
    m_Parameters.Set("alliance_name", action.allianceName);
    ReportEvent();
}

template <class CreateAction>
void AllianceAnalytics::OnAllianceCreated(const CreateAction& action) {
    const auto& reply = action.serverResult();
    // Without a reply or an alliance in it the event is still sent, with empty texts for the four
    // alliance fields.
    const auto alliance = reply ? reply->alliance : nullptr;
    Start("alliance_created");
    m_Parameters.Set("alliance_name", alliance ? alliance->name : std::string());
    m_Parameters.Set("alliance_tag", alliance ? alliance->tag : std::string());
    m_Parameters.Set("symbol_id", alliance ? alliance->icon : std::string());
    m_Parameters.Set("symbol_country", alliance ? alliance->country : std::string());
    // A hard price of at least 1 decides the currency, and the larger price is the amount: soft 0
    // and hard 500 report "Hard" and 500, soft 20000 and hard 0 report "Soft" and 20000.
    m_Parameters.Set("currency_type", action.hardPrice() >= 1 ? "Hard" : "Soft");
    m_Parameters.Set("currency_amount", std::max(action.softPrice(), action.hardPrice()));
    AddPlayerId();
    ReportEvent();
}

void AllianceAnalytics::OnPowerFightSubmit(const SubmitPowerFightAction& action) {
    RefreshName();
    const auto& powerFight = m_Services.powerFightManager;
    const auto data = powerFight ? powerFight->data() : nullptr;
    Start("alliance_powerfight_submited");
    m_Parameters.Set("power_submited", action.submitedPoints);
    m_Parameters.Set("alliance_name", m_AllianceName);
    // Day 0 stands for missing power fight data.
    m_Parameters.Set("day", data ? data->currentPowerFightDay() : 0);
    AddPlayerId();
    std::string theme;
    // A power fight is themed by a faction or, when that is None, by an element; the enum's name
    // is sent. Without data the theme stays empty.
    if (data)
        theme = data->faction() != Faction::None
                    ? Engine::TypeOf<Faction>().EnumName(static_cast<int64_t>(data->faction()))
                    : Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(data->element()));
    m_Parameters.Set("theme", theme);
    ReportEvent();
}

void AllianceAnalytics::OnPowerFightClaim(const Alliances::SetPowerFightResultShown& command) {
    RefreshName();
    const auto& alliances = m_Services.allianceManager;
    // The group falls back to 0 outside an alliance, so the tier is then sent as "group_0".
    const int32_t group = alliances && alliances->data() && alliances->data()->alliance()
                              ? alliances->data()->alliance()->powerFightGroup()
                              : 0;
    Start("alliance_powerfight_rewards_claimed");
    m_Parameters.Set("tier_name", "group_" + std::to_string(group));
    m_Parameters.Set("alliance_name", m_AllianceName);
    // A command without a result still reports the claim, just without reward parameters.
    if (command.result())
        FillParametersWithRewards(AnalyticsEventFormating::GetRewardsFormattedData(command.result()->rewards));
    ReportEvent();
}

}  // namespace Kelvo
