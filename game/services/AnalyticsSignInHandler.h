#pragma once
// Whether analytics is ready to take events. Nothing in the game sets it: it stays false until a
// real analytics service signs in, so no event leaves the device.
class AnalyticsSignInHandler {
  public:
    static bool isInitialize;
};
