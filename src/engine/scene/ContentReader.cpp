/*
 * Builds live objects from XML: a scene or prefab becomes a tree of game objects, a record one
 * object of a described class. A reader is made for one text, walks its elements, finds each class
 * by name and writes fields through its type description, from attributes with `ParseText` and
 * from child elements with `ReadElementValue`. References into the same file and binds are queued
 * on the way and settled by `Finish`, which must run last. Shared styles are kept between readers
 * until `ForgetStyles`. A fault in the text ends the reading with a `ContentError` that carries
 * file and line.
 */
#include "engine/scene/ContentReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/platform/WholeFile.h"
#include "engine/scene/CloneAs.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/TypeName.h"

namespace Engine {

namespace {

// The result is a view into the caller's text, so that text has to outlive it. The casts matter
// because `isspace` is undefined for negative values, which a plain `char` can have in UTF-8 text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Blank text gives no parts, but an empty part between separators is kept: "1,,2" gives "1", ""
// and "2". A list of numbers with a doubled comma therefore fails when parsed instead of coming
// out shorter.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    text = Trimmed(text);
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            Trimmed(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// Commas and spaces both separate, and empty words are dropped: "1, 2 3" and "1 2 3" both give
// three words. A tab inside a part does not separate.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view part : Split(text, ','))
        for (std::string_view word : Split(part, ' '))
            if (!word.empty()) words.push_back(word);
    return words;
}

// Attributes that `ReadComponentElement` handles itself and `ReadFields` must pass over. Child
// elements are not tested against this, so a field with such a name can still be written as an
// element.
bool IsReservedOnComponent(std::string_view name) {
    return name == "id" || name == "bind" || name == "style" || name == "enabled";
}

/// `type=` names the class on `<Component>`, `<Definition>` and records; anywhere else it is a field like another.
bool TypeNamesClass(pugi::xml_node node) {
    const std::string_view element = node.name();
    return element == "Component" || element == "Definition";
}

// The pose goes through the transform's setters in `ReadTransformPose`, so `ReadFields` must not
// look for fields of these names.
bool IsReservedOnTransform(std::string_view name) {
    return IsReservedOnComponent(name) || name == "position" || name == "rotation" || name == "scale";
}

// Names that an object element may carry. `ApplyObjectAttributes` passes over those it does not
// handle, such as `style` and `behind`, because other steps read them; a name not listed here is
// an error.
bool IsReservedOnObject(std::string_view name) {
    return name == "name" || name == "id" || name == "active" || name == "tag" || name == "layer" || name == "bind" ||
           name == "style" || name == "ref" || name == "behind";
}

/// A named set of component field values that objects and components take with `style=`.
struct ContentStyle {
    std::shared_ptr<pugi::xml_document> document;  // keeps the node alive
    pugi::xml_node node;
    std::string file;
    std::shared_ptr<const std::string> text;  // for line numbers
};

/// The styles of the shared `styles/` files, read on first use.
struct SharedStyles {
    bool read = false;
    std::map<std::string, ContentStyle, std::less<>> byName;
};

SharedStyles& TheSharedStyles() {
    static SharedStyles styles;
    return styles;
}

int LineAt(const std::string& text, ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// The document is shared because a style keeps its whole file's tree alive through it.
// `load_buffer` works on its own copy, so `text` stays as it was and still serves for line
// numbers.
std::shared_ptr<pugi::xml_document> Parse(const std::string& file, const std::string& text) {
    auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) throw ContentError(file, LineAt(text, result.offset), result.description());
    return document;
}

/// One file being read. Objects and components come first; references by id or path and `bind=` wait until
/// the whole tree stands, so they may point forwards.
class ContentFileReader {
public:
    ContentFileReader(std::string file, const std::string& text)
        : m_File(std::move(file)),
          m_Text(std::make_shared<const std::string>(text)),
          m_Document(Parse(m_File, *m_Text)) {}

    std::vector<Ref<GameObject>> ReadObjects() {
        pugi::xml_node root = m_Document->document_element();
        const std::string_view kind = root.name();
        if (kind != "Scene" && kind != "Prefab") Fail(root, "a scene or prefab file starts with <Scene> or <Prefab>");
        // Read before any object, so an object may use a style that stands further down in the
        // file.
        ReadLocalStyles(root);
        std::vector<Ref<GameObject>> roots;
        for (pugi::xml_node child : root.children()) {
            if (child.type() != pugi::node_element || std::string_view(child.name()) == "Style") continue;
            roots.push_back(ReadObjectElement(child, nullptr));
        }
        if (kind == "Prefab" && roots.size() != 1) Fail(root, "a prefab holds exactly one object");
        // Set before `Finish`, because a reference such as "@Root/Child" is looked up among these
        // roots.
        m_Roots = roots;
        Finish();
        return roots;
    }

    // Reads a file that holds a single record. `m_Roots` stays empty here, so a reference starting
    // with "@" finds nothing, while "#id" reaches the nested records that were given an id.
    Ref<Object> ReadRecord(const TypeInfo& expected) {
        pugi::xml_node root = m_Document->document_element();
        const TypeInfo& type = RecordClass(root, expected);
        Ref<Object> record = type.create();
        ReadFields(root, type.fromObject(record.get()), type, &IsReservedOnComponent, TypeNamesClass(root));
        Finish();
        return record;
    }

private:
    struct PendingReference {
        // Address of the field to fill. It must not move between queueing and `ResolveReferences`,
        // so nothing may resize a list that holds it in that time.
        void* at;
        // Describes the field, a `Ref` or `Weak`; the class it points to is `type->element()`.
        const TypeInfo* type;
        std::string text;
        pugi::xml_node node;
        std::string field;
    };
    struct PendingBind {
        Ref<Object> value;  // the object or component to hand over
        GameObject* at;     // its object
        bool fromParent;    // an object's bind looks outwards from its parent
        std::string target;
        pugi::xml_node node;
    };

    // Being `noreturn`, it may end functions that return a value and lets the code after a failed
    // check rely on what was checked. The node's offset in the parsed text gives the line.
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const {
        throw ContentError(m_File, LineAt(*m_Text, node.offset_debug()), message);
    }

    // Objects

    Ref<GameObject> ReadObjectElement(pugi::xml_node node, Transform* parent) {
        const std::string_view kind = node.name();
        Ref<GameObject> object;
        if (kind == "Object")
            object = ReadObject(node);
        else if (kind == "Prefab")
            object = ReadPrefabInstance(node);
        else
            Fail(node, fmt::format("<{}> is not an object here; objects are <Object> or <Prefab>", kind));
        // The subtree is read in full before it joins its parent, so an object has no ancestors
        // while its own elements are read. This is why a `bind=` cannot be settled on the spot.
        if (parent) object->transform().SetParent(parent, false);
        // What an instance adds to a prefab's part comes after the part's own children, so in front of them; a
        // decoration asks to stand behind them instead.
        if (parent && ParseBool(node, "behind", node.attribute("behind").as_string("false")))
            object->transform().SetAsFirstSibling();
        return object;
    }

    // The object's style is handed to the component elements directly inside it. Child objects do
    // not inherit it; they name their own.
    Ref<GameObject> ReadObject(pugi::xml_node node) {
        Ref<GameObject> object = New<GameObject>(node.attribute("name").as_string("GameObject"));
        ApplyObjectAttributes(node, *object);
        ReadObjectBody(node, *object, node.attribute("style").as_string());
        return object;
    }

    void ApplyObjectAttributes(pugi::xml_node node, GameObject& object) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (ApplyObjectAttribute(node, object, attribute)) continue;
            // Queued with `fromParent` set, so the search begins at the parent and not at the
            // object's own components. Only objects and prefab instances come through here, so
            // `bind=` on a `<Set>` is refused as unknown.
            if (name == "bind")
                m_Binds.push_back({Ref<Object>(&object), &object, true, attribute.as_string(), node});
            else if (!IsReservedOnObject(name))
                Fail(node, fmt::format("an object has no attribute '{}'", name));
        }
    }

    /// The attributes that objects, prefab instances and overrides share; false for any other.
    bool ApplyObjectAttribute(pugi::xml_node node, GameObject& object, pugi::xml_attribute attribute) {
        const std::string_view name = attribute.name();
        if (name == "name")
            object.SetName(attribute.as_string());
        else if (name == "active")
            object.SetActive(ParseBool(node, name, attribute.as_string()));
        else if (name == "tag")
            object.SetTag(attribute.as_string());
        else if (name == "layer")
            SetLayer(node, object, attribute.as_string());
        else if (name == "id")
            Remember(node, attribute.as_string(), Ref<Object>(&object));
        else
            return false;
        return true;
    }

    void SetLayer(pugi::xml_node node, GameObject& object, std::string_view text) {
        int64_t layer = 0;
        // The text is not trimmed, so " 3" is refused just as "32" is.
        if (!ParseInteger(text, layer) || layer < 0 || layer > 31)
            Fail(node, fmt::format("layer '{}' is not 0..31", text));
        object.SetLayer(static_cast<int>(layer));
    }

    /// Components first, so that binds and styles of the children find them; then the children in order.
    void ReadObjectBody(pugi::xml_node node, GameObject& object, std::string_view style) {
        // Children that are not elements, such as text, are passed over here and in the other
        // walks.
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element || IsObjectElement(child)) continue;
            ReadComponentElement(child, object, style);
        }
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element && IsObjectElement(child))
                ReadObjectElement(child, &object.transform());
    }

    static bool IsObjectElement(pugi::xml_node node) {
        const std::string_view kind = node.name();
        return kind == "Object" || kind == "Prefab";
    }

    // Prefab instances

    Ref<GameObject> ReadPrefabInstance(pugi::xml_node node) {
        const std::string key = node.attribute("ref").as_string();
        if (key.empty()) Fail(node, "a prefab instance names its prefab with ref=");
        Ref<GameObject> prefab;
        // A fault inside the prefab's file is thrown again at this instance's line with the inner
        // message kept, so the result names both places. With prefabs inside prefabs the chain
        // grows by one link per level.
        try {
            prefab = SceneFile::Prefab(key);
        } catch (const ContentError& error) {
            Fail(node, fmt::format("prefab '{}': {}", key, error.what()));
        }
        if (!prefab) Fail(node, fmt::format("no prefab '{}'", key));
        // Derived classes have to be known before the copy is made, because a component's class is
        // fixed when it is created. The loop below then reads the same elements again to set their
        // fields on the copy.
        Ref<GameObject> instance = CloneAs(*prefab, DerivedOverrides(node, *prefab));
        ApplyObjectAttributes(node, *instance);
        const std::string style = node.attribute("style").as_string();
        // Taken in document order, so a `<Set>` can reach an object that an earlier element of
        // this instance added. The instance's style applies to components directly inside it, not
        // to those in a `<Set>`.
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "Set")
                ReadOverride(child, *instance);
            else if (IsObjectElement(child))
                ReadObjectElement(child, &instance->transform());
            else
                ReadComponentElement(child, *instance, style);
        }
        return instance;
    }

    /// An override in a class derived from a component of the prefab gives that component's place to the class,
    /// with the prefab's fields: `<Set><GlowButton/></Set>` over a prefab's `Button`.
    ClassesOf DerivedOverrides(pugi::xml_node node, const GameObject& prefab) {
        // Keys are the prefab's own components, not those of the copy, which does not exist yet.
        // Where no element calls for a derived class the map stays empty.
        ClassesOf classes;
        auto take = [&](pugi::xml_node element, const GameObject& object) {
            if (element.type() != pugi::node_element || IsObjectElement(element) ||
                std::string_view(element.name()) == "Set")
                return;
            const TypeInfo& type = ComponentClass(element);
            // Transforms are exchanged later by `UseTransformOf`. Where the object already has a
            // component of this class, `ReadComponentElement` changes that one and no exchange is
            // needed.
            if (type.IsA(TypeOf<Transform>()) || object.GetComponent(type)) return;
            // With a `Button` on the prefab and an element `GlowButton` derived from it, `Button`
            // is entered with the class `GlowButton`. Plain `Component` is left out, since each
            // component class derives from it and would match. The search does not stop at the
            // first match, so two components of base classes would both be entered.
            for (const Ref<Component>& component : object.components())
                if (&component->GetType() != &TypeOf<Component>() && type.IsA(component->GetType()))
                    classes[component.get()] = &type;
        };
        for (pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) != "Set") {
                take(child, prefab);
                continue;
            }
            const std::string path = child.attribute("path").as_string();
            const Transform* target = path.empty() ? &prefab.transform() : prefab.transform().Find(path);
            // A path that finds nothing is passed over here: it may name an object that the
            // instance itself adds. `ReadOverride` reports it if it is still missing on the copy.
            if (target)
                for (pugi::xml_node element : child.children()) take(element, target->gameObject());
        }
        return classes;
    }

    /// `<Set path="Body/Head" active="false"><Health max="200"/></Set>` changes an object inside the instance;
    /// an `<Object>` or `<Prefab>` in it is added below that object, after its children.
    void ReadOverride(pugi::xml_node node, GameObject& instance) {
        // Without `path=` the override means the root of the instance, otherwise a path below it.
        const std::string path = node.attribute("path").as_string();
        Transform* target = path.empty() ? &instance.transform() : instance.transform().Find(path);
        if (!target) Fail(node, fmt::format("the prefab has no object at '{}'", path));
        GameObject& object = target->gameObject();
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "path" && !ApplyObjectAttribute(node, object, attribute))
                Fail(node, fmt::format("an override has no attribute '{}'", name));
        }
        // A component element here has `<Set>` as its parent, so `ReadComponentElement` changes
        // the component it finds and adds one only where there is none.
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (IsObjectElement(child))
                ReadObjectElement(child, &object.transform());
            else
                ReadComponentElement(child, object, {});
        }
    }

    // Components

    const TypeInfo& ComponentClass(pugi::xml_node node) {
        // The element's name is the class, except for `<Component type="...">`, which names it in
        // the attribute. An unknown name or a class that is no component ends the reading, so
        // callers may use the result unchecked.
        std::string_view className = node.name();
        if (className == "Component") className = node.attribute("type").as_string();
        const TypeInfo* type = Types::Find(className);
        if (!type) Fail(node, fmt::format("no class named '{}'", className));
        if (!type->IsA(TypeOf<Component>())) Fail(node, fmt::format("{} is no component", type->fullName));
        return *type;
    }

    // Finds or makes the component, then lets later sources win over earlier ones: the object's
    // style, the component's own style, then its attributes and child elements. If the three give
    // a speed of 1, 2 and 3, the component ends with 3.
    void ReadComponentElement(pugi::xml_node node, GameObject& object, std::string_view objectStyle) {
        const TypeInfo& type = ComponentClass(node);
        Ref<Component> component;
        if (type.IsA(TypeOf<Transform>())) {
            // An object already has a transform, so one is made only when the present class is not
            // the wanted one or derived from it. A plain `<Transform>` on an object with a derived
            // transform keeps that.
            if (!object.transform().GetType().IsA(type)) UseTransformOf(node, object, type);
            component = Ref<Component>(&object.transform());
            ReadTransformPose(node, object.transform());
        } else {
            component = object.GetComponent(type);
            // An override of a prefab's component changes it; anything else adds one.
            if (!component || std::string_view(node.parent().name()) == "Object") {
                // Under `<Object>` each element adds a component, so two elements of one class
                // give two. Under `<Prefab>` or `<Set>` the first one found is changed.
                if (!type.create) Fail(node, fmt::format("{} cannot be created", type.fullName));
                component = type.create().As<Component>();
                object.Add(component);
            }
        }
        // The address of the object as its own class, which the field descriptions work from; the
        // pointer to the base need not be the same address.
        void* self = type.fromObject(component.get());
        ApplyStyle(node, objectStyle, type, self);
        ApplyStyle(node, node.attribute("style").as_string(), type, self);
        ReadFields(node, self, type, type.IsA(TypeOf<Transform>()) ? &IsReservedOnTransform : &IsReservedOnComponent,
                   TypeNamesClass(node));
        if (pugi::xml_attribute enabled = node.attribute("enabled"))
            component->SetEnabled(ParseBool(node, "enabled", enabled.as_string()));
        if (pugi::xml_attribute id = node.attribute("id")) Remember(node, id.as_string(), component.As<Object>());
        // Queued with `fromParent` false, so the component's own object is searched first and then
        // its parents.
        if (pugi::xml_attribute bind = node.attribute("bind"))
            m_Binds.push_back({component.As<Object>(), &object, false, bind.as_string(), node});
    }

    /// `<RectTransform>` on an object gives it a transform of that class.
    void UseTransformOf(pugi::xml_node node, GameObject& object, const TypeInfo& type) {
        if (!type.create) Fail(node, fmt::format("{} cannot be created", type.fullName));
        // `UseTransform` can refuse the exchange; that is reported at this element, for otherwise
        // the fields would be written to a transform of another class.
        if (!object.UseTransform(type.create().As<Transform>()))
            Fail(node, fmt::format("the object's transform cannot become a {} here", type.name));
    }

    // An attribute that is absent leaves its part of the pose alone, so an override that gives
    // only `position` keeps the prefab's rotation and scale. Rotation is written as Euler angles.
    void ReadTransformPose(pugi::xml_node node, Transform& transform) {
        Vector3 value;
        if (pugi::xml_attribute position = node.attribute("position")) {
            ParseText(node, "position", &value, TypeOf<Vector3>(), position.as_string());
            transform.SetLocalPosition(value);
        }
        if (pugi::xml_attribute rotation = node.attribute("rotation")) {
            ParseText(node, "rotation", &value, TypeOf<Vector3>(), rotation.as_string());
            transform.SetLocalEulerAngles(value);
        }
        if (pugi::xml_attribute scale = node.attribute("scale")) {
            ParseText(node, "scale", &value, TypeOf<Vector3>(), scale.as_string());
            transform.SetLocalScale(value);
        }
    }

    // Styles

    void ReadLocalStyles(pugi::xml_node root) {
        // Only direct children of the root count. When a name occurs twice the later style
        // replaces the earlier one.
        for (pugi::xml_node style : root.children("Style")) m_LocalStyles[style.attribute("name").as_string()] = style;
    }

    // A style of the file itself hides a shared one with the same name. An empty name means no
    // style was asked for.
    void ApplyStyle(pugi::xml_node at, std::string_view name, const TypeInfo& type, void* self) {
        if (name.empty()) return;
        if (auto local = m_LocalStyles.find(name); local != m_LocalStyles.end()) {
            ApplyStyleNode(local->second, type, self);
            return;
        }
        const ContentStyle* shared = FindSharedStyle(name);
        if (!shared) Fail(at, fmt::format("no style named '{}'", name));
        // Faults inside a shared style are reported against the style's own file.
        ContentFileReader styleReader(*shared);
        styleReader.ApplyStyleNode(shared->node, type, self);
        // Settled at once, because references queued while reading the style belong to this
        // short-lived reader and would be lost with it. They are looked up in the style's reader,
        // so a shared style cannot refer to ids of the file that uses it.
        styleReader.Finish();
    }

    // Shares the text and the parsed tree of the style's file, so applying a shared style does not
    // parse it again.
    explicit ContentFileReader(const ContentStyle& style)
        : m_File(style.file), m_Text(style.text), m_Document(style.document) {}

    // An entry applies when the component's class is the entry's class or derives from it, and is
    // passed over otherwise, so one style can serve objects with different components. Entries go
    // in order, so a later one wins on the same field. An unknown class name fails even where the
    // entry would not have applied.
    void ApplyStyleNode(pugi::xml_node style, const TypeInfo& type, void* self) {
        for (pugi::xml_node entry : style.children()) {
            if (entry.type() != pugi::node_element) continue;
            const TypeInfo& styled = ComponentClass(entry);
            if (type.IsA(styled)) ReadFields(entry, self, styled, &IsReservedOnComponent, TypeNamesClass(entry));
        }
    }

    static const ContentStyle* FindSharedStyle(std::string_view name) {
        SharedStyles& styles = TheSharedStyles();
        if (!styles.read) {
            styles.read = true;
            for (const std::string& key : ResourceIndex::List("styles")) ReadStyleFile(key, styles);
        }
        auto found = styles.byName.find(name);
        // Points into the map, whose entries stay in place as others are added; it holds until
        // `ForgetStyles` replaces the map.
        return found == styles.byName.end() ? nullptr : &found->second;
    }

    static void ReadStyleFile(const std::string& key, SharedStyles& styles) {
        const auto path = ResourceIndex::Find(key);
        if (!path) return;
        // A file that cannot be read counts as empty text. pugixml accepts no document without a
        // root element, so this ends as a `ContentError` under the file's name.
        auto text = std::make_shared<const std::string>(WholeFile::Read(*path).value_or(""));
        ContentStyle base{nullptr, {}, ResourceIndex::DisplayName(*path), std::move(text)};
        base.document = Parse(base.file, *base.text);
        for (pugi::xml_node style : base.document->document_element().children("Style")) {
            // Each entry copies the shared pointers of `base`, so any one style keeps its file's
            // tree and text alive. A name that an earlier file used is replaced.
            ContentStyle entry = base;
            entry.node = style;
            styles.byName[style.attribute("name").as_string()] = entry;
        }
    }

    // Fields

    using ReservedTest = bool (*)(std::string_view);

    /// Attributes set fields from text; child elements set fields that hold nested values. Where `type=` named
    /// the class, a field called `type` is set by a `<type>` child element.
    void ReadFields(pugi::xml_node node, void* self, const TypeInfo& type, ReservedTest reserved,
                    bool typeNamesClass = false) {
        // Attributes go first, so a child element for the same field overrides the attribute. A
        // name that is neither reserved nor a field is an error, which catches misspelt fields.
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (reserved(name) || (typeNamesClass && name == "type")) continue;
            const FieldInfo& field = FieldOf(node, type, name);
            ParseText(node, field.name, field.At(self), field.type(), attribute.as_string());
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            // Looked up with the child as the node, so a wrong name is reported at the child's
            // line and not at its parent's.
            const FieldInfo& field = FieldOf(child, type, child.name());
            ReadElementValue(child, field.name, field.At(self), field.type());
        }
    }

    const FieldInfo& FieldOf(pugi::xml_node node, const TypeInfo& type, std::string_view name) {
        const FieldInfo* field = type.FindField(name);
        if (!field) Fail(node, fmt::format("{} has no field '{}'", type.fullName, name));
        return *field;
    }

    /// A value written as an element: a struct's fields, a list's items, a map's entries, a record, or text.
    void ReadElementValue(pugi::xml_node node, const std::string& field, void* at, const TypeInfo& type) {
        switch (type.kind) {
            case TypeKind::Struct:
                // `<offset value="1 2 3"/>` is read as text for the whole struct; without `value=`
                // each attribute and child names a field. No name is reserved inside a struct, so
                // a field called `id` can be set as an attribute.
                if (pugi::xml_attribute value = node.attribute("value"))
                    ParseText(node, field, at, type, value.as_string());
                else
                    ReadFields(node, at, type, [](std::string_view) { return false; });
                return;
            case TypeKind::List:
                ReadList(node, field, at, type);
                return;
            case TypeKind::Map:
                ReadMap(node, field, at, type);
                return;
            case TypeKind::Ref:
            case TypeKind::Weak:
                ReadReferenceElement(node, field, at, type);
                return;
            default:
                break;
        }
        // A plain value is written as `<speed value="3"/>` or `<speed>3</speed>`; the attribute
        // wins if both are there.
        pugi::xml_attribute value = node.attribute("value");
        ParseText(node, field, at, type, value ? value.as_string() : node.text().as_string());
    }

    void ReadList(pugi::xml_node node, const std::string& field, void* at, const TypeInfo& type) {
        // Both functions are needed, one to size the list and one to reach its items. A list type
        // without them is refused instead of being left unfilled.
        if (!type.elementAt || !type.resize) Fail(node, fmt::format("field '{}' cannot be read from content", field));
        // Gathered first, because the number of items must be known before the list is sized. The
        // items' names are not checked here; they matter only for references, where a name can
        // choose the class.
        std::vector<pugi::xml_node> items;
        for (pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) items.push_back(child);
        // Sized once, so the addresses of pending references into it stay valid.
        type.resize(at, items.size());
        for (size_t i = 0; i < items.size(); ++i)
            ReadElementValue(items[i], field, type.elementAt(at, i), type.element());
    }

    // Entries are added or changed, and nothing is removed: keys that the map already had, from a
    // prefab or a style, stay unless an entry names them again.
    void ReadMap(pugi::xml_node node, const std::string& field, void* at, const TypeInfo& type) {
        const TypeInfo& keyType = type.key();
        for (pugi::xml_node entry : node.children()) {
            if (entry.type() != pugi::node_element) continue;
            pugi::xml_attribute key = entry.attribute("key");
            if (!key) Fail(entry, fmt::format("an entry of '{}' needs key=", field));
            void* slot = nullptr;
            if (keyType.kind == TypeKind::String) {
                std::string text = key.as_string();
                slot = type.findOrAdd(at, &text);
            } else if (keyType.kind == TypeKind::Enum || keyType.kind == TypeKind::Int) {
                // Room for an integer or enum key of up to eight bytes, aligned for the largest.
                // `ParseText` writes the key in its own width, and `findOrAdd` reads it back
                // through the same type.
                alignas(int64_t) unsigned char storage[sizeof(int64_t)] = {};
                ParseText(entry, field, storage, keyType, key.as_string());
                slot = type.findOrAdd(at, storage);
            } else {
                Fail(entry, fmt::format("field '{}' has keys that content cannot write", field));
            }
            pugi::xml_attribute value = entry.attribute("value");
            const TypeInfo& valueType = type.element();
            // `value=` is normally the whole value as text. For a struct whose entry has children,
            // it is read as a field named `value` together with those children.
            if (value && (valueType.kind != TypeKind::Struct || !entry.first_child()))
                ParseText(entry, field, slot, valueType, value.as_string());
            else
                ReadEntryValue(entry, field, slot, valueType);
        }
    }

    void ReadEntryValue(pugi::xml_node entry, const std::string& field, void* slot, const TypeInfo& type) {
        if (type.kind == TypeKind::Struct) {
            ReadFields(entry, slot, type, [](std::string_view name) { return name == "key"; });
            return;
        }
        // pugixml drops text that is only white space by default, so in an indented entry the
        // first child is the nested element. That one element stands for the whole value: for a
        // list, its own children are the items.
        pugi::xml_node inner = entry.first_child();
        if (inner.type() == pugi::node_element)
            ReadElementValue(inner, field, slot, type);
        else
            ParseText(entry, field, slot, type, entry.text().as_string());
    }

    /// `<item ref="#id"/>`, `<item path="definitions/x"/>`, or a record made here: `<Condition type="HealthBelow"
    /// fraction="0.3"/>`, whose class is given by type= or by the element's name, else the field's own class.
    void ReadReferenceElement(pugi::xml_node node, const std::string& field, void* at, const TypeInfo& type) {
        if (pugi::xml_attribute ref = node.attribute("ref")) {
            ParseText(node, field, at, type, ref.as_string());
            return;
        }
        if (pugi::xml_attribute path = node.attribute("path")) {
            ParseText(node, field, at, type, path.as_string());
            return;
        }
        // The class the field is declared with. It is the one made when neither `type=` nor the
        // element's name gives a class derived from it, so `<item fraction="0.3"/>` makes the
        // field's own class.
        const TypeInfo& base = type.element();
        const TypeInfo* made = &base;
        if (pugi::xml_attribute typeName = node.attribute("type")) {
            made = Types::Find(typeName.as_string());
            if (!made) Fail(node, fmt::format("no class named '{}'", typeName.as_string()));
        } else if (const TypeInfo* named = Types::Find(node.name()); named && named->IsA(base)) {
            made = named;
        }
        // Matters for `type=`, which may name any known class; a class taken from the element's
        // name has passed this test already.
        if (!made->IsA(base))
            Fail(node, fmt::format("{} is no {} for field '{}'", made->fullName, base.fullName, field));
        // Components and game objects belong to the tree and are made by their own elements, so a
        // field may only refer to them.
        if (made->IsA(TypeOf<Component>()) || made->id == typeid(GameObject))
            Fail(node, fmt::format("field '{}' refers to objects by ref=", field));
        if (!made->create) Fail(node, fmt::format("{} cannot be created", made->fullName));
        Ref<Object> record = made->create();
        // `type=` is passed over only if it was given, since it then named the class. Otherwise an
        // attribute of that name cannot be here, and a child element `<type>` sets the field.
        ReadFields(node, made->fromObject(record.get()), *made, &IsReservedOnComponent,
                   static_cast<bool>(node.attribute("type")));
        if (pugi::xml_attribute id = node.attribute("id")) Remember(node, id.as_string(), record);
        if (!type.setRef(at, record)) Fail(node, fmt::format("field '{}' cannot hold a {}", field, made->fullName));
    }

    // Text

    void ParseText(pugi::xml_node node, const std::string& field, void* at, const TypeInfo& type,
                   std::string_view text) {
        // Throws by way of `Fail`, so the code after a call to it only sees values that parsed.
        auto wrong = [&](std::string_view what) {
            Fail(node, fmt::format("field '{}': '{}' is no {}", field, text, what));
        };
        switch (type.kind) {
            case TypeKind::Bool:
                type.setInt(at, ParseBool(node, field, text));
                return;
            case TypeKind::Int: {
                int64_t value = 0;
                // The range is checked before the value is stored, so 300 for an unsigned field of
                // one byte is refused and not cut down to fit.
                if (!ParseInteger(Trimmed(text), value) || !FitsInteger(type, value)) wrong("whole number in range");
                type.setInt(at, value);
                return;
            }
            case TypeKind::Float: {
                double value = 0;
                if (!ParseFloat(Trimmed(text), value)) wrong("number");
                type.setFloat(at, value);
                return;
            }
            // Kept exactly as written, spaces included, where the other kinds trim their text.
            case TypeKind::String:
                *static_cast<std::string*>(at) = std::string(text);
                return;
            case TypeKind::Enum: {
                int64_t value = 0;
                if (!type.EnumParse(Trimmed(text), value)) wrong(type.name);
                type.setInt(at, value);
                return;
            }
            case TypeKind::Struct:
                ParseStructText(node, field, at, type, text);
                return;
            case TypeKind::List: {
                if (!type.elementAt || !type.resize) wrong("value content can write");
                // Commas part the items and spaces part the values inside one: "1 2 3, 4 5 6"
                // gives two vectors. A string item that holds a comma has to be written as a child
                // element. Blank text empties the list.
                const std::vector<std::string_view> items = Split(text, ',');
                type.resize(at, items.size());
                for (size_t i = 0; i < items.size(); ++i)
                    ParseText(node, field, type.elementAt(at, i), type.element(), items[i]);
                return;
            }
            case TypeKind::Ref:
            case TypeKind::Weak:
                ParseReference(node, field, at, type, Trimmed(text));
                return;
            default:
                Fail(node, fmt::format("field '{}' holds a value content cannot write", field));
        }
    }

    void ParseStructText(pugi::xml_node node, const std::string& field, void* at, const TypeInfo& type,
                         std::string_view text) {
        // Only the existence of the class is checked, and the name is stored as written. An empty
        // name is allowed and means no class.
        if (type.id == typeid(TypeName)) {
            const std::string name(Trimmed(text));
            if (!name.empty() && !Types::Find(name))
                Fail(node, fmt::format("field '{}': no class named '{}'", field, name));
            static_cast<TypeName*>(at)->name = name;
            return;
        }
        // Hex notation is tried first; a colour that `ParseHex` does not take is read below as one
        // number for each field.
        if (type.id == typeid(Color) && static_cast<Color*>(at)->ParseHex(std::string(Trimmed(text)).c_str())) return;
        const std::vector<std::string_view> words = Words(text);
        // The count must match exactly, so a missing value is an error and not a silent default. A
        // struct with three fields takes "1 2 3" but neither "1 2" nor "1 2 3 4".
        if (words.size() != type.fields.size())
            Fail(node, fmt::format("field '{}': '{}' needs {} values", field, text, type.fields.size()));
        for (size_t i = 0; i < words.size(); ++i)
            ParseText(node, field, type.fields[i].At(at), type.fields[i].type(), words[i]);
    }

    // Case counts, so "True" is refused. It serves attributes such as `active` as well as fields,
    // and the name passed in appears in the message.
    bool ParseBool(pugi::xml_node node, std::string_view field, std::string_view text) {
        text = Trimmed(text);
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
        Fail(node, fmt::format("field '{}': '{}' is no true or false", field, text));
    }

    static bool ParseInteger(std::string_view text, int64_t& value) {
        // `from_chars` does not accept a leading plus sign, so it is taken off first.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be used up, so "12px" is no number, and a value beyond 64 bits
        // fails through the error code.
        return error == std::errc() && end == text.data() + text.size() && !text.empty();
    }

    static bool FitsInteger(const TypeInfo& type, int64_t value) {
        // Eight-byte types are settled first, because a shift by 64 bits would be undefined. The
        // value arrives as a signed number, so an unsigned field of this size takes at most the
        // largest `int64_t`.
        if (type.size >= 8) return type.isSigned || value >= 0;
        const int bits = static_cast<int>(type.size * 8);
        // For one byte, `bits` is 8: signed gives -128 to 127, and the line below gives 0 to 255
        // for unsigned.
        if (type.isSigned) return value >= -(int64_t{1} << (bits - 1)) && value < (int64_t{1} << (bits - 1));
        return value >= 0 && value < (int64_t{1} << bits);
    }

    // `from_chars` ignores the locale, so the decimal sign is a point on any machine. "1e3" gives
    // 1000, while "1.5f" fails because a letter is left over.
    static bool ParseFloat(std::string_view text, double& value) {
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() && !text.empty();
    }

    // References

    /// "#id" and "@Root/Child" point into this file and wait for the tree; anything else is a resource path: a
    /// prefab for an object field, the asset loader's key for a type it loads (a sound clip), a definition asset
    /// for others. Empty and "none" leave the field empty.
    void ParseReference(pugi::xml_node node, const std::string& field, void* at, const TypeInfo& type,
                        std::string_view text) {
        if (text.empty() || text == "none") {
            // Clears the field as well as leaving an empty one empty, so an override can write
            // "none" to take away a reference that the prefab or a style had set.
            type.setRef(at, {});
            return;
        }
        if (text.front() == '#' || text.front() == '@') {
            // The text is copied and the field's address kept; whether the target exists is
            // checked only in `Lookup`, so a wrong id is reported after the tree has been read.
            m_References.push_back({at, &type, std::string(text), node, field});
            return;
        }
        const TypeInfo& wanted = type.element();
        Ref<Object> value;
        if (wanted.id == typeid(GameObject)) {
            value = SceneFile::Prefab(text).As<Object>();
        } else if (wanted.IsA(TypeOf<Component>())) {
            // Refers to the component on the prefab itself, with no copy made. A prefab that is
            // not found, or has no such component, leaves `value` empty for the check below.
            if (Ref<GameObject> prefab = SceneFile::Prefab(text)) value = prefab->GetComponent(wanted).As<Object>();
        } else if (Assets::HasLoader(wanted.id)) {
            value = Assets::LoadAs(text, wanted.id);
        } else {
            value = DefinitionAssets::Load(text, wanted);
        }
        if (!value) Fail(node, fmt::format("field '{}': no {} at '{}'", field, wanted.name, text));
        if (!type.setRef(at, value)) Fail(node, fmt::format("field '{}': '{}' is no {}", field, text, wanted.name));
    }

    // Objects, components and records share one set of ids per reader, so a component may not
    // reuse its object's id. Ids inside a prefab's own file are not entered here and cannot be
    // reached from outside it.
    void Remember(pugi::xml_node node, const std::string& id, Ref<Object> value) {
        if (id.empty()) Fail(node, "an empty id");
        if (!m_Ids.emplace(id, std::move(value)).second) Fail(node, fmt::format("the id '{}' is used twice", id));
    }

    Ref<Object> Lookup(const PendingReference& pending) {
        std::string_view text = pending.text;
        if (text.front() == '#') {
            auto found = m_Ids.find(std::string(text.substr(1)));
            if (found == m_Ids.end())
                Fail(pending.node, fmt::format("field '{}': no id '{}' in this file", pending.field, text.substr(1)));
            return found->second;
        }
        text.remove_prefix(1);
        // The slash after "@" is optional: "@/Menu/Panel/Title" and "@Menu/Panel/Title" both look
        // for "Panel/Title" below the root "Menu".
        if (text.starts_with('/')) text.remove_prefix(1);
        const size_t slash = text.find('/');
        const std::string_view rootName = text.substr(0, slash);
        for (const Ref<GameObject>& root : m_Roots) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root.As<Object>();
            // If this root has no object at the path the loop goes on, so a second root of the
            // same name still gets its turn.
            if (Transform* found = root->transform().Find(text.substr(slash + 1)))
                return Ref<Object>(&found->gameObject());
        }
        Fail(pending.node, fmt::format("field '{}': no object at '{}' in this file", pending.field, pending.text));
    }

    /// What a reference hands a field that wants `wanted`: an object's component of that class, a component's
    /// object, or the thing itself.
    static Ref<Object> Adapted(const Ref<Object>& value, const TypeInfo& wanted) {
        // A thing that already fits is taken as it is. Otherwise a field for a `Health` component
        // that refers to an object gets that object's `Health`, and a field for an object that
        // refers to a component gets the object it is on.
        if (wanted.fromObject && wanted.fromObject(value.get())) return value;
        if (auto object = value.As<GameObject>(); object && wanted.IsA(TypeOf<Component>()))
            return object->GetComponent(wanted).As<Object>();
        if (auto component = value.As<Component>(); component && wanted.id == typeid(GameObject))
            return Ref<Object>(&component->gameObject());
        // Empty means that nothing fits; the callers turn this into an error or go on searching.
        return {};
    }

    /// A field of an interface that no description casts to takes the component itself, or the first component of
    /// the object that implements it.
    static bool SetInterface(const PendingReference& pending, const Ref<Object>& found) {
        if (auto object = found.As<GameObject>()) {
            // `setRef` does the test itself: it returns false for a component that does not
            // implement the interface, and the first one it accepts stays in the field.
            for (const Ref<Component>& component : object->components())
                if (pending.type->setRef(pending.at, component.As<Object>())) return true;
            return false;
        }
        return found && pending.type->setRef(pending.at, found);
    }

    void ResolveReferences() {
        for (const PendingReference& pending : m_References) {
            const TypeInfo& wanted = pending.type->element();
            // Without `fromObject` there is no cast to test with, so `Adapted` cannot choose and
            // the field's own `setRef` has to decide.
            if (!wanted.fromObject) {
                if (!SetInterface(pending, Lookup(pending)))
                    Fail(pending.node,
                         fmt::format("field '{}': '{}' is no {}", pending.field, pending.text, wanted.name));
                continue;
            }
            Ref<Object> value = Adapted(Lookup(pending), wanted);
            if (!value || !pending.type->setRef(pending.at, value))
                Fail(pending.node, fmt::format("field '{}': '{}' is no {}", pending.field, pending.text, wanted.name));
        }
    }

    // Binds

    static GameObject* ParentOf(GameObject& object) {
        Transform* parent = object.transform().parent();
        return parent ? &parent->gameObject() : nullptr;
    }

    /// Fills the field of the nearest enclosing component that can take the value: the object's other
    /// components for a component, then each parent outwards. A list field gets the value appended.
    void ResolveBinds() {
        // Settled in the order of reading, with an object's components before its children, and
        // this is the order in which a list field receives its values.
        for (const PendingBind& bind : m_Binds) {
            // The last dot splits class from field: "Menu.buttons" wants the field `buttons` of a
            // `Menu`, while "buttons" alone takes any class that has the field.
            const size_t dot = bind.target.rfind('.');
            const std::string className = dot == std::string::npos ? std::string() : bind.target.substr(0, dot);
            const std::string fieldName = dot == std::string::npos ? bind.target : bind.target.substr(dot + 1);
            if (!TryBind(bind, className, fieldName))
                Fail(bind.node, fmt::format("bind '{}': no enclosing component has a field '{}' that takes it",
                                            bind.target, fieldName));
        }
    }

    bool TryBind(const PendingBind& bind, const std::string& className, const std::string& fieldName) {
        // In a prefab's own file the search ends at the prefab's root, since the file is finished
        // before an instance gets a parent.
        for (GameObject* at = bind.fromParent ? ParentOf(*bind.at) : bind.at; at; at = ParentOf(*at))
            for (const Ref<Component>& component : at->components()) {
                // A component is never bound into itself, even if it has a field of that name.
                if (component.get() == bind.value.get()) continue;
                const TypeInfo& type = component->GetType();
                if (!className.empty() && type.name != className && type.fullName != className) continue;
                const FieldInfo* field = type.FindField(fieldName);
                // A field of the right name that cannot hold the value does not end the search;
                // the next component or parent is tried.
                if (field && Fill(field->At(type.fromObject(component.get())), field->type(), bind.value)) return true;
            }
        return false;
    }

    static bool Fill(void* at, const TypeInfo& type, const Ref<Object>& value) {
        if (type.kind == TypeKind::Ref || type.kind == TypeKind::Weak) {
            // A single reference is overwritten, so with two binds to the same field the later one
            // stays.
            Ref<Object> adapted = Adapted(value, type.element());
            return adapted && type.setRef(at, adapted);
        }
        if (type.kind == TypeKind::List && type.elementAt && type.resize) {
            const TypeInfo& element = type.element();
            if (element.kind != TypeKind::Ref && element.kind != TypeKind::Weak) return false;
            Ref<Object> adapted = Adapted(value, element.element());
            // Tested before the list grows, so a value that does not fit leaves it unchanged.
            if (!adapted) return false;
            // The old count is the index of the new item: with two items the list grows to three
            // and index 2 is filled.
            const size_t count = type.count(at);
            type.resize(at, count + 1);
            return element.setRef(type.elementAt(at, count), adapted);
        }
        return false;
    }

    void Finish() {
        // References go first: they hold addresses of fields, and a bind that appends to a list
        // may move the items those addresses point into.
        ResolveReferences();
        ResolveBinds();
    }

    const TypeInfo& RecordClass(pugi::xml_node root, const TypeInfo& expected) {
        std::string_view className = root.name();
        if (className == "Definition") className = root.attribute("type").as_string();
        const TypeInfo* type = Types::Find(className);
        if (!type) Fail(root, fmt::format("no class named '{}'", className));
        // An expected class of plain `Object` sets no condition, so a caller can read a record of
        // any class that can be created.
        if (expected.id != typeid(Object) && !type->IsA(expected))
            Fail(root, fmt::format("{} is no {}", type->fullName, expected.fullName));
        if (!type->create) Fail(root, fmt::format("{} cannot be created", type->fullName));
        return *type;
    }

    std::string m_File;
    // Stays above `m_Document`: members are initialised in the order of declaration, and parsing
    // the document reads the file name and this text.
    std::shared_ptr<const std::string> m_Text;
    std::shared_ptr<pugi::xml_document> m_Document;
    // The nodes point into `m_Document` and are good only as long as it lives. `std::less<>`
    // allows a lookup by `string_view` without making a string.
    std::map<std::string, pugi::xml_node, std::less<>> m_LocalStyles;
    // Holds a reference to each named thing, so these stay alive at least until the reader is
    // gone.
    std::map<std::string, Ref<Object>> m_Ids;
    std::vector<PendingReference> m_References;
    std::vector<PendingBind> m_Binds;
    std::vector<Ref<GameObject>> m_Roots;
};

}  // namespace

std::vector<Ref<GameObject>> ContentReader::ReadObjects(const std::string& file, const std::string& text) {
    return ContentFileReader(file, text).ReadObjects();
}

Ref<Object> ContentReader::ReadRecord(const std::string& file, const std::string& text, const TypeInfo& expected) {
    return ContentFileReader(file, text).ReadRecord(expected);
}

// The next use of a shared style reads the files again. Objects already made do not change, since
// a style's values were written into their fields.
void ContentReader::ForgetStyles() { TheSharedStyles() = SharedStyles(); }

}  // namespace Engine
