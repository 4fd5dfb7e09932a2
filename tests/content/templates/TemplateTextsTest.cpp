// Every word a template shows comes from the language pack: a label either carries a pack key
// that every language of the pack writes, or holds no words at all (numbers, signs).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/language/LanguagePack.h"
#include "content/templates/BoardTemplates.h"
#include "content/templates/GameTemplates.h"
#include "content/templates/PlayScreenTemplates.h"
#include "content/templates/TitleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "engine/storage/PrefStore.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UILabel.h"
#include "core/numbers/NumericExtension.h"
#include "game/data/GameData.h"
#include "ui/binding/BindUILabel.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/localisation/UILocalize2.h"
#include "ui/tween/TweenLabelCounter.h"

namespace {

// A word: two letters in a row. "II" (the pause sign) and "X3" (an amount) are not words.
bool HasWord(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return text != "II";
    return false;
}

class TemplateTexts : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        world = std::make_unique<Engine::World>();
        ASSERT_TRUE(LanguagePack::Register());
        GameData::instance()->Init();
        GameTemplates::Register();
        PlayScreenTemplates::Register();
        TitleTemplates::Register();
        ReadPack();
    }
    void TearDown() override {
        Tavix::LanguageSettings::instance()->SetLanguageCode("en");
        world.reset();
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }

    // The pack's keys with the languages whose cell is empty.
    void ReadPack() {
        std::ifstream in(LanguagePack::Path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto rows = Engine::Localization::ParseCSV(text.str());
        ASSERT_FALSE(rows.empty());
        const std::vector<std::string>& header = rows[0];
        for (size_t r = 1; r < rows.size(); ++r) {
            std::set<std::string>& missing = pack[rows[r][0]];
            for (size_t c = 1; c < header.size(); ++c)
                if (c >= rows[r].size() || rows[r][c].empty()) missing.insert(header[c]);
        }
    }

    // Why a key (possibly "key|argument") is not fit to show, or empty when it is.
    std::string KeyFault(const std::string& composed) const {
        const std::string key = composed.substr(0, composed.find('|'));
        auto it = pack.find(key[0] == '@' ? key : "@" + key);
        if (it == pack.end()) return "key not in the pack";
        if (!it->second.empty()) return "no text in " + *it->second.begin();
        return {};
    }

    // Every text fault of one template, each as "object: text (why)".
    std::vector<std::string> Faults(Engine::GameObject* root) const {
        std::vector<std::string> out;
        auto add = [&](const Engine::Component* c, const std::string& text, const std::string& why) {
            out.push_back(c->gameObject()->name() + ": \"" + text + "\" (" + why + ")");
        };
        auto checkFormat = [&](const Engine::Component* c, const std::string& format) {
            if (!format.empty() && format[0] == '@') {
                if (std::string why = KeyFault(format); !why.empty()) add(c, format, why);
            } else if (HasWord(format)) {
                add(c, format, "words outside the pack");
            }
        };
        for (auto* l : root->GetComponentsInChildren<Engine::UILabel>(true)) {
            if (auto* loc = l->GetComponent<Tavix::UILocalize2>(); loc && !loc->key.empty()) {
                if (std::string why = KeyFault(loc->key); !why.empty()) add(l, loc->key, why);
            } else if (HasWord(l->text())) {
                add(l, l->text(), "words outside the pack");
            }
        }
        for (auto* t : root->GetComponentsInChildren<Engine::TextRenderer>(true)) {
            if (auto* loc = t->GetComponent<Tavix::UILocalize2>(); loc && !loc->key.empty()) {
                if (std::string why = KeyFault(loc->key); !why.empty()) add(t, loc->key, why);
            } else if (HasWord(t->text)) {
                add(t, t->text, "words outside the pack");
            }
        }
        for (auto* b : root->GetComponentsInChildren<Tavix::BindUILabel>(true)) checkFormat(b, b->format);
        for (auto* c : root->GetComponentsInChildren<Tavix::TweenLabelCounter>(true)) checkFormat(c, c->format);
        return out;
    }

    std::unique_ptr<Engine::World> world;
    std::map<std::string, std::set<std::string>> pack;
};

TEST_F(TemplateTexts, EveryTemplateShowsOnlyTextsOfThePack) {
    const std::vector<std::string> paths = Engine::Resources::TemplatePaths();
    ASSERT_GT(paths.size(), 30u);
    for (const std::string& path : paths) {
        auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
        ASSERT_TRUE(prefab) << path;
        Engine::GameObject* go = prefab->Instantiate(nullptr);
        if (!go) continue;
        for (const std::string& fault : Faults(go)) ADD_FAILURE() << path << " > " << fault;
        Engine::DestroyImmediate(go);
    }
}

// The board's "full" notice is world text: it is written in the language in force when the board
// is built, and follows every later change like the panels' labels.
TEST_F(TemplateTexts, TheBoardsFullNoticeFollowsTheLanguage) {
    Tavix::LanguageSettings::instance()->SetLanguageCode("es");
    Engine::GameObject* board = Engine::Resources::Load<Engine::Prefab>(BoardTemplates::kBoardScene)->Instantiate(nullptr);
    Engine::TextRenderer* text = nullptr;
    for (auto* loc : board->GetComponentsInChildren<Tavix::UILocalize2>(true))
        if (loc->key == "@gameover.full") text = loc->GetComponent<Engine::TextRenderer>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "¡Lleno!");
    for (auto [code, shown] : {std::pair{"de", "Voll!"}, std::pair{"en", "Full!"}}) {
        Tavix::LanguageSettings::instance()->SetLanguageCode(code);
        EXPECT_EQ(text->text, shown) << code;
    }
    Engine::DestroyImmediate(board);
}

// A coin balance reads the same on every screen, and as the reward panels' counters write it.
TEST_F(TemplateTexts, EveryCoinBalanceIsWrittenLikeTheOtherCoinAmounts) {
    const std::string expected = Tavix::NumericExtension::FormatNumber(10149);
    int balances = 0;
    for (const std::string& path : Engine::Resources::TemplatePaths()) {
        Engine::GameObject* go = Engine::Resources::Load<Engine::Prefab>(path)->Instantiate(nullptr);
        if (!go) continue;
        for (auto* bind : go->GetComponentsInChildren<Tavix::BindUILabel>(true)) {
            if (bind->dataTypeKey != "COIN") continue;
            ++balances;
            Tavix::DataSetter<void>& setter = *bind;  // as the data store hands over its integer
            setter.OnValueChanged(Tavix::DataValue(10149), Tavix::DataValue());
            Engine::UILabel* label = bind->tweenLabel ? bind->tweenLabel->uiLabel.get() : bind->uiLabel.get();
            ASSERT_NE(label, nullptr) << path;
            EXPECT_EQ(label->text(), expected) << path << " > " << bind->gameObject()->name();
        }
        Engine::DestroyImmediate(go);
    }
    EXPECT_GE(balances, 2) << "the play screen and the shop both show the balance";
}

}  // namespace
