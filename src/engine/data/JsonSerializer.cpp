/*
 * Converts values to and from JSON by walking their TypeInfo recursively. The three static entry
 * points each start a fresh JsonWalk, whose Write and Read switch on the type's kind and hand
 * structs, lists, maps and references to helpers that call Write or Read again for what these
 * hold. The walk's shared state is the path of steps taken: a helper enters a step before
 * descending and leaves it afterwards, so an error can name its place. A failure throws JsonError
 * and ends the walk, and nothing that was already read is undone.
 */
#include "engine/data/JsonSerializer.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>
#include <limits>

namespace Engine {

namespace {

/// One walk over a value, keeping the path of the member at hand for error messages.
class JsonWalk {
public:
    explicit JsonWalk(const JsonOptions& options) : m_Options(options) {}

    Json Write(const void* value, const TypeInfo& type) {
        switch (type.kind) {
            case TypeKind::Bool:
                return Json(type.getInt(value) != 0);
            case TypeKind::Int:
                return Json(type.getInt(value));
            case TypeKind::Float:
                return WriteFloat(value, type);
            case TypeKind::String:
                return Json(*static_cast<const std::string*>(value));
            case TypeKind::Enum:
                return WriteEnum(value, type);
            case TypeKind::Struct:
            case TypeKind::Object:
                return WriteFields(value, type);
            case TypeKind::List:
                return WriteList(value, type);
            case TypeKind::Map:
                return WriteMap(value, type);
            case TypeKind::Ref:
                return WriteRef(value, type);
            case TypeKind::Optional:
                // An empty one writes as null, which reads back as empty, as does an absent member.
                if (type.count(value) == 0) return Json();
                return Write(type.elementAt(const_cast<void*>(value), 0), type.element());
            default:
                // Weak has no case of its own, so a weak value that is a list element or map value
                // ends here; as a field, WriteFields skips it before calling Write.
                Fail(fmt::format("{} cannot be written as JSON", type.fullName));
        }
    }

    void Read(const Json& json, void* value, const TypeInfo& type) {
        // A Ref is let through because null is a value for it: ReadRef empties the reference.
        if (json.IsNull() && type.kind != TypeKind::Ref) return;  // null leaves the value as it was
        switch (type.kind) {
            case TypeKind::Bool:
                return type.setInt(value, Expect(json, JsonKind::Bool).AsBool());
            case TypeKind::Int:
                return type.setInt(value, ReadInt(json, type));
            case TypeKind::Float:
                return type.setFloat(value, ReadFloat(json, type));
            case TypeKind::String:
                *static_cast<std::string*>(value) = Expect(json, JsonKind::String).AsString();
                return;
            case TypeKind::Enum:
                return type.setInt(value, ReadEnum(json, type));
            case TypeKind::Struct:
            case TypeKind::Object:
                return ReadFields(Expect(json, JsonKind::Object), value, type);
            case TypeKind::List:
                return ReadList(Expect(json, JsonKind::Array), value, type);
            case TypeKind::Map:
                return ReadMap(Expect(json, JsonKind::Object), value, type);
            case TypeKind::Ref:
                return ReadRef(json, value, type);
            case TypeKind::Optional:
                // The element has to exist before elementAt can give an address to read into.
                type.resize(value, 1);
                return Read(json, type.elementAt(value, 0), type.element());
            default:
                Fail(fmt::format("{} cannot be read from JSON", type.fullName));
        }
    }

    // Goes through the described fields, not the JSON members, so a member that no field asks for
    // is passed over without an error. It does not check the kind of json; callers do that first.
    void ReadFields(const Json& json, void* self, const TypeInfo& type) {
        for (const FieldInfo& field : type.fields) {
            const bool ignoreCase = m_Options.ignoreCase || type.fieldsIgnoreCase;
            const Json* member = json.Find(field.name, ignoreCase);
            // The second name is tried only when the first is absent, so field.name wins if the
            // text has both.
            if (!member && !field.alsoRead.empty()) member = json.Find(field.alsoRead, ignoreCase);
            if (!member || field.type().kind == TypeKind::Weak) continue;
            // Errors show the field's own name, even when the member was found under alsoRead or
            // in other letter case.
            Enter(field.name);
            Read(*member, field.At(self), field.type());
            Leave();
        }
    }

private:
    // Joins the steps with dots, except before an index: "items", "[0]", "name" become
    // "items[0].name". Being noreturn, it may end a switch branch in functions that must return a
    // value. The path is not unwound on a throw, which does no harm as the walk is dropped with
    // it.
    [[noreturn]] void Fail(std::string_view message) const {
        std::string path;
        for (const std::string& step : m_Path) path += step.starts_with('[') || path.empty() ? step : "." + step;
        throw JsonError(path.empty() ? std::string(message) : fmt::format("{}: {}", path, message));
    }
    void Enter(std::string step) { m_Path.push_back(std::move(step)); }
    void Leave() { m_Path.pop_back(); }

    // Returns its argument so that a check and a read fit in one expression. An integer also
    // passes where a float is expected, so 3 fits a float member; the reverse does not hold.
    const Json& Expect(const Json& json, JsonKind kind) const {
        bool fits = json.kind() == kind || (kind == JsonKind::Float && json.kind() == JsonKind::Int);
        if (!fits) Fail(fmt::format("expected {}, got {}", Json::KindName(kind), Json::KindName(json.kind())));
        return json;
    }

    // Widened to double, 0.1f is 0.10000000149011612. Formatting it as a float gives "0.1", and
    // parsing that text leaves the double nearest to 0.1 in wide.
    Json WriteFloat(const void* value, const TypeInfo& type) const {
        double wide = type.getFloat(value);
        if (type.size != sizeof(float)) return Json(wide);
        // A float's shortest decimal form, so 0.1f is written as 0.1 and reads back as the same float.
        std::string text = fmt::format("{}", static_cast<float>(wide));
        std::from_chars(text.data(), text.data() + text.size(), wide);
        return Json(wide);
    }

    Json WriteEnum(const void* value, const TypeInfo& type) const {
        int64_t number = type.getInt(value);
        return m_Options.enumNames ? Json(type.EnumName(number)) : Json(number);
    }

    Json WriteFields(const void* self, const TypeInfo& type) {
        Json json = Json::Object();
        for (const FieldInfo& field : type.fields) {
            if (field.type().kind == TypeKind::Weak) continue;  // back pointers are rebuilt by their owners
            Enter(field.name);
            json[field.name] = Write(field.At(self), field.type());
            Leave();
        }
        // Computed from the fields for other readers; reading passes them by, as members it does not know.
        for (const PropertyInfo& property : type.properties) {
            Enter(property.name);
            // The property is written inside the callback, while the pointer is sure to be valid;
            // it may refer to a value computed just for this call.
            property.read(self, [&](const void* value) { json[property.name] = Write(value, property.type()); });
            Leave();
        }
        return json;
    }

    Json WriteList(const void* list, const TypeInfo& type) {
        if (!type.elementAt) Fail(fmt::format("{} has no addressable elements", type.fullName));
        Json json = Json::Array();
        // elementAt takes a mutable pointer, so the cast only fits its signature; Write gets the
        // element as const again.
        auto* items = const_cast<void*>(list);
        for (size_t i = 0; i < type.count(list); ++i) {
            Enter(fmt::format("[{}]", i));
            json.Add(Write(type.elementAt(items, i), type.element()));
            Leave();
        }
        return json;
    }

    Json WriteMap(const void* map, const TypeInfo& type) {
        Json json = Json::Object();
        auto* entries = const_cast<void*>(map);
        for (size_t i = 0; i < type.count(map); ++i) {
            std::string key = KeyText(type.keyAt(entries, i), type.key());
            Enter(key);
            json[key] = Write(type.elementAt(entries, i), type.element());
            Leave();
        }
        return json;
    }

    // Must stay the inverse of ParseKey: a key kind added to one needs its counterpart in the
    // other, or written maps could not be read back.
    std::string KeyText(const void* key, const TypeInfo& keyType) const {
        switch (keyType.kind) {
            case TypeKind::String:
                return *static_cast<const std::string*>(key);
            case TypeKind::Int:
                return std::to_string(keyType.getInt(key));
            case TypeKind::Bool:
                return keyType.getInt(key) ? "true" : "false";
            case TypeKind::Enum:
                return keyType.EnumName(keyType.getInt(key));
            default:
                Fail(fmt::format("{} cannot be a JSON member name", keyType.fullName));
        }
    }

    Json WriteRef(const void* value, const TypeInfo& type) {
        Ref<Object> object = type.getRef(value);
        if (!object) return Json();
        const TypeInfo& declared = type.element();
        const TypeInfo& actual = object->GetType();
        // With the same class no tag is needed, since ClassToCreate falls back to the declared
        // type when it finds none.
        bool same = actual.id == declared.id;
        const TypeInfo& described = same ? declared : actual;
        if (!same && !actual.fromObject)
            Fail(fmt::format("class {} is not registered, so it cannot be written", actual.fullName));
        Json json = Json::Object();
        if (!same && m_Options.typeTags) json[JsonSerializer::kTypeTag] = actual.fullName;
        // WriteFields takes an untyped pointer that must point to the described class, not to its
        // Object base, so fromObject converts it first. The fields go into a separate object and
        // are copied over after the tag, which keeps "$type" in front.
        Json fields = WriteFields(described.fromObject(object.get()), described);
        for (const JsonMember& member : fields.members()) json[member.key] = member.value;
        return json;
    }

    int64_t ReadInt(const Json& json, const TypeInfo& type) const {
        // Caught before Expect to show the number itself in the message. The test is on the kind,
        // so a value held as a float is refused even if it is whole.
        if (json.kind() == JsonKind::Float) Fail(fmt::format("expected an integer, got {}", json.AsFloat()));
        return InRange(Expect(json, JsonKind::Int).AsInt(), type);
    }

    // Derives the limits from the type's size. One signed byte has 8 bits, so the range is -(1 <<
    // 7) to (1 << 7) - 1, or -128 to 127; one unsigned byte gets 0 to (1 << 8) - 1, or 255. Types
    // of 64 bits take the limits of int64_t instead, as a shift by the full width is undefined.
    int64_t InRange(int64_t value, const TypeInfo& type) const {
        int bits = static_cast<int>(type.size * 8);
        int64_t lowest =
            type.isSigned ? (bits >= 64 ? std::numeric_limits<int64_t>::min() : -(int64_t{1} << (bits - 1))) : 0;
        int64_t highest =
            bits >= 64 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (type.isSigned ? bits - 1 : bits)) - 1;
        if (value < lowest || value > highest) Fail(fmt::format("{} is out of range for {}", value, type.fullName));
        return value;
    }

    double ReadFloat(const Json& json, const TypeInfo& type) const {
        double value = Expect(json, JsonKind::Float).AsFloat();
        // Converting a double beyond the float range to float is undefined, so it is refused
        // before setFloat gets it.
        if (type.size == sizeof(float) && std::abs(value) > std::numeric_limits<float>::max())
            Fail(fmt::format("{} is out of range for a float", value));
        return value;
    }

    int64_t ReadEnum(const Json& json, const TypeInfo& type) const {
        // Numbers and names are both accepted whatever enumNames says, so text written with either
        // setting can be read.
        if (json.kind() == JsonKind::Int) return json.AsInt();
        int64_t value = 0;
        if (!type.EnumParse(Expect(json, JsonKind::String).AsString(), value))
            Fail(fmt::format("\"{}\" is no value of {}", json.AsString(), type.fullName));
        return value;
    }

    void ReadList(const Json& json, void* list, const TypeInfo& type) {
        // Tested before elementAt, so a type with refill is filled through its callback even if
        // its elements could also be addressed.
        if (type.refill) return ReadSet(json, list, type);
        if (!type.elementAt) Fail(fmt::format("{} has no addressable elements", type.fullName));
        type.resize(list, json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            Enter(fmt::format("[{}]", i));
            Read(json[i], type.elementAt(list, i), type.element());
            Leave();
        }
    }

    void ReadSet(const Json& json, void* set, const TypeInfo& type) {
        size_t index = 0;
        // Enter uses the index before Read advances it, so path and element agree. The callback
        // must run no more than json.size() times, since each run takes the next element.
        type.refill(set, json.size(), [&](void* value) {
            Enter(fmt::format("[{}]", index));
            Read(json[index++], value, type.element());
            Leave();
        });
    }

    // Adds to or updates the map without clearing it, so entries the text does not name stay. A
    // null member still finds or adds its entry, then leaves the value alone.
    void ReadMap(const Json& json, void* map, const TypeInfo& type) {
        const TypeInfo& keyType = type.key();
        for (const JsonMember& member : json.members()) {
            Enter(member.key);
            // The parsed key is a temporary that lives to the end of this statement, so the
            // pointer from data() holds during findOrAdd.
            Read(member.value, type.findOrAdd(map, ParseKey(member.key, keyType).data()), type.element());
            Leave();
        }
    }

    /// A map key parsed into storage of the key's type: text, or an integer of at most 64 bits.
    struct KeyStorage {
        std::string text;
        alignas(int64_t) unsigned char number[sizeof(int64_t)] = {};
        bool isText = false;
        // Worked out on each call instead of being stored, because a stored pointer would still
        // refer to the old object after a copy or move.
        const void* data() const { return isText ? static_cast<const void*>(&text) : number; }
    };

    KeyStorage ParseKey(const std::string& text, const TypeInfo& keyType) const {
        KeyStorage key;
        int64_t number = 0;
        switch (keyType.kind) {
            case TypeKind::String:
                key.text = text;
                key.isText = true;
                return key;
            case TypeKind::Int: {
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
                // from_chars stops at the first character that does not fit, so "12a" parses as 12
                // and only the end check refuses it. Leading spaces and a plus sign are refused
                // too, and a number beyond 64 bits sets error.
                if (error != std::errc() || end != text.data() + text.size() || text.empty())
                    Fail(fmt::format("member name \"{}\" is not an integer", text));
                number = InRange(number, keyType);  // a key too wide for its type would land on another entry
                break;
            }
            case TypeKind::Bool:
                if (text != "true" && text != "false") Fail(fmt::format("member name \"{}\" is not a boolean", text));
                number = text == "true";
                break;
            case TypeKind::Enum:
                if (!keyType.EnumParse(text, number))
                    Fail(fmt::format("\"{}\" is no value of {}", text, keyType.fullName));
                break;
            default:
                Fail(fmt::format("{} cannot be a JSON member name", keyType.fullName));
        }
        keyType.setInt(key.number, number);
        return key;
    }

    // Makes a new object rather than updating the one already referenced. The reference is set
    // last, so an error among the fields leaves the old object in place.
    void ReadRef(const Json& json, void* value, const TypeInfo& type) {
        if (json.IsNull()) {
            type.setRef(value, Ref<Object>());
            return;
        }
        Expect(json, JsonKind::Object);
        const TypeInfo& made = ClassToCreate(json, type.element());
        Ref<Object> object = made.create();
        ReadFields(json, made.fromObject(object.get()), made);
        if (!type.setRef(value, object)) Fail(fmt::format("{} is no {}", made.fullName, type.element().fullName));
    }

    const TypeInfo& ClassToCreate(const Json& json, const TypeInfo& declared) const {
        const Json* tag = json.Find(JsonSerializer::kTypeTag);
        if (tag && m_Options.typeTags) {
            if (tag->kind() != JsonKind::String) Fail("\"$type\" is not a text");
            const TypeInfo* named = Types::Find(tag->AsString());
            if (!named || !named->create) Fail(fmt::format("cannot create class \"{}\"", tag->AsString()));
            // Checked before anything is created. Where the declared type is not of kind Object,
            // the verdict is left to setRef in ReadRef.
            if (declared.kind == TypeKind::Object && !named->IsA(declared))
                Fail(fmt::format("{} is no {}", named->fullName, declared.fullName));
            return *named;
        }
        if (!declared.create) Fail(fmt::format("{} cannot be created without a \"$type\"", declared.fullName));
        return declared;
    }

    // Held by reference, so the options must outlive the walk; the entry points ensure this by
    // using the walk as a temporary within one call.
    const JsonOptions& m_Options;
    std::vector<std::string> m_Path;
};

}  // namespace

Json JsonSerializer::Write(const void* value, const TypeInfo& type, const JsonOptions& options) {
    return JsonWalk(options).Write(value, type);
}

void JsonSerializer::Read(const Json& json, void* value, const TypeInfo& type, const JsonOptions& options) {
    JsonWalk(options).Read(json, value, type);
}

void JsonSerializer::Overwrite(const Json& json, Object& object, const JsonOptions& options) {
    // ReadFields is called directly, bypassing the kind check in Read, so it is made here. Going
    // past ReadRef also means that no new object is created and the tag is never looked up.
    if (json.kind() != JsonKind::Object)
        throw JsonError("expected an object, got " + std::string(Json::KindName(json.kind())));
    const TypeInfo& type = object.GetType();
    if (!type.fromObject) throw JsonError(fmt::format("class {} is not registered", type.fullName));
    JsonWalk(options).ReadFields(json, type.fromObject(&object), type);
}

}  // namespace Engine
