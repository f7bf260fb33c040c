/*
 * Makes an item's icon from its key and adds item counts.
 */
#include "game/goods/base_goods.h"

#include "game/goods/cacher_goods.h"
#include "platform/display.h"
#include "platform/numbers.h"

namespace iron {

std::shared_ptr<Image> BaseGoods::makeIcon() const {
    return make<Image>(CacherGoods::get(iconKey));
}

int addCounts(int a, int b) {
    // Adding as double avoids int overflow: 2147483647 + 1 reaches toInt() as 2147483648.
    return toInt(static_cast<double>(a) + b);
}

} // namespace iron
