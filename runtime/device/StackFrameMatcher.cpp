#include "runtime/device/StackFrameMatcher.h"

namespace Tavix {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
// "Any character" in a frame pattern stops at these.
bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPathSeparator(char c) { return c == '/' || c == '|' || c == '\\'; }

// The last position in [first, limit) where `ok` holds, or kNone.
template <class Pred>
std::size_t LastWhere(std::size_t first, std::size_t limit, Pred ok) {
    for (std::size_t i = limit; i > first; --i)
        if (ok(i - 1)) return i - 1;
    return kNone;
}

bool AtOrAfter(std::size_t at, std::size_t first) { return at != kNone && at >= first; }

}  // namespace

// What may follow an opening parenthesis depends only on the stretch up to the next line break, and
// every part of it is as long as possible, so each stretch is summed up once by its last ")"; for the
// file form by its last ":digit", the last path separator that leaves a file name before that, and
// the last ") " that leaves room before that separator. A "(" is followed by a frame tail exactly
// when the relevant position lies after it.
StackFrameMatcher::StackFrameMatcher(std::string_view text, bool withFileInfo)
    : text_(text), withFileInfo_(withFileInfo), stretchOf_(text.size() + 1) {
    const std::string_view s = text_;
    std::size_t first = 0;
    for (std::size_t end = 0; end <= s.size(); ++end) {
        if (end < s.size() && !IsLineBreak(s[end])) continue;
        Stretch st{};
        st.lastClose = LastWhere(first, end, [&](std::size_t i) { return s[i] == ')'; });
        st.colon = LastWhere(first, end, [&](std::size_t i) { return s[i] == ':' && i + 1 < end && IsDigit(s[i + 1]); });
        st.separator = st.colon == kNone || st.colon < first + 2
                           ? kNone
                           : LastWhere(first, st.colon - 1, [&](std::size_t i) { return IsPathSeparator(s[i]); });
        st.closeSpace = st.separator == kNone || st.separator < first + 2
                            ? kNone
                            : LastWhere(first, st.separator - 1,
                                        [&](std::size_t i) { return s[i] == ')' && s[i + 1] == ' '; });
        for (std::size_t i = first; i <= end; ++i) stretchOf_[i] = stretches_.size();
        stretches_.push_back(st);
        stretchEnd_.push_back(end);
        first = end + 1;
    }
}

// The rest of a frame after the "(" at `open`, if the line allows one.
std::optional<StackFrameMatcher::Match> StackFrameMatcher::TailAt(std::size_t open) const {
    const std::size_t first = open + 1;
    const std::size_t index = stretchOf_[first];
    // A line break right after the "(" leaves an empty stretch.
    if (first == stretchEnd_[index]) return std::nullopt;
    const Stretch& st = stretches_[index];
    Match m;
    if (!withFileInfo_) {
        if (!AtOrAfter(st.lastClose, first)) return std::nullopt;
        m.end = st.lastClose + 1;
        return m;
    }
    if (!AtOrAfter(st.closeSpace, first)) return std::nullopt;
    const std::string_view s = text_;
    std::size_t digits = st.colon + 1;
    while (digits < s.size() && IsDigit(s[digits])) ++digits;
    m.end = digits;
    m.file = std::string(s.substr(st.separator + 1, st.colon - st.separator - 1));
    m.line = std::string(s.substr(st.colon + 1, digits - st.colon - 1));
    return m;
}

std::optional<StackFrameMatcher::Match> StackFrameMatcher::Search(std::size_t from) const {
    const std::string_view s = text_;
    std::size_t i = from;
    while (i < s.size()) {
        if (IsSpace(s[i])) {
            ++i;
            continue;
        }
        // A frame's class and method lie in one run of non-blank text, and any start inside the run
        // finds a subset of what its first character finds, so the run's first character is the start.
        std::size_t runEnd = i;
        while (runEnd < s.size() && !IsSpace(s[runEnd])) ++runEnd;
        // The class is as long as possible: its "." is tried from the right. The method between two
        // dots never holds a ".", so every character of the run is looked at once.
        std::size_t stop = runEnd;
        for (std::size_t k = runEnd; k-- > i + 1;) {
            if (s[k] != '.') continue;
            const std::size_t methodStop = stop;
            stop = k;
            if (methodStop <= k + 1) continue;
            std::optional<Match> found;
            std::size_t methodEnd = kNone;
            // The method is as long as possible too: up to a blank before "(", else up to its last
            // "(" that a tail follows.
            if (methodStop + 1 < s.size() && IsSpace(s[methodStop]) && s[methodStop + 1] == '(' &&
                (found = TailAt(methodStop + 1)))
                methodEnd = methodStop;
            for (std::size_t p = methodStop; !found && p-- > k + 2;)
                if (s[p] == '(' && (found = TailAt(p))) methodEnd = p;
            if (!found) continue;
            found->begin = i;
            found->klass = std::string(s.substr(i, k - i));
            found->method = std::string(s.substr(k + 1, methodEnd - k - 1));
            return found;
        }
        i = runEnd;
    }
    return std::nullopt;
}

}  // namespace Tavix
