/*
 * Reads a chat message out of a map of strings with short keys and turns it into typed values.
 * Field and Number give a missing or malformed entry a default, and the accessors build on them,
 * so a message with gaps can still be shown. From these values come the height a list reserves for
 * the line and the marked-up sentence of a system message.
 */
#include "game/social/chat/KelvoChatMessage.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/text/Unicode.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/modes/titans/gui/TitanRarityName.h"
#include "game/social/alliances/model/AllianceRankGui.h"
#include "game/social/chat/AllianceChatSystemMessageGui.h"

namespace Kelvo {

KELVO_REGISTER(KelvoChatMessage);

namespace {

// The highest kind that counts as known. A kind added behind it needs this bound and the one in
// type() moved along.
constexpr int64_t kLastKind = static_cast<int64_t>(AllianceChatSystemMessage::TitanEscaped);

// The whole text has to be a number: "12" gives 12, while "12a", "+12", an empty text or a value
// beyond 64 bits gives nothing.
std::optional<int64_t> Integer(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// A kind written as a decimal number, clamped to the kinds there are, or by its name; nothing for a word that
/// names none.
template <class Kind>
std::optional<Kind> KindOf(const std::string& text, Kind last) {
    // Clamping keeps the cast within the known kinds: "-3" becomes the first, and a number past
    // the end becomes the last.
    if (const auto value = Integer(text))
        return static_cast<Kind>(std::clamp<int64_t>(*value, 0, static_cast<int64_t>(last)));
    int64_t named = 0;
    if (!Engine::TypeOf<Kind>().EnumParse(text, named)) return std::nullopt;
    return static_cast<Kind>(named);
}

// The link carries a fixed word for the player's role, not the id. Without an id there is nobody
// to link to and the name stays plain.
std::string Linked(const std::string& name, const std::string& id, const char* link) {
    return id.empty() ? name : std::string("<link=\"") + link + "\"><u>" + name + "</u></link>";
}

}  // namespace

float KelvoChatMessage::GetY() const {
    using Kind = AllianceChatSystemMessage;
    switch (type()) {
        case Kind::NormalMessage: {
            // A bubble's frame, name and age take 126; each row of its text 32.
            size_t units = 0;
            // Length is counted in UTF-16 units, so a character above 0xFFFF counts as two.
            for (const char32_t c : Engine::Unicode::Decode(text())) units += c > 0xFFFF ? 2 : 1;
            // Adding 49 rounds up to whole rows of 50 units: 50 units make one row and a height of
            // 158, 51 make two and 190, and an empty text has none and 126.
            return 32.0f * static_cast<float>((units + 49) / 50) + 126.0f;
        }
        case Kind::AllianceCreated:
        case Kind::PlayerJoinedAlliance:
        case Kind::PlayerLeftAlliance:
            return 96;
        default:
            return 140;
    }
}

// A missing map, a missing key and an empty value all read as an empty string; callers cannot tell
// them apart.
std::string KelvoChatMessage::Field(const char* key) const {
    if (!data) return {};
    const auto found = data->find(key);
    return found == data->end() ? std::string() : found->second;
}

int32_t KelvoChatMessage::Number(const char* key) const {
    const auto value = Integer(Field(key));
    // A number too large for 32 bits is held at the limit instead of wrapping; a missing or
    // unreadable one is 0.
    return value ? static_cast<int32_t>(std::clamp<int64_t>(*value, INT32_MIN, INT32_MAX)) : 0;
}

std::string KelvoChatMessage::authorName() const {
    const std::string name = Field("name");
    // The substitute name appears only when there is an author id. Without one the name stays
    // empty.
    return name.empty() && author && !author->empty() ? PlayerDetailData::kNoName : name;
}

std::string KelvoChatMessage::byPlayerName() const {
    const std::string name = Field("byName");
    return name.empty() && !byPlayerId().empty() ? PlayerDetailData::kNoName : name;
}

Alliances::AllianceRank KelvoChatMessage::rank() const {
    // The rank is clamped before the cast, so a missing rank reads as 0 and a 7 as 3.
    return static_cast<Alliances::AllianceRank>(std::clamp(Number("r"), 0, 3));
}

AllianceChatSystemMessage KelvoChatMessage::type() const {
    // A missing kind or an unknown word reads as a normal message, but a number past the end reads
    // as the last kind. IsImplementedType tells such cases from real ones.
    return KindOf(Field("t"), AllianceChatSystemMessage::TitanEscaped)
        .value_or(AllianceChatSystemMessage::NormalMessage);
}

Alliances::TitanRarity KelvoChatMessage::titanRarity() const {
    return KindOf(Field("tR"), Alliances::TitanRarity::Nightmare).value_or(Alliances::TitanRarity::Normal);
}

bool KelvoChatMessage::IsImplementedType() const {
    // The raw field is tested, since type() has already replaced unknown kinds with known ones. An
    // empty field is a normal message and counts as known.
    const std::string kind = Field("t");
    if (kind.empty()) return true;
    if (const auto value = Integer(kind)) return *value >= 0 && *value <= kLastKind;
    int64_t named = 0;
    return Engine::TypeOf<AllianceChatSystemMessage>().EnumParse(kind, named);
}

std::string KelvoChatMessage::TitanRarityText(const Tarnwick::Core::LocalizationModule& localization) const {
    return TitanRarityName::Colored(static_cast<int32_t>(titanRarity()), localization);
}

std::string KelvoChatMessage::CreateSystemMessage(const Tarnwick::Core::LocalizationModule& localization) const {
    const auto preset = AllianceChatSystemMessageGui::GetDefinition(type());
    const auto rankLook = AllianceRankGui::GetDefinition(rank());
    const std::string rankText =
        "<color=" + rankLook->colorString + ">" + localization.Localize(rankLook->localizationId) + "</color>";
    return localization.LocalizeFormat(
        preset->textLocalizationId,
        {Linked(authorName(), author.value_or(""), "author"), Linked(byPlayerName(), byPlayerId(), "byPlayer"),
         Tarnwick::Core::NumberFormatting::Format(number()), rankText, TitanRarityText(localization)});
}

}  // namespace Kelvo
