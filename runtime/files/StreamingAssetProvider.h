#pragma once
#include <memory>

#include "runtime/files/StreamingAssetUtil.h"

namespace Tavix {

class StreamingAssetProviderImpl;

// The shipped-file operations behind a replaceable object.
struct StreamingAssetProvider final {
    StreamingAssetProvider() = delete;

    // The same locations as the file helpers it wraps report.
    using LocationType = StreamingAssetUtil::LocationType;

    static StreamingAssetProviderImpl& impl();
    // Null restores the default implementation.
    static void impl(std::unique_ptr<StreamingAssetProviderImpl> replacement);
};

}  // namespace Tavix
