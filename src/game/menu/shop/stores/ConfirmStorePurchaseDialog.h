#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCycleManager;
class BigCardReward;
class GameReward;

/// Asks whether to buy a store slot: its reward as a big card, the question and the price, with the balance of the
/// currency it costs. It answers one question at a time; a newer question answers the one still open with no.
class ConfirmStorePurchaseDialog : public Tarnwick::Core::GUIDialog {
public:
    /// A balance header shown only while the price is in its currency.
    class CurrencySetting : public Engine::Object {
    public:
        static void Describe(Engine::Type<CurrencySetting>& type) {
            type.Name("Kelvo::ConfirmStorePurchaseDialog::CurrencySetting")
                .Field("type", &CurrencySetting::type)
                .Field("topCurrencyInfo", &CurrencySetting::topCurrencyInfo);
        }
        RewardType type = RewardType::Soft;
        Engine::Ref<Engine::GameObject> topCurrencyInfo;
    };

    static void Describe(Engine::Type<ConfirmStorePurchaseDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager = {});

    /// Shows the question and completes with the answer: true to buy.
    Engine::Task<bool> ShowConfirmation(Engine::Ref<GameReward> reward, RewardType type, int32_t cost);
    /// A question waits for its answer.
    bool isAsking() const { return m_Pending && !m_Pending->answer; }

    /// The price display of the store's windows: the currency's icon, sized for it, centred with the amount; the
    /// event tokens drawn after the running cycles.
    static void SetStoreItemPrice(Engine::RectTransform* currencyIconPart, Engine::Image* currencyIcon,
                                  Engine::Image* factionIcon, Engine::Text* priceText, RewardType rewardType,
                                  int32_t cost, const EventCycleManager* cycles);
    /// The width of an icon drawn `height` tall in its picture's own proportions, to the nearest whole unit (halves
    /// to even); 0 for a picture of no height.
    static float WidthAtHeight(Engine::Vector2 nativeSize, float height);
    /// Shows each setting's header exactly while its currency is `type`.
    static void ShowSettings(const std::vector<Engine::Ref<CurrencySetting>>& settings, RewardType type);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    class Question : public Engine::Object {
    public:
        std::optional<bool> answer;
    };

    static Engine::Task<bool> WaitForAnswer(Engine::Ref<Question> question);
    void Answer(bool buy);
    void OnBuy() { Answer(true); }
    void OnClose() { Answer(false); }
    void ReturnCard();

    std::vector<Engine::Ref<CurrencySetting>> m_Settings;
    Engine::Ref<Engine::RectTransform> m_RewardRectTransform;
    Engine::Ref<Engine::Text> m_Question;
    Engine::Ref<Engine::Button> m_BuyButton;
    Engine::Ref<Engine::RectTransform> m_CurrencyIconPart;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::Text> m_Price;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<EventCycleManager> m_EventCycleManager;

    /// The question shown last; its answer stays until the next question.
    Engine::Ref<Question> m_Pending;
    Engine::Ref<GameReward> m_Reward;
    RewardType m_Type = RewardType::Soft;
    int32_t m_Cost = 0;
    Engine::Ref<BigCardReward> m_RewardRecord;
};

}  // namespace Kelvo
