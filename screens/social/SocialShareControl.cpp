/*
 * Forwards both share calls to one SocialShareImpl, a function-local static built on first use and
 * kept for all later calls.
 */
#include "screens/social/SocialShareControl.h"

Tavix::SocialShareImpl& SocialShareControl::impl() {
    static Tavix::SocialShareImpl instance;
    return instance;
}

void SocialShareControl::Share(const Engine::Texture& image, const std::string& message, const std::string& title) {
    impl().Share(image, message, title);
}

void SocialShareControl::Share(const std::string& message, const std::string& title) { impl().Share(message, title); }
