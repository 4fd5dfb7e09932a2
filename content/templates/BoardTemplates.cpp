/*
 * Builds the board scene and the theme backgrounds in code and registers each under a resource
 * path. BuildBoardScene creates the GameEnvironment first, then passes it to the goal, next and
 * overlay builders, which store their parts in its fields. Animation clips find their targets by
 * child name, so those names are part of the wiring. Objects that should not show at the start are
 * switched off once their references are in place. Themes are separate roots that differ only in
 * the picture chosen by their id.
 */
#include "content/templates/BoardTemplates.h"

#include <cstdio>
#include <memory>
#include <string>

#include "content/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Ease.h"
#include "game/environment/GameEnvironment.h"
#include "game/environment/GoalUnit.h"
#include "game/environment/NextUnit.h"
#include "game/units/UnitDragGuide.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/effects/ShakeEffect.h"
#include "ui/localisation/UILocalize2.h"

using namespace Engine;
using K = Keyframe;

namespace {

// Draw layers from back to front: the wall, the board with its guide and touch cells (-900 to
// -880), the characters, then the overlay on top.
constexpr int kThemeOrder = -1000;
constexpr int kBoardOrder = -900;
constexpr int kCharacterOrder = 500;
constexpr int kOverlayOrder = 3000;
const Color kLabelShadow{0.16f, 0.08f, 0.1f, 0.55f};
const Color kFullInk = Color::FromBytes(239, 106, 76);

// The group is sorted as one piece at this order, so the small order numbers of the sprites inside
// compare only with each other, not with the board's.
SortingGroup* Group(GameObject* go, int order) {
    auto* g = go->AddComponent<SortingGroup>();
    g->sortingOrder = order;
    return g;
}

// A small crate view (picture with its shadow, and label) for the guest's order and the chef's preview.
void CrateView(Transform* parent, Ref<SpriteRenderer>& face, Ref<TextRenderer>& label) {
    // Both references are outputs: the caller passes its own fields and they are filled here. The
    // label's order 2 puts it over the face at 1.
    face = Ref<SpriteRenderer>(TemplateKit::Sprite(parent, "Face", "Game", "Crate_001", 1));
    label = Ref<TextRenderer>(TemplateKit::Label(parent, "Level", 2, Color::white(), kLabelShadow, {0, 0.02f, 0}));
}

// idle, a "no" shake, a happy hop and the clear jump of a character on path.
void CharacterClips(Animation* anim, const std::string& path, const char* idle, const char* bad, const char* good,
                    const char* clear, const char* work) {
    // No clip starts by itself; playback is left to an explicit call.
    anim->playAutomatically = false;
    // Holds scale 1 and offset 0 for a moment. Playing it brings back the rest pose after a clip
    // that ends elsewhere, such as the clear jump.
    TemplateKit::AddClip(anim, TemplateKit::ScaleClip(idle, path, {K(0, 1), K(0.05f, 1)}, {K(0, 0)}), true);
    // A null name leaves that clip out: the guest has no work clip, the chef no bad or good one.
    // The idle and clear names are used without a check and must be given.
    if (bad) {
        auto c = TemplateKit::ScaleClip(bad, path, {K(0, 1), K(0.5f, 1)});
        // The scale curve stays at 1, so the shake is all rotation. It swings between 8 and -8,
        // dies down and ends at 0, leaving the character upright.
        c->SetCurve(path, ClipProperty::RotationZ,
                    AnimationCurve({K(0, 0), K(0.08f, 8), K(0.18f, -8), K(0.28f, 6), K(0.38f, -4), K(0.5f, 0)}));
        TemplateKit::AddClip(anim, c);
    }
    // Width and height change in opposite directions, which keeps the body's bulk: at 0.1 s it is
    // 1.1 wide and 0.88 high, and dips by 0.04 before the hop to 0.25.
    if (good)
        TemplateKit::AddClip(anim, TemplateKit::SquashClip(good, path, {K(0, 1), K(0.1f, 1.1f), K(0.3f, 0.95f), K(0.45f, 1)},
                                                           {K(0, 1), K(0.1f, 0.88f), K(0.3f, 1.08f), K(0.45f, 1)},
                                                           {K(0, 0), K(0.1f, -0.04f), K(0.3f, 0.25f), K(0.45f, 0)}));
    if (work)
        TemplateKit::AddClip(anim, TemplateKit::SquashClip(work, path, {K(0, 1), K(0.12f, 1.06f), K(0.3f, 1)},
                                                           {K(0, 1), K(0.12f, 0.94f), K(0.3f, 1)},
                                                           {K(0, 0), K(0.12f, -0.05f), K(0.3f, 0)}));
    // Unlike the others, this clip does not return to rest. It ends at scale 1.12 and offset 0.15,
    // and another clip has to take the character back.
    TemplateKit::AddClip(anim, TemplateKit::ScaleClip(clear, path, {K(0, 1), K(0.15f, 1.2f), K(0.35f, 1.12f)},
                                                      {K(0, 0), K(0.15f, 0.35f), K(0.35f, 0.15f)}));
}

void BuildGoal(Transform* parent, GameEnvironment* env) {
    GameObject* go = TemplateKit::Child(parent, "Goal", {-1.55f, 4.05f, 0});
    Group(go, kCharacterOrder);
    auto* goal = go->AddComponent<GoalUnit>();
    auto* listener = TemplateKit::Animated(go);
    goal->animGuest = Ref<Tavix::AnimationEndListener>(listener);
    // The path "Guest" must equal the name of the child created just below, or the clips have
    // nothing to move.
    CharacterClips(listener->anim.get(), "Guest", GoalUnit::ANIM_STATE_IDLE, GoalUnit::ANIM_STATE_BAD,
                   GoalUnit::ANIM_STATE_GOOD, GoalUnit::ANIM_STATE_CLEAR, nullptr);
    GameObject* guest = TemplateKit::Child(go->transform(), "Guest", {-0.55f, 0, 0});
    goal->sprGuest = Ref<SpriteRenderer>(TemplateKit::Sprite(guest->transform(), "Face", "Guest", "guest_001_face", 1));
    // The order: a speech bubble holding the goal crate.
    GameObject* bubble = TemplateKit::Child(go->transform(), "Order", {0.75f, 0.1f, 0});
    auto* b = TemplateKit::Sprite(bubble->transform(), "Bubble", "Game", "bubble", 2);
    // Mirrors the bubble's picture only. A negative scale would also mirror the crate and its
    // label, which are children of the bubble.
    b->flipX = true;
    bubble->transform()->localScale({0.72f, 0.72f, 1});
    GameObject* crate = TemplateKit::Child(bubble->transform(), "Crate", {0.05f, 0.12f, 0});
    // Scales multiply down the tree, so the crate shows at 0.72 * 0.95 = 0.684 of its own size.
    crate->transform()->localScale({0.95f, 0.95f, 1});
    auto* crateGroup = TemplateKit::Child(crate->transform(), "Group");
    // A nested group at 3 lifts the face and label together over the bubble at 2; without it the
    // face's own order 1 would fall behind the bubble.
    Group(crateGroup, 3);
    CrateView(crateGroup->transform(), goal->sprFace, goal->lblLevel);
    env->goalUnit = Ref<GoalUnit>(goal);
    // The pivot is the crate itself, one level above the group, so moving or scaling it carries
    // the whole view along.
    env->_goalUnitPivot = Ref<Transform>(crate->transform());
    // Starts hidden. The references in env are already set, so the guest can be switched on later
    // without any search.
    go->SetActive(false);
}

void BuildNext(Transform* parent, GameEnvironment* env) {
    GameObject* go = TemplateKit::Child(parent, "Next", {1.45f, 3.95f, 0});
    Group(go, kCharacterOrder);
    auto* next = go->AddComponent<NextUnit>();
    auto* listener = TemplateKit::Animated(go);
    next->animChef = Ref<Tavix::AnimationEndListener>(listener);
    // "Chef" must match the child name below. The two nulls are the bad and good clips, which the
    // chef does not have.
    CharacterClips(listener->anim.get(), "Chef", NextUnit::ANIM_STATE_IDLE, nullptr, nullptr, NextUnit::ANIM_STATE_CLEAR,
                   NextUnit::ANIM_STATE_WORK);
    GameObject* chef = TemplateKit::Child(go->transform(), "Chef", {0.45f, 0.25f, 0});
    chef->transform()->localScale({0.8f, 0.8f, 1});
    next->sprChef = Ref<SpriteRenderer>(TemplateKit::Sprite(chef->transform(), "Picture", "Chef", "Player_000", 0));
    auto* counter = TemplateKit::Sprite(go->transform(), "Counter", "Game", "counter", 1, {0.1f, -0.55f, 0});
    counter->transform()->localScale({0.55f, 0.55f, 1});
    // The preview stands on the counter, a little smaller than a board crate.
    Transform* slot = TemplateKit::Child(go->transform(), "Preview", {-0.45f, -0.28f, 0})->transform();
    slot->localScale({0.62f, 0.62f, 1});
    // Puts the preview over the chef (0) and the counter (1) as one piece.
    Group(slot->gameObject(), 2);
    GameObject* block = TemplateKit::Child(slot, "Block");
    CrateView(block->transform(), next->sprBlockFace, next->lblBlockLevel);
    next->widBlock = Ref<GameObject>(block);
    GameObject* coin = TemplateKit::Child(slot, "Coin");
    TemplateKit::Sprite(coin->transform(), "Face", "Game", "Crate_Coin", 1);
    next->lblCoinLevel = Ref<TextRenderer>(TemplateKit::Label(coin->transform(), "Level", 2, Color::FromBytes(128, 72, 8),
                                                              Color(1, 0.97f, 0.75f, 0.9f), {0, 0.03f, 0}));
    next->widCoin = Ref<GameObject>(coin);
    struct Plain {
        const char* name;
        const char* sprite;
        // A pointer to member names which NextUnit field an entry belongs to, so one loop can fill
        // four different fields. A new plain preview needs a table row here and a field of that
        // type.
        Ref<GameObject> NextUnit::*field;
    };
    const Plain plains[] = {{"Chest", "Crate_Chest", &NextUnit::widChest},
                            {"Bomb", "Crate_Bomb", &NextUnit::widBomb},
                            {"LevelUp", "Crate_LevelUp", &NextUnit::widLevelUp},
                            {"LevelUpTop", "Crate_LevelUpTop", &NextUnit::widLevelUpTop}};
    for (const Plain& p : plains) {
        GameObject* v = TemplateKit::Child(slot, p.name);
        TemplateKit::Sprite(v->transform(), "Face", "Game", p.sprite, 1);
        // Applies the entry's pointer to this unit: the "Bomb" row, for example, sets
        // next->widBomb.
        next->*(p.field) = Ref<GameObject>(v);
    }
    // Comes after the block, coin and plain views are stored, since it works on the unit whose
    // fields were just filled.
    next->HideNext();
    env->nextUnit = Ref<NextUnit>(next);
}

void BuildOverlay(Transform* parent, GameEnvironment* env) {
    // The start height is read from env at build time, so a change to tweenOverlayPosFrom after
    // this does not move the overlay built here.
    GameObject* go = TemplateKit::Child(parent, "Overlay", {0, env->tweenOverlayPosFrom, 0});
    Group(go, kOverlayOrder);
    auto* dim = TemplateKit::Sprite(go->transform(), "Dim", "Game", "px", 0);
    dim->color = Color(0.16f, 0.08f, 0.2f, 0.45f);
    // A single sprite stretched far past the 6-unit view. It is a child of the overlay and travels
    // with the panel, so the extra size keeps the screen covered during the move.
    dim->transform()->localScale({150, 260, 1});
    TemplateKit::Sprite(go->transform(), "Panel", "Game", "overlay_panel", 1);
    // The word is a label over the plain panel, so it reads in the player's language.
    TextRenderer* full = TemplateKit::Label(go->transform(), "Full", 1, kFullInk, std::nullopt, {0, 0.05f, 0});
    full->fontSize = 0.62f;
    // Written now as well: the object may already be awake when the key is set.
    auto* word = full->gameObject()->AddComponent<Tavix::UILocalize2>();
    word->key = "@gameover.full";
    word->OnLocalize();
    env->overlay = Ref<Transform>(go->transform());
    go->SetActive(false);
}

GameObject* BuildBoardScene() {
    GameObject* root = GameObject::Create("BoardScene");
    // Added before anything else because the rest of the build writes into its fields.
    auto* env = root->AddComponent<GameEnvironment>();
    env->tweenOverlayEase = Ease::OutBack;
    auto shake = std::make_shared<ShakeEffect>();
    shake->shakeCameraStrength = {0.18f, 0.18f, 0};
    shake->shakeCameraDuration = 0.4f;
    env->shakeDie = shake;

    GameObject* camRoot = TemplateKit::Child(root->transform(), "CameraRoot");
    // The camera hangs under a root of its own and env gets that root. Moving the root shifts the
    // view while the camera keeps its -10 offset from the board plane.
    GameObject* camGo = TemplateKit::Child(camRoot->transform(), "BoardCamera", {0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fitWidth = BoardTemplates::kViewWidth;
    cam->backgroundColor = Color::FromBytes(250, 236, 214);
    env->cameraRoot = Ref<Transform>(camRoot->transform());

    GameObject* themeRoot = TemplateKit::Child(root->transform(), "ThemeRoot");
    env->themeRoot = Ref<Transform>(themeRoot->transform());

    GameObject* canvas = TemplateKit::Child(root->transform(), "Canvas", {BoardTemplates::kCanvasX, BoardTemplates::kCanvasY, 0});
    env->widCanvas = Ref<Transform>(canvas->transform());
    // The middle cell in canvas units: x runs from 0 to 4 and y from 0 to 6. With the canvas at
    // (-2, -3.4) it lies at world (0, -0.4).
    const Vector3 centre{2, 3, 0};
    TemplateKit::Sprite(canvas->transform(), "Grid", "Game", "board_grid", kBoardOrder, centre);
    env->widPivotCenter = Ref<Transform>(TemplateKit::Child(canvas->transform(), "PivotCenter", centre)->transform());

    GameObject* guide = TemplateKit::Child(canvas->transform(), "DragGuide");
    auto* dragGuide = guide->AddComponent<UnitDragGuide>();
    // Parked at x -100, far outside the view, until it is moved. Its order lies between the grid
    // and the touch cells.
    auto* guideV = TemplateKit::Sprite(guide->transform(), "Guide", "Game", "guide", kBoardOrder + 10, {-100, 3, 0});
    dragGuide->guideV = Ref<Transform>(guideV->transform());
    guide->SetActive(false);

    GameObject* cells = TemplateKit::Child(canvas->transform(), "TouchCells");
    // Row 0 is the top row, hence 6 - y. Cell (0, 0) sits at canvas (0, 6), world (-2, 2.6), and
    // cell (4, 6) at canvas (4, 0), world (2, -3.4).
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            // Named "x_y" by board cell: the aiming panel reads the target from the name.
            TemplateKit::Sprite(cells->transform(), std::to_string(x) + "_" + std::to_string(y), "Game", "touch_cell",
                                kBoardOrder + 20,
                                {static_cast<float>(x), static_cast<float>(6 - y), 0});
    // One switch on the parent shows or hides all 35 cells together.
    cells->SetActive(false);
    env->widTouchCells = Ref<GameObject>(cells);

    BuildGoal(root->transform(), env);
    BuildNext(root->transform(), env);
    BuildOverlay(root->transform(), env);
    return root;
}

GameObject* BuildTheme(int id) {
    char name[24];
    // Id 3 gives "Theme_BG_03". The same text names the root and the sprite and ends the atlas
    // path, so the three must stay alike. The buffer has room for the longest int.
    std::snprintf(name, sizeof name, "Theme_BG_%02d", id);
    GameObject* root = GameObject::Create(name);
    auto* wall = TemplateKit::Sprite(root->transform(), "Wall", std::string("Theme/") + name, name, kThemeOrder);
    // The wall covers the screen and has no holes: copied without blending, the cheapest draw.
    auto opaque = std::make_shared<Material>(Shader::Register("Opaque", BlendMode::None, ColorEffect::Normal),
                                                          "Theme wall");
    wall->sharedMaterial(opaque);
    return root;
}

}  // namespace

// Passes on builder functions under their paths; no scene or theme is built here.
void BoardTemplates::Register() {
    Resources::RegisterTemplate(kBoardScene, BuildBoardScene);
    for (int id = 0; id < kThemeCount; ++id) {
        char path[32];
        std::snprintf(path, sizeof path, "Theme/Theme_BG_%02d", id);
        // The id is captured by value because the builder can run after the loop variable is gone.
        Resources::RegisterTemplate(path, [id] { return BuildTheme(id); });
    }
}
