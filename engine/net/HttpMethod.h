#pragma once

namespace Engine {

enum class HttpMethod { Get, Post };

}  // namespace Engine
