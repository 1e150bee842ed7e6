#include "game/services/ads/AdsCapping.h"

#include "game/services/ServicesSettings.h"
#include "game/services/remote/RemoteServicesExecute.h"

AdsCapping::AdsCapping() : Time(ServicesSettings::InterstitialCappingSeconds()) {}

void AdsCapping::OnStart() {
    // One made on demand by a shown interstitial starts with its own capping running: the gate
    // stays closed until that ends.
    if (!IsRunning("CappingRoutine")) IsCanShowInter = true;
    if (IsRemote) {
        // The handler holds a handle, so it is harmless once this component is gone.
        RemoteServicesExecute::Instance()->OnTimeCappingInter.Add([self = engine::Ref<AdsCapping>(this)](int seconds) {
            if (AdsCapping* capping = self.Get()) capping->Time = seconds;
        });
    }
}

void AdsCapping::Capping() {
    if (IsIgnore) return;
    IsCanShowInter = false;
    StartRoutine("CappingRoutine", CappingRoutine(Time));
}

void AdsCapping::ResetCapping() {
    IsCanShowInter = true;
    StopRoutine("CappingRoutine");
}

engine::Routine AdsCapping::CappingRoutine(int seconds) {
    co_await engine::WaitSeconds(seconds);
    IsCanShowInter = true;
}
