/*
 * Tests the CSV parser by itself, then the static Localization store built on it: loading on first
 * use from a registered resource or a loader function, choosing a language, falling back for
 * absent texts and telling listeners about a change.
 */
#include "WidgetFixture.h"

#include "engine/core/Resources.h"
#include "engine/widgets/LocalizationListener.h"
#include "engine/widgets/TextAsset.h"

namespace Engine::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(LocalizationCsv, AwkwardCells) {
    struct Case {
        std::string csv;
        Rows rows;
    };
    for (const Case& c : std::vector<Case>{
             {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
             {"k,\"x, y\"\n", {{"k", "x, y"}}},                            // comma inside quotes
             {"k,\"line1\nline2\"\r\nn,2\r\n", {{"k", "line1\nline2"}, {"n", "2"}}},  // newline inside, CRLF rows
             {"k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},              // doubled quotes
             {"\xEF\xBB\xBFk,v", {{"k", "v"}}},                            // byte order mark
             {"k,,\n\n\nm,1", {{"k", "", ""}, {"m", "1"}}},                // empty cells kept, blank lines skipped
             {"k,\"\"", {{"k", ""}}},                                      // empty quoted cell
         }) {
        EXPECT_EQ(Localization::ParseCSV(c.csv), c.rows) << c.csv;
    }
    // An open quote swallows commas and line ends up to the end of the input, so the parser throws
    // instead of returning a wrongly joined row.
    EXPECT_THROW(Localization::ParseCSV("k,\"never closed\nx,y"), LocalizationError);
}

// Looks its text up anew on each call, so the text shows the language in force at the last notice,
// and the counter shows how many notices came.
class Shown : public Component, public LocalizationListener {
public:
    std::string key, text;
    int calls = 0;
    void OnLocalize() override {
        ++calls;
        text = Localization::Get(key);
    }
};

// The empty last cell of @HELLO and the line break inside @MULTI are deliberate; the lookups below
// depend on both.
const char* kPack =
    "KEY,en,ko,ja\n"
    "@HELLO,Hello,\"안녕, 세상\",\n"
    "@MULTI,\"two\nlines\",두 줄,二行\n";

TEST_F(WidgetTest, LookupFallsBackToTheFirstLanguageAndTheKey) {
    Resources::Register("Localization", std::make_shared<TextAsset>(kPack));
    // Registering the resource loads nothing yet; the language query on the next line is what
    // triggers the load.
    EXPECT_FALSE(Localization::localizationHasBeenSet());
    EXPECT_EQ(Localization::knownLanguages(), (std::vector<std::string>{"en", "ko", "ja"}));
    EXPECT_TRUE(Localization::localizationHasBeenSet());
    EXPECT_EQ(Localization::language(), "en");
    EXPECT_EQ(Localization::Get("@MULTI"), "two\nlines");
    Localization::language("ko");
    EXPECT_EQ(Localization::Get("@HELLO"), "안녕, 세상");
    Localization::language("ja");
    EXPECT_EQ(Localization::Get("@HELLO"), "Hello");  // empty cell: the first language's text
    EXPECT_EQ(Localization::Get("@MISSING"), "@MISSING");
    Localization::language("fr");  // not in the pack: the first column
    EXPECT_EQ(Localization::language(), "en");
}

// A fuzzed pack: a header naming 20,000 languages over 20,000 one-text rows. Padding each row to
// the header's width asked for 12.8 GB; the table must stay in proportion to the file.
TEST_F(WidgetTest, AWideHeaderOverShortRowsLoadsInProportionToTheFile) {
    std::string pack = "KEY";
    for (int i = 0; i < 20000; ++i) pack += ",l" + std::to_string(i);
    pack += "\n";
    for (int i = 0; i < 20000; ++i) pack += "@k" + std::to_string(i) + ",t" + std::to_string(i) + "\n";
    pack += "@full,first,second\n";
    Localization::LoadCSV(pack);
    // The KEY column is not counted as a language.
    EXPECT_EQ(Localization::knownLanguages().size(), 20000u);
    EXPECT_EQ(Localization::Get("@k19999"), "t19999");
    Localization::language("l7");  // a column the short rows lack: the first language's text
    EXPECT_EQ(Localization::Get("@k5"), "t5");
    // Languages are numbered from l0, so l1 is the second text column, which only the @full row
    // fills.
    Localization::language("l1");
    EXPECT_EQ(Localization::Get("@full"), "second");
}

TEST_F(WidgetTest, LoaderTakesPrecedenceAndClearingTheFlagReloads) {
    // The resource holds "Hello" for the same key, so getting "Hallo" proves that the loader was
    // asked first.
    Resources::Register("Localization", std::make_shared<TextAsset>(kPack));
    int loads = 0;
    std::string pack = "KEY,de\n@HELLO,Hallo\n";
    Localization::loadFunction([&](const std::string& name) -> std::optional<std::string> {
        ++loads;
        EXPECT_EQ(name, "Localization");
        return pack;
    });
    EXPECT_EQ(Localization::Get("@HELLO"), "Hallo");
    EXPECT_EQ(Localization::Get("@HELLO"), "Hallo");
    EXPECT_EQ(loads, 1);
    // The loader captures the pack by reference, but the new text shows only after the flag is
    // cleared and the next lookup loads again.
    pack = "KEY,de\n@HELLO,Servus\n";
    Localization::localizationHasBeenSet(false);
    EXPECT_EQ(Localization::Get("@HELLO"), "Servus");
    EXPECT_EQ(loads, 2);
}

TEST_F(WidgetTest, ABrokenPackIsReportedAndLeavesKeysShowing) {
    // The capture has to exist before the lookup, because the load and its message happen inside
    // Get.
    LogCapture capture;
    Resources::Register("Localization", std::make_shared<TextAsset>("KEY,en\n@A,\"open"));
    EXPECT_EQ(Localization::Get("@A"), "@A");
    // A failed load leaves the flag unset, and the lookup hands back the key instead of throwing.
    EXPECT_FALSE(Localization::localizationHasBeenSet());
    EXPECT_TRUE(capture.Has("unterminated"));
}

TEST_F(WidgetTest, ChangingLanguageTellsInactiveObjectsToo) {
    Resources::Register("Localization", std::make_shared<TextAsset>(kPack));
    auto* active = GameObject::Create("a")->AddComponent<Shown>();
    auto* hiddenGo = GameObject::Create("b");
    auto* hidden = GameObject::Create("child", hiddenGo->transform())->AddComponent<Shown>();
    // The listener's own object stays switched on; it is inactive only through its parent.
    hiddenGo->SetActive(false);
    active->key = hidden->key = "@MULTI";
    Localization::language("ko");
    EXPECT_EQ(active->text, "두 줄");
    EXPECT_EQ(hidden->text, "두 줄");
    // One language change must give one call, not one for loading the pack and another for the
    // switch.
    EXPECT_EQ(hidden->calls, 1);
}

}  // namespace
}  // namespace Engine::testing
