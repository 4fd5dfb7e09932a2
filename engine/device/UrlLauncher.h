#pragma once
#include <functional>
#include <string>

namespace Engine {

// Hands a URL to the desktop's default handler. The URL goes over as one argument to the
// system's opener; it never passes through a shell.
class UrlLauncher final {
public:
    UrlLauncher() = delete;

    // False (with a warning) when the URL is empty or the system could not open it.
    static bool Open(const std::string& url);

    // Replaces the opener (tests record URLs instead of opening them); null restores SDL's.
    using Handler = std::function<bool(const std::string& url)>;
    static void SetHandler(Handler handler);
};

}  // namespace Engine
