/*
 * Keeps a replayable text log of preference writes in front of another backend. Apply and Clear
 * turn a batch into lines closed by "end", append them through one descriptor and only then call
 * the inner backend. Replay runs the lines over an empty map and takes a snapshot at each "end",
 * while Compact rewrites the log as a single batch.
 */
#include "tests/kill/JournalBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// Keys and values are written as hex so any byte survives the line format.
std::string Hex(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    // The unsigned type keeps bytes from 0x80 up positive; a negative value would index before the
    // digit table.
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string Unhex(const std::string& s) {
    std::string out;
    // Takes digits in pairs, so "6162" gives "ab"; a lone last digit is ignored, and stoi throws
    // on a pair that starts with no hex digit.
    for (size_t i = 0; i + 1 < s.size(); i += 2) out += static_cast<char>(std::stoi(s.substr(i, 2), nullptr, 16));
    return out;
}

std::string ValueText(const Engine::PrefValue& v) {
    char buf[32];
    switch (Engine::KindOf(v)) {
        case Engine::PrefKind::Int: return "i " + std::to_string(std::get<int32_t>(v));
        case Engine::PrefKind::Float:
            // %a writes the float's exact binary value, which strtod reads back without rounding
            // loss.
            std::snprintf(buf, sizeof buf, "f %a", static_cast<double>(std::get<float>(v)));
            return buf;
        case Engine::PrefKind::String: return "s " + Hex(std::get<std::string>(v));
    }
    return {};
}

Engine::PrefValue ParseValue(const std::string& kind, const std::string& text) {
    if (kind == "i") return static_cast<int32_t>(std::stol(text));
    if (kind == "f") return static_cast<float>(std::strtod(text.c_str(), nullptr));
    return Unhex(text);
}

}  // namespace

JournalBackend::JournalBackend(std::unique_ptr<Engine::PrefStoreBackend> inner, const std::filesystem::path& journal)
    : inner_(std::move(inner)) {
    fd_ = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) throw std::runtime_error("cannot open the journal " + journal.string());
}

JournalBackend::~JournalBackend() {
    if (fd_ >= 0) ::close(fd_);
}

void JournalBackend::Append(const std::string& record) {
    // One call, so a kill leaves the record whole or missing its end line, never interleaved.
    if (::write(fd_, record.data(), record.size()) != static_cast<ssize_t>(record.size()))
        throw std::runtime_error("journal write failed");
}

// Setting "coins" to 5 gives "set 636f696e73 i 5", then "end". A change without a value becomes a
// "del" line.
std::string JournalBackend::Record(std::span<const Engine::PrefChange> changes) {
    std::string record;
    for (const auto& c : changes) {
        if (c.value) record += "set " + Hex(c.key) + " " + ValueText(*c.value) + "\n";
        else record += "del " + Hex(c.key) + "\n";
    }
    return record + "end\n";
}

void JournalBackend::Compact(const std::filesystem::path& journal, const Engine::PrefMap& state) {
    std::vector<Engine::PrefChange> changes;
    for (const auto& [key, value] : state) changes.push_back(Engine::PrefChange::Set(key, value));
    const auto temp = journal.string() + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << Record(changes);
        if (!out.flush()) throw std::runtime_error("cannot write " + temp);
    }
    // The rename swaps the name only: a descriptor opened earlier still appends to the old file,
    // so compact before opening a backend on this path.
    std::filesystem::rename(temp, journal);
}

bool JournalBackend::Apply(std::span<const Engine::PrefChange> changes, std::string& error) {
    // The journal must come first; otherwise a kill between the two calls could leave the store
    // holding a batch the journal lacks.
    Append(Record(changes));
    return inner_->Apply(changes, error);
}

bool JournalBackend::Clear(std::string& error) {
    Append("clear\nend\n");
    return inner_->Clear(error);
}

JournalBackend::Replayed JournalBackend::Replay(const std::filesystem::path& journal) {
    Replayed out;
    Engine::PrefMap state;
    std::ifstream in(journal);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // a last line without its newline was cut by the kill
        std::istringstream words(line);
        std::string op, key, kind, value;
        words >> op >> key >> kind >> value;
        if (op == "end") {
            // After the first batch this holds the empty store, so previous is unset only when no
            // batch was whole.
            out.previous = std::move(out.last);
            out.last = state;
            ++out.batches;
        }
        else if (op == "clear") state.clear();
        else if (op == "del") state.erase(Unhex(key));
        else if (op == "set") state[Unhex(key)] = ParseValue(kind, value);
    }
    return out;
}
