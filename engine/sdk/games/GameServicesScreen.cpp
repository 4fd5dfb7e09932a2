/*
 * Shows the platform's saved leaderboards or achievements as a panel of text lines over the game.
 * Each public opener flattens the data into lines and passes them to Open, which replaces a screen
 * already showing, stores the title and lines, and then calls Build to create the widgets from
 * them. The text is a snapshot: scores or sign-ins that arrive later appear only when a screen is
 * opened again.
 */
#include "engine/sdk/games/GameServicesScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/sdk/games/GameServices.h"
#include "engine/sdk/games/GameServicesSettings.h"
#include "engine/sdk/overlay/OverlayBackKey.h"
#include "engine/sdk/overlay/OverlayWidgets.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"

namespace Engine {
namespace {

// Build starts at y 500 and steps down 70 a line, so the fourteenth sits at 500 - 13 * 70 = -410,
// above the Close button at -760.
constexpr size_t kMaxLines = 14;

// The store holds a name for the local player only; other players show their id.
std::string NameOf(const std::string& userId) {
    const auto& d = GameServices::data();
    return userId == d.playerId ? d.playerName : userId;
}

}  // namespace

GameServicesScreen* GameServicesScreen::current() { return World::Get().FindObjectOfType<GameServicesScreen>(); }

GameServicesScreen* GameServicesScreen::OpenLeaderboards() {
    auto settings = GameServicesSettings::Current();
    std::vector<std::string> lines;
    for (const auto& [board, rows] : GameServices::data().boards) {
        // The board's name takes a line of its own, so one board with 13 players already fills the
        // screen.
        lines.push_back(settings->LeaderboardName(board));
        for (const auto& row : GameServices::Ranked(board))
            lines.push_back(std::to_string(row.rank) + ".  " + NameOf(row.userId) + "   " + std::to_string(row.value));
    }
    if (lines.empty()) lines.push_back(settings->Shown(&GameServicesSettings::Texts::noScores));
    return Open(settings->Shown(&GameServicesSettings::Texts::leaderboards), std::move(lines));
}

GameServicesScreen* GameServicesScreen::OpenAchievements() {
    auto settings = GameServicesSettings::Current();
    const std::string done = settings->Shown(&GameServicesSettings::Texts::done) + " ";
    std::vector<std::string> lines;
    // Percentages are rounded down, so 99.9 shows as 99% and 100% appears only once it is reached.
    for (const auto& [id, a] : GameServices::data().achievements)
        lines.push_back((a.completed ? done : "") + settings->AchievementName(id) + "   " +
                        std::to_string(static_cast<int>(std::floor(a.percentCompleted))) + "%");
    if (lines.empty()) lines.push_back(settings->Shown(&GameServicesSettings::Texts::noAchievements));
    return Open(settings->Shown(&GameServicesSettings::Texts::achievements), std::move(lines));
}

GameServicesScreen* GameServicesScreen::Open(const std::string& title, std::vector<std::string> lines) {
    // Destroyed at once rather than deferred, so that current() cannot find the old screen beside
    // the new one.
    if (auto* open = current()) Engine::DestroyImmediate(open->gameObject());
    auto* panel = OverlayWidgets::Panel("GameServicesScreen", 15, true);
    auto* screen = panel->gameObject()->AddComponent<GameServicesScreen>();
    panel->gameObject()->AddComponent<OverlayBackKey>();
    screen->title_ = title;
    screen->lines_ = std::move(lines);
    if (screen->lines_.size() > kMaxLines) screen->lines_.resize(kMaxLines);
    // Comes last because it reads the title and the shortened lines.
    screen->Build();
    return screen;
}

void GameServicesScreen::Build() {
    Transform* t = transform();
    OverlayWidgets::Block(t, "Backdrop", {0, 0, 0}, 4000, 4000, Color(0.05f, 0.2f, 0.15f, 0.97f), 0);
    OverlayWidgets::Label(t, "Title", title_, 72, {0, 700, 0}, 1000, Color::white(), 1);
    auto settings = GameServicesSettings::Current();
    auto localUser = GameServices::localUser();
    std::string player = settings->Shown(localUser.authenticated ? &GameServicesSettings::Texts::signedIn : &GameServicesSettings::Texts::signedOut);
    // Replaces the three characters of the first "{0}"; a text without the mark is shown
    // unchanged.
    if (auto at = player.find("{0}"); at != std::string::npos) player.replace(at, 3, localUser.userName);
    player_ = player;
    OverlayWidgets::Label(t, "Player", player, 36, {0, 610, 0}, 1000, Color(0.75f, 0.9f, 0.8f), 1);
    float y = 500;
    for (size_t i = 0; i < lines_.size(); ++i, y -= 70)
        OverlayWidgets::Label(t, "Line" + std::to_string(i), lines_[i], 44, {0, y, 0}, 1000, Color::white(), 1);
    // The button's callback holds a Ref instead of the bare pointer, so a press after the screen
    // is gone does nothing.
    Ref<GameServicesScreen> self(this);
    OverlayWidgets::Button(t, "Close", settings->Shown(&GameServicesSettings::Texts::close), {0, -760, 0}, 400, 130, Color(0.2f, 0.55f, 0.3f), 2, [self] {
        if (auto* s = self.get()) s->Close();
    });
}

// Deferred destruction, because the call comes from the callback of a button that belongs to this
// very object.
void GameServicesScreen::Close() { Engine::Destroy(gameObject()); }

}  // namespace Engine
