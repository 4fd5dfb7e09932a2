#pragma once
#include <string>

#include "runtime/singletons/SingletonSO.h"

namespace Tavix {

// Deployment settings of the analytics back-end. With no collector address nothing leaves the
// device: the lines stay in the data folder.
class AnalyticsSettings : public SingletonSO<AnalyticsSettings> {
public:
    // Lines are posted here in batches (newline-separated JSON); empty turns uploading off.
    std::string collectorUrl;
    // A batch goes when this many lines wait, or when the interval has passed since the last.
    int batchLines = 100;
    float intervalSeconds = 30.0f;
    // Lines kept for upload while the collector cannot be reached; older ones are dropped
    // (they remain in the files).
    int maxPendingLines = 5000;

    void Apply(const Engine::SettingsReader& values) override {
        values.Get("collectorUrl", collectorUrl);
        values.Get("batchLines", batchLines);
        values.Get("intervalSeconds", intervalSeconds);
        values.Get("maxPendingLines", maxPendingLines);
    }
};

}  // namespace Tavix
