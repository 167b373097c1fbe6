/*
 * Opens and closes the two hero dialogs and counts the dismissal events they publish. A shared
 * helper builds the dialog, switches it on and off and destroys it; each test passes in how to
 * construct its dialog and which event to listen for.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/heroes/detail/HeroOnRaidDialog.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/titans/gui/TitanHeroScaredDialog.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace TitanTests {
using Engine::New;
using Engine::Ref;
using Kelvo::HeroOnRaidDialog;

/// Opens and closes a dialog made by `make` on an object of its own, counting the dismissals of type `Event`
/// published meanwhile.
template <class Event>
int DismissalsOnClose(const std::function<void(Engine::GameObject&, Ref<Tarnwick::Core::EventAggregator>)>& make) {
    auto aggregator = New<Tarnwick::Core::EventAggregator>();
    int heard = 0;
    auto subscription =
        aggregator->Subscribe<Event>(std::function<void(const Ref<Event>&)>([&heard](const Ref<Event>&) { ++heard; }));
    auto object = Engine::GameObject::Create("Dialog");
    // The object stays inactive while `make` adds and constructs the dialog, so the dialog has its
    // dependencies by the time it is activated. Switching it on stands for opening, switching it
    // off for closing.
    object->SetActive(false);
    make(*object, aggregator);
    object->SetActive(true);
    object->SetActive(false);
    // Destroyed before the count is returned, so a dialog that published again on destruction
    // would give 2 and fail.
    Engine::DestroyImmediate(*object);
    return heard;
}

// The stimulation packs' offers wait for these dialogs to close: each close tells them once.
TEST(StimPackDialogs, ClosingTheScaredOrUsedHeroDialogTellsThePacksOffer) {
    const auto scared = [](Engine::GameObject& object, Ref<Tarnwick::Core::EventAggregator> aggregator) {
        auto dialog = object.AddComponent<Kelvo::TitanHeroScaredDialog>();
        dialog->GUIWindow::Construct(New<Tarnwick::Core::GUIModule>(), aggregator, {});
    };
    EXPECT_EQ(DismissalsOnClose<Kelvo::TitanScaredHeroDismissedEvent>(scared), 1);

    for (const auto type : {HeroOnRaidDialog::Type::OnRaid, HeroOnRaidDialog::Type::Demotivated}) {
        const auto onRaid = [type](Engine::GameObject& object, Ref<Tarnwick::Core::EventAggregator> aggregator) {
            auto raids = New<Kelvo::RaidManager>();
            // The kind of dialog is read from the raid manager, not passed to the dialog, so it is
            // set before the dialog opens.
            raids->dialogType = type;
            auto dialog = object.AddComponent<HeroOnRaidDialog>();
            // The dialog has a Construct of its own that hides the window's, so the window's is
            // called by its qualified name to hand over the aggregator.
            dialog->GUIWindow::Construct(New<Tarnwick::Core::GUIModule>(), aggregator, {});
            dialog->Construct({raids}, {}, {});
        };
        EXPECT_EQ(DismissalsOnClose<Kelvo::DemotivatedRaidHeroDismissedEvent>(onRaid),
                  type == HeroOnRaidDialog::Type::Demotivated ? 1 : 0)
            << "only a used hero's dialog offers the packs";
    }
}

}  // namespace TitanTests
