#pragma once
// The C interface of libkestrun.so, the encryption library that the program loads at start-up.
//
// Texts are zero-terminated 8-bit strings. The two text exports write their result into the caller's
// buffer: *length holds the buffer's capacity on entry and the number of bytes written on return; nothing
// is written past the capacity and no terminating zero is added. On failure *length is 0.
// Every export returns 0 when done and one of the non-zero codes of kestrun::TResult otherwise.
#include <cstdint>

#define KESTRUN_EXPORT __attribute__((visibility("default")))

extern "C"
{
    // Decrypts a text made by encrypting with the same password: three hexadecimal fields (salt, nonce,
    // ciphertext followed by its authentication tag) joined by the separator.
    KESTRUN_EXPORT int DECDecrypt(const char* text, const char* separator, const char* password, char* buffer,
                                  std::uint16_t* length);

    // Writes the MD5 digest of the file's content as 32 lower-case hexadecimal characters.
    KESTRUN_EXPORT int DECMD5FromFile(const char* path, char* buffer, std::uint16_t* length);

    // Decrypts a file made by DECEncryptFromFile. The destination is written only when the whole source
    // was authenticated; otherwise it is left as it was.
    KESTRUN_EXPORT int DECDecryptFromFile(const char* source, const char* destination, const char* password);

    // Encrypts the source file into the destination file.
    KESTRUN_EXPORT int DECEncryptFromFile(const char* source, const char* destination, const char* password);
}
