#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The body of a form POST: text fields and file parts in the order added. A form with only
// text fields is sent url-encoded unless it asks for multipart; one with any file part always
// goes as multipart/form-data.
class HttpForm {
public:
    struct Field {
        std::string name;
        std::string value;
    };
    struct FilePart {
        std::string name;
        std::vector<uint8_t> data;
        std::string fileName;
        std::string contentType;
    };
    struct Encoded {
        std::string contentType;
        std::vector<uint8_t> body;
    };

    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::vector<uint8_t> data, std::string fileName = "file.dat",
                       std::string contentType = "application/octet-stream");

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<FilePart>& files() const { return files_; }
    // The value of the first field of that name, or nullptr.
    const std::string* Find(const std::string& name) const;
    bool multipart() const { return multipart_ || !files_.empty(); }
    // Sends the form as multipart/form-data even with text fields only (for a server that
    // reads every form of a kind the same way, with or without a file).
    void multipart(bool on) { multipart_ = on; }

    // The body and its content-type header, built together so the multipart boundary in the
    // header is the one in the body.
    Encoded Encode() const;

private:
    std::vector<Field> fields_;
    std::vector<FilePart> files_;
    bool multipart_ = false;
};

}  // namespace Engine
