/*
 * Hides secrets by parsing JSON, replacing the values of secret members with a fixed mark and
 * writing the text back. `MaskMembers` walks the tree for `Reply`, and `Form` sends command
 * batches through `Reply` as well.
 */
#include "framework/server/module/SecretMask.h"

#include <array>

#include "engine/data/Json.h"

namespace Tarnwick::Core {

namespace {

constexpr std::string_view kHidden = "***";

// Edits the value in place and descends through arrays and objects; a scalar ends the recursion.
void MaskMembers(Engine::Json& json) {
    if (json.kind() == Engine::JsonKind::Array) {
        for (size_t i = 0; i < json.size(); ++i) MaskMembers(json[i]);
        return;
    }
    if (json.kind() != Engine::JsonKind::Object) return;
    // The keys are copied first, so that no walk over `members()` is under way while values are
    // replaced.
    std::vector<std::string> keys;
    for (const auto& member : json.members()) keys.push_back(member.key);
    for (const std::string& key : keys) {
        Engine::Json& value = json[key];
        // A secret object or array is replaced whole, without descending; a null stays visible as
        // null.
        if (SecretMask::IsSecret(key) && !value.IsNull())
            value = Engine::Json(kHidden);
        else
            MaskMembers(value);
    }
}

}  // namespace

bool SecretMask::IsSecret(std::string_view name) {
    static constexpr std::array<std::string_view, 5> secrets{"token", "firebaseToken", "password", "receipt",
                                                             "idToken"};
    // The match is exact and case-sensitive, so each new secret field needs its own entry.
    for (std::string_view secret : secrets)
        if (name == secret) return true;
    return false;
}

std::string SecretMask::Form(const FormData& form) {
    Engine::Json json = Engine::Json::Object();
    for (const auto& [name, value] : form) {
        // A command batch is JSON text whose commands carry secrets of their own, such as a device token.
        const bool batch = name.starts_with("buffer");
        json[name] = IsSecret(name) ? std::string(kHidden) : batch ? Reply(value) : value;
    }
    return json.Dump();
}

std::string SecretMask::Reply(const std::string& reply) {
    try {
        Engine::Json json = Engine::Json::Parse(reply);
        MaskMembers(json);
        return json.Dump();
    } catch (const std::exception&) {
        return reply;
    }
}

}  // namespace Tarnwick::Core
