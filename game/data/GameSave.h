#pragma once

// The rating flag and two switches nothing uses, on plain preferences.
class GameSave {
public:
    static void Rate();
    static bool IsRate();
    static void BloodOn();
    static void BloodOff();
    static bool IsBloodOn();
    static void SlowMotionOn();
    static void SlowMotionOff();
    static bool IsSlowMotion();
};
