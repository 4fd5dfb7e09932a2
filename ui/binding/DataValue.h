#pragma once
#include "core/reflection/BoxedValue.h"
#include "core/errors/Exceptions.h"
#include "core/reflection/ReflectionUtil.h"

namespace Tavix {

// The untyped value of data binding: the framework's boxed value, converted to a widget's type
// with ReflectionUtil (As<T>), which raises InvalidCastException for a value that does not convert.
using DataValue = BoxedValue;

}  // namespace Tavix
