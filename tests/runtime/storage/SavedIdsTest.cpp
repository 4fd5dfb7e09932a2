#include <gtest/gtest.h>

#include "runtime/device/AdvertisingIdProvider.h"
#include "runtime/device/DeviceUtil.h"
#include "SavedFixture.h"

using Tavix::AdvertisingIdProvider;
using Tavix::DeviceUtil;

namespace {

// A platform that takes requests and answers when the test says so.
class FakeProvider final : public AdvertisingIdProvider {
public:
    bool Request(Answer answer) override {
        ++requests;
        pending = std::move(answer);
        return true;
    }
    int requests = 0;
    Answer pending;
};

class SavedIds : public SavedTest {
protected:
    void TearDown() override {
        AdvertisingIdProvider::current(nullptr);
        SavedTest::TearDown();
    }
    std::vector<std::string> answers;
    std::function<void(const std::string&)> collect = [this](const std::string& id) { answers.push_back(id); };
};

}  // namespace

TEST_F(SavedIds, PerInstallIdIsMadeOnceAndKeptInPlain) {
    std::string id = DeviceUtil::GetUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(raw().GetString("_TX_"), id);
    EXPECT_FALSE(raw().HasKey("_TX__dbl_tx"));
    EXPECT_EQ(DeviceUtil::GetUniqueIdentifier(), id);

    // A stored id is handed out as it is, whatever it holds.
    raw().SetString("_TX_", "kept");
    EXPECT_EQ(DeviceUtil::GetUniqueIdentifier(), "kept");

    // Another installation on the same device gets another id.
    Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    EXPECT_NE(DeviceUtil::GetUniqueIdentifier(), id);
}

TEST_F(SavedIds, DesktopCannotAskSoThePerInstallIdStandsIn) {
    EXPECT_EQ(DeviceUtil::GetAdvertisingIdentifier(), "");
    DeviceUtil::RequestAdvertisingIdentifier(collect);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], raw().GetString("_TX_"));
    EXPECT_EQ(raw().GetString("_ADID_"), raw().GetString("_TX_"));
    EXPECT_EQ(DeviceUtil::GetAdvertisingIdentifier(), answers[0]);
    DeviceUtil::RequestAdvertisingIdentifier(nullptr);  // no callback: nothing to call
}

TEST_F(SavedIds, PlatformAnswersAreStoredOnce) {
    struct Case {
        std::string delivered;
        bool tracking;
        bool expectInstallId;
    };
    const Case cases[] = {
        {"38400000-8cf0-11bd-b23e-10b96e40000d", true, false},
        {"38400000-8cf0-11bd-b23e-10b96e40000d", false, true},  // tracking limited
        {"", true, true},                                       // empty counts as none
    };
    for (const auto& c : cases) {
        raw().DeleteAll();
        answers.clear();
        auto provider = std::make_shared<FakeProvider>();
        AdvertisingIdProvider::current(provider);

        DeviceUtil::RequestAdvertisingIdentifier(collect);
        EXPECT_TRUE(answers.empty());  // later, when the platform answers
        ASSERT_TRUE(provider->pending);
        provider->pending(c.delivered, c.tracking, "ignored error");
        std::string expected = c.expectInstallId ? raw().GetString("_TX_") : c.delivered;
        ASSERT_EQ(answers, std::vector<std::string>{expected});
        EXPECT_EQ(raw().GetString("_ADID_"), expected);
        EXPECT_FALSE(expected.empty());

        // A second answer to the same request is not handed over again.
        provider->pending("other", true, "");
        EXPECT_EQ(answers.size(), 1u);

        // The next request answers at once from the store, without asking.
        DeviceUtil::RequestAdvertisingIdentifier(collect);
        EXPECT_EQ(provider->requests, 1);
        EXPECT_EQ(answers, (std::vector<std::string>{expected, expected}));
    }
}
