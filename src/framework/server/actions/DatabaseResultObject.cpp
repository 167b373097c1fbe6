/*
 * Decodes the envelope that surrounds server replies: the result code, the error text, the data
 * map and the outcomes of command batches. Codes are range-checked but not matched against the
 * known ones, so an unfamiliar code survives the read and can still be printed as its number.
 */
#include "framework/server/actions/DatabaseResultObject.h"

#include <stdexcept>

#include "engine/data/Json.h"

namespace Tarnwick::Core {

KELVO_REGISTER(DatabaseResultObject);

std::string DatabaseResultName(DatabaseResult result) {
    // Unknown leaves the switch and shares the numeric path with unlisted codes: 0 gives "0" and
    // 1234 gives "1234".
    switch (result) {
        case DatabaseResult::Unknown:
            break;
        case DatabaseResult::Success:
            return "Success";
        case DatabaseResult::AccountUsedOnOtherDevice:
            return "AccountUsedOnOtherDevice";
        case DatabaseResult::BadToken:
            return "BadToken";
        case DatabaseResult::OldClientVersion:
            return "OldClientVersion";
        case DatabaseResult::InAppValidationFailed:
            return "InAppValidationFailed";
        case DatabaseResult::InAppValidationReceiptAlreadyUsed:
            return "InAppValidationReceiptAlreadyUsed";
        case DatabaseResult::InAppValidationWrongProductId:
            return "InAppValidationWrongProductId";
        case DatabaseResult::NameAlreadyTaken:
            return "NameAlreadyTaken";
        case DatabaseResult::PlayerBanned:
            return "PlayerBanned";
        case DatabaseResult::InAppValidationServerNotResponding:
            return "InAppValidationServerNotResponding";
        case DatabaseResult::AllianceNameAlreadyTaken:
            return "AllianceNameAlreadyTaken";
        case DatabaseResult::Maintenance:
            return "Maintenance";
        case DatabaseResult::ThroughputException:
            return "ThroughputException";
    }
    return std::to_string(static_cast<int32_t>(result));
}

namespace {

DatabaseResult ReadCode(const Engine::Json& json) {
    const int64_t code = json.AsInt();
    // Checked before the cast, which would otherwise change the value: 4294967297 would turn into
    // 1, which is Success.
    if (code < INT32_MIN || code > INT32_MAX) throw std::runtime_error("a result code beyond 32 bits");
    return static_cast<DatabaseResult>(code);
}

// The short key wins whenever it is present, even with a null value; the long key is then not
// looked at.
const Engine::Json* FindEither(const Engine::Json& json, std::string_view shortKey, std::string_view longKey) {
    if (const Engine::Json* found = json.Find(shortKey)) return found;
    return json.Find(longKey);
}

}  // namespace

void DatabaseResultObject::ReadEnvelope(const Engine::Json& json) {
    // An absent or null member leaves the field as it was, so on a new object the code stays
    // Unknown.
    if (const Engine::Json* code = json.Find("id"); code && !code->IsNull()) id = ReadCode(*code);
    if (const Engine::Json* text = json.Find("error"); text && !text->IsNull()) error = text->AsString();
    if (const Engine::Json* values = FindEither(json, "d", "data"); values && !values->IsNull()) {
        // Creating the map before the loop keeps an empty object distinct from an absent one:
        // {"d":{}} gives a present map without entries.
        data.emplace();
        // Strings are stored without their quotes and other kinds as their JSON text, so
        // {"d":{"a":"x","b":5}} gives a = x and b = 5.
        for (const auto& member : values->members())
            (*data)[member.key] =
                member.value.kind() == Engine::JsonKind::String ? member.value.AsString() : member.value.Dump();
    }
    if (const Engine::Json* buffers = FindEither(json, "bfs", "processedBuffers"); buffers && !buffers->IsNull()) {
        processedBuffers.emplace();
        for (const auto& member : buffers->members()) {
            // A batch without an id is still recorded, as Unknown, so its key shows that the reply
            // mentioned it.
            DatabaseBufferResult outcome;
            if (const Engine::Json* code = member.value.Find("id")) outcome.id = ReadCode(*code);
            (*processedBuffers)[member.key] = outcome;
        }
    }
}

}  // namespace Tarnwick::Core
