#pragma once
#include "engine/core/Type.h"
#include "engine/data/Json.h"

#include <string>
#include <string_view>

namespace Engine {

/// How described values map to JSON.
struct JsonOptions {
    /// Objects whose class differs from the declared one carry a first member "$type" with the class's name,
    /// and reading creates the class named there.
    bool typeTags = true;
    /// Members are also found by a name that differs only in letter case.
    bool ignoreCase = false;
    /// Enumeration values are written by name instead of number; map keys always use names.
    bool enumNames = false;
};

/// Reads and writes any described type as JSON through its `TypeInfo`: fields by name, lists, maps, nested structs
/// and `Ref` values of derived classes. Reading only touches the members the text has, so the others keep the
/// values their constructor gave them. Errors name the member's path, e.g. `heroes[2].level`.
class JsonSerializer {
public:
    static constexpr std::string_view kTypeTag = "$type";

    static Json Write(const void* value, const TypeInfo& type, const JsonOptions& options = {});
    static void Read(const Json& json, void* value, const TypeInfo& type, const JsonOptions& options = {});
    /// Writes the members present in `json` into an existing object of its own class; a "$type" is skipped.
    static void Overwrite(const Json& json, Object& object, const JsonOptions& options = {});

    template <class T>
    static Json Write(const T& value, const JsonOptions& options = {}) {
        return Write(&value, TypeOf<T>(), options);
    }
    template <class T>
    static void ReadInto(const Json& json, T& value, const JsonOptions& options = {}) {
        Read(json, &value, TypeOf<T>(), options);
    }
    template <class T>
    static T Read(const Json& json, const JsonOptions& options = {}) {
        T value{};
        ReadInto(json, value, options);
        return value;
    }
    template <class T>
    static std::string ToText(const T& value, const JsonOptions& options = {}, int indent = -1) {
        return Write(value, options).Dump(indent);
    }
    template <class T>
    static T FromText(std::string_view text, const JsonOptions& options = {}) {
        return Read<T>(Json::Parse(text), options);
    }
};

}  // namespace Engine
