/*
 * Puts the isOn flag in front of the calls that start a vibration in the plug-in. Awake
 * initialises the plug-in and loads the flag from the stored preferences; the Tap methods test it
 * and forward the call, except for cancelling. The pattern methods get their timings from
 * GetPattern. instance() hands out the cached component, else one found among the loaded objects,
 * else a new one.
 */
#include "audio/vibration_system.h"

#include "core/save/user_preferences.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/vibration.h"

namespace pw {

PW_REGISTER_COMPONENT(VibrationSystem)

void VibrationSystem::Declare(TypeBuilder<VibrationSystem>& t) {
    t.field("isOn", &VibrationSystem::isOn)
        .field("pattern0", &VibrationSystem::pattern0)
        .op("TapVibrateCustom", &VibrationSystem::TapVibrateCustom)
        .op("TapVibratePatternOnce", &VibrationSystem::TapVibratePatternOnce)
        .op("TapVibratePatternUnlimited", &VibrationSystem::TapVibratePatternUnlimited)
        .op("TapVibrate", &VibrationSystem::TapVibrate)
        .op("TapCancelVibrate", &VibrationSystem::TapCancelVibrate)
        .op("TapPopVibrate", &VibrationSystem::TapPopVibrate)
        .op("TapPeekVibrate", &VibrationSystem::TapPeekVibrate)
        .op("TapNopeVibrate", &VibrationSystem::TapNopeVibrate);
}

namespace {
Handle<VibrationSystem> gInstance;
}  // namespace

VibrationSystem* VibrationSystem::instance() {
    // Nothing here keeps the component across scene loads, so the cached handle is tested on each
    // call and a new search follows when it is empty.
    if (VibrationSystem* cached = gInstance.get()) return cached;
    // Only an active one: an inactive one has not read the setting nor set up the plug-in.
    VibrationSystem* found = Engine::Current().FindObjectOfType<VibrationSystem>();
    if (!found) found = GameObject::Create("VibrationSystem")->AddComponent<VibrationSystem>();
    gInstance = found;
    return found;
}

void VibrationSystem::Awake() {
    Vibration::Get().plugin().Init();
    // Replaces whatever value isOn was given through its declared field.
    isOn = UserPreferences::instance()->playerData.vibrations;
}

void VibrationSystem::TapVibrateCustom(int time) {
    if (isOn) Vibration::Get().plugin().Vibrate(time);
}

void VibrationSystem::TapVibratePatternOnce(int patternId) {
    // -1 asks for no repeat, so the pattern runs through once.
    if (isOn) Vibration::Get().plugin().Vibrate(GetPattern(patternId), -1);
}

void VibrationSystem::TapVibratePatternUnlimited(int patternId) {
    // 0 makes the pattern repeat from its first entry, and it is ended with TapCancelVibrate. isOn
    // is tested only when the pattern starts.
    if (isOn) Vibration::Get().plugin().Vibrate(GetPattern(patternId), 0);
}

void VibrationSystem::TapVibrate() {
    if (!isOn) return;
    const RuntimePlatform p = Device::platform();
    if (p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer)
        Vibration::Get().plugin().VibrateDefault();
}

void VibrationSystem::TapCancelVibrate() {
    // There is no isOn test, because a repeating pattern begun while the setting was on must still
    // be stoppable after it is turned off.
    Vibration::Get().plugin().Cancel();
}

void VibrationSystem::TapPopVibrate() {
    if (isOn) Vibration::Get().plugin().VibratePop();
}

void VibrationSystem::TapPeekVibrate() {
    if (isOn) Vibration::Get().plugin().VibratePeek();
}

void VibrationSystem::TapNopeVibrate() {
    if (isOn) Vibration::Get().plugin().VibrateNope();
}

std::vector<int64_t> VibrationSystem::GetPattern(int patternId) const {
    // The enum's custom value, 1, takes this branch too: it is logged and gets the same timings as
    // 0. The result is a copy, so a caller may change it without altering pattern0.
    if (patternId != static_cast<int>(VibrationPatterns::standard))
        Log::Warning("Vibration patter id " + std::to_string(patternId) +
                     " not found. Running with pattern id 0");
    return pattern0;
}

}  // namespace pw
