/*
 * Turns the name of a menu screen into an object that a notification can carry as its target. Each
 * Show function passes one of the constants to Make, which wraps it in a new NavigationString
 * returned as the interface, so callers only read it through value(). ShowEventDetails is the one
 * that adds an argument after the name.
 */
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Where a tap on a notification leads the menu: a screen's name, optionally followed by "|" and one argument.
class INavigationString : public Engine::Object {
public:
    static void Describe(Engine::Type<INavigationString>& type) { type.Name("Kelvo::INavigationString"); }
    // The result is a reference into the target, so it must not be kept longer than the target
    // itself.
    virtual const std::string& value() const = 0;
};

/// The screens a notification can open, by the names the menu reads, and the target that leads to each; each call
/// makes a new target.
class NavigationStrings {
public:
    class NavigationString : public INavigationString {
    public:
        static void Describe(Engine::Type<NavigationString>& type) {
            type.Name("Kelvo::NavigationStrings::NavigationString").Base<INavigationString>();
        }
        explicit NavigationString(std::string text) : m_Value(std::move(text)) {}
        const std::string& value() const override { return m_Value; }
        // Changes the text for everyone who holds this target. The Show functions return the
        // interface, which has no such setter.
        void SetValue(std::string text) { m_Value = std::move(text); }

    private:
        std::string m_Value;
    };

    // These texts travel inside scheduled notifications and are read back at a tap, so a changed
    // name no longer matches notifications already scheduled with the old one.
    static constexpr const char* missionScreen = "campaign";
    static constexpr const char* selectHeroesScreen = "heroes";
    static constexpr const char* raidsScreen = "raids";
    static constexpr const char* darkZoneScreen = "darkzone";
    static constexpr const char* dailyOpsScreen = "dailyops";
    static constexpr const char* tasksScreenDailyTasksTab = "dailytasks";
    static constexpr const char* profileDialogInboxTab = "inbox";
    static constexpr const char* shopScreenCrateTab = "crates";
    // Used only as the part before the bar, in ShowEventDetails.
    static constexpr const char* eventScreen = "event";
    static constexpr const char* freeSpin = "freespin";
    static constexpr const char* freeGold = "freegold";
    static constexpr const char* holidayArenaScreen = "holidayarena";
    static constexpr const char* powerFight = "powerfight";
    static constexpr const char* alienGift = "aliengift";

    static Engine::Ref<INavigationString> ShowCampaignScreen() { return Make(missionScreen); }
    static Engine::Ref<INavigationString> ShowHeroesScreen() { return Make(selectHeroesScreen); }
    static Engine::Ref<INavigationString> ShowRaidsScreen() { return Make(raidsScreen); }
    static Engine::Ref<INavigationString> ShowDarkZoneScreen() { return Make(darkZoneScreen); }
    static Engine::Ref<INavigationString> ShowDailyOpsScreen() { return Make(dailyOpsScreen); }
    static Engine::Ref<INavigationString> ShowDailyTasksScreen() { return Make(tasksScreenDailyTasksTab); }
    static Engine::Ref<INavigationString> ShowInboxTab() { return Make(profileDialogInboxTab); }
    static Engine::Ref<INavigationString> ShowCratesTab() { return Make(shopScreenCrateTab); }
    /// The event's id follows the bar unchanged; an empty one leaves "event|".
    static Engine::Ref<INavigationString> ShowEventDetails(const std::string& eventId) {
        // An id of "summer" gives "event|summer". The name is made a std::string first because two
        // character pointers cannot be joined with +.
        return Make(std::string(eventScreen) + "|" + eventId);
    }
    static Engine::Ref<INavigationString> ShowFreeSpin() { return Make(freeSpin); }
    static Engine::Ref<INavigationString> ShowFreeGold() { return Make(freeGold); }
    static Engine::Ref<INavigationString> ShowHolidayArenaScreen() { return Make(holidayArenaScreen); }
    static Engine::Ref<INavigationString> ShowPowerFight() { return Make(powerFight); }
    // The text sent is "aliengift", though the function speaks of offers.
    static Engine::Ref<INavigationString> ShowOffers() { return Make(alienGift); }

private:
    // The single place where targets are made; the text is taken by value and moved on into the
    // new object.
    static Engine::Ref<INavigationString> Make(std::string text) {
        return Engine::New<NavigationString>(std::move(text));
    }
};

}  // namespace Kelvo
