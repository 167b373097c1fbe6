/*
 * Answers whether an operation can be played and what resets, unlocks and quick wins cost, from
 * the player's record and the configuration tables. Callers run StartNewDay first, so that the
 * wins and resets read here belong to the current day, and then build the rules over the same
 * record. RefusePlay joins the single checks; counting wins, charging prices and storing the
 * record stay with the callers.
 */
#include "local/server/zones/DailyOpsRules.h"

#include "game/model/data/core/ServerTime.h"
#include "game/model/parsing/ConfigParsing.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/zones/ZoneUnlocks.h"

namespace Kelvo::Local {

namespace {
constexpr const char* kDailyOpsDayKey = "dailyOpsDay";
constexpr int32_t kWinsPerDay = 3;
}  // namespace

// The record is held by reference: it must outlive this object, and later changes to it show in
// the answers.
DailyOpsRules::DailyOpsRules(EndpointCall& call, const DailyOpsDataRaw& record)
    : m_Call(call), m_Record(record), m_Ops(PlayerRecords::Rows<DailyOpsConfigRow>(call, "DailyOpsConfig")) {
    const int32_t offset = PlayerClock::UtcOffsetOf(call);
    // A record without a stamp is anchored on the install day, as on the client.
    const int64_t unlock = record.unlockTimestamp != 0 ? record.unlockTimestamp : PlayerClock::InstallTimeOf(call);
    m_Schedule = DailyOpsSchedule(Constant("Order"), Constant("SaturdayDays"), Constant("SundayDays"),
                                  static_cast<DayOfWeek>(ServerTime::GetDayFromTimestamp(unlock)));
    m_Today = static_cast<DayOfWeek>(ServerTime::GetDayFromTimestamp(call.now + offset));
}

// Bought category unlocks are not cleared here, because they carry their own end time. False can
// also mean a new day with nothing to clear, so the caller has nothing to store.
bool DailyOpsRules::StartNewDay(EndpointCall& call, DailyOpsDataRaw& record) {
    if (!PlayerClock::StartsNewDay(call, kDailyOpsDayKey)) return false;
    if (record.dailyWins.empty() && record.resetsPurchased == 0) return false;
    record.dailyWins.clear();
    record.resetsPurchased = 0;
    return true;
}

std::string DailyOpsRules::Constant(const std::string& id) const {
    return PlayerRecords::Cell(m_Call, "DailyOpsConstantsConfig", id, "Value");
}

// The pointer leads into m_Ops, so it is valid only while this object lives.
const DailyOpsConfigRow* DailyOpsRules::Op(int32_t dailyOpId) const {
    for (const DailyOpsConfigRow& row : m_Ops)
        if (row.dailyOpId() == dailyOpId) return &row;
    return nullptr;
}

int32_t DailyOpsRules::Stars(int32_t dailyOpId) const {
    const auto found = m_Record.missionData.find(dailyOpId);
    if (found == m_Record.missionData.end() || !found->second) return 0;
    int32_t stars = 0;
    for (int32_t flag : found->second->challenges) stars += flag;
    return stars;
}

// With two wins counted, 3 - 2 leaves 1, so RefusePlay admits one more win but refuses a quick win
// of two.
int32_t DailyOpsRules::WinsLeft(ElementType type) const {
    const auto found = m_Record.dailyWins.find(type);
    return kWinsPerDay - (found == m_Record.dailyWins.end() ? 0 : found->second);
}

bool DailyOpsRules::IsOpenToday(ElementType type) const {
    if (m_Schedule.IsCategoryActive(type, m_Today)) return true;
    const auto bought = m_Record.typeUnlocks.find(type);
    // The end time is exclusive: at the stored midnight itself the purchase no longer counts.
    return bought != m_Record.typeUnlocks.end() && m_Call.now < bought->second;
}

// The previous rung is looked up as the id one lower, so ids within a ladder must be consecutive.
// If the table has no such id, the operation is not locked.
bool DailyOpsRules::IsLocked(const DailyOpsConfigRow& op) const {
    if (op.number() <= 1) return false;
    return Op(op.dailyOpId() - 1) && Stars(op.dailyOpId() - 1) < 1;
}

std::optional<std::string> DailyOpsRules::RefusePlay(const DailyOpsConfigRow& op, int32_t wins) const {
    if (ZoneUnlocks::IsDailyOpsLocked(m_Call)) return "the daily operations are locked";
    const ElementType type = ConfigParsing::GetDamageType(op.damageType(), false);
    if (!IsOpenToday(type)) return "the category is closed today";
    if (IsLocked(op)) return "the operation is locked";
    if (WinsLeft(type) < wins) return "no wins left today";
    return std::nullopt;
}

int32_t DailyOpsRules::UnlockCost(ElementType type) const {
    int32_t lastWon = 0;
    // The last matching row in table order decides, not the highest number, so a category's rows
    // need to be in ascending order. A last won number of 4 asks for the price at position 3; none
    // won and number 1 both ask for position 0.
    for (const DailyOpsConfigRow& row : m_Ops)
        if (ConfigParsing::GetDamageType(row.damageType(), false) == type && Stars(row.dailyOpId()) > 0)
            lastWon = row.number();
    return DailyOpsSchedule::PriceAt(Constant("UnlockCategoryCost"), std::max(0, lastWon - 1));
}

int32_t DailyOpsRules::ResetCost() const {
    return DailyOpsSchedule::PriceAt(Constant("ExtraWinsPurchaseArray"), m_Record.resetsPurchased);
}

int32_t DailyOpsRules::QuickWinTicketPrice() const {
    // A missing or unreadable price becomes -1, which the quick-win command refuses, rather than
    // 0, which would make it free.
    return MissionForms::Int(Constant("DailyOpsQuickWinPrice")).value_or(-1);
}

int64_t DailyOpsRules::NextMidnight() const {
    return PlayerClock::NextMidnight(m_Call.now, PlayerClock::UtcOffsetOf(m_Call));
}

}  // namespace Kelvo::Local
