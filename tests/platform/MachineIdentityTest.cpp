#include "platform/MachineIdentity.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;
using testsupport::TempFolder;

namespace
{

// A fake system where the program folder lies on /dev/vda1, whose UUID is given.
SystemRoots FakeSystem(const TempFolder& folder, const std::string& uuid, const std::string& mountPoint)
{
    folder.Write("proc/self/mountinfo", "22 1 254:1 / " + mountPoint +
                                            " rw,relatime - ext4 /dev/vda1 rw\n"
                                            "30 22 0:26 / /proc rw - proc proc rw\n");
    std::filesystem::create_directories(folder / "dev/disk/by-uuid");
    folder.Write("dev/vda1", "");
    folder.Write("dev/vda2", "");
    std::filesystem::create_symlink("../../vda2",
                                    folder / "dev/disk/by-uuid/99999999-0000-0000-0000-000000000000");
    if (!uuid.empty())
        std::filesystem::create_symlink("../../vda1", folder / ("dev/disk/by-uuid/" + uuid));
    return {folder / "proc", folder / "dev"};
}

} // namespace

TEST(MachineIdentity, SerialIsTheFirst32BitsOfTheProgramFileSystemUuid)
{
    struct Case
    {
        std::string uuid;
        std::optional<std::uint32_t> serial;
    };
    const Case cases[] = {
        {"0c0ffee0-1234-4abc-9def-001122334455", 0x0C0FFEE0u},
        {"1A2B-3C4D", 0x1A2B3C4Du},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.uuid);
        TempFolder folder;
        const SystemRoots roots = FakeSystem(folder, c.uuid, "/");
        EXPECT_EQ(FileSystemUuidSerial(folder / "dev", roots), c.serial);
    }
}

TEST(MachineIdentity, AFileOutsideTheDiskMountHasNoUuid)
{
    TempFolder folder;
    const SystemRoots roots = FakeSystem(folder, "0c0ffee0-1234-4abc-9def-001122334455", "/no/such/mount");
    EXPECT_EQ(FileSystemUuidSerial(folder.Path(), roots), std::nullopt);
}

TEST(MachineIdentity, HostNameIsKnown)
{
    EXPECT_FALSE(HostName().empty());
}
