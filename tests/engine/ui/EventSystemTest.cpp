/*
 * Feeds pointer samples to an EventSystem by hand and checks which object is hit and what it is
 * told: clicks, selection or drags. The fixture's buttons append their names to one shared list
 * when clicked, so a test reads off both whether and how often a tap arrived. The event system
 * follows a pointer from one Process call to the next, so a gesture is a series of calls, and an
 * empty call means that no finger is down. Positions are in screen pixels while sizes are in
 * canvas units, two to a pixel.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

/// A canvas with an event system, buttons that count their clicks, and taps in screen pixels.
class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    Ref<Button> MakeButton(const char* name, Vector2 size, GameObject* parent = nullptr) {
        Ref<RectTransform> rect = Box(name, size, parent);
        rect->gameObject().AddComponent<Image>();
        Ref<Button> button = rect->gameObject().AddComponent<Button>();
        // The lambda keeps the pointer and not the text, so name must outlive the button; the
        // callers pass string literals.
        button->onClick.Add(this, [this, name] { clicks.push_back(name); });
        return button;
    }

    // An image without any handler is still a target for the ray, which is what lets it shield a
    // button.
    Ref<Image> Cover(const char* name, Vector2 size, GameObject* parent = nullptr) {
        return Box(name, size, parent)->gameObject().AddComponent<Image>();
    }

    // A click takes a press and a release, so the same pointer id is sent twice, in two separate
    // Process calls.
    void Tap(Vector2 at) {
        PointerSample down{0, at, true};
        events->Process({&down, 1});
        PointerSample up{0, at, false};
        events->Process({&up, 1});
    }

    static constexpr Vector2 kCentre{270, 480};
    Ref<EventSystem> events;
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ATapClicksTheButtonUnderIt) {
    MakeButton("Ok", {200, 100});
    Tap(kCentre);
    Tap(kCentre + Vector2(60, 0));  // 120 units right: outside the 100-unit half width
    EXPECT_EQ(std::vector<std::string>{"Ok"}, clicks);
}

TEST_F(EventSystemTest, ACoveredButtonIsNotHitAndTheHitSaysWhatCoversIt) {
    MakeButton("Ok", {200, 100});
    Ref<RectTransform> dialog = Box("Dialog", {400, 400});
    Cover("Shade", {400, 400}, &dialog->gameObject());
    const HitResult hit = EventSystem::HitTest(kCentre);
    ASSERT_TRUE(hit);
    EXPECT_EQ("Canvas/Dialog/Shade", hit.path);
    Tap(kCentre);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, GroupsMasksRaycastersAndCanvasOrderDecideWhatIsHit) {
    // Under is created first, so its later sibling Cover lies above it and takes the first tap.
    MakeButton("Under", {200, 100});
    Ref<Image> cover = Cover("Cover", {400, 400});
    Ref<CanvasGroup> group = cover->gameObject().AddComponent<CanvasGroup>();
    // Alpha 0 alone still takes the tap.
    group->SetAlpha(0);
    Tap(kCentre);
    EXPECT_TRUE(clicks.empty());
    // The tap now passes through the cover to Under, which gives the first click; the counts
    // further down build on it.
    group->SetBlocksRaycasts(false);
    Tap(kCentre);
    EXPECT_EQ(1u, clicks.size());

    // A button clipped away by its mask is not there.
    Ref<RectTransform> viewport = Box("Viewport", {100, 100});
    viewport->SetAnchoredPosition({0, 500});
    viewport->gameObject().AddComponent<RectMask>();
    Ref<Button> clipped = MakeButton("Clipped", {60, 60}, &viewport->gameObject());
    // The button reaches from 40 to 100 units above the viewport's centre, while the mask ends at
    // 50. A strip of it stays visible, but its centre at 70, where the tap goes, is clipped.
    clipped->rectTransform().SetAnchoredPosition({0, 70});
    Tap(clipped->rectTransform().LocalToScreen({0, 0}));
    EXPECT_EQ(1u, clicks.size());

    // A higher canvas covers a lower one, until its ray caster is switched off.
    Ref<GameObject> top = GameObject::Create("Top");
    // The new canvas takes hits without a GraphicRaycaster of its own; one is added below only to
    // be switched off.
    top->AddComponent<Canvas>()->SetSortOrder(5);
    Ref<GameObject> shade = GameObject::Create("Shade", &top->transform());
    RectTransform::Of(*shade)->SetSizeDelta({1000, 1000});
    shade->AddComponent<Image>();
    EXPECT_EQ("Top/Shade", EventSystem::HitTest(kCentre).path);
    top->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    // Cover still lets rays through since its group was changed above, so the hit falls to Under
    // and not to Cover.
    EXPECT_EQ("Canvas/Under", EventSystem::HitTest(kCentre).path);
}

TEST_F(EventSystemTest, InteractableEnabledAndTheEventSystemSwitch) {
    Ref<Button> ok = MakeButton("Ok", {200, 100});
    ok->SetInteractable(false);
    Tap(kCentre);
    EXPECT_TRUE(clicks.empty());
    // Code may still raise the event.
    ok->onClick.Raise();
    EXPECT_EQ(1u, clicks.size());
    ok->SetInteractable(true);
    events->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(1u, clicks.size());
    events->SetEnabled(true);
    Tap(kCentre);
    EXPECT_EQ(2u, clicks.size());
    // A group that is not interactable locks the buttons under it.
    ok->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(2u, clicks.size());
}

TEST_F(EventSystemTest, SelectionOutlastsThePressAndMovesWithTheNextOne) {
    Ref<Button> a = MakeButton("A", {100, 100});
    Ref<Button> b = MakeButton("B", {100, 100});
    // 300 units apart with half widths of 50, the two buttons do not overlap, so each tap has one
    // possible target.
    b->rectTransform().SetAnchoredPosition({300, 0});
    Tap(kCentre);
    EXPECT_EQ(&a->gameObject(), events->selected().get());
    EXPECT_EQ(SelectionState::Selected, a->state());
    Tap(b->rectTransform().LocalToScreen({0, 0}));
    EXPECT_EQ(&b->gameObject(), events->selected().get());
    EXPECT_EQ(SelectionState::Normal, a->state());
}

/// Records the drag it is sent.
class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Type<DragProbe>& type) { type.Name("Engine::DragProbe").Base<Component>(); }
    void OnBeginDrag(PointerEventData&) override { log += "begin "; }
    // Adding up the deltas lets a test compare the total with the finger's path, however many
    // calls it came in.
    void OnDrag(PointerEventData& data) override { moved += data.delta; }
    void OnEndDrag(PointerEventData&) override { log += "end"; }
    std::string log;
    Vector2 moved{0};
};

TEST_F(EventSystemTest, ADragGoesToTheDragHandlerAboveAndCancelsTheClickBelow) {
    Ref<RectTransform> list = Box("List", {600, 600});
    list->gameObject().AddComponent<Image>();
    Ref<DragProbe> probe = list->gameObject().AddComponent<DragProbe>();
    // The item has no drag handler, so the drag has to climb to its parent, the list with the
    // probe.
    MakeButton("Item", {200, 100}, &list->gameObject());
    PointerSample finger{0, kCentre, true};
    events->Process({&finger, 1});
    for (int i = 1; i <= 5; ++i) {
        finger.position = kCentre + Vector2(0, 8.0f * i);
        events->Process({&finger, 1});
    }
    // Lifted: the finger is gone from the list.
    events->Process({});
    // The exact text shows that begin and end each came once and in this order.
    EXPECT_EQ("begin end", probe->log);
    // The finger travels 5 * 8 = 40 pixels, yet only 32 arrive: one step of 8 goes into starting
    // the drag and is not reported as movement.
    EXPECT_TRUE(Near(probe->moved, {0, 32}));
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace Engine
