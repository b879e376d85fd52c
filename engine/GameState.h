#pragma once
// The parts of the game state, each with its own header: the well, the session,
// the words and the music state. The engine holds one of each.

#include "engine/MusicState.h"
#include "engine/Session.h"
#include "engine/Well.h"
#include "engine/Words.h"
