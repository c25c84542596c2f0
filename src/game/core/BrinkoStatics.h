#pragma once

// The helpers and constants that the whole game shares: the namespace BrinkoStatics, by topic.
#include "game/core/statics/Combat.h"
#include "game/core/statics/Constants.h"
#include "game/core/statics/Device.h"
#include "game/core/statics/Enums.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Places.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/core/statics/Texts.h"
