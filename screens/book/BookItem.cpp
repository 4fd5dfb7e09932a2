/*
 * Binds a list entry to its widgets: a level already made shows its picture, label and count, a
 * locked one just the locked widget.
 */
#include "screens/book/BookItem.h"

#include "core/numbers/NumericExtension.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"
#include "game/data/GameData.h"
#include "screens/rewards/Visibility.h"

void BookItem::SetData(std::shared_ptr<DataBase> d) {
    ScrollViewItemBase::SetData(d);
    // Null data, or data of another type, gives null here and leaves both widgets hidden.
    realData = std::dynamic_pointer_cast<Data>(d);
    // Both go off first, since the item may have shown an entry of the other kind before.
    Visibility::Set(widNormal.get(), false);
    Visibility::Set(widLocked.get(), false);
    if (!realData) return;
    isUnlocked = !realData->locked;
    if (!isUnlocked) {
        Visibility::Set(widLocked.get(), true);
    } else {
        Visibility::Set(widNormal.get(), true);
        if (realData->level != level)
            if (auto* t = texUnit.get()) t->texture(GameData::GetUnitTexture(UnitType::Block, realData->level));
        if (auto* l = lblLevel.get()) l->text(GameData::ConvertLevelToLabel(realData->level));
        if (auto* l = lblCount.get()) l->text(Tavix::NumericExtension::FormatNumber(realData->count));
    }
    level = realData->level;
}
