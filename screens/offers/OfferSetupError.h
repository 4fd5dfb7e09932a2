#pragma once
#include <stdexcept>

// An offer button whose authored set-up cannot work; raised when its template is built.
class OfferSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
