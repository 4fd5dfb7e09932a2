/*
 * Stores each sprite's pixels as a zlib block of its own, so that one can be loaded without the
 * rest. The file holds a four-byte mark and a sprite count, then the packed size and data of each
 * sprite in the order of the entries given. A reader first walks the sizes to turn them into
 * offsets, then unpacks one block at such an offset. The file holds no dimensions, so the width
 * and height passed for reading must match the area that was packed.
 */
#include "engine/render/ArtCacheSprites.h"

#include <zlib.h>

#include <cstring>
#include <fstream>

#include "engine/render/RenderError.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'S', 'P', 'R', '1'};

void PutU32(std::string& out, uint32_t v) {
    // Lowest byte first whatever the machine's own order, as GetU32 expects: 258 goes out as 02 01
    // 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool GetU32(std::istream& in, uint32_t& v) {
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    // Widened before the shift, since a byte of 128 or more moved up by 24 would not fit a signed
    // int.
    v = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
        static_cast<uint32_t>(b[3]) << 24;
    return true;
}

// The whole-pixel area of an entry; none for an empty one.
RectInt Area(const ArtCacheIndex::Entry& e) {
    return RectInt::FromEdges(e.rect.x, e.rect.y, e.rect.xMax(), e.rect.yMax());
}

}  // namespace

void ArtCacheSprites::Write(const fs::path& file, const Image& page, const std::vector<ArtCacheIndex::Entry>& sprites) {
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, static_cast<uint32_t>(sprites.size()));
    std::vector<unsigned char> packed;
    for (const auto& e : sprites) {
        const Image area = page.Crop(Area(e));
        const uLong raw = static_cast<uLong>(area.pixels().size() * sizeof(Color32));
        // Starts as the worst-case length; compress2 replaces it with the length used, and only
        // that much of the buffer is stored.
        uLongf size = compressBound(raw);
        packed.resize(size);
        // The fastest level: the pixels are written once per art change and read on every start.
        if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(area.pixels().data()), raw, 1) != Z_OK)
            throw RenderError("Cannot pack sprite " + e.name);
        PutU32(out, static_cast<uint32_t>(size));
        out.append(reinterpret_cast<const char*>(packed.data()), size);
    }
    // The temporary file sits in the same folder, so the rename stays within one file system and a
    // failed write leaves the existing file as it was.
    fs::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!f) throw RenderError("Cannot write " + tmp.string());
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) throw RenderError("Cannot write " + file.string() + ": " + ec.message());
}

std::optional<std::vector<ArtCacheSprites::Place>> ArtCacheSprites::Locate(const fs::path& file,
                                                                            const std::vector<ArtCacheIndex::Entry>& sprites) {
    std::error_code ec;
    const auto fileSize = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    char magic[4];
    uint32_t count = 0;
    if (!in.read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !GetU32(in, count) || count != sprites.size())
        return std::nullopt;
    std::vector<Place> out;
    // The mark and the count take the first 8 bytes. Two blocks of 10 and 20 bytes then lie at 12
    // and 26, and the file must end at 46.
    uint64_t at = 8;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        if (!GetU32(in, size)) return std::nullopt;
        at += 4;
        // The four bytes just read lie within the file, so the subtraction does not wrap while the
        // file stays unchanged; adding size to at is left until it is known to fit.
        if (size > fileSize - at) return std::nullopt;
        out.push_back({at, size});
        at += size;
        in.seekg(static_cast<std::streamoff>(at));
    }
    if (at != fileSize) return std::nullopt;
    return out;
}

Image ArtCacheSprites::Read(const fs::path& file, const Place& at, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> packed(at.bytes);
    in.seekg(static_cast<std::streamoff>(at.offset));
    if (!in || !in.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(packed.size())))
        throw RenderError("Cannot read " + file.string());
    Image out(width, height);
    const uLong raw = static_cast<uLong>(out.pixels().size() * sizeof(Color32));
    uLongf size = raw;
    // On entry size is the room in the picture, on return the bytes unpacked. A block that holds
    // more fails in zlib, and one that holds less is caught by the comparison with raw.
    if (uncompress(reinterpret_cast<Bytef*>(out.pixels().data()), &size, packed.data(), at.bytes) != Z_OK || size != raw)
        throw RenderError("A sprite of " + file.string() + " is damaged");
    return out;
}

}  // namespace Engine
