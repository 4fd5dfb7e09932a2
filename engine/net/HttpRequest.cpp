/*
 * Builds requests for the client and edits their header list.
 */
#include "engine/net/HttpRequest.h"

namespace Engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    auto encoded = form.Encode();
    r.body = std::move(encoded.body);
    r.contentType = std::move(encoded.contentType);
    return r;
}

// A name already listed, compared exactly, keeps its place and takes the new value; otherwise the
// pair goes to the end.
void HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& h : headers) {
        if (h.first == name) {
            h.second = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace Engine
