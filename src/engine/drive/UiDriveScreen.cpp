#include "engine/drive/UiDriveScreen.h"

#include <algorithm>

#include "engine/core/Type.h"
#include "engine/drive/DriveScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* at = object.transform().parent(); at; at = at->parent()) {
        path = at->gameObject().name() + "/" + path;
    }
    return path;
}

/// The words of a text without its rich-text tags, as a player reads them.
std::string Plain(const std::string& text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

std::vector<Ref<GameObject>> ActiveRoots() {
    std::vector<Ref<GameObject>> roots;
    for (const Ref<Scene>& scene : SceneManager::loaded()) {
        for (const Ref<GameObject>& root : scene->roots()) {
            if (root && root->activeInHierarchy()) roots.push_back(root);
        }
    }
    return roots;
}

/// Texts a player can see, the last drawn (the topmost) first.
std::vector<Ref<Text>> VisibleTexts() {
    std::vector<Ref<Text>> texts;
    for (const Ref<GameObject>& root : ActiveRoots()) {
        for (Ref<Text>& text : root->GetComponentsInChildren<Text>()) {
            if (text->enabled() && Canvas::Of(*text) && !text->text().empty()) texts.push_back(std::move(text));
        }
    }
    std::ranges::reverse(texts);
    return texts;
}

DriveMatch MatchOf(GameObject& object) {
    Vector2 pixel{0};
    if (auto rect = RectTransform::Of(object)) pixel = rect->WorldBounds().center();
    return {pixel, PathOf(object), Ref<GameObject>(&object)};
}

std::vector<DriveMatch> FindText(const ScenarioWord& target) {
    std::vector<DriveMatch> matches;
    if (!target.quoted) return matches;
    for (const Ref<Text>& text : VisibleTexts()) {
        if (Plain(text->text()) == target.text) matches.push_back(MatchOf(text->gameObject()));
    }
    return matches;
}

bool IsNamed(const TypeInfo& type, std::string_view name) {
    if (type.name == name) return true;
    return std::ranges::any_of(type.bases, [&](const TypeInfo* base) { return base->name == name; });
}

/// `Window.field` as a window class and the field that holds the object; until windows exist, as an object
/// named `Window` and the first object named `field` below it.
std::vector<DriveMatch> FindField(const ScenarioWord& target) {
    std::vector<DriveMatch> matches;
    const size_t dot = target.text.find('.');
    if (target.quoted || dot == std::string::npos) return matches;
    const std::string window = target.text.substr(0, dot), field = target.text.substr(dot + 1);
    for (const Ref<GameObject>& root : ActiveRoots()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            const TypeInfo& type = component->GetType();
            const FieldInfo* info = IsNamed(type, window) ? type.FindField(field) : nullptr;
            if (!info || !info->type().getRef) continue;
            Ref<Object> held = info->type().getRef(info->At(type.fromObject(component.get())));
            if (auto object = held.As<GameObject>(); object && object->activeInHierarchy()) {
                matches.push_back(MatchOf(*object));
            } else if (auto part = held.As<Component>(); part && part->gameObject().activeInHierarchy()) {
                matches.push_back(MatchOf(part->gameObject()));
            }
        }
    }
    if (!matches.empty()) return matches;
    for (const Ref<GameObject>& root : ActiveRoots()) {
        for (const Ref<RectTransform>& outer : root->GetComponentsInChildren<RectTransform>()) {
            if (outer->gameObject().name() != window) continue;
            for (const Ref<RectTransform>& inner : outer->gameObject().GetComponentsInChildren<RectTransform>()) {
                if (inner != outer && inner->gameObject().name() == field) {
                    matches.push_back(MatchOf(inner->gameObject()));
                    break;
                }
            }
        }
    }
    return matches;
}

void ListTexts(DriveScreenSummary& summary) {
    for (const Ref<Text>& text : VisibleTexts()) summary.texts.push_back(Plain(text->text()));
}

std::optional<DriveHit> HitTest(Vector2 pixel) {
    const HitResult hit = EventSystem::HitTest(pixel);
    if (!hit) return std::nullopt;
    DriveHit result{hit.path, true, hit.target, false};
    if (auto widget = hit.target->GetComponentInParent<Selectable>()) {
        result.widget = true;
        result.interactable = widget->IsInteractable();
    }
    return result;
}

}  // namespace

void UiDriveScreen::Install() {
    DriveScreen::AddFinder("ui text", FindText, ListTexts);
    DriveScreen::AddFinder("ui field", FindField, {});
    DriveScreen::SetHitTest(HitTest);
}

}  // namespace Engine
