/*
 * Tells phones from tablets by the shape of the screen first and by its diagonal in inches second.
 */
#include "game/ads/phone/DeviceTypeChecker.h"

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"

DeviceTypeChecker::ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    constexpr float kLargestPhoneInches = 6.5f;
    const bool isLong = std::max(Screen::Width(), Screen::Height()) >= 2 * std::min(Screen::Width(), Screen::Height());
    // 1080 by 2400 is a phone at once, as 2400 is at least 2160. For 1536 by 2048 the diagonal of
    // 2560 pixels decides: at 264 dots per inch it is 9.7 inches, a tablet.
    return isLong || DeviceDiagonalSizeInInches() <= kLargestPhoneInches ? ENUM_Device_Type::Phone
                                                                         : ENUM_Device_Type::Tablet;
}

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    return glm::length(Vec2(Screen::Size())) / Device::DotsPerInch();
}
