/*
 * Offers sharing of text, with or without an image, through static calls, so callers need no
 * service object of their own.
 */
#pragma once
#include <memory>
#include <string>

#include "services/social/SocialShareImpl.h"

namespace Engine {
class Texture;
}

// The static entry to the share service.
struct SocialShareControl final {
    SocialShareControl() = delete;

    static Tavix::SocialShareImpl& impl();

    static void Share(const Engine::Texture& image, const std::string& message, const std::string& title);
    static void Share(const std::string& message, const std::string& title);
};
