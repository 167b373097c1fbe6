/*
 * Builds the mission metadata from the map scenes and writes it as XML. WriteAll runs Survey
 * first, which hands each resource key under the maps folder to SurveyMap; that reads the scene,
 * completes each mission description and adds an entry for it to one shared MissionsMetaData. Only
 * when the survey is finished are the entries turned into text, one file per level and then the
 * list that names the levels. The XML is put together by plain string joining, so attribute values
 * have to go through Attribute to be escaped.
 */
#include "game/mission/runtime/metadata/MissionMetaDataWriter.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/PlayerMissionSettings.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"

namespace Kelvo {

namespace {

// Takes each source character once, so the ampersand that an entity brings in is not escaped a
// second time. Apostrophes pass unchanged, which fits because Attribute puts its values between
// double quotes.
std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// An empty value yields no attribute at all rather than an empty one. The leading space lets
// callers append the result straight after an element name; the name itself is not escaped.
std::string Attribute(const std::string& name, const std::string& value) {
    return value.empty() ? std::string() : " " + name + "=\"" + XmlEscaped(value) + "\"";
}

// A null asset becomes an empty path, which Attribute then leaves out of the element.
std::string AssetPath(const Engine::DataAsset* asset) { return asset ? asset->path() : std::string(); }

std::string EntryXml(const MissionMetaData& entry) {
    std::string xml = "    <MissionMetaData" + Attribute("number", std::to_string(entry.number())) +
                      Attribute("missionModeSettings", AssetPath(entry.modeSettings().get())) +
                      Attribute("playerMissionSettings", AssetPath(entry.playerSettings().get())) +
                      Attribute("targetType", entry.targetTypeClass().name) + ">\n";
    xml += "      <alienTypes>";
    for (const auto& kind : entry.alienTypes()) xml += "<item" + Attribute("path", AssetPath(kind.get())) + "/>";
    xml += "</alienTypes>\n      <additionalAssets>";
    for (const auto& asset : entry.additionalAssets()) xml += "<item" + Attribute("key", asset.key) + "/>";
    return xml + "</additionalAssets>\n    </MissionMetaData>\n";
}

std::string LevelXml(const LevelMetaData& level) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- The mission descriptions of " +
                      std::string(MissionMetaDataWriter::kMapsFolder) + "/" + level.name() +
                      ", summarised by the content build. -->\n<LevelMetaData>\n  <missions>\n";
    for (const auto& entry : level.missions) xml += EntryXml(*entry);
    return xml + "  </missions>\n</LevelMetaData>\n";
}

std::string ListXml(const MissionsMetaData& metaData) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Every map's mission metadata, made by the content "
        "build. -->\n<MissionsMetaData>\n  <levels>\n";
    for (const auto& level : metaData.levels) xml += "    <item" + Attribute("path", level->path()) + "/>\n";
    return xml + "  </levels>\n</MissionsMetaData>\n";
}

/// The kinds of every spawn point below the description, the switched-off ones too: a scene read for its data has
/// no object active, so the spawn points' own list stays empty.
void AddSpawnPointKinds(MissionSetting& setting) {
    // A description without spawn points keeps just the kinds it already has.
    if (!setting.spawnPoints) return;
    for (const auto& point : setting.spawnPoints->GetComponentsInChildren<SpawnPointBase>(true)) {
        point->Load();
        for (const auto& kind : point->GetUsedAlienTypes())
            if (kind) setting.AddZombieType(kind);
    }
}

// The map's name is what follows the last slash: "scenes/missions/foo" gives "foo". A key without
// a slash is kept whole, since npos + 1 wraps to 0.
void SurveyMap(const std::string& key, MissionsMetaData& metaData) {
    const std::string mapName = key.substr(key.rfind('/') + 1);
    // A description names objects under the scene's other roots: all of them stay until every one is read.
    const std::vector<Engine::Ref<Engine::GameObject>> roots = Engine::SceneFile::Read(key);
    for (const Engine::Ref<Engine::GameObject>& root : roots)
        for (const auto& setting : root->GetComponentsInChildren<MissionSetting>(true)) {
            // Must come before Extract, which would otherwise read the description without its
            // spawn points' kinds.
            AddSpawnPointKinds(*setting);
            auto entry = Engine::New<MissionMetaData>();
            entry->Extract(*setting);
            metaData.Add(mapName, entry->number(), entry);
        }
    for (const Engine::Ref<Engine::GameObject>& root : roots) Engine::DestroyImmediate(*root);
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps each newline as a single byte on every platform, and truncation drops the
    // text of an earlier build.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

Engine::Ref<MissionsMetaData> MissionMetaDataWriter::Survey() {
    auto metaData = Engine::New<MissionsMetaData>();
    for (const std::string& key : Engine::ResourceIndex::List(kMapsFolder)) SurveyMap(key, *metaData);
    return metaData;
}

// The survey is complete before the first write, so a ContentError returns its message alone and
// leaves the existing files untouched. A file that WriteText reports as failed only adds a
// problem, and the remaining files are still written.
std::vector<std::string> MissionMetaDataWriter::WriteAll(const std::string& contentRoot) {
    std::vector<std::string> problems;
    Engine::Ref<MissionsMetaData> metaData;
    try {
        metaData = Survey();
    } catch (const Engine::ContentError& error) {
        return {error.what()};
    }
    const std::filesystem::path root(contentRoot);
    for (const auto& level : metaData->levels)
        if (!WriteText(root / (level->path() + ".xml"), LevelXml(*level)))
            problems.push_back("cannot write " + level->path());
    if (!WriteText(root / (std::string(MissionsMetaData::kPath) + ".xml"), ListXml(*metaData)))
        problems.push_back("cannot write " + std::string(MissionsMetaData::kPath));
    return problems;
}

}  // namespace Kelvo
