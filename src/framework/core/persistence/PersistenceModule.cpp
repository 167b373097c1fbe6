#include "framework/core/persistence/PersistenceModule.h"

#include "engine/platform/Preferences.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/persistence/SecurePlayerPrefs.h"

namespace Tarnwick::Core {

KELVO_REGISTER(PersistenceModule);
KELVO_REGISTER(PersistenceModuleObfuscated);

std::string PersistenceModule::Serialize(const void* data, const Engine::TypeInfo& type) {
    return Engine::JsonSerializer::Write(data, type).Dump();
}

void PersistenceModule::Save(const Engine::Object& o) {
    const Engine::TypeInfo& type = o.GetType();
    if (!type.fromObject) throw std::logic_error("the record class " + type.fullName + " is not registered");
    // The const_cast only satisfies fromObject's parameter; Serialize takes the result as const
    // data.
    Store(GetSaveName(RecordNameOf(type)), Serialize(type.fromObject(const_cast<Engine::Object*>(&o)), type));
}

void PersistenceModule::Load(Engine::Object& o) {
    const std::string text = LoadText(RecordNameOf(o.GetType()));
    // Leaves the object's current values alone and keeps the empty text away from the JSON parser.
    if (text.empty()) return;
    Engine::JsonSerializer::Overwrite(Engine::Json::Parse(text), o);
}

void PersistenceModule::ClearAllData() {
    Engine::Preferences& store = RecordStore::Get();
    store.DeleteAll();
    store.Save();
}

void PersistenceModule::Store(const std::string& key, const std::string& text) {
    Engine::Preferences& store = RecordStore::Get();
    store.SetString(key, text);
    store.Save();
}

std::string PersistenceModule::LoadText(const std::string& name) { return RecordStore::Get().GetString(name); }

void PersistenceModuleObfuscated::Store(const std::string& key, const std::string& text) {
    SecurePlayerPrefs::SetString(key, text);
    SecurePlayerPrefs::Save();
}

std::string PersistenceModuleObfuscated::LoadText(const std::string& name) {
    // A missing key and a value that does not decipher both end as the empty text, which the
    // loaders treat as never saved.
    return SecurePlayerPrefs::GetString(name).value_or(std::string());
}

}  // namespace Tarnwick::Core
