/*
 * Turns the collected fields and file parts into the bytes of a POST body and the content type
 * that describes them. Encode picks between two layouts: name=value pairs joined by '&' when
 * multipart() is false, otherwise delimited parts with the text fields first and the files after
 * them. The multipart body is built whole around a random boundary and then checked against the
 * values; a clash throws the attempt away and builds it again. Encoding leaves the form unchanged,
 * so it can be repeated.
 */
#include "engine/net/HttpForm.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "engine/net/UrlEscape.h"

namespace Engine {
namespace {

// Quotes and line breaks in part names would end the header line early and let a name
// smuggle in header text, so they go percent-encoded as browsers do.
std::string QuoteSafe(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"') out += "%22";
        else if (c == '\r') out += "%0D";
        else if (c == '\n') out += "%0A";
        else out += c;
    }
    return out;
}

std::string NewBoundary() {
    static constexpr char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device rd;
    // The range is inclusive and sizeof counts the terminating NUL: 62 characters give 63, so the
    // highest index is 63 - 2 = 61. One more would let the NUL into a boundary.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kChars)) - 2);
    std::string b = "----form-";
    for (int i = 0; i < 32; ++i) b += kChars[pick(rd)];
    return b;
}

bool Contains(const std::vector<uint8_t>& data, const std::string& needle) {
    return std::search(data.begin(), data.end(), needle.begin(), needle.end()) != data.end();
}

void Append(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

void HttpForm::AddField(std::string name, std::string value) {
    fields_.push_back({std::move(name), std::move(value)});
}

void HttpForm::AddBinaryData(std::string name, std::vector<uint8_t> data, std::string fileName,
                             std::string contentType) {
    files_.push_back({std::move(name), std::move(data), std::move(fileName), std::move(contentType)});
}

// Searches text fields only, not file parts. The pointer leads into fields_, so a later AddField
// may leave it dangling.
const std::string* HttpForm::Find(const std::string& name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f.value;
    return nullptr;
}

HttpForm::Encoded HttpForm::Encode() const {
    Encoded out;
    if (!multipart()) {
        out.contentType = "application/x-www-form-urlencoded";
        std::string body;
        for (const auto& f : fields_) {
            // The '=' is added even for an empty name and value, so the body is empty only before
            // the first pair. Fields a=1 and b=2 give "a=1&b=2".
            if (!body.empty()) body += '&';
            body += UrlEscape::EscapeForm(f.name);
            body += '=';
            body += UrlEscape::EscapeForm(f.value);
        }
        Append(out.body, body);
        return out;
    }
    std::string boundary;
    do {
        boundary = NewBoundary();
        // A retry has to start empty, or the rejected attempt would remain in front of the new
        // one.
        out.body.clear();
        for (const auto& f : fields_) {
            Append(out.body, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + QuoteSafe(f.name) +
                                 "\"\r\n\r\n");
            Append(out.body, f.value);
            Append(out.body, "\r\n");
        }
        for (const auto& p : files_) {
            Append(out.body, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + QuoteSafe(p.name) +
                                 "\"; filename=\"" + QuoteSafe(p.fileName) + "\"\r\nContent-Type: " +
                                 QuoteSafe(p.contentType) + "\r\n\r\n");
            out.body.insert(out.body.end(), p.data.begin(), p.data.end());
            Append(out.body, "\r\n");
        }
        Append(out.body, "--" + boundary + "--\r\n");
        // A boundary that also occurs inside a value would cut the part short; draw another.
    } while ([&] {
        for (const auto& f : fields_)
            if (f.value.find(boundary) != std::string::npos) return true;
        for (const auto& p : files_)
            if (Contains(p.data, boundary)) return true;
        return false;
    }());
    out.contentType = "multipart/form-data; boundary=" + boundary;
    return out;
}

}  // namespace Engine
