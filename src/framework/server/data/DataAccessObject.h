#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/DisposableBag.h"
#include "framework/core/persistence/ISerializationProvider.h"
#include "framework/server/data/IDataAccessObject.h"
#include "framework/server/data/RecordCastError.h"

namespace Tarnwick::Core {

/// The base of every data model: it holds one raw record as the server sent it, takes a new one on each load and
/// then tells its observers. The record is shared, never copied: a loaded record becomes the model's own, and the
/// model's operations and its owner's replies change it in place.
template <class TThis, class TRaw>
class DataAccessObject : public Engine::Object, public IDataAccessObject {
    static_assert(std::is_base_of_v<Engine::Object, TRaw>, "a raw record is a shared object");

public:
    using Observer = std::function<void(TThis&)>;

    DataAccessObject() : m_RawData(Engine::New<TRaw>()), m_EventsSubject(std::make_shared<Observers>()) {}
    DataAccessObject(const DataAccessObject&) = delete;
    DataAccessObject& operator=(const DataAccessObject&) = delete;

    /// Takes a record in place of the current one. An absent record changes nothing, since managers hand over
    /// their section of a reply without looking; a record of another class throws `RecordCastError`.
    template <class R>
    void Load(const Engine::Ref<R>& data) {
        if (!data) return;
        Engine::Ref<TRaw> record = data.template As<TRaw>();
        if (!record) throw RecordCastError(CastMessage(data));
        m_RawData = std::move(record);
        NotifyLoaded();
    }

    /// Adds an observer that hears of every later load, in the order of subscription; disposing removes it.
    virtual Engine::Disposable Subscribe(Observer observer) {
        auto entry = std::make_shared<Entry>(Entry{std::move(observer)});
        m_EventsSubject->push_back(entry);
        return Engine::Disposable([list = std::weak_ptr<Observers>(m_EventsSubject), weak = std::weak_ptr(entry)] {
            auto observers = list.lock();
            auto removed = weak.lock();
            if (!observers || !removed) return;
            removed->removed = true;
            std::erase(*observers, removed);
        });
    }

    /// Stores the record on the device, for the models that are kept there.
    virtual void Save(ISerializationProvider& provider) { provider.Save(*m_RawData); }

    /// Ends the model's own subscriptions; its observers and its record stay.
    virtual void Dispose() { m_Disposables.Clear(); }

    /// The record, for reading; the model's accessors are the way for everything else.
    const TRaw& raw() const { return *m_RawData; }
    size_t ObserverCount() const { return m_EventsSubject->size(); }

protected:
    /// Refreshes what the model computes from its record. Overrides call the base first.
    virtual void OnLoaded() {}

    TRaw& rawData() { return *m_RawData; }
    Engine::DisposableBag& disposables() { return m_Disposables; }

    Engine::Ref<TRaw> m_RawData;

private:
    struct Entry {
        Observer observer;
        bool removed = false;
    };
    using Observers = std::vector<std::shared_ptr<Entry>>;

    void NotifyLoaded() {
        try {
            OnLoaded();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "a data model's load");
        }
        // A failing observer ends this load's notice: the ones after it are not told.
        const Observers snapshot = *m_EventsSubject;
        for (const std::shared_ptr<Entry>& entry : snapshot) {
            if (entry->removed) continue;
            try {
                entry->observer(static_cast<TThis&>(*this));
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, "an observer of a data model");
                return;
            }
        }
    }

    template <class R>
    static std::string CastMessage(const Engine::Ref<R>& data) {
        return data.object()->GetType().fullName + " is no " + Engine::TypeOf<TRaw>().fullName;
    }

    Engine::DisposableBag m_Disposables;
    std::shared_ptr<Observers> m_EventsSubject;
};

}  // namespace Tarnwick::Core
