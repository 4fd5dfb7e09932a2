/*
 * Builds an item whose counter hash is derived from its texts.
 */
#include "services/achievements/AchieveItem.h"

#include "services/achievements/AchieveUtil.h"

namespace Tavix::Achievement {

// Members are set in declaration order, so the hash and the hasAction and hasName flags read the
// texts before they are moved from.
AchieveItem::AchieveItem(int32_t id_, std::string category_, std::string action_, std::string name_,
                         AchievePropertyType type_)
    : id(id_),
      hash(AchieveUtil::MakeAchieveItemHash(category_, action_, name_)),
      type(type_),
      category(std::move(category_)),
      hasAction(!action_.empty()),
      action(std::move(action_)),
      hasName(!name_.empty()),
      name(std::move(name_)) {}

}  // namespace Tavix::Achievement
