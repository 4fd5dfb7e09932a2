/*
 * Owns the current implementation in a function-local static, which starts as the folder one and
 * is never left null.
 */
#include "runtime/files/PersistentAssetProvider.h"

#include "runtime/files/PersistentAssetProviderStroage.h"

namespace Tavix {
namespace {

std::unique_ptr<PersistentAssetProviderImpl>& slot() {
    static std::unique_ptr<PersistentAssetProviderImpl> s = std::make_unique<PersistentAssetProviderStroage>();
    return s;
}

}  // namespace

PersistentAssetProviderImpl& PersistentAssetProvider::impl() { return *slot(); }

void PersistentAssetProvider::impl(std::unique_ptr<PersistentAssetProviderImpl> replacement) {
    // The assignment destroys the previous implementation, so references obtained from impl()
    // earlier end here.
    slot() = replacement ? std::move(replacement) : std::make_unique<PersistentAssetProviderStroage>();
}

}  // namespace Tavix
