/*
 * Holds the settings as members of one JSON object in memory, which the constructor fills from the
 * file and `Save` writes back whole. Setters and deletions touch memory alone, and the destructor
 * does not save, so a change without a later `Save` is lost. The typed getters check the stored
 * kind before they convert, and give the fallback on a mismatch.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WholeFile.h"

namespace Engine {

Preferences::Preferences(std::filesystem::path file) : m_File(std::move(file)), m_Values(new Json(Json::Object())) {
    Load();
}

// Defined here because the header only declares Json, and the unique_ptr needs the complete type
// to delete it.
Preferences::~Preferences() = default;

Preferences& Preferences::Shared() {
    // The path is resolved and the file loaded on the first call; later calls return the same
    // object.
    static Preferences shared(DataFolder::Resolve("preferences.json"));
    return shared;
}

void Preferences::Load() {
    const std::optional<std::string> text = WholeFile::Read(m_File);
    // The store stays the empty object the constructor made.
    if (!text) return;
    try {
        Json loaded = Json::Parse(*text);
        // Valid JSON with another root, such as `[1]`, falls through to the same renaming as a
        // parse error, but without a log line.
        if (loaded.kind() == JsonKind::Object) {
            *m_Values = std::move(loaded);
            return;
        }
    } catch (const JsonError& error) {
        Log::Error("#Preferences# {} is damaged: {}", m_File.string(), error.what());
    }
    // Writes are atomic, so a damaged file came from elsewhere; keep it for a look rather than lose it silently.
    std::filesystem::path kept = m_File;
    kept += ".damaged";
    std::error_code ignored;
    // With the error code overload a failed rename does not throw out of the constructor; the
    // store starts empty either way.
    std::filesystem::rename(m_File, kept, ignored);
}

void Preferences::SetString(std::string_view key, std::string_view value) { (*m_Values)[key] = Json(value); }
void Preferences::SetInt(std::string_view key, int64_t value) { (*m_Values)[key] = Json(value); }
void Preferences::SetFloat(std::string_view key, double value) { (*m_Values)[key] = Json(value); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = m_Values->Find(key);
    return value && value->kind() == JsonKind::String ? value->AsString() : std::string(fallback);
}

int64_t Preferences::GetInt(std::string_view key, int64_t fallback) const {
    const Json* value = m_Values->Find(key);
    return value && value->kind() == JsonKind::Int ? value->AsInt() : fallback;
}

double Preferences::GetFloat(std::string_view key, double fallback) const {
    const Json* value = m_Values->Find(key);
    return value && value->kind() == JsonKind::Float ? value->AsFloat() : fallback;
}

bool Preferences::HasKey(std::string_view key) const { return m_Values->Contains(key); }
void Preferences::DeleteKey(std::string_view key) { m_Values->Remove(key); }
void Preferences::DeleteAll() { *m_Values = Json::Object(); }

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    for (const JsonMember& member : m_Values->members()) keys.push_back(member.key);
    return keys;
}

void Preferences::Save() {
    // The folder may not exist before the first save; a bare file name has no parent to create.
    if (m_File.has_parent_path()) std::filesystem::create_directories(m_File.parent_path());
    AtomicFile::Write(m_File, m_Values->Dump());
}

}  // namespace Engine
