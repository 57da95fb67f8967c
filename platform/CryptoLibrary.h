#pragma once
// The program's access to the encryption library libkestrun.so. The library is loaded once from the
// program's "bin" folder; each export is looked up by name at every call, so a library without an export
// fails only the feature that needs it. The text calls show their own failures in an error box and carry
// on with an empty text, which callers treat as "no result". The file calls raise every failure, a refusal
// by the library included, so that no caller goes on as if a file had been written.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform
{

class TCryptoLibrary
{
public:
    // The signatures of the library's exports.
    using TDecryptFunction = int (*)(const char* text, const char* separator, const char* password,
                                     char* buffer, std::uint16_t* length);
    using TDigestFunction = int (*)(const char* path, char* buffer, std::uint16_t* length);
    using TFileFunction = int (*)(const char* source, const char* destination, const char* password);

    static constexpr const char* kLibraryFileName = "libkestrun.so";
    // Capacity of the result buffer of the text calls.
    static constexpr std::uint16_t kResultCapacity = 255;

    TCryptoLibrary() = default;
    TCryptoLibrary(const TCryptoLibrary&) = delete;
    TCryptoLibrary& operator=(const TCryptoLibrary&) = delete;

    // Loads kLibraryFileName from the folder; throws StratovaError
    // "Could not load the [Kestrun] DLL: The application can not continued!" when it cannot.
    void LoadCryptoLibrary(const std::filesystem::path& folder);
    void ReleaseCryptoLibrary();
    bool IsLoaded() const { return m_handle != nullptr; }

    // The clear text of a text encrypted with the separator and the password; "" on any failure.
    std::string DecryptText(const std::string& text, const std::string& separator,
                            const std::string& password);
    // The MD5 digest of the file as 32 lower-case hexadecimal characters; "" on any failure.
    std::string FileDigest(const std::filesystem::path& path);
    // Throw StratovaError when the library is not loaded, the export is missing or the call fails ("The
    // file [source] could not be decrypted!" / "... encrypted!"); the destination is then as it was.
    void DecryptFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                     const std::string& password);
    void EncryptFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                     const std::string& password);

private:
    struct TLibraryClose
    {
        void operator()(void* handle) const;
    };

    void RequireLibrary() const;
    void* RequireExport(const char* name) const;
    void CallFileExport(const char* name, const std::filesystem::path& source,
                        const std::filesystem::path& destination, const std::string& password,
                        const char* failure);

    std::unique_ptr<void, TLibraryClose> m_handle;
};

} // namespace platform
