/*
 * Owns the current shipped-file implementation, created on first use; including the default one
 * here lets the header manage with a forward declaration.
 */
#include "runtime/files/StreamingAssetProvider.h"

#include "runtime/files/StreamingAssetProviderAos.h"

namespace Tavix {
namespace {

std::unique_ptr<StreamingAssetProviderImpl>& slot() {
    static std::unique_ptr<StreamingAssetProviderImpl> s = std::make_unique<StreamingAssetProviderAos>();
    return s;
}

}  // namespace

StreamingAssetProviderImpl& StreamingAssetProvider::impl() { return *slot(); }

void StreamingAssetProvider::impl(std::unique_ptr<StreamingAssetProviderImpl> replacement) {
    // Destroys the previous implementation, so references from impl() must not be kept across this
    // call.
    slot() = replacement ? std::move(replacement) : std::make_unique<StreamingAssetProviderAos>();
}

}  // namespace Tavix
