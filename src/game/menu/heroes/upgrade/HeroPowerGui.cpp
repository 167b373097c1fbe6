/*
 * Shows a hero's total power as a number and a bar, and plays a counting animation with flashes,
 * particles and a looping sound when it rises. Initialize writes the value directly, unless a
 * detail dialog covers the panel and the power has grown, in which case the animation waits for
 * the dialog to close. Upgrade events reach the same animation through HeroPowerChanged. The hero
 * and power last seen decide whether there was a rise, while m_Power holds the number on screen
 * and is where counting starts. HideAnimations comes first in both Initialize and AnimatePower, so
 * each starts from a quiet panel.
 */
#include "game/menu/heroes/upgrade/HeroPowerGui.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroPowerGui);

namespace {
// A hero with no maximum gives an empty bar and avoids a division by zero. Both numbers become
// floats before dividing, so 750 of 1000 gives 0.75 and not 0, and a total above the maximum is
// held at 1.
float PowerProgress(Hero& hero) {
    const int32_t max = hero.maxTotalPower();
    return max > 0 ? std::clamp(static_cast<float>(hero.totalPower()) / static_cast<float>(max), 0.f, 1.f) : 0.f;
}
}  // namespace

void HeroPowerGui::Construct(Engine::Ref<HeroManager> heroManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                             Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroManager = std::move(heroManager);
    m_SoundsManager = std::move(soundsManager.value);
    m_EventAggregator = std::move(eventAggregator);
    // Without a menu both dialog references stay null, which IsActive reads as closed, so the
    // power is then never held back.
    if (!menu.value) return;
    m_ItemDetailsDialog = menu.value->Reference<ItemDetailDialog>();
    m_HeroDetailsDialog = menu.value->Reference<HeroDetailDialog>();
}

namespace {
template <class Dialog>
bool IsActive(const Engine::Ref<Tarnwick::Core::GUIReference<Dialog>>& reference) {
    const auto dialog = reference ? reference->Value() : Engine::Ref<Dialog>();
    return dialog && dialog->gameObject().activeInHierarchy();
}
}  // namespace

bool HeroPowerGui::isDetailDialogActive() const {
    return IsActive(m_ItemDetailsDialog) || IsActive(m_HeroDetailsDialog);
}

// Polls once per frame until both dialogs are closed. The flag admits a single waiter, and
// clearing it from outside, as Initialize does, calls the wait off without an animation.
Engine::Task<> HeroPowerGui::WaitForDialogClose() {
    if (m_WaitingForDialog) co_return;
    m_WaitingForDialog = true;
    auto self = Engine::Ref<HeroPowerGui>(this);
    while (isDetailDialogActive()) {
        co_await Engine::Wait::NextFrame();
        // The panel may have gone during the frame, so self is tested before any member is read.
        if (!self || !m_WaitingForDialog) co_return;
    }
    AnimatePower();
    m_WaitingForDialog = false;
}

bool HeroPowerGui::counting() const { return m_Counter.IsActive(); }

// Records the number shown, which during a count differs from the hero's real total.
void HeroPowerGui::WritePower(int32_t power) {
    m_Power = power;
    if (m_HeroPower) m_HeroPower->SetText(Tarnwick::Core::NumberFormatting::Format(power));
}

// Leaves m_Power where an interrupted count stood. If a count from 1000 to 1100 is stopped at
// 1040, the next one goes on from 1040.
void HeroPowerGui::HideAnimations() {
    for (auto& tween : std::exchange(m_TweenList, {}))
        if (tween.IsActive()) tween.Kill();
    if (m_Counter.IsActive()) m_Counter.Kill();
    // The loop is stopped only if this panel started it, which is what the flag records.
    if (m_LoopingSound && m_SoundsManager && m_PowerCounter) m_SoundsManager->Stop(m_PowerCounter);
    m_LoopingSound = false;
    for (const auto& flash : {m_PowerBackgroundAnimation, m_PowerBackground2Animation, m_PowerBorderAnimation})
        if (flash) flash->SetColor(KelvoColors::transparent());
    if (m_PowerParticles) m_PowerParticles->SetActive(false);
}

void HeroPowerGui::Initialize(const Engine::Ref<Hero>& hero) {
    HideAnimations();
    if (!hero) return;
    if (m_HeroPowerProgress) m_HeroPowerProgress->SetColor(hero->damageTypeColor().WithAlpha(1));
    // With 1000 last seen and 1100 now under an open dialog, the label stays at 1000 and counts up
    // once the dialog closes. The last seen values are left alone in this branch, since they still
    // describe what the player saw.
    if (isDetailDialogActive() && HeroPowerUpgraded(hero)) {
        WaitForDialogClose().Forget();
    } else {
        // Calls off a wait left from an earlier call, which would otherwise animate a value
        // already written here.
        m_WaitingForDialog = false;
        WritePower(hero->totalPower());
        if (m_HeroPowerProgress) m_HeroPowerProgress->SetFillAmount(PowerProgress(*hero));
        m_LastSeenHero = hero;
        m_LastSeenPower = m_Power;
    }
    // Initialize runs again for each hero, so the flag keeps the handlers from being subscribed
    // twice.
    if (!m_ConnectedEvents && m_EventAggregator) {
        m_Disposables.Add(
            m_EventAggregator->Subscribe<HeroUpgradeSkillEvent>(this, &HeroPowerGui::OnHeroPassiveSkillUpgraded));
        m_Disposables.Add(m_EventAggregator->Subscribe<HeroLeveledUpEvent>(this, &HeroPowerGui::OnHeroLeveledUp));
        m_ConnectedEvents = true;
    }
}

void HeroPowerGui::DisconnectEvents() {
    m_Disposables.Clear();
    m_ConnectedEvents = false;
}

void HeroPowerGui::OnDisable() {
    HideAnimations();
    // With no hero remembered, the next Initialize cannot see a rise and writes the number
    // directly. The subscriptions stay, which is why the handlers check that the object is active.
    m_LastSeenHero = {};
}

// Compares against a stored number because the hero object itself may already hold the new total.
// A different hero, an equal total or a lower one does not count as a rise.
bool HeroPowerGui::HeroPowerUpgraded(const Engine::Ref<Hero>& hero) const {
    return hero && m_LastSeenHero && m_LastSeenHero->heroId() == hero->heroId() && m_LastSeenPower < hero->totalPower();
}

void HeroPowerGui::OnHeroPassiveSkillUpgraded(const Engine::Ref<HeroUpgradeSkillEvent>&) {
    if (gameObject().activeInHierarchy()) return HeroPowerChanged();
    Engine::Log::Info("Should not happen. This GO is destroyed but event is still connected");
    // Also clears the connected flag, so a later Initialize subscribes again.
    DisconnectEvents();
}

void HeroPowerGui::OnHeroLeveledUp(const Engine::Ref<HeroLeveledUpEvent>&) {
    if (gameObject().activeInHierarchy()) HeroPowerChanged();
}

void HeroPowerGui::HeroPowerChanged() {
    if (HeroPowerUpgraded(m_HeroManager->heroToShow())) AnimatePower();
}

// All times are in frames and are multiplied by m_FrameDur. The image turns white at 0.6 scale
// after the delay, fades out, grows to growTo and then shrinks or settles to settleTo. For the
// first background that means a start at frame 6, 1.15 scale at 12 and 0.85 at 32, just as the
// fade ends (6 + 26). Keep grow plus settle equal to fade, as all three calls do, so the movement
// ends with the fade.
void HeroPowerGui::Flash(const Engine::Ref<Engine::Image>& image, float delay, float fade, float grow, float growTo,
                         float settle, float settleTo) {
    if (!image) return;
    const float f = m_FrameDur;
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        delay * f,
        [this, image, f, fade, grow, growTo, settle, settleTo] {
            image->SetColor(KelvoColors::white());
            image->transform().SetLocalScale({0.6f, 0.6f, 1});
            // Tweens born inside the callback join the same list, so HideAnimations can stop them
            // as well.
            m_TweenList.push_back(Engine::Tween::To(
                this, [image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); }, 0.f, fade * f));
            auto scale = [this, image](float to, float duration) {
                return Engine::Tween::To(
                    this, [image] { return image->transform().localScale(); },
                    [image](Engine::Vector3 s) { image->transform().SetLocalScale(s); }, Engine::Vector3(to, to, 1),
                    duration);
            };
            // The scale helper is captured by copy, because Flash has long returned when this
            // callback runs.
            m_TweenList.push_back(scale(growTo, grow * f).OnComplete([this, scale, settleTo, settle, f] {
                m_TweenList.push_back(scale(settleTo, settle * f));
            }));
        },
        this));
}

void HeroPowerGui::AnimatePower() {
    // Has to come before the particles, flashes and sound are started, as it switches all of them
    // off.
    HideAnimations();
    Engine::Ref<Hero> hero = m_HeroManager->heroToShow();
    if (!hero) return;
    if (m_PowerParticles) {
        m_PowerParticles->SetActive(true);
        auto particles = m_PowerParticles;
        m_TweenList.push_back(Engine::Tween::DelayedCall(1.f, [particles] { particles->SetActive(false); }, this));
    }
    Flash(m_PowerBackgroundAnimation, 6, 26, 6, 1.15f, 20, 0.85f);
    Flash(m_PowerBackground2Animation, 27, 26, 6, 1.15f, 20, 0.85f);
    Flash(m_PowerBorderAnimation, 16, 24, 12, 1.3f, 12, 1.f);
    if (m_HeroPowerProgress) {
        auto bar = m_HeroPowerProgress;
        // Lasts as long as the counter below, so the bar and the number arrive together.
        m_TweenList.push_back(Engine::Tween::To(
            this, [bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, PowerProgress(*hero),
            2 * m_PowerDur));
    }
    if (m_SoundsManager && m_PowerCounter && !m_LoopingSound) {
        m_SoundsManager->StartMenuLoop(m_PowerCounter);
        m_LoopingSound = true;
    }
    // The running value lives on the heap because the getter and setter outlast this function and
    // share it. It stays a float, so fractions are not lost to the rounding in WritePower.
    auto value = std::make_shared<float>(static_cast<float>(m_Power));
    const int32_t target = hero->totalPower();
    // Kept apart from m_TweenList so that counting() can ask about the number alone.
    m_Counter = Engine::Tween::To(
                    this, [value] { return *value; },
                    [this, value](float v) {
                        *value = v;
                        WritePower(Engine::RoundToInt<int32_t>(v));
                    },
                    static_cast<float>(target), 2 * m_PowerDur)
                    .OnComplete([this, target] {
                        // Writes the integer itself, since a float cannot hold every whole number
                        // above 16777216 and the last step could be slightly off.
                        WritePower(target);
                        if (m_LoopingSound && m_SoundsManager && m_PowerCounter) m_SoundsManager->Stop(m_PowerCounter);
                        m_LoopingSound = false;
                    });
}

}  // namespace Kelvo
