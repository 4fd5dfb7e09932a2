#pragma once
#include <curl/curl.h>

#include <string>

#include "engine/core/SharedLibrary.h"

// The libcurl functions the HTTP client calls. libcurl is opened on the first request rather
// than linked: a game that never fetches anything (no promotion or report server set) never
// maps it, nor the TLS, SSH and LDAP libraries it pulls in.
#define ENGINE_CURL_FUNCTIONS(X)                                                                   \
    X(curl_global_init) X(curl_easy_init) X(curl_easy_cleanup) X(curl_easy_setopt) X(curl_easy_getinfo) \
    X(curl_easy_strerror) X(curl_slist_append) X(curl_slist_free_all) X(curl_multi_init)          \
    X(curl_multi_cleanup) X(curl_multi_add_handle) X(curl_multi_remove_handle) X(curl_multi_perform) \
    X(curl_multi_info_read) X(curl_multi_poll)

namespace Engine {

struct CurlApi {
    ENGINE_CURL_FUNCTIONS(ENGINE_LIBRARY_FUNCTION)

    // The bound table, opening libcurl (and initialising it once) on the first call; null with
    // the reason in error when it cannot be opened.
    static const CurlApi* Get(std::string& error);
};

}  // namespace Engine
