#pragma once

#include <memory>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

// What the game asks of the device it runs on. The frontend reports the window
// size; tests set whatever they need.
class Device {
public:
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    NetworkReachability Reachability() const { return reachability_; }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }
    bool IsOnline() const { return reachability_ != NetworkReachability::NotReachable; }

    // One vibration pulse. A desktop has no motor, so the pulses are only counted.
    void Vibrate() { ++vibrations_; }
    int VibrationCount() const { return vibrations_; }

    // The process-wide device. A fresh one serves until another is installed;
    // installing null puts a fresh one back.
    static void Install(std::shared_ptr<Device> device);
    static Device& Current();

private:
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    NetworkReachability reachability_ = NetworkReachability::ViaLocalArea;
    int vibrations_ = 0;
};

} // namespace engine
