#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "ui/list/ScrollViewItemBase.h"

namespace Engine {
class GameObject;
class UILabel;
class UITexture;
}  // namespace Engine

// One entry of the collection book: a crate level made, its picture and how many were made; or
// the locked entry of the next level.
class BookItem : public Tavix::ScrollViewItemBase {
public:
    class Data : public DataBase {
    public:
        Data(int id, int level_, int count_, bool locked_) : DataBase(id), level(level_), count(count_), locked(locked_) {}
        int level = 0;
        int count = 0;
        bool locked = false;
    };

    // --- authored ---
    Engine::Ref<Engine::GameObject> widNormal;
    Engine::Ref<Engine::GameObject> widLocked;
    Engine::Ref<Engine::UITexture> texUnit;
    Engine::Ref<Engine::UILabel> lblLevel;
    Engine::Ref<Engine::UILabel> lblCount;

    std::shared_ptr<Data> realData;
    // The level whose picture is loaded.
    int level = -1;
    bool isUnlocked = false;

    void SetData(std::shared_ptr<DataBase> d) override;
};
