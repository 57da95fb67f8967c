#include "foundation/HardwareToolsFct.h"

#include "foundation/ApplicationCls.h"
#include "platform/MachineIdentity.h"
#include "platform/NumberSyntax.h"

std::string FormatVolumeSerial(std::uint32_t serial)
{
    const std::string digits = platform::FormatHexUpper(serial, 8);
    return digits.substr(0, 4) + "-" + digits.substr(4);
}

std::string GetVolumeSerial()
{
    // The program's own folder, not the current folder: the identifier must not depend on where the
    // program was started from.
    return FormatVolumeSerial(platform::VolumeSerialNumber(RunningProgramFile().parent_path()));
}

std::string GetComputerNameText()
{
    return platform::HostName();
}
