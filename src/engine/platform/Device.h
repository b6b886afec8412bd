#pragma once

#include <string>

namespace Device {

int MemoryMb();
/// The most memory that this process has held.
double PeakMemoryMb();
/// What it holds now.
double ResidentMemoryMb();
/// What it has allocated and not yet freed: unlike the resident size, blind to memory that the allocator keeps back.
double HeapMemoryMb();
float DotsPerInch();
std::string AppVersion();
void KeepScreenAwake(bool isAwake);
/// Only a phone or a tablet takes notice.
void TurnToLandscape();
/// Hands freed memory back to the system.
void ReleaseUnusedMemory();
/// Has large blocks go back to the system as soon as they are freed. For a process that draws.
void KeepLittleFreeMemory();
/// Opens an http or https address in the browser, without a shell. Anything else, and a run without a display, gives
/// false.
bool OpenAddress(const std::string& address);

}  // namespace Device
