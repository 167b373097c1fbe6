/*
 * Reads the configuration sheets out of the game's content into memory, with each sheet's JSON
 * text and digest worked out once. One shared instance is built on first demand or put in place
 * from outside, and a mutex guards both ways. Callers hold it by shared pointer, so replacing it
 * leaves the one they already use intact.
 */
#include "local/server/config/BuiltInSheets.h"

#include <filesystem>
#include <mutex>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "framework/config/ConfigurationsData.h"
#include "framework/config/DatabaseSheet.h"

namespace Kelvo::Local {

namespace {

std::mutex g_Mutex;
std::shared_ptr<const BuiltInSheets> g_Current;

/// The game's content when it runs beside the server, else the content found from the program's place.
Engine::ContentIndex ProgramContent() {
    Engine::ContentIndex index;
    std::vector<std::filesystem::path> roots = Engine::Assets::content().roots();
    if (roots.empty()) roots = Engine::ContentIndex::FindRoots(std::filesystem::read_symlink("/proc/self/exe"));
    index.Build(roots);
    return index;
}

}  // namespace

BuiltInSheets::BuiltInSheets(const Engine::ContentIndex& content) {
    const auto record = Tarnwick::Core::ConfigurationsData::LoadBuiltIn(content);
    if (!record) {
        Engine::Log::Warning("#LocalServer# the content has no configuration data; no sheets are served");
        return;
    }
    for (const auto& info : record->configurationList) {
        // The try stands inside the loop so that a sheet that fails to read is logged and left out
        // while the others still load.
        try {
            auto data = Tarnwick::Core::ConfigurationResources::ReadSheet(content, info.name);
            if (!data) continue;
            std::string rows = Tarnwick::Core::DatabaseSheet::DataToJson(*data);
            // The digest is taken before the next line moves the rows away.
            std::string digest = Engine::Hex::Encode(Engine::Hash::Sha256(Engine::AsBytes(rows)));
            m_Sheets.emplace(info.name, Sheet{info.timestamp, std::move(*data), std::move(rows), std::move(digest)});
            m_Highest = std::max(m_Highest, info.timestamp);
        } catch (const std::exception& error) {
            Engine::Log::Error("#LocalServer# the sheet {} does not read: {}", info.name, error.what());
        }
    }
    std::string all;
    // The map walks in name order, so the order of the configuration list doesn't affect the
    // digest. Versions aren't part of it: a sheet with a new version but the same rows leaves it
    // unchanged.
    for (const auto& [name, sheet] : m_Sheets) all += name + '\n' + sheet.digest + '\n';
    m_Digest = Engine::Hex::Encode(Engine::Hash::Sha256(Engine::AsBytes(all)));
}

std::shared_ptr<const BuiltInSheets> BuiltInSheets::Current() {
    std::lock_guard lock(g_Mutex);
    // Built with the lock held, so threads that arrive together wait for one read of the content.
    if (!g_Current) g_Current = std::make_shared<const BuiltInSheets>(ProgramContent());
    return g_Current;
}

void BuiltInSheets::Use(std::shared_ptr<const BuiltInSheets> sheets) {
    std::lock_guard lock(g_Mutex);
    g_Current = std::move(sheets);
}

}  // namespace Kelvo::Local
