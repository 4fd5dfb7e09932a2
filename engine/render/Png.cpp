/*
 * Turns pictures into PNG bytes and back through SDL_image, and wraps both directions in file
 * access. Encoding gives the library a hand-built SDL_RWops whose callbacks fill a byte vector;
 * decoding lets it read straight from the caller's bytes. Save and Load run through those same two
 * paths, while ReadSize skips the library and looks at just the first 24 bytes, answering false
 * where the others throw.
 */
#include "engine/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/render/RenderError.h"
#include "engine/render/SdlSurface.h"

namespace Engine {
namespace {

// An SDL_RWops that appends everything written to a byte vector.
struct VectorSink {
    static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Buf(rw).size()); }
    // Positions past the end are accepted and leave the vector as it is; a later Write fills the
    // gap with zeros. A negative result keeps the old position.
    static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
        auto& pos = Pos(rw);
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(pos)
                                                                         : static_cast<Sint64>(Buf(rw).size());
        Sint64 to = base + offset;
        if (to < 0) return -1;
        pos = static_cast<size_t>(to);
        return to;
    }
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    // Overwrites in place and grows the vector just for what lies beyond its end, so earlier bytes
    // can be patched: 4 bytes at position 2 of a 10-byte vector leave its size at 10. The answer
    // counts items, not bytes, as SDL expects.
    static size_t Write(SDL_RWops* rw, const void* p, size_t size, size_t num) {
        auto& buf = Buf(rw);
        auto& pos = Pos(rw);
        size_t n = size * num;
        if (pos + n > buf.size()) buf.resize(pos + n);
        std::memcpy(buf.data() + pos, p, n);
        pos += n;
        return num;
    }
    static int Close(SDL_RWops*) { return 0; }
    static std::vector<uint8_t>& Buf(SDL_RWops* rw) {
        return *static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    }
    static size_t& Pos(SDL_RWops* rw) { return *static_cast<size_t*>(rw->hidden.unknown.data2); }
};

}  // namespace

std::vector<uint8_t> Png::Encode(const Image& image) {
    if (image.empty()) throw RenderError("Cannot encode an empty picture as PNG");
    SdlSurfacePtr s = SurfaceFromImage(image);
    std::vector<uint8_t> out;
    size_t pos = 0;
    SDL_RWops rw{};
    rw.size = VectorSink::Size;
    rw.seek = VectorSink::Seek;
    rw.read = VectorSink::Read;
    rw.write = VectorSink::Write;
    rw.close = VectorSink::Close;
    rw.type = SDL_RWOPS_UNKNOWN;
    rw.hidden.unknown.data1 = &out;
    rw.hidden.unknown.data2 = &pos;
    // The 0 keeps SDL_image from closing rw, which lives on this stack frame like the vector and
    // position it points to.
    if (IMG_SavePNG_RW(s.get(), &rw, 0) != 0)
        throw RenderError(std::string("PNG encoding failed: ") + IMG_GetError());
    return out;
}

Image Png::Decode(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        throw RenderError("Not a PNG picture");
    // SDL_RWFromConstMem takes its length as an int.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) throw RenderError("PNG picture too large");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw RenderError(std::string("Cannot read PNG: ") + SDL_GetError());
    // The 1 makes SDL_image close rw, on failure too, so no path here frees it.
    SdlSurfacePtr s(IMG_LoadTyped_RW(rw, 1, "PNG"));
    if (!s) throw RenderError(std::string("PNG decoding failed: ") + IMG_GetError());
    return ImageFromSurface(s.get());
}

void Png::Save(const Image& image, const std::filesystem::path& path) {
    auto bytes = Encode(image);
    auto tmp = path;
    tmp += ".tmp";
    {
        // The inner scope closes the stream, flushing it, before the rename.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) throw RenderError("Cannot write " + tmp.string());
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) throw RenderError("Cannot write " + tmp.string());
    }
    // Written aside then renamed, so a crash never leaves half a picture under the real name.
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) throw RenderError("Cannot write " + path.string() + ": " + ec.message());
}

Image Png::Load(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw RenderError("Cannot open " + path.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

bool Png::ReadSize(const std::filesystem::path& png, int& width, int& height) {
    std::ifstream f(png, std::ios::binary);
    unsigned char b[24];
    if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // After the 8 signature bytes come the first chunk's 4-byte length and 4-byte type, so IHDR
    // stands at offset 12, the width at 16 and the height at 20, both big-endian.
    if (std::memcmp(b, kSignature, sizeof kSignature) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const unsigned char* p) {
        return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
               static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
    };
    uint32_t w = be32(b + 16), h = be32(b + 20);
    // Outputs are set only past this check; a false answer leaves the caller's values alone.
    if (w == 0 || h == 0 || w > 65536 || h > 65536) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace Engine
