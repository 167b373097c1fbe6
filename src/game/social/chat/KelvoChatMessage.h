#pragma once
#include <cstdint>
#include <string>

#include "framework/server/socket/CoreChatMessage.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/social/chat/AllianceChatSystemMessage.h"

namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// A chat message with the game's keys read from its data: the author's name, level, VIP level, portrait and rank
/// as the server wrote them, and for a system message its kind, the player who acted and a number.
class KelvoChatMessage : public Tarnwick::Core::CoreChatMessage {
public:
    static void Describe(Engine::Type<KelvoChatMessage>& type) {
        type.Name("Kelvo::KelvoChatMessage").Base<Tarnwick::Core::CoreChatMessage>();
    }

    /// The author's name; a player without one is called as the profile calls them.
    std::string authorName() const;
    std::string text() const { return Field("text"); }
    std::string heroIcon() const { return Field("i"); }
    std::string allianceId() const { return Field("ai"); }
    std::string byPlayerName() const;
    std::string byPlayerId() const { return Field("byId"); }
    int32_t level() const { return Number("l"); }
    int32_t vipLevel() const { return Number("vl"); }
    int32_t number() const { return Number("n"); }
    Alliances::AllianceRank rank() const;
    /// "t" as a number clamped to the kinds, or as a kind's name; a line without one is a player's.
    AllianceChatSystemMessage type() const;
    /// The titan a system message speaks of ("tR"), as a number or a name; Normal when none is given.
    Alliances::TitanRarity titanRarity() const;
    /// Whether this client knows the kind; a later server's new kinds are kept but not shown.
    bool IsImplementedType() const;
    bool isSystemMessage() const { return type() != AllianceChatSystemMessage::NormalMessage; }
    /// The height of the message's line in a chat list: short news are lower than the rest, and a player's line
    /// grows by a row for every 50 UTF-16 units of its text.
    float GetY() const;
    /// The rich text of a system message, from its kind's template.
    std::string CreateSystemMessage(const Tarnwick::Core::LocalizationModule& localization) const;
    /// The titan rarity a titan's news names ("tR"), in its colour; empty for other news.
    std::string TitanRarityText(const Tarnwick::Core::LocalizationModule& localization) const;

private:
    std::string Field(const char* key) const;
    /// A whole number; 0 for none or anything else.
    int32_t Number(const char* key) const;
};

}  // namespace Kelvo
