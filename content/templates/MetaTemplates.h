#pragma once
#include <string>

#include "engine/core/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Tavix {
class ScrollViewListBase;
}

// The templates of the chef shop, the daily attendance and the collection book with their list
// rows, registered by resource path; Register also enters the panel keys in the panel table.
// Register after the reward panels: the offer buttons check their feedback keys.
struct MetaTemplates final {
    MetaTemplates() = delete;

    static constexpr const char* kShopRow = "UI/ShopChefItem";
    static constexpr const char* kBookItem = "UI/BookItem";

    static void Register();

    static Engine::GameObject* BuildShop();
    static Engine::GameObject* BuildShopChefItem();
    static Engine::GameObject* BuildAttend();
    static Engine::GameObject* BuildBook();
    static Engine::GameObject* BuildBookItem();

    // A vertical recycled list of `width` x `height` canvas units at `pos` with items `itemSize`
    // high: a clipped panel with its scroll view and wrap content, and the list component T.
    template <class T>
    static T* List(Engine::Transform* parent, int width, int height, Engine::Vector3 pos, int itemSize);

private:
    static void FinishList(Tavix::ScrollViewListBase* list, Engine::GameObject* go, int width, int height,
                           int itemSize);
};

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

template <class T>
T* MetaTemplates::List(Engine::Transform* parent, int width, int height, Engine::Vector3 pos, int itemSize) {
    Engine::GameObject* go = Engine::GameObject::Create("List", parent);
    go->transform()->localPosition(pos);
    T* list = go->AddComponent<T>();
    FinishList(list, go, width, height, itemSize);
    return list;
}
