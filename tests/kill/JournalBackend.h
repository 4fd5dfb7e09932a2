#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/storage/PrefStoreBackend.h"
#include "engine/storage/PrefStoreValue.h"

// A preference backend that appends each write to a journal file before handing it on, one
// write() per batch, so a process killed at any moment leaves a journal whose replay ends at the
// store's contents or one batch beyond them.
class JournalBackend final : public Engine::PrefStoreBackend {
public:
    JournalBackend(std::unique_ptr<Engine::PrefStoreBackend> inner, const std::filesystem::path& journal);
    ~JournalBackend() override;
    JournalBackend(const JournalBackend&) = delete;
    JournalBackend& operator=(const JournalBackend&) = delete;

    bool Apply(std::span<const Engine::PrefChange> changes, std::string& error) override;
    bool Clear(std::string& error) override;

    // The store's contents after the journal's last whole batch and after the one before it,
    // starting from the empty store. A batch cut short by a kill was never handed on and is left
    // out.
    struct Replayed {
        Engine::PrefMap last;
        std::optional<Engine::PrefMap> previous;
        size_t batches = 0;
    };
    static Replayed Replay(const std::filesystem::path& journal);
    // Replaces the journal by one batch holding `state`, so a long run replays in proportion to
    // the store rather than to its history. The file is swapped whole.
    static void Compact(const std::filesystem::path& journal, const Engine::PrefMap& state);

private:
    static std::string Record(std::span<const Engine::PrefChange> changes);
    void Append(const std::string& record);

    std::unique_ptr<Engine::PrefStoreBackend> inner_;
    int fd_ = -1;
};
