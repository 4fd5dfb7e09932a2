#pragma once
#include <cstdint>

// What a cross-promotion widget shows.
enum class MediaType : int32_t { video = 0, image = 1 };
