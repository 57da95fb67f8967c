#pragma once
// The two identifiers of the machine that the administrator settings store.
#include <cstdint>
#include <string>

// The serial number of the file system holding the program, as "1A2B-3C4D"; "0000-0000" when unknown.
std::string GetVolumeSerial();
std::string FormatVolumeSerial(std::uint32_t serial);
std::string GetComputerNameText();
