#pragma once
#include "core/BoxedValue.h"
#include "core/Exceptions.h"
#include "core/ReflectionUtil.h"

namespace Tavix {

// The untyped value of data binding: the framework's boxed value, converted to a widget's type
// with ReflectionUtil (As<T>), which raises InvalidCastException for a value that does not convert.
using DataValue = BoxedValue;

}  // namespace Tavix
