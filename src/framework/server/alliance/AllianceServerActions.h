/*
 * Builds the requests a player can make about alliances. AllianceServerActionOf keeps the endpoint
 * id and offers Set, which fills the inherited postData; its template argument decides which
 * result class the reply is read into. Actions that get alliance data back are templates over the
 * record classes and are defined whole in this header, while those answered by the envelope alone
 * derive from AllianceServerAction. Optional arguments without a value are left out of the form
 * instead of being sent empty. UpdateAllianceParametersServerAction is the exception in timing: it
 * settles its endpoint and values at the first id() call, not in its constructor.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/alliance/AllianceRecords.h"

// The server actions of alliances. Each fixes its endpoint and form at construction; form values are text,
// integers in decimal and booleans as "True" or "False". The record classes are the game's, derived from the raw
// records.
namespace Tarnwick::Core {

namespace AllianceForm {
// The capital letters are part of the form's text, so booleans should go through here and not
// through a JSON or stream conversion.
inline std::string Bool(bool value) { return value ? "True" : "False"; }
/// A value's text in a form: booleans as above, texts as they are, null as the empty text.
std::string Text(const Engine::Json& value);
}  // namespace AllianceForm

/// An alliance action whose reply is `TResult`; a good reply logs its result code.
template <class TResult>
class AllianceServerActionOf : public ServerActionOf<TResult> {
public:
    // Virtual and read on demand, which lets a derived class settle m_Id later than construction.
    std::string id() const override { return m_Id; }
    void OnSuccess() override {
        // Reads the envelope without a null check, so this must run only once a reply has been
        // read.
        Engine::Log::Info("#Server# DatabaseResult = {}", DatabaseResultName(this->serverResult()->id));
    }

protected:
    // Protected, so that only a concrete action can name an endpoint.
    explicit AllianceServerActionOf(std::string id) : m_Id(std::move(id)) {}
    // Assigns, so setting a field again replaces its earlier text; Choose relies on this. The
    // `this->` is needed because postData belongs to a base class that depends on TResult.
    void Set(const std::string& field, std::string value) { this->postData[field] = std::move(value); }
    std::string m_Id;
};

/// An alliance action answered by the envelope alone.
using AllianceServerAction = AllianceServerActionOf<DatabaseResultObject>;

// Creates an alliance. The prices are kept as numbers next to their text in the form, so a caller
// can read back what was charged for without parsing postData.
template <class TAlliance, class TMember>
class CreateAllianceServerAction : public AllianceServerActionOf<CreateAllianceResult<TAlliance, TMember>> {
public:
    CreateAllianceServerAction(int32_t softPrice, int32_t hardPrice, std::string icon, bool autoJoin,
                               int32_t autoJoinThreshold, std::string language, std::string name, std::string tag,
                               std::optional<std::string> recruitMessage)
        : AllianceServerActionOf<CreateAllianceResult<TAlliance, TMember>>("createalliance") {
        // A price of zero or less is neither sent nor remembered. With softPrice 500 and hardPrice
        // 0 the form holds "softPrice" = "500" and no "hardPrice", and the getters return 500 and
        // 0.
        if (softPrice > 0) {
            this->Set("softPrice", std::to_string(softPrice));
            m_SoftPrice = softPrice;
        }
        if (hardPrice > 0) {
            this->Set("hardPrice", std::to_string(hardPrice));
            m_HardPrice = hardPrice;
        }
        this->Set("icon", std::move(icon));
        this->Set("autoJoin", AllianceForm::Bool(autoJoin));
        // Sent even when autoJoin is false, so the form always holds both.
        this->Set("autoJoinThreshold", std::to_string(autoJoinThreshold));
        this->Set("language", std::move(language));
        this->Set("name", std::move(name));
        this->Set("tag", std::move(tag));
        // No value means no field, while an empty message is sent as empty text.
        if (recruitMessage) this->Set("recruitMessage", std::move(*recruitMessage));
    }
    /// The prices put into the form; 0 for one left out.
    int32_t softPrice() const { return m_SoftPrice; }
    int32_t hardPrice() const { return m_HardPrice; }

private:
    int32_t m_SoftPrice = 0;
    int32_t m_HardPrice = 0;
};

// Looks for alliances by name with optional filters. The name and the hero power are always in the
// form; the country and the join type only when they narrow the search.
template <class TAlliance>
class SearchAllianceServerAction : public AllianceServerActionOf<SearchAllianceResult<TAlliance>> {
public:
    SearchAllianceServerAction(std::string allianceName, std::optional<std::string> country, int32_t joinType,
                               int64_t heroPower)
        : AllianceServerActionOf<SearchAllianceResult<TAlliance>>("searchalliance") {
        this->Set("allianceName", std::move(allianceName));
        // Absent and empty countries are treated alike, and neither adds a field.
        if (country && !country->empty()) this->Set("country", std::move(*country));
        // A negative join type means no filter. Zero is a real value and is sent as "0".
        if (joinType >= 0) this->Set("joinType", std::to_string(joinType));
        this->Set("heroPower", std::to_string(heroPower));
    }
};

// Joins directly and gets the alliance and the member record back; RequestJoinAllianceServerAction
// is answered by the envelope alone.
template <class TAlliance, class TMember>
class JoinAllianceServerAction : public AllianceServerActionOf<JoinAllianceResult<TAlliance, TMember>> {
public:
    explicit JoinAllianceServerAction(std::string allianceId)
        : AllianceServerActionOf<JoinAllianceResult<TAlliance, TMember>>("joinalliance") {
        this->Set("allianceId", std::move(allianceId));
    }
};

class RequestJoinAllianceServerAction : public AllianceServerAction {
public:
    RequestJoinAllianceServerAction(std::string allianceId, std::string name);
    /// Kept for the caller; the server is not sent it.
    std::string allianceName;
};

// Adds another player to the alliance; isJoinRequest tells the server whether this answers a
// request to join.
class AddPlayerToAllianceServerAction : public AllianceServerAction {
public:
    AddPlayerToAllianceServerAction(std::string playerId, std::string allianceId, bool isJoinRequest);
};

class DeclineJoinAllianceRequestServerAction : public AllianceServerAction {
public:
    DeclineJoinAllianceRequestServerAction(std::string playerId, std::string allianceId);
};

// Removes a member, with a reason that may be missing.
class KickPlayerFromAllianceServerAction : public AllianceServerAction {
public:
    KickPlayerFromAllianceServerAction(std::string playerId, std::string allianceId, std::optional<std::string> reason);
};

class LeaveAllianceServerAction : public AllianceServerAction {
public:
    explicit LeaveAllianceServerAction(std::string allianceId);
};

class DissoluteAllianceServerAction : public AllianceServerAction {
public:
    explicit DissoluteAllianceServerAction(std::string allianceId);
};

// Takes the rank between the two ids, an order in which swapped ids would still compile, as both
// are texts.
class UpdateAlliancePlayerRankServerAction : public AllianceServerAction {
public:
    UpdateAlliancePlayerRankServerAction(std::string playerId, int32_t rank, std::string allianceId);
};

/// Claims the rewards of a level; its good reply logs nothing.
class ClaimAllianceLevelRewardsServerAction : public AllianceServerAction {
public:
    ClaimAllianceLevelRewardsServerAction(std::string allianceId, int32_t allianceLevel);
    void OnSuccess() override {}
};

// Fetches an alliance with its member list. All three parameters are handed on to
// GetAllianceMembersResult.
template <class TAlliance, class TMemberDetail, class TMember>
class GetAllianceAndMembersServerAction
    : public AllianceServerActionOf<GetAllianceMembersResult<TAlliance, TMemberDetail, TMember>> {
public:
    explicit GetAllianceAndMembersServerAction(std::string allianceId)
        : AllianceServerActionOf<GetAllianceMembersResult<TAlliance, TMemberDetail, TMember>>("getallianceandmembers") {
        this->Set("allianceId", std::move(allianceId));
        // Fixed here and not a parameter; it is the same text that AllianceForm::Bool gives for
        // true.
        this->Set("isLimited", "True");
    }
};

// Puts no field of its own into the form, not even an alliance id.
template <class TAlliance, class TPlayerData>
class GetAllianceDataServerAction : public AllianceServerActionOf<GetAllianceDataResult<TAlliance, TPlayerData>> {
public:
    GetAllianceDataServerAction()
        : AllianceServerActionOf<GetAllianceDataResult<TAlliance, TPlayerData>>("getallianceandplayerdata") {}
};

template <class TJoinRequest>
class GetAllianceJoinRequestsServerAction
    : public AllianceServerActionOf<GetAllianceJoinRequestsDataResult<TJoinRequest>> {
public:
    explicit GetAllianceJoinRequestsServerAction(std::string allianceId)
        : AllianceServerActionOf<GetAllianceJoinRequestsDataResult<TJoinRequest>>("getalliancejoinrequests") {
        this->Set("allianceId", std::move(allianceId));
    }
};

// Changes the name, the tag or both through one endpoint. Each of the four texts is sent only when
// it has a value, so a change of the tag alone can leave both names out.
template <class TAlliance>
class UpdateAllianceNameServerAction : public AllianceServerActionOf<UpdateAllianceResult<TAlliance>> {
public:
    UpdateAllianceNameServerAction(int32_t hardPrice, std::optional<std::string> newName,
                                   std::optional<std::string> oldName, std::optional<std::string> newTag,
                                   std::optional<std::string> oldTag)
        : AllianceServerActionOf<UpdateAllianceResult<TAlliance>>("changealliancename") {
        // Sent even when it is 0, unlike the prices in CreateAllianceServerAction.
        this->Set("hardPrice", std::to_string(hardPrice));
        if (newName) this->Set("newName", std::move(*newName));
        if (oldName) this->Set("oldName", std::move(*oldName));
        if (newTag) this->Set("newTag", std::move(*newTag));
        if (oldTag) this->Set("oldTag", std::move(*oldTag));
    }
};

// Replaces the recruitment message. The new text and the price are both sent unconditionally, so
// an empty message reaches the form as empty text.
template <class TAlliance>
class UpdateAllianceRecruitmentMessageServerAction : public AllianceServerActionOf<UpdateAllianceResult<TAlliance>> {
public:
    UpdateAllianceRecruitmentMessageServerAction(int32_t softPrice, std::string newValue)
        : AllianceServerActionOf<UpdateAllianceResult<TAlliance>>("changealliancerecruitmentmessage") {
        this->Set("newValue", std::move(newValue));
        this->Set("softPrice", std::to_string(softPrice));
    }
};

/// Sends the first field that differs between two versions of an alliance to the endpoint for that field. The
/// endpoint is chosen at the first `id()`, after construction, so that a derived class's table takes part; an
/// empty id means nothing that has an endpoint changed, and such an action is not sent.
template <class TAlliance>
class UpdateAllianceParametersServerAction : public AllianceServerActionOf<UpdateAllianceResult<TAlliance>> {
public:
    // Starts with an empty id and only keeps the two records. Both must be non-null, as Choose
    // dereferences them unchecked, and they are compared as they stand at the first id() call.
    UpdateAllianceParametersServerAction(Engine::Ref<TAlliance> oldData, Engine::Ref<TAlliance> newData)
        : AllianceServerActionOf<UpdateAllianceResult<TAlliance>>(""),
          m_OldData(std::move(oldData)),
          m_NewData(std::move(newData)) {}

    // The first call also writes "newValue" and "oldValue" into the form, so id() has to be called
    // before postData is read. The const_cast lets this const method do that one-time work; later
    // calls just return the stored id.
    std::string id() const override {
        if (!m_Chosen) const_cast<UpdateAllianceParametersServerAction*>(this)->Choose();
        return this->m_Id;
    }

protected:
    /// The endpoint of a changed field, none for a field that has none.
    virtual std::optional<std::string> GetServerActionId(const std::string& fieldName) const {
        // Keyed by the name under which a field is written to JSON, not by the C++ member's name;
        // a derived table has to use the same keys.
        static const std::map<std::string, std::string> ids{{"autoJoin", "changeallianceautojoin"},
                                                            {"country", "changealliancecountry"},
                                                            {"icon", "changeallianceemblem"}};
        auto found = ids.find(fieldName);
        return found == ids.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    // Compares plain values only. Objects and arrays never count as the same, even when equal, so
    // they go on to the endpoint lookup, where the table above has no entry for them.
    static bool Same(const Engine::Json& a, const Engine::Json& b) {
        const bool nested = a.kind() == Engine::JsonKind::Object || a.kind() == Engine::JsonKind::Array;
        return !nested && a == b;
    }

    // Writes both records to JSON and walks the new one's fields in order until a changed field
    // has an endpoint. If autoJoin goes from false to true, and no earlier field qualifies, the
    // form gets "newValue" = "True" and "oldValue" = "False", and the id becomes
    // "changeallianceautojoin".
    void Choose() {
        // Set before the work, so a comparison that finds nothing is not repeated, nor its error
        // logged again, at each id() call.
        m_Chosen = true;
        const Engine::Json before = Engine::JsonSerializer::Write(*m_OldData);
        const Engine::Json after = Engine::JsonSerializer::Write(*m_NewData);
        for (const Engine::JsonMember& member : after.members()) {
            const Engine::Json* old = before.Find(member.key);
            // A field that the old record did not write is passed over, as there is no old value
            // to send.
            if (!old || Same(*old, member.value)) continue;
            // Written before the endpoint is known. When the field turns out to have none, the
            // next changed field overwrites both values.
            this->Set("newValue", AllianceForm::Text(member.value));
            this->Set("oldValue", AllianceForm::Text(*old));
            if (auto id = GetServerActionId(member.key)) {
                this->m_Id = *id;
                // One action carries one field; further changes between the two records are not
                // sent by it.
                return;
            }
        }
        // Reached also when fields did change but none of them has an endpoint. The id then stays
        // empty.
        Engine::Log::Error("No data changed in alliance");
    }

    Engine::Ref<TAlliance> m_OldData;
    Engine::Ref<TAlliance> m_NewData;
    bool m_Chosen = false;
};

}  // namespace Tarnwick::Core
