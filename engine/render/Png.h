#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

// PNG encode and decode (SDL2_image). Failures raise RenderError.
class Png final {
public:
    Png() = delete;
    static std::vector<uint8_t> Encode(const Image& image);
    static Image Decode(std::span<const uint8_t> bytes);
    static void Save(const Image& image, const std::filesystem::path& path);
    static Image Load(const std::filesystem::path& path);
    // The size a PNG file states in its header, without decoding it; false when it is no PNG.
    static bool ReadSize(const std::filesystem::path& path, int& width, int& height);
};

}  // namespace Engine
