#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class Json;
}

namespace Tarnwick::Core {

/// The result codes the framework knows; any other code is held unchanged.
enum class DatabaseResult : int32_t {
    Unknown = 0,
    Success = 1,
    AccountUsedOnOtherDevice = 1020,
    BadToken = 3000,
    OldClientVersion = 3001,
    InAppValidationFailed = 4050,
    InAppValidationReceiptAlreadyUsed = 4051,
    InAppValidationWrongProductId = 4052,
    NameAlreadyTaken = 4072,
    PlayerBanned = 4079,
    InAppValidationServerNotResponding = 4131,
    AllianceNameAlreadyTaken = 4133,
    Maintenance = 4156,
    ThroughputException = 9999,
};
/// The code's name, or its number when it has none.
std::string DatabaseResultName(DatabaseResult result);

/// The outcome of one command batch that the server processed.
struct DatabaseBufferResult {
    DatabaseResult id = DatabaseResult::Unknown;
};

/// The envelope of every reply. Absent differs from empty for `data` and `processedBuffers`; both are read under
/// their long and short wire keys and written under the short ones.
class DatabaseResultObject : public Engine::Object {
public:
    static void Describe(Engine::Type<DatabaseResultObject>& type) {
        type.Name("Tarnwick::Core::DatabaseResultObject");
    }
    using BufferResults = Engine::OrderedMap<std::string, DatabaseBufferResult>;

    DatabaseResult id = DatabaseResult::Unknown;
    std::string error;
    std::optional<Engine::OrderedMap<std::string, std::string>> data;
    std::optional<BufferResults> processedBuffers;

    /// Reads the envelope's own members; a member of the wrong kind throws. Members of derived classes are read
    /// by their description.
    void ReadEnvelope(const Engine::Json& json);
};

/// The body of some server failures that are no envelope.
struct ServerErrorObject {
    static void Describe(Engine::Type<ServerErrorObject>& type) {
        type.Name("Tarnwick::Core::ServerErrorObject")
            .Field("message", &ServerErrorObject::message)
            .Field("path", &ServerErrorObject::path);
    }
    std::string message;
    std::string path;
};

}  // namespace Tarnwick::Core
