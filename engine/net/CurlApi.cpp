#include "engine/net/CurlApi.h"

namespace Engine {

namespace {

CurlApi api{};

// Debian 12's soname, matching the headers this is built against.
SharedLibrary& Library() {
    static SharedLibrary lib({"libcurl.so.4"}, [](SharedLibrary::Binder& bind) {
        ENGINE_BIND_ALL(bind, api, ENGINE_CURL_FUNCTIONS);
        // Once, before any other call, while only the binding thread runs it.
        if (api.curl_global_init) api.curl_global_init(CURL_GLOBAL_DEFAULT);
    });
    return lib;
}

}  // namespace

const CurlApi* CurlApi::Get(std::string& error) {
    return Library().Bound(api, error);
}

}  // namespace Engine
