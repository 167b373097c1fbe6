#include "engine/drive/UiDriveScreen.h"

#include <algorithm>

#include "engine/core/Type.h"
#include "engine/drive/DriveScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"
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

/// A text the canvases draw, and the part of its rectangle that shows on screen.
struct ShownText {
    Ref<Text> text;
    Rect shown;
};

Rect Overlap(const Rect& a, const Vector4& clip) {
    return Rect::MinMax(std::max(a.xMin(), clip.x), std::max(a.yMin(), clip.y), std::min(a.xMax(), clip.z),
                        std::min(a.yMax(), clip.w));
}

/// Texts a player can see, the last drawn (the topmost) first: drawn by an enabled canvas, not faded out, and
/// with some of their rectangle inside their masks and the screen. A row scrolled out of its list is not seen.
std::vector<ShownText> VisibleTexts() {
    std::vector<ShownText> texts;
    std::vector<CanvasItem> items;
    const Vector2 screen(Canvas::screenSize());
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        CanvasItems::Collect(*canvas, items);
        for (const CanvasItem& item : items) {
            auto* text = dynamic_cast<Text*>(item.graphic);
            if (!text || text->text().empty() || item.alpha * text->color().a <= 0) continue;
            const Vector4 clip(glm::max(Vector2(item.clip), Vector2(0)),
                               glm::min(Vector2(item.clip.z, item.clip.w), screen));
            const Rect shown = Overlap(text->rectTransform().WorldBounds(), clip);
            if (shown.width > 0 && shown.height > 0) texts.push_back({Ref<Text>(text), shown});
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

/// Whether a shown text reads `wanted`; a `wanted` ending in `*` takes any text that begins with the rest, for the
/// part of a countdown that holds while a run plays.
bool Reads(const std::string& shown, const std::string& wanted) {
    if (wanted.ends_with('*')) return shown.starts_with(std::string_view(wanted).substr(0, wanted.size() - 1));
    return shown == wanted;
}

std::vector<DriveMatch> FindText(const ScenarioWord& target) {
    std::vector<DriveMatch> matches;
    if (!target.quoted) return matches;
    for (const ShownText& shown : VisibleTexts()) {
        if (!Reads(Plain(shown.text->text()), target.text)) continue;
        // A touch goes to the part that shows, which for a half-hidden card is not its centre.
        DriveMatch match = MatchOf(shown.text->gameObject());
        match.pixel = shown.shown.center();
        matches.push_back(std::move(match));
    }
    return matches;
}

bool IsNamed(const TypeInfo& type, std::string_view name) {
    if (type.name == name) return true;
    return std::ranges::any_of(type.bases, [&](const TypeInfo* base) { return base->name == name; });
}

/// What a component's field holds, following further fields (`m_Opponent.m_PlayerName`) through the components
/// held on the way; empty where one is missing.
Ref<Object> Held(const Ref<Component>& component, std::string_view fields) {
    Ref<Object> held = component;
    for (size_t start = 0; start <= fields.size();) {
        const size_t end = std::min(fields.find('.', start), fields.size());
        const auto part = held.As<Component>();
        if (!part) return {};
        const TypeInfo& type = part->GetType();
        const FieldInfo* info = type.FindField(std::string(fields.substr(start, end - start)));
        if (!info || !info->type().getRef) return {};
        held = info->type().getRef(info->At(type.fromObject(part.get())));
        start = end + 1;
    }
    return held;
}

/// `Window.field` as a window class and the field that holds the object, and `Window.field.field` through a part
/// it holds; until windows exist, as an object named `Window` and the first object named `field` below it.
std::vector<DriveMatch> FindField(const ScenarioWord& target) {
    std::vector<DriveMatch> matches;
    const size_t dot = target.text.find('.');
    if (target.quoted || dot == std::string::npos) return matches;
    const std::string window = target.text.substr(0, dot), field = target.text.substr(dot + 1);
    for (const Ref<GameObject>& root : ActiveRoots()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            if (!IsNamed(component->GetType(), window)) continue;
            Ref<Object> held = Held(component, field);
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
    for (const ShownText& shown : VisibleTexts()) summary.texts.push_back(Plain(shown.text->text()));
}

std::optional<DriveHit> HitTest(Vector2 pixel) {
    const HitResult hit = EventSystem::HitTest(pixel);
    if (!hit) return std::nullopt;
    DriveHit result{hit.path, true, hit.target, false, {}};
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
