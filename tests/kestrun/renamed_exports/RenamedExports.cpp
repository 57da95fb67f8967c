// A library with the file name of the encryption library whose exports carry other names.
#include <cstdint>

#define RENAMED_EXPORT extern "C" __attribute__((visibility("default")))

RENAMED_EXPORT int DECDecryptText(const char*, const char*, const char*, char*, std::uint16_t* length)
{
    *length = 0;
    return 1;
}

RENAMED_EXPORT int DECMD5FromPath(const char*, char*, std::uint16_t* length)
{
    *length = 0;
    return 1;
}

RENAMED_EXPORT int DECDecryptFile(const char*, const char*, const char*)
{
    return 1;
}

RENAMED_EXPORT int DECEncryptFile(const char*, const char*, const char*)
{
    return 1;
}
