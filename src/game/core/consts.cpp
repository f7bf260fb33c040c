/*
 * Converts the screen's pixel size into design units and holds the one shared server clock, built
 * on first use.
 */
#include "game/core/consts.h"

#include "game/core/shell.h"
#include "game/net/server_timer_util.h"

namespace iron {

double Consts::viewWidth() {
    return ironOathForMobile::screenSize.width / screenScale;
}

double Consts::viewHeight() {
    return ironOathForMobile::screenSize.height / screenScale;
}

ServerTimerUtil& Consts::sertimer() {
    static ServerTimerUtil clock;
    return clock;
}

} // namespace iron
