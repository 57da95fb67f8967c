#include "platform/CryptoLibrary.h"

#include "platform/StratovaError.h"
#include "platform/UserMessages.h"

#include <algorithm>
#include <array>
#include <dlfcn.h>
#include <string_view>

namespace platform
{
namespace
{

// Texts shorter than two characters count as empty. Characters, not bytes: texts are UTF-8 in memory.
bool IsEmptyText(std::string_view text)
{
    const auto characters = std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return characters < 2;
}

void RequireText(std::string_view text, const char* messageWhenEmpty)
{
    if (IsEmptyText(text))
        throw StratovaError(messageWhenEmpty);
}

// Runs one call of the library; a failure is shown and the call's result stays at its "no result" value.
template <typename Call>
void ShowingFailures(Call&& call)
{
    try
    {
        call();
    }
    catch (const StratovaError& e)
    {
        ShowError(e.what());
    }
}

// Calls a text export with the result buffer of the calling convention and keeps exactly the returned
// number of characters, never more than the buffer holds, whatever the library reports. A call that
// reports a failure gives no result, whatever it left in the buffer.
template <typename Export, typename... Arguments>
std::string CallTextExport(Export function, Arguments... arguments)
{
    std::array<char, TCryptoLibrary::kResultCapacity> buffer{};
    std::uint16_t length = TCryptoLibrary::kResultCapacity;
    if (function(arguments..., buffer.data(), &length) != 0)
        return {};
    return std::string(buffer.data(), std::min<std::size_t>(length, buffer.size()));
}

} // namespace

void TCryptoLibrary::TLibraryClose::operator()(void* handle) const
{
    ::dlclose(handle);
}

void TCryptoLibrary::LoadCryptoLibrary(const std::filesystem::path& folder)
{
    void* handle = ::dlopen((folder / kLibraryFileName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw StratovaError("Could not load the [Kestrun] DLL: The application can not continued!");
    m_handle.reset(handle);
}

void TCryptoLibrary::ReleaseCryptoLibrary()
{
    m_handle.reset();
}

void TCryptoLibrary::RequireLibrary() const
{
    if (!m_handle)
        throw StratovaError("This feature cannot be used!");
}

void* TCryptoLibrary::RequireExport(const char* name) const
{
    void* function = ::dlsym(m_handle.get(), name);
    if (function == nullptr)
        throw StratovaError(std::string("Could not find the function [") + name + "] into the DLL");
    return function;
}

std::string TCryptoLibrary::DecryptText(const std::string& text, const std::string& separator,
                                        const std::string& password)
{
    std::string clearText;
    ShowingFailures(
        [&]
        {
            RequireLibrary();
            RequireText(separator, "The separator for decryption is empty!");
            RequireText(password, "The password for decryption is empty!");
            RequireText(text, "The string for decryption is empty!");
            const auto decrypt = reinterpret_cast<TDecryptFunction>(RequireExport("DECDecrypt"));
            clearText = CallTextExport(decrypt, text.c_str(), separator.c_str(), password.c_str());
        });
    return clearText;
}

std::string TCryptoLibrary::FileDigest(const std::filesystem::path& path)
{
    std::string digest;
    ShowingFailures(
        [&]
        {
            RequireLibrary();
            RequireText(path.native(), "The string is empty!");
            const auto digestOf = reinterpret_cast<TDigestFunction>(RequireExport("DECMD5FromFile"));
            digest = CallTextExport(digestOf, path.c_str());
        });
    return digest;
}

void TCryptoLibrary::CallFileExport(const char* name, const std::filesystem::path& source,
                                    const std::filesystem::path& destination, const std::string& password,
                                    const char* failure)
{
    RequireLibrary();
    const auto function = reinterpret_cast<TFileFunction>(RequireExport(name));
    if (function(source.c_str(), destination.c_str(), password.c_str()) != 0)
        throw StratovaError("The file [" + source.string() + "] could not be " + failure + "!");
}

void TCryptoLibrary::DecryptFile(const std::filesystem::path& source,
                                 const std::filesystem::path& destination, const std::string& password)
{
    CallFileExport("DECDecryptFromFile", source, destination, password, "decrypted");
}

void TCryptoLibrary::EncryptFile(const std::filesystem::path& source,
                                 const std::filesystem::path& destination, const std::string& password)
{
    CallFileExport("DECEncryptFromFile", source, destination, password, "encrypted");
}

} // namespace platform
