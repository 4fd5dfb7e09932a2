#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavix {

// Finds stack-trace frames of the forms "Class.Method (args)" and "Class.Method (args) ... /path/file:line"
// exactly as the two frame patterns of DeviceUtil would, leftmost match first and every part as long
// as the pattern lets it be, but by one pass over the line: a backtracking matcher takes seconds on a
// long line, and this runs on the main thread after a failure.
class StackFrameMatcher final {
public:
    struct Match {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::string klass;
        std::string method;
        // Only the form with file information has these.
        std::optional<std::string> file;
        std::optional<std::string> line;
    };

    StackFrameMatcher(std::string_view text, bool withFileInfo);

    // The first frame that starts at or after `from`.
    std::optional<Match> Search(std::size_t from = 0) const;

private:
    // A stretch of text between line breaks, summed up once (see the source).
    struct Stretch {
        std::size_t lastClose;
        std::size_t colon;
        std::size_t separator;
        std::size_t closeSpace;
    };

    std::optional<Match> TailAt(std::size_t open) const;

    std::string_view text_;
    bool withFileInfo_;
    std::vector<std::size_t> stretchOf_;  // per position: index into stretches_
    std::vector<Stretch> stretches_;
    std::vector<std::size_t> stretchEnd_;
};

}  // namespace Tavix
