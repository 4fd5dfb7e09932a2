#pragma once
#include <string>

#include "runtime/singletons/SingletonSO.h"

namespace Tavix {

// Where developer reports go: the report server of the deployment ("https://host[:port]"), to
// whose upload path every form is posted. Empty: no report server, nothing is sent.
class DebugReportSettings : public SingletonSO<DebugReportSettings> {
public:
    static constexpr const char* UPLOAD_PATH = "/_upload.php";

    std::string server;

    // The upload address, empty without a server.
    std::string UploadUrl() const;

    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix
