#pragma once
#include <cstdint>
#include <optional>

namespace Tavix {

// Reply codes handed to a request's failure callback.
enum class HttpError : int32_t {
    Unknown = 0,
    Offline = 1,
    Maintenance = 2,
    Unauthorized = 401,
    Forbidden = 403,
    RequestTimeout = 408,
    InternalServerError = 500,
    ServiceUnavailable = 503,
};

// The code of that value, or nothing when no code has it.
std::optional<HttpError> HttpErrorFromValue(int64_t value);

}  // namespace Tavix
