#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/language/LanguagePack.h"
#include "engine/widgets/UILabel.h"
#include "screens/play/PlayFixture.h"
#include "support/RefusingBackend.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/widgets/ToastMessage.h"

namespace {

class StoreNoticeTest : public PlayFixture {
protected:
    // The messages of the toasts on screen, oldest first.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& t : nav()->toastMessages)
            if (ToastMessage* toast = t.get(); toast && toast->lblMessage) texts.push_back(toast->lblMessage->text());
        return texts;
    }
    using ToastMessage = Tavix::ToastMessage;
};

TEST_F(StoreNoticeTest, ADamagedFileAndUnkeptChangesAreToldOnceEachInTheChosenLanguage) {
    LanguagePack::Register();
    Tavix::LanguageSettings::instance()->Apply("de");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "damaged.sqlite", std::ios::binary) << std::string(5000, 'x');
    Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(dir / "damaged.sqlite"));
    GameData::instance()->SetTutorialFlag("tutorial_show");  // the fresh store knows no first game

    // Nothing is shown under the loading screen, where it could not be read.
    for (int i = 0; i < 30; ++i) {
        world.Step(kDt);
        ASSERT_TRUE(Toasts().empty());
    }
    ASSERT_TRUE(UntilPlayable());
    Frames(2);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_NE(Toasts()[0].find("beschädigt"), std::string::npos) << Toasts()[0];
    Seconds(8);
    EXPECT_TRUE(Toasts().empty()) << "the toast ends by itself";

    // Writes that fail from now on, as on a full disk: one toast at the first, none after.
    Engine::PrefStore::SetCurrent(std::make_unique<Engine::PrefStore>(std::make_unique<RefusingBackend>()));
    ASSERT_TRUE(UntilPlayable());
    ASSERT_TRUE(DropAndWaitForTurn(CellScreen(0, 6)));
    ASSERT_TRUE(UntilPlayable());
    Frames(2);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_NE(Toasts()[0].find("nicht gespeichert"), std::string::npos) << Toasts()[0];
    Seconds(8);
    EXPECT_TRUE(Toasts().empty());
    ASSERT_TRUE(UntilPlayable());
    ASSERT_TRUE(DropAndWaitForTurn(CellScreen(1, 6)));
    ASSERT_TRUE(UntilPlayable());
    Frames(2);
    EXPECT_TRUE(Toasts().empty()) << "told once";
}

}  // namespace
