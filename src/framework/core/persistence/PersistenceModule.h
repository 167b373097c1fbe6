#pragma once
#include <string>
#include <type_traits>

#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "framework/core/persistence/ISerializationProvider.h"
#include "framework/core/persistence/RecordName.h"
#include "framework/core/startup/BaseModule.h"

namespace Tarnwick::Core {

/// Keeps small local records in the preferences store: one record a key, named after its class, stored as JSON
/// whose objects of a class other than the declared one carry "$type". Every save writes the store's file at once;
/// every load reads the store. A record never saved loads as a fresh one.
class PersistenceModule : public BaseModule, public ISerializationProvider {
public:
    static void Describe(Engine::Type<PersistenceModule>& type) {
        type.Name("Tarnwick::Core::PersistenceModule").Base<BaseModule>().Interface<ISerializationProvider>();
    }

    /// Under the name of the object's run-time class.
    void Save(const Engine::Object& o) override;
    /// Under the name of `T`, even for an object of a derived class.
    template <class T>
    void Save(const T& data) {
        Save(RecordName<T>(), data);
    }
    template <class T>
    void Save(const std::string& name, const T& data) {
        Store(GetSaveName(name), Serialize(&data, Engine::TypeOf<T>()));
    }

    /// A record of `T` (a shared one for an object class); fresh when nothing is stored. A stored text that does
    /// not read throws the reader's error and stays stored.
    template <class T>
    auto Load() {
        return Load<T>(RecordName<T>());
    }
    template <class T>
    auto Load(const std::string& name) {
        const std::string text = LoadText(GetSaveName(name));
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            Engine::Ref<T> record = Engine::New<T>();
            if (!text.empty())
                Engine::JsonSerializer::Read(Engine::Json::Parse(text), record.get(), Engine::TypeOf<T>());
            return record;
        } else {
            T record{};
            if (!text.empty()) Engine::JsonSerializer::Read(Engine::Json::Parse(text), &record, Engine::TypeOf<T>());
            return record;
        }
    }
    /// Writes the stored members of the object's record into it; the others keep their values.
    void Load(Engine::Object& o);
    /// Deletes every key of the store, the module's records or not, and writes the file.
    void ClearAllData();

protected:
    virtual void Store(const std::string& key, const std::string& text);
    /// The stored text of a name; empty when absent.
    virtual std::string LoadText(const std::string& name);
    std::string GetSaveName(const std::string& name) const { return name; }

private:
    static std::string Serialize(const void* data, const Engine::TypeInfo& type);
};

/// The same records under digested keys with enciphered values; it also answers as `PersistenceModule`. A value that
/// does not decipher (another device model, damage) reads as a fresh record.
class PersistenceModuleObfuscated : public PersistenceModule {
public:
    static void Describe(Engine::Type<PersistenceModuleObfuscated>& type) {
        type.Name("Tarnwick::Core::PersistenceModuleObfuscated").Base<PersistenceModule>();
    }

protected:
    void Store(const std::string& key, const std::string& text) override;
    std::string LoadText(const std::string& name) override;
};

}  // namespace Tarnwick::Core
