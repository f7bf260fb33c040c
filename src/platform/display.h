#pragma once

// Everything that a screen is built from.

#include "platform/asset_manager.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/node.h"
#include "platform/numbers.h"
#include "platform/scroll_container.h"
#include "platform/singleton.h"
#include "platform/text_field.h"
#include "platform/text_input.h"
