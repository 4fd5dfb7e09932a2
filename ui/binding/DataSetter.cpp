#include "ui/binding/DataSetter.h"

#include "core/time/WaitUtil.h"

namespace Tavix {

DataSetter<void>::DataSetter() = default;
DataSetter<void>::~DataSetter() { Unsubscribe(); }

void DataSetter<void>::OnValueChanged(const DataValue&, const DataValue&) {}

void DataSetter<void>::HandleValueChanged(const DataValue& newValue, const DataValue& oldValue) {
    OnValueChanged(newValue, oldValue);
}

void DataSetter<void>::Awake() {
    dataType = dataTypeKey;
    if (!DataContext<>::context) {
        // OnEnable follows at once and starts the wait.
        return;
    }
    data = DataContext<>::context->GetData(dataType);
    if (!isAwaken) {
        isAwaken = true;
        OnAwake();
    }
}

void DataSetter<void>::OnEnable() { BindOrWait(); }

void DataSetter<void>::BindOrWait() {
    if (data) {
        // A kept-live setter is still subscribed from before: one subscription only.
        Subscribe();
        if (!isDataInitialized) {
            isDataInitialized = true;
            OnValueChanged(data->Value(), DataValue());
        } else {
            OnVisible();
        }
    } else if (!taskWaitDataContextReady.running()) {
        taskWaitDataContextReady = StartRoutine(DoWaitDataContextReady());
    }
}

void DataSetter<void>::OnVisible() {
    if (data) OnValueChanged(data->Value(), DataValue());
}

Engine::Routine DataSetter<void>::DoWaitDataContextReady() {
    for (;;) {
        co_await WaitUtil::waitForEndOfFrame();
        data = DataContext<>::context ? DataContext<>::context->GetData(dataType) : nullptr;
        if (!isAwaken) {
            isAwaken = true;
            OnAwake();
        }
        if (data) {
            taskWaitDataContextReady = {};
            BindOrWait();
            co_return;
        }
    }
}

void DataSetter<void>::OnDisable() {
    if (keepLiveOnDisabled) return;
    if (taskWaitDataContextReady.running()) StopRoutine(taskWaitDataContextReady);
    taskWaitDataContextReady = {};
    Unsubscribe();
}

void DataSetter<void>::OnDestroy() {
    // Kept-live setters are still subscribed: the provider must not call into a destroyed setter.
    Unsubscribe();
    _onChanged.RemoveAll(true, true);
}

void DataSetter<void>::Subscribe() {
    if (subscribed_ && subscribedTo_ == data) return;
    Unsubscribe();
    data->AddOnValueChanged(ValueChangedDelegate(this, &DataSetter<void>::HandleValueChanged));
    subscribed_ = true;
    subscribedTo_ = data;
}

void DataSetter<void>::Unsubscribe() {
    if (!subscribed_) return;
    if (subscribedTo_) subscribedTo_->RemoveOnValueChanged(ValueChangedDelegate(this, &DataSetter<void>::HandleValueChanged));
    subscribed_ = false;
    subscribedTo_.reset();
}

}  // namespace Tavix
