/*
 * Defines an inbox message as plain data: its texts, state flags, times and attached rewards.
 * Describe gives the JSON keys, and ToString turns the whole object into readable text through the
 * JSON serializer.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// An inbox message with its texts and attached rewards.
class DatabaseMessage : public Engine::Object {
public:
    // The last key, "data", is stored in heroId, the one member here whose name differs from its
    // key. Searching the code for "data" alone will not lead to its uses.
    static void Describe(Engine::Type<DatabaseMessage>& type) {
        type.Name("Kelvo::DatabaseMessage")
            .IgnoreCase()
            .Field("type", &DatabaseMessage::type)
            .Field("created", &DatabaseMessage::created)
            .Field("expiration", &DatabaseMessage::expiration)
            .Field("read", &DatabaseMessage::read)
            .Field("important", &DatabaseMessage::important)
            .Field("claimed", &DatabaseMessage::claimed)
            .Field("preview", &DatabaseMessage::preview)
            .Field("text", &DatabaseMessage::text)
            .Field("title", &DatabaseMessage::title)
            .Field("rewards", &DatabaseMessage::rewards)
            .Field("sender", &DatabaseMessage::sender)
            .Field("playerId", &DatabaseMessage::playerId)
            .Field("messageId", &DatabaseMessage::messageId)
            .Field("data", &DatabaseMessage::heroId);
    }

    /// Indented JSON, for logs.
    std::string ToString() const;

    int32_t type = 0;
    int64_t created = 0;
    int64_t expiration = 0;
    bool read = false;
    bool important = false;
    /// Time stamp of claiming its rewards (0: not claimed).
    int64_t claimed = 0;
    // Unlike read and important, the claimed member above is a time and not a flag: test it
    // against 0. With a value such as 1700000000, comparing it to true would compare it to 1 and
    // fail.
    std::string preview;
    std::string text;
    std::string title;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    std::string sender;
    std::string playerId;
    std::string messageId;
    std::string heroId;
};

}  // namespace Kelvo
