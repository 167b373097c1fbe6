#pragma once
#include <string>
#include <vector>

#include "framework/server/actions/ServerAction.h"

namespace Tarnwick::Core {
class EventAggregator;
}

// The developer's requests with a reply; the server answers them only in a developer build.
namespace Kelvo {

/// A developer request that a menu labels while it runs.
class IDebugAction {
public:
    virtual ~IDebugAction() = default;
    virtual const std::string& guiText() const = 0;
    virtual void SetGuiText(std::string text) = 0;
};

/// Holds the label of a developer request.
class DebugActionBase : public Tarnwick::Core::ServerActionOf<Tarnwick::Core::DatabaseResultObject>,
                        public IDebugAction {
public:
    static void Describe(Engine::Type<DebugActionBase>& type) {
        type.Name("Kelvo::DebugActionBase").Base<Tarnwick::Core::ServerAction>();
    }
    const std::string& guiText() const override { return m_GuiText; }
    void SetGuiText(std::string text) override { m_GuiText = std::move(text); }

protected:
    explicit DebugActionBase(std::string guiText) : m_GuiText(std::move(guiText)) {}

private:
    std::string m_GuiText;
};

class AddCurrenciesDebugAction final : public DebugActionBase {
public:
    static void Describe(Engine::Type<AddCurrenciesDebugAction>& type) {
        type.Name("Kelvo::AddCurrenciesDebugAction").Base<DebugActionBase>();
    }
    AddCurrenciesDebugAction() : DebugActionBase("Add currencies") {}
    std::string id() const override { return "debugaddcurrencies"; }
    void OnSuccess() override;
};

/// Asks the server to answer with an error, to try the client's handling of it.
class DebugSendErrorAction final : public DebugActionBase {
public:
    static void Describe(Engine::Type<DebugSendErrorAction>& type) {
        type.Name("Kelvo::DebugSendErrorAction").Base<DebugActionBase>();
    }
    DebugSendErrorAction() : DebugActionBase("Test Send Error") {}
    explicit DebugSendErrorAction(bool isServerError);
    std::string id() const override { return "debugsenderror"; }
    void OnSuccess() override;
};

/// Marks tutorials done and fills the wallet; it announces itself so that the tutorials stop at once.
class SkipTutorialsAndAddStuffAction final : public DebugActionBase {
public:
    static void Describe(Engine::Type<SkipTutorialsAndAddStuffAction>& type) {
        type.Name("Kelvo::SkipTutorialsAndAddStuffAction").Base<DebugActionBase>();
    }
    SkipTutorialsAndAddStuffAction() : DebugActionBase("Skip Tutorials and Add Stuff") {}
    /// Publishes the new action on the bus; make it with `Create`, so that the published object is shared.
    static Engine::Ref<SkipTutorialsAndAddStuffAction> Create(const std::vector<std::string>& tutorialIds,
                                                              Tarnwick::Core::EventAggregator& eventAggregator);
    std::string id() const override { return "debugskiptutorialsandaddstuff"; }
    void OnSuccess() override;
};

}  // namespace Kelvo
