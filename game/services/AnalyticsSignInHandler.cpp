/*
 * Holds the flag that Analytics::Report tests before forwarding an event.
 */
#include "game/services/AnalyticsSignInHandler.h"

bool AnalyticsSignInHandler::isInitialize = false;
