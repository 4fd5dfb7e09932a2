/*
 * Covers booleans kept in a replaceable preference store, the editable tag list, and the search
 * for transforms by tag. The store and the tag data are shared static state, so each of those
 * tests sets its own start and clears up at the end.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/scene/Finder.h"
#include "core/prefs/PlayerPrefsExtension.h"
#include "core/scene/TagData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace Tavix;

namespace {
// The map is left open so that a test can read the stored number, or plant one that SetBool does
// not write.
struct MemoryStore : IPreferenceStore {
    std::map<std::string, int32_t> values;
    bool HasKey(const std::string& key) override { return values.count(key) != 0; }
    int32_t GetInt(const std::string& key, int32_t d) override { return values.count(key) ? values[key] : d; }
    bool SetInt(const std::string& key, int32_t v) override {
        values[key] = v;
        return true;
    }
};
}  // namespace

TEST(PlayerPrefsExtension, BooleansAsOneOrZero) {
    auto store = std::make_shared<MemoryStore>();
    PlayerPrefsExtension::store(store);
    EXPECT_TRUE(PlayerPrefsExtension::SetBool("sfx", true));
    EXPECT_EQ(store->values["sfx"], 1);
    PlayerPrefsExtension::SetBool("bgm", false);
    EXPECT_EQ(store->values["bgm"], 0);
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("sfx", false));
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("bgm", true));
    store->values["two"] = 2;
    // The key exists, so the default of true is not used, and 2 does not count as true.
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("two", true));
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("missing", true));
    // Without a store a read still returns, but a write throws, so it cannot be lost unnoticed.
    PlayerPrefsExtension::store(nullptr);
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("sfx", true));
    EXPECT_THROW(PlayerPrefsExtension::SetBool("sfx", true), std::logic_error);
}

TEST(TagData, DefaultsAndEditing) {
    TagData::Reset();
    EXPECT_TRUE(TagData::IsDefaultEngineTag("Player"));
    EXPECT_FALSE(TagData::IsDefaultEngineTag("Root"));
    EXPECT_FALSE(TagData::IsValidTag("Player"));  // no authored asset here
    TagData data;
    // The helper edits data through this pointer, which is why walking data below shows the new
    // tags.
    TagData::EditorHelper helper(&data);
    EXPECT_THROW(helper.UpdateTags(nullptr), std::invalid_argument);
    EXPECT_TRUE(helper.Tags().empty());
    const std::vector<std::string> tags{"Root", "Block"};
    helper.UpdateTags(&tags);
    std::vector<std::string> walked(data.begin(), data.end());
    EXPECT_EQ(walked, tags);
    TagData::Reset();
}

TEST(Finder, TaggedTransformsUnderAParent) {
    Engine::World world;
    auto* parent = Engine::GameObject::Create("p");
    auto* a = Engine::GameObject::Create("a", parent->transform());
    auto* b = Engine::GameObject::Create("b");
    auto* off = Engine::GameObject::Create("off", parent->transform());
    for (auto* go : {a, b, off}) go->tag("Block");
    off->SetActive(false);
    // a and b count; the inactive object is skipped. Under the parent only a is left, since b has
    // no parent.
    EXPECT_EQ(Finder::GetTransformWithTag("Block").size(), 2u);
    auto under = Finder::GetTransformWithTag("Block", parent->transform());
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0], a->transform());
}
