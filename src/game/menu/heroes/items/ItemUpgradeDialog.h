#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/menu/heroes/cards/CardDrainDialog.h"

namespace Engine {
class Button;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIGrid;
}

namespace Kelvo {

class DialogCache;
class HeroManager;
class IItem;
class ItemCardSimplified;
class ItemProgressGuiPart;
class ItemUpgradeStatGUIRecord;
class SettingsManager;
class Wallet;

/// Presents an item upgrade that has just been bought: the consumed card flies in, drains its counter and
/// bursts, then the item appears with its level and grade bar moving on and each growing statistic turning from
/// its old value into the new. It is shown before the model changes, so it reads the old values as it
/// initialises and the new ones as it animates. A tap skips to the end; continue closes it.
class ItemUpgradeDialog : public CardDrainDialog {
public:
    static void Describe(Engine::Type<ItemUpgradeDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Engine::Container>> container, Engine::Ref<Wallet> wallet,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache);

    static constexpr int kStartSoundLayer = 33;
    static constexpr int kSkipSoundLayer = 34;

    int numberOfStats() const { return m_NumberOfStats; }
    int cards() const { return m_Cards; }
    const Engine::Ref<Engine::RectTransform>& continueButtonRectTransform() const { return m_ContinueRect; }
    /// The continue button's resting height for a number of rows, before and after it rises.
    static float ContinueStartY(int rows);
    static float ContinueEndY(int rows) { return ContinueStartY(rows) - 6; }

    void SkipAnimation();
    void OnContinueClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<IItem> item() const;
    void InitializeStats(const IItem& item);
    void HideEverything();
    void StartAnimation();
    void OnCardGrown() override;
    bool MiddleGlowRises() const override { return true; }
    void PlaySecondPart() override;
    void SetEndState();
    const Engine::Ref<Engine::Text>& title() const override { return m_ItemName; }
    const Engine::AnimationCurve& titleCurve() const override { return m_ItemNameCurve; }
    Engine::Ref<Engine::RectTransform> cardShadow() const override { return m_CardShadow; }
    const Engine::Ref<Engine::RawImage>& picture() const override { return m_ItemTexture; }

    Engine::Ref<Engine::Text> m_ItemName;
    Engine::Ref<Engine::GameObject> m_ParticlesFlow;
    Engine::Ref<Engine::GameObject> m_ParticlesExplode;
    Engine::Ref<Engine::RectTransform> m_CardShadow;
    Engine::Ref<ItemCardSimplified> m_ItemCardSimplified;
    Engine::Ref<Engine::CanvasGroup> m_ItemCanvasGroup;
    Engine::Ref<Engine::RawImage> m_ItemTexture;
    Engine::Ref<ItemProgressGuiPart> m_ItemProgress;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_StatGrid;
    std::vector<Engine::Ref<ItemUpgradeStatGUIRecord>> m_Stats;
    Engine::Ref<Engine::RectTransform> m_ContinueRect;
    Engine::Ref<Engine::Button> m_ContinueButton;
    Engine::AnimationCurve m_ItemNameCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_ItemLookScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Tarnwick::Core::SoundsManager::Sound m_UpgradeStartSound;
    Tarnwick::Core::SoundsManager::Sound m_UpgradeDropSound;
    Tarnwick::Core::SoundsManager::Sound m_UpgradeEndSound;

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<DialogCache> m_DialogCache;

    int m_NumberOfStats = 0;
    bool m_PlayedEndSound = false;
    bool m_MutedStartLayer = false;
};

}  // namespace Kelvo
