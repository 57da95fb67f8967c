#pragma once
// Shared pieces of the encryption library tests: where the built files are, the library opened directly
// (to call its exports with other buffers than the program passes), and a fixture holding the program's
// wrapper with the real library loaded and a recorder of the messages it shows.
#include "kestrun/Kestrun.h"
#include "platform/CryptoLibrary.h"
#include "platform/UserMessages.h"

#include "tests/support/TempFolder.h"

#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace kestruntest
{

inline const std::filesystem::path kLibraryFolder = KESTRUN_TEST_LIBRARY_FOLDER;
inline const std::filesystem::path kRenamedExportsFolder = KESTRUN_TEST_RENAMED_EXPORTS_FOLDER;
inline const std::filesystem::path kTool = KESTRUN_TEST_TOOL;

inline const std::string kPassword = "a run-time key source, long enough";

// The wrapper calls the exports through its own pointer types: they must be the library's declarations.
static_assert(std::is_same_v<platform::TCryptoLibrary::TDecryptFunction, decltype(&DECDecrypt)>);
static_assert(std::is_same_v<platform::TCryptoLibrary::TDigestFunction, decltype(&DECMD5FromFile)>);
static_assert(std::is_same_v<platform::TCryptoLibrary::TFileFunction, decltype(&DECDecryptFromFile)>);
static_assert(std::is_same_v<platform::TCryptoLibrary::TFileFunction, decltype(&DECEncryptFromFile)>);

class TDirectLibrary
{
public:
    TDirectLibrary()
        : m_handle(::dlopen((kLibraryFolder / platform::TCryptoLibrary::kLibraryFileName).c_str(), RTLD_NOW))
    {
        if (m_handle == nullptr)
            throw std::runtime_error(::dlerror());
    }
    ~TDirectLibrary() { ::dlclose(m_handle); }
    TDirectLibrary(const TDirectLibrary&) = delete;
    TDirectLibrary& operator=(const TDirectLibrary&) = delete;

    decltype(&DECDecrypt) Decrypt() const { return Export<decltype(&DECDecrypt)>("DECDecrypt"); }
    decltype(&DECMD5FromFile) Digest() const { return Export<decltype(&DECMD5FromFile)>("DECMD5FromFile"); }
    decltype(&DECDecryptFromFile) DecryptFile() const
    {
        return Export<decltype(&DECDecryptFromFile)>("DECDecryptFromFile");
    }
    decltype(&DECEncryptFromFile) EncryptFile() const
    {
        return Export<decltype(&DECEncryptFromFile)>("DECEncryptFromFile");
    }

private:
    template <typename Function>
    Function Export(const char* name) const
    {
        return reinterpret_cast<Function>(::dlsym(m_handle, name));
    }

    void* m_handle;
};

class KestrunFixture : public ::testing::Test
{
protected:
    void SetUp() override { m_crypto.LoadCryptoLibrary(kLibraryFolder); }

    testsupport::TempFolder m_folder;
    platform::TRecordingMessages m_messages;
    platform::ScopedUserMessages m_scope{m_messages};
    platform::TCryptoLibrary m_crypto;
    TDirectLibrary m_direct;
};

} // namespace kestruntest
