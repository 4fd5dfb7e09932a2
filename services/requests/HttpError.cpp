/*
 * Casts only values that HttpError declares, so 404 gives nullopt; a new enumerator needs its case
 * here.
 */
#include "services/requests/HttpError.h"

namespace Tavix {

std::optional<HttpError> HttpErrorFromValue(int64_t value) {
    switch (value) {
        case 0: case 1: case 2: case 401: case 403: case 408: case 500: case 503:
            return static_cast<HttpError>(value);
        default:
            return std::nullopt;
    }
}

}  // namespace Tavix
