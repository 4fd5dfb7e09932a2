#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpMethod.h"

namespace Engine {

// One HTTP exchange to send. Only http and https addresses are fetched; certificates are
// always verified; proxies come from the usual environment variables (http_proxy,
// https_proxy, no_proxy).
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;  // sent with Post
    std::string contentType;    // of the body; empty sends none
    double timeoutSeconds = 30.0;  // whole exchange, connection included; 0 waits for ever
    int maxRedirects = 5;
    // A reply body above this many bytes ends the exchange with TooLarge; 0 allows any size.
    int64_t maxBodyBytes = 0;

    static HttpRequest Get(std::string url);
    // A POST of the form's encoded body with its content type.
    static HttpRequest Post(std::string url, const HttpForm& form);
    void SetHeader(std::string name, std::string value);
};

}  // namespace Engine
