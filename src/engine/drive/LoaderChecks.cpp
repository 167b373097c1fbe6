#include <pugixml.hpp>

#include "engine/app/AtlasContent.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/DescribedValues.h"
#include "engine/core/RefusedTypeNames.h"
#include "engine/drive/ContentChecks.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"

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

/// Every asset key a described value names, in its records, lists and maps and in the records it owns.
void CollectAssetKeys(const void* value, const TypeInfo& type, std::vector<std::string>& keys) {
    auto collect = [&keys](void* held, const TypeInfo& heldType) {
        if (heldType.id != typeid(AssetReference)) return false;
        if (const auto& reference = *static_cast<const AssetReference*>(held); !reference.key.empty())
            keys.push_back(reference.key);
        return true;
    };
    VisitDescribedValues(const_cast<void*>(value), type, collect);
}

void CollectObjectKeys(const Object& object, std::vector<std::string>& keys) {
    const TypeInfo& type = object.GetType();
    if (!type.fromObject) return;
    const void* self = type.fromObject(const_cast<Object*>(&object));
    for (const FieldInfo& field : type.fields) {
        const TypeInfo& fieldType = field.type();
        if (field.owned && fieldType.kind == TypeKind::Ref) {
            if (auto held = fieldType.getRef(field.At(self))) CollectObjectKeys(*held, keys);
        } else {
            CollectAssetKeys(field.At(self), fieldType, keys);
        }
    }
}

void CollectTreeKeys(const GameObject& object, std::vector<std::string>& keys) {
    for (const Ref<Component>& component : object.components())
        if (component) CollectObjectKeys(*component, keys);
    for (size_t i = 0; i < object.transform().childCount(); ++i)
        CollectTreeKeys(object.transform().GetChild(i).gameObject(), keys);
}

void ReportMissingKeys(const std::string& file, const std::vector<std::string>& keys,
                       std::vector<std::string>& problems) {
    for (const std::string& key : keys)
        if (!AssetReference{key}.Exists()) problems.push_back(file + ": no asset has the key \"" + key + "\"");
}

void CheckAssetKeys(std::vector<std::string>& problems) {
    ReadEach("prefabs", problems, [&](const std::string& key) {
        std::vector<std::string> keys;
        if (auto prefab = SceneFile::Prefab(key)) CollectTreeKeys(*prefab, keys);
        ReportMissingKeys(key, keys, problems);
    });
    ReadEach("definitions", problems, [&](const std::string& key) {
        if (HoldsObjects(key)) return;
        std::vector<std::string> keys;
        if (auto definition = DefinitionAssets::Load(key, TypeOf<Object>())) CollectObjectKeys(*definition, keys);
        ReportMissingKeys(key, keys, problems);
    });
}

// Content creates classes by name, so two classes under one name would make some file build the wrong one.
void CheckTypeNames(std::vector<std::string>& problems) {
    for (const std::string& name : RefusedTypeNames())
        problems.push_back("a second class registers itself as \"" + name + "\"");
}

const ContentCheckRegistration g_Checks[] = {
    {"scenes", CheckScenes},   {"prefabs", CheckPrefabs},      {"definitions", CheckDefinitions},
    {"atlases", CheckAtlases}, {"asset keys", CheckAssetKeys}, {"type names", CheckTypeNames},
};

}  // namespace

}  // namespace Engine
