#pragma once
#include <boost/multiprecision/cpp_int.hpp>

namespace Tavix {

// The framework's arbitrary-precision integer. The header is heavy to compile: include it
// only where big integers are really used.
using BigInteger = boost::multiprecision::cpp_int;

}  // namespace Tavix
