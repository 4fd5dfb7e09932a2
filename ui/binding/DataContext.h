#pragma once
#include <map>
#include <memory>
#include <string>

#include "ui/binding/IDataProvider.h"

namespace Tavix {

template <class T = void>
class DataContext;

// Registry of bindable values by text key. DataContext<> is the base with the current context;
// DataContext<T> (T the derived context itself) makes the one instance of T.
template <>
class DataContext<void> {
public:
    using ValueChangedDelegate = Tavix::ValueChangedDelegate;

    virtual ~DataContext() = default;
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    // The current data context: the last typed context made; null until one is made.
    static inline DataContext* context = nullptr;

    std::map<std::string, std::shared_ptr<IDataProvider>> data;

    // Registers the context's values; runs once, right after construction.
    virtual void Init() = 0;
    // Registers the provider under the key, replacing one already there.
    virtual void AddData(const std::string& type, std::shared_ptr<IDataProvider> dataProvider);
    // The provider under the key, or null.
    virtual std::shared_ptr<IDataProvider> GetData(const std::string& type) const;
    // Sets the value of the provider under the key; nothing when the key is not registered.
    virtual void SetData(const std::string& type, const DataValue& value);

protected:
    DataContext() = default;
};

template <class T>
class DataContext : public DataContext<void> {
public:
    // Made on first access with T's parameterless constructor (a non-public one befriends
    // DataContext<T>), then Init runs, then it becomes the current context. A constructor cannot
    // reach an override, so Init runs right after it, before anything else sees the instance.
    static T* instance() {
        if (!_instance) {
            std::unique_ptr<T> made(new T());
            made->Init();
            _instance = std::move(made);
            context = _instance.get();
        }
        return _instance.get();
    }

protected:
    DataContext() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

// Look-up and write of values by key, declared for callers that want an interface; no class of the
// framework implements it.
class IDataContext {
public:
    virtual ~IDataContext() = default;
    virtual std::shared_ptr<IDataProvider> GetData(const std::string& key) const = 0;
    virtual std::shared_ptr<IDataProvider> GetData(int key) const = 0;
    virtual void SetData(const std::string& key, const DataValue& value) = 0;
    virtual void SetData(int key, const DataValue& value) = 0;
};

}  // namespace Tavix
