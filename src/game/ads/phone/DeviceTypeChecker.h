#pragma once

class DeviceTypeChecker {
public:
    enum class ENUM_Device_Type { Tablet, Phone, other };

    /// A tablet is large, and less than twice as long as it is wide.
    static ENUM_Device_Type GetDeviceType();
    static float DeviceDiagonalSizeInInches();
};
