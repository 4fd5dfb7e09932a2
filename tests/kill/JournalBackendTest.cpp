// The journal the kill test judges the store by: its replay must end at the last whole batch and
// drop a batch cut short, or every later verdict of the kill test means nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/kill/JournalBackend.h"

namespace {

class NullBackend final : public Engine::PrefStoreBackend {
public:
    bool Apply(std::span<const Engine::PrefChange>, std::string&) override { return true; }
    bool Clear(std::string&) override { return true; }
};

TEST(JournalBackend, ReplayEndsAtTheLastWholeBatchAndDropsOneCutShort) {
    const auto file = std::filesystem::temp_directory_path() / ("journal_test_" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    {
        JournalBackend j(std::make_unique<NullBackend>(), file);
        std::string error;
        const Engine::PrefChange first[] = {Engine::PrefChange::Set("coins", int32_t{5}),
                                            Engine::PrefChange::Set("name", std::string("a b\n|c")),
                                            Engine::PrefChange::Set("ratio", 0.1f)};
        ASSERT_TRUE(j.Apply(first, error));
        ASSERT_TRUE(j.Clear(error));
        const Engine::PrefChange second[] = {Engine::PrefChange::Set("coins", int32_t{-7}),
                                             Engine::PrefChange::Set("empty", std::string())};
        ASSERT_TRUE(j.Apply(second, error));
        const Engine::PrefChange third[] = {Engine::PrefChange::Delete("coins")};
        ASSERT_TRUE(j.Apply(third, error));
    }
    auto r = JournalBackend::Replay(file);
    EXPECT_EQ(r.batches, 4u);
    EXPECT_EQ(r.last, (Engine::PrefMap{{"empty", std::string()}}));
    EXPECT_EQ(r.previous, (Engine::PrefMap{{"coins", int32_t{-7}}, {"empty", std::string()}}));

    // A kill inside the last record's write leaves it without its end line.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 2);
    r = JournalBackend::Replay(file);
    EXPECT_EQ(r.batches, 3u);
    EXPECT_EQ(r.last, (Engine::PrefMap{{"coins", int32_t{-7}}, {"empty", std::string()}}));
    std::filesystem::remove(file);

    // The first batch's values survive the text format exactly.
    {
        JournalBackend j(std::make_unique<NullBackend>(), file);
        std::string error;
        const Engine::PrefChange first[] = {Engine::PrefChange::Set("name", std::string("a b\n|c")),
                                            Engine::PrefChange::Set("ratio", 0.1f)};
        ASSERT_TRUE(j.Apply(first, error));
    }
    EXPECT_EQ(JournalBackend::Replay(file).last, (Engine::PrefMap{{"name", std::string("a b\n|c")}, {"ratio", 0.1f}}));
    std::filesystem::remove(file);
}

}  // namespace
