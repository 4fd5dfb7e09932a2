/*
 * Gives static access to one implementation object that can be swapped at run time, and defines
 * location flags that combine as bits.
 */
#pragma once
#include <memory>

namespace Tavix {

class StreamingAssetProviderImpl;

// The shipped-file operations behind a replaceable object.
struct StreamingAssetProvider final {
    StreamingAssetProvider() = delete;

    // Each named location has its own bit: PersistentData | StreamingAssets is 3, and 3 &
    // StreamingAssets gives StreamingAssets back. A further location needs the next free bit, 4.
    enum class LocationType : unsigned { None = 0, PersistentData = 1, StreamingAssets = 2 };

    static StreamingAssetProviderImpl& impl();
    // Null restores the default implementation.
    static void impl(std::unique_ptr<StreamingAssetProviderImpl> replacement);
};

// A scoped enum has no built-in bit operators, so both go through unsigned and cast back.
constexpr StreamingAssetProvider::LocationType operator|(StreamingAssetProvider::LocationType a,
                                                         StreamingAssetProvider::LocationType b) {
    return static_cast<StreamingAssetProvider::LocationType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr StreamingAssetProvider::LocationType operator&(StreamingAssetProvider::LocationType a,
                                                         StreamingAssetProvider::LocationType b) {
    return static_cast<StreamingAssetProvider::LocationType>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

}  // namespace Tavix
