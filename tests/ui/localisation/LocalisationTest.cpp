/*
 * Drives text lookup, the label component built on it and the language settings against a small
 * in-memory pack, then checks the shipped CSV and the authored language list. The pack, the
 * settings singleton and the preference store are process-wide, so the fixture replaces them
 * before each test and resets them afterwards. A language change reaches existing labels by
 * broadcast, which the tests see as new label text without stepping a frame. The last two tests
 * use no fixture and read the content on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UIFont.h"
#include "engine/widgets/UILabel.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/localisation/Localization2.h"
#include "ui/localisation/UILocalize2.h"

using namespace Tavix;

namespace {

// A pack with an English column and a Korean column; "@only.en" has no Korean text.
constexpr const char* kPack =
    "key,en,ko\n"
    "@hello,Hello,Annyeong\n"
    "@fmt1,Score {0},Jeomsu {0}\n"
    "@fmt8,{0}{1}{2}{3}{4}{5}{6}{7},{0}{1}{2}{3}{4}{5}{6}{7}\n"
    "@fmt9,A{0}{8},B{0}{8}\n"
    "@needs2,{0} and {1},{0} geurigo {1}\n"
    "@coin,coins,doneun\n"
    "@only.en,Only English,\n"
    "@grouped,\"{0:N0} pts\",\"{0:N0} jeom\"\n";

class LocTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        Engine::Localization::Reset();
        Engine::Localization::LoadCSV(kPack);
        auto* s = LanguageSettings::instance();
        // The singleton outlives each test, so its list is copied here and put back in TearDown.
        // LanguageSettingsAsset below compares that list with the shipped pack and would otherwise
        // see the two test entries.
        saved_ = s->settings;
        s->settings = {{"en", "Fonts/TestEnHeader", "Fonts/TestEnNormal", "Fonts/TestEnNumber"},
                       {"ko", "Fonts/TestKoHeader", "Fonts/TestKoNormal", "Fonts/TestKoNumber"}};
        s->fontNormal = LanguageSettings::ResolveFont("Fonts/TestShared", "DejaVuSans");
    }
    void TearDown() override {
        LanguageSettings::instance()->settings = saved_;
        Engine::Localization::Reset();
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }

    // Returns a label whose text is already composed: activation wakes UILocalize2, which reads
    // key and keyValue, so callers can check text() at once.
    Engine::UILabel* LocalizedLabel(const std::string& key, const std::string& keyValue = {}) {
        auto* go = Engine::GameObject::Create("label");
        go->SetActive(false);  // authored fields are set before the component wakes
        auto* label = go->AddComponent<Engine::UILabel>();
        auto* loc = go->AddComponent<UILocalize2>();
        loc->key = key;
        loc->keyValue = keyValue;
        go->SetActive(true);
        return label;
    }

    Engine::World world;
    std::vector<LanguageSetting> saved_;
};

// A text is split at "|||" into lines, and each line at "|" into a format and its arguments.
// Format and arguments alike are looked up when they start with '@', and an unknown key shows as
// itself.
TEST_F(LocTest, ComposesTexts) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Two rows worth tracing: "@hello||||||@hello" holds two separators in a row, so an empty line
    // stands between the greetings. In the last row the first line fills normally, while the
    // second has one argument for two placeholders and stays raw, so a mismatch affects only its
    // own line.
    const Case cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"@hello", "Hello"},
        {"@missing.key", "@missing.key"},
        {"@fmt1|42", "Score 42"},
        {"@fmt1|@coin", "Score coins"},
        {"Total {0}|@hello", "Total Hello"},
        {"@fmt8|a|b|c|d|e|f|g|h", "abcdefgh"},
        // Every one of the eight arguments is looked up on its own.
        {"@fmt8|@coin|@hello|@missing|@only.en|-|@coin|@hello|@coin", "coinsHello@missingOnly English-coinsHellocoins"},
        // Nine arguments: the format shows as it stands.
        {"@fmt9|1|2|3|4|5|6|7|8|9", "A{0}{8}"},
        {"@hello|||@fmt1|7", "Hello\nScore 7"},
        {"@hello||||||@hello", "Hello\n\nHello"},
        {"@only.en", "Only English"},
        // A format that names more arguments than given shows its own text.
        {"@needs2|x", "{0} and {1}"},
        {"@fmt1|x|||@needs2|y", "Score x\n{0} and {1}"},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization2::Get(c.text), c.shown) << c.text;
}

TEST_F(LocTest, EmptyCellFallsBackToTheFirstLanguage) {
    Engine::Localization::language("ko");
    EXPECT_EQ(Localization2::Get("@hello"), "Annyeong");
    EXPECT_EQ(Localization2::Get("@only.en"), "Only English");
}

// The key "hello" gains its '@' when the component wakes, and keyValue serves as the argument:
// "@fmt1" with "5" shows what "@fmt1|5" would.
TEST_F(LocTest, LocalizedLabelComposesAndFollowsTheLanguage) {
    auto* label = LocalizedLabel("hello");
    auto* counted = LocalizedLabel("@fmt1", "5");
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(label->GetComponent<UILocalize2>()->key, "@hello");
    EXPECT_EQ(counted->text(), "Score 5");

    // One call stores the code, switches the pack's language and recomposes both existing labels.
    LanguageSettings::instance()->SetLanguageCode("ko");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("_LANGUAGE", ""), "ko");
    EXPECT_EQ(label->text(), "Annyeong");
    EXPECT_EQ(counted->text(), "Jeomsu 5");
    // The Korean faces now draw every label of the shared font.
    EXPECT_EQ(LanguageSettings::instance()->fontNormal->finalFontName(), "TestKoNormal");

    // Setting text on the component replaces keyValue, not the key, and recomposes in the current
    // language.
    counted->GetComponent<UILocalize2>()->text("9");
    EXPECT_EQ(counted->text(), "Jeomsu 9");
    EXPECT_EQ(counted->GetComponent<UILocalize2>()->keyValue, "9");
}

TEST_F(LocTest, SettingTheStoredCodeAgainChangesNothing) {
    auto* settings = LanguageSettings::instance();
    // This call stores "ko", so that the repeat below meets an equal code. The text set by hand is
    // the probe: a broadcast would replace it with "Annyeong".
    settings->SetLanguageCode("ko");
    auto* label = LocalizedLabel("hello");
    label->text("changed by hand");
    settings->SetLanguageCode("ko");  // no broadcast: the label keeps its text
    EXPECT_EQ(label->text(), "changed by hand");
}

// An empty key means the label is not localized. It must not turn into a lone "@", and neither a
// direct OnLocalize, a language change nor a new argument may overwrite the authored text.
TEST_F(LocTest, EmptyKeyStaysEmptyAndShowsNothing) {
    auto* label = LocalizedLabel("");
    label->text("authored text");
    auto* loc = label->GetComponent<UILocalize2>();
    loc->OnLocalize();
    Engine::Localization::language("ko");
    EXPECT_EQ(loc->key, "");
    EXPECT_EQ(label->text(), "authored text");
    loc->text("arg");
    EXPECT_EQ(label->text(), "authored text");
}

// One label lacks an argument for its format. It falls back to the raw Korean text, and the error
// must not keep the other label from being updated.
TEST_F(LocTest, BroadcastSurvivesAMismatchedPackText) {
    auto* bad = LocalizedLabel("@needs2", "x");
    auto* good = LocalizedLabel("@hello");
    Engine::Localization::language("ko");
    EXPECT_EQ(bad->text(), "{0} geurigo {1}");
    EXPECT_EQ(good->text(), "Annyeong");
}

// "fr" has no settings entry, so the stored code and the language on screen differ:
// GetLanguageCode() keeps "fr" while the pack and the fonts use the first entry, "en".
TEST_F(LocTest, InitStoresTheDeviceCodeAndFallsBackToTheFirstEntry) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DeviceUtil::GetLanguageCode(true), "fr");
    // Moves off "en" first; otherwise the later check for "en" would pass even if Init did
    // nothing.
    Engine::Localization::language("ko");
    LanguageSettings::instance()->Init();
    EXPECT_EQ(LanguageSettings::instance()->GetLanguageCode(), "fr");
    EXPECT_EQ(Engine::Localization::language(), "en");
    EXPECT_EQ(LanguageSettings::instance()->fontNormal->finalFontName(), "TestEnNormal");
    unsetenv("LC_ALL");
    DeviceUtil::GetLanguageCode(true);
}

TEST_F(LocTest, InitAppliesAStoredCode) {
    // Written straight to the preferences, so the language is still "en" when Init runs and only
    // Init can have switched it.
    EncryptedPlayerPrefs::SetString("_LANGUAGE", "ko");
    LanguageSettings::instance()->Init();
    EXPECT_EQ(Engine::Localization::language(), "ko");
}

TEST_F(LocTest, SettingsListAndLookup) {
    auto* s = LanguageSettings::instance();
    EXPECT_EQ(s->GetLanguageCodes(), (std::vector<std::string>{"en", "ko"}));
    // Lookup returns null when no entry matches, so this must stop the test before the pointer is
    // read. Matching is case-sensitive: "KO" does not find "ko".
    ASSERT_NE((*s)["ko"], nullptr);
    EXPECT_EQ((*s)["ko"]->fontHeader, "Fonts/TestKoHeader");
    EXPECT_EQ((*s)["KO"], nullptr);
}

// The shipped pack: every row complete in every language, keys in the pack's syntax, and the
// keys the screens look up present.
TEST(LanguagePackFile, IsCompleteAndHasTheKeysInUse) {
    std::ifstream in(std::string(TAVIX_CONTENT_DIR) + "/language/Localization.csv", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    auto rows = Engine::Localization::ParseCSV(text.str());
    // These checks are ASSERTs because the indexing below would run out of range on a pack with
    // too few rows or columns.
    ASSERT_GE(rows.size(), 2u);
    ASSERT_GE(rows[0].size(), 3u) << "English and at least one more language";
    EXPECT_EQ(rows[0][1], "en");
    std::set<std::string> keys;
    // Row 0 is the header and column 0 the key, so both loops over texts start at 1.
    for (size_t r = 1; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), rows[0].size()) << "row " << r;
        EXPECT_EQ(rows[r][0][0], '@') << rows[r][0];
        // insert().second is false when the key is already in the set, which exposes a duplicate
        // row.
        EXPECT_TRUE(keys.insert(rows[r][0]).second) << "duplicate " << rows[r][0];
        for (size_t c = 1; c < rows[r].size(); ++c) EXPECT_FALSE(rows[r][c].empty()) << rows[r][0] << " " << rows[0][c];
    }
    for (const char* k : {"@g.privacypolicy.url", "@g.contact.url", "@g.moregames.url", "@lang.en"})
        EXPECT_TRUE(keys.count(k)) << k;
    // Each language column needs a row of its own: a column "ko" requires the key "@lang.ko".
    for (size_t c = 1; c < rows[0].size(); ++c) EXPECT_TRUE(keys.count("@lang." + rows[0][c])) << rows[0][c];
}

}  // namespace

namespace {

// The authored language list offers exactly the pack's languages, in the pack's order.
TEST(LanguageSettingsAsset, AuthoredLanguagesAreThePacksColumns) {
    std::ifstream in(std::string(TAVIX_CONTENT_DIR) + "/language/Localization.csv", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto header = Engine::Localization::ParseCSV(text.str()).at(0);
    // Drops the key column, so a header "key,en,ko" leaves {"en", "ko"}. The vector comparison
    // below checks order as well as content.
    std::vector<std::string> columns(header.begin() + 1, header.end());
    auto* s = LanguageSettings::instance();
    EXPECT_EQ(s->GetLanguageCodes(), columns);
    ASSERT_TRUE(s->fontNormal);
    for (const auto& e : s->settings) EXPECT_FALSE(e.fontNormal.empty()) << e.language;
}

}  // namespace
