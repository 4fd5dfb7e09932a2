#pragma once
#include <string>

#include "game/settings/Money.h"
#include "game/settings/ProductItemType.h"

// One offer: what it grants (type, amount), which product of its kind (id), and its price.
struct ProductInfo {
    ProductItemType type = ProductItemType::unit;
    int id = 0;
    int amount = 0;
    Money price = Money::NOT_AVAILABLE;

    // The text form is the name of the kind ("coin").
    std::string ToString() const { return std::string(ProductItemTypeName(type)); }
    bool operator==(const ProductInfo&) const = default;
};
