#pragma once
// The game's constant tables, one header per topic; both volumes share every
// value. Include the topic you need, or this header for all of them.

#include "engine/Cues.h"
#include "engine/Geometry.h"
#include "engine/Keys.h"
#include "engine/Odds.h"
#include "engine/Texts.h"
