#include <pugixml.hpp>

#include "engine/app/AtlasContent.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/drive/ContentChecks.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"

// The content checks of the loaders on the engine's own: scene files, prefabs, definition assets and sprite
// atlases. Each reads every file of its folder the way the game does.
namespace Engine {

namespace {

template <class Read>
void ReadEach(std::string_view folder, std::vector<std::string>& problems, Read read) {
    for (const std::string& key : ResourceIndex::List(folder)) {
        try {
            read(key);
        } catch (const ContentError& error) {
            problems.push_back(error.what());
        }
    }
}

void CheckScenes(std::vector<std::string>& problems) {
    ReadEach("scenes", problems, [](const std::string& key) {
        for (const Ref<GameObject>& root : SceneFile::Read(key)) DestroyImmediate(*root);
    });
}

void CheckPrefabs(std::vector<std::string>& problems) {
    ReadEach("prefabs", problems, [&](const std::string& key) {
        if (!SceneFile::Prefab(key)) problems.push_back(key + ": the prefab cannot be read");
    });
}

/// Whether a content file holds objects (a prefab or a scene) rather than one record.
bool HoldsObjects(const std::string& key) {
    std::string text, file;
    pugi::xml_document document;
    if (!SceneFile::ReadText(key, text, file) || !document.load_buffer(text.data(), text.size())) return false;
    const std::string root = document.document_element().name();
    return root == "Prefab" || root == "Scene";
}

void CheckDefinitions(std::vector<std::string>& problems) {
    // A bad definition logs its fault and loads as none; the log line is the problem, this says which file.
    // Configuration kept as a prefab among the definitions is read the way prefabs are.
    ReadEach("definitions", problems, [&](const std::string& key) {
        if (HoldsObjects(key)) {
            if (!SceneFile::Prefab(key)) problems.push_back(key + ": the prefab cannot be read");
        } else if (!DefinitionAssets::Load(key, TypeOf<Object>())) {
            problems.push_back(key + ": the definition cannot be read");
        }
    });
}

void CheckAtlases(std::vector<std::string>& problems) {
    // An index that cannot be read is logged by the load, and heard as a problem.
    const ContentIndex& content = Assets::content();
    AtlasContent::Load();
    for (const Ref<SpriteAtlas>& atlas : SpriteAtlases::atlases()) {
        if (!content.Contains(atlas->imageKey())) {
            problems.push_back("sprites/" + atlas->name() + ".xml: its image " + atlas->imageKey() + " is missing");
        }
    }
}

const ContentCheckRegistration g_Checks[] = {
    {"scenes", CheckScenes},
    {"prefabs", CheckPrefabs},
    {"definitions", CheckDefinitions},
    {"atlases", CheckAtlases},
};

}  // namespace

}  // namespace Engine
