#pragma once
// A marker the scene puts on some track figures; it has no behaviour of its own.
#include "engine/Component.h"

class ThiefAI : public engine::Component {};
