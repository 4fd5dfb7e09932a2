#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/render/RenderError.h"

namespace Engine {

namespace {

constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

std::map<std::string, std::string>& Registered() {
    static std::map<std::string, std::string> names;  // name -> file, added by Register
    return names;
}

size_t Utf8Length(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

}  // namespace

// The bytes of a font file: mapped read-only, so only the parts the faces read take memory, and
// those are pages of the file the system can drop and read again; read into memory where the
// file cannot be mapped.
struct Font::FileBytes {
    const unsigned char* data = nullptr;
    size_t size = 0;
    void* mapped = nullptr;
    std::vector<unsigned char> read;
    FileBytes() = default;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() {
        if (mapped) munmap(mapped, size);
    }
};

namespace {

std::shared_ptr<const Font::FileBytes> ReadFile(const std::string& path) {
    auto bytes = std::make_shared<Font::FileBytes>();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
        void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            bytes->mapped = p;
            bytes->size = static_cast<size_t>(st.st_size);
            bytes->data = static_cast<const unsigned char*>(p);
        }
    }
    if (fd >= 0) close(fd);
    if (bytes->mapped) return bytes;
    std::ifstream in(path, std::ios::binary);
    bytes->read.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) throw RenderError("Cannot read font " + path);
    if (bytes->read.empty() || bytes->read.size() > static_cast<size_t>(INT32_MAX))
        throw RenderError("Cannot read font " + path);
    bytes->read.shrink_to_fit();
    bytes->data = bytes->read.data();
    bytes->size = bytes->read.size();
    return bytes;
}

}  // namespace

Font::Font(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
    if (TTF_Init() != 0) throw RenderError(std::string("Cannot start the font library: ") + TTF_GetError());
}

Font::~Font() {
    sizes_.clear();
    TTF_Quit();
}

void Font::Register(const std::string& name, const std::string& path) {
    Registered()[name] = path;
}

std::shared_ptr<Font> Font::Get(const std::string& name) {
    if (auto f = Resources::Load<Font>("Fonts/" + name)) return f;
    std::string path;
    if (auto it = Registered().find(name); it != Registered().end()) {
        path = it->second;
    } else {
        // Only plain face names map into the system folder; anything path-like is refused.
        bool plain = !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
        if (plain) path = std::string(kDejaVuDir) + name + ".ttf";
    }
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        throw RenderError("Unknown font: " + name);
    std::shared_ptr<Font> f(new Font(name, path));
    f->Handle(12);  // fails early for a file that is not a font
    Resources::Register("Fonts/" + name, f);
    return f;
}

std::shared_ptr<void> Font::Handle(int size) const {
    size = std::clamp(size, 1, 1024);
    ++uses_;
    for (auto& o : sizes_)
        if (o.size == size) {
            o.lastUse = uses_;
            return o.handle;
        }
    // A face no caller holds now is set to the new size: that keeps its parsed tables and shaping
    // data instead of making them again for a face of its own (and dropping the old one), which
    // costs time and leaves the heap in pieces when a text animates through many sizes.
    if (sizes_.size() >= kMaxOpenSizes) {
        OpenSize* oldest = nullptr;
        for (auto& o : sizes_)
            if (o.handle.use_count() == 1 && (!oldest || o.lastUse < oldest->lastUse)) oldest = &o;
        if (oldest && TTF_SetFontSize(static_cast<TTF_Font*>(oldest->handle.get()), size) == 0) {
            oldest->size = size;
            oldest->lastUse = uses_;
            return oldest->handle;
        }
    }
    // The file is mapped once and every face is opened over those bytes: a label that shrinks to
    // fit tries several sizes in one frame, and each would otherwise read and parse the file again.
    if (!data_) data_ = ReadFile(path_);
    SDL_RWops* rw = SDL_RWFromConstMem(data_->data, static_cast<int>(data_->size));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!f) throw RenderError("Cannot open font " + path_ + ": " + TTF_GetError());
    // The face reads those bytes as long as it is open, so it keeps them.
    std::shared_ptr<void> h(f, [data = data_](void* p) { TTF_CloseFont(static_cast<TTF_Font*>(p)); });
    // Past the bound (every face was held by a caller), the oldest unheld ones go.
    sizes_.push_back(OpenSize{size, uses_, h});
    while (sizes_.size() > kMaxOpenSizes) {
        auto oldest = sizes_.end();
        for (auto it = sizes_.begin(); it != sizes_.end(); ++it)
            if (it->handle != h && it->handle.use_count() == 1 && (oldest == sizes_.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        if (oldest == sizes_.end()) break;
        sizes_.erase(oldest);
    }
    return h;
}

Vector2 Font::Measure(std::string_view text, int size) const {
    auto handle = Handle(size);
    auto* f = static_cast<TTF_Font*>(handle.get());
    int w = 0, h = 0;
    if (!text.empty()) {
        std::string s(text);
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) w = 0;
    }
    return {static_cast<float>(w), LineHeight(size)};
}

float Font::LineHeight(int size) const {
    return static_cast<float>(TTF_FontLineSkip(static_cast<TTF_Font*>(Handle(size).get())));
}
float Font::Ascent(int size) const { return static_cast<float>(TTF_FontAscent(static_cast<TTF_Font*>(Handle(size).get()))); }

std::vector<std::string> Font::WrapLines(std::string_view text, int size, float maxWidth) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth <= 0 || para.empty()) {
            lines.emplace_back(para);
        } else {
            std::string line;
            size_t i = 0;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                i = sp == std::string_view::npos ? para.size() : sp + 1;
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (Measure(candidate, size).x <= maxWidth) {
                    line = std::move(candidate);
                    continue;
                }
                if (!line.empty()) {
                    lines.push_back(line);
                    line.clear();
                }
                // The word alone: break it between characters where it is too wide.
                size_t j = 0;
                while (j < word.size()) {
                    size_t n = Utf8Length(word, j);
                    std::string next = line + std::string(word.substr(j, n));
                    if (!line.empty() && Measure(next, size).x > maxWidth) {
                        lines.push_back(line);
                        line.clear();
                        continue;
                    }
                    line = std::move(next);
                    j += n;
                }
            }
            lines.push_back(line);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

Vector2 Font::MeasureWrapped(std::string_view text, int size, float maxWidth, float spacing) const {
    auto lines = WrapLines(text, size, maxWidth);
    float w = 0;
    for (auto& l : lines) w = std::max(w, Measure(l, size).x);
    float n = static_cast<float>(lines.size());
    return {w, n * LineHeight(size) + (n - 1) * spacing};
}

}  // namespace Engine
