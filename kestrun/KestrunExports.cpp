// The four C exports of libkestrun.so: argument checks, the caller's buffer convention, and a guard so
// that no C++ exception ever crosses into the calling program.
#include "kestrun/Kestrun.h"
#include "kestrun/KestrunCore.h"

#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

namespace
{

using kestrun::TResult;

template <typename Operation>
int Guarded(Operation&& operation)
{
    try
    {
        return static_cast<int>(operation());
    }
    catch (...)
    {
        return static_cast<int>(TResult::Failed);
    }
}

// Hands a text result to the caller: at most *length bytes, no terminating zero, *length = bytes
// written. A result that does not fit is a failure rather than a silently cut text.
TResult WriteResult(const std::optional<std::string>& result, char* buffer, std::uint16_t* length)
{
    const std::size_t capacity = *length;
    *length = 0;
    if (!result)
        return TResult::Failed;
    if (result->size() > capacity)
        return TResult::BufferTooSmall;
    std::memcpy(buffer, result->data(), result->size());
    *length = static_cast<std::uint16_t>(result->size());
    return TResult::Done;
}

// The text exports' arguments: a length to report into, a buffer behind it, and every text present.
// On a refusal the length (when there is one) says that nothing was written.
bool AcceptTextCall(std::initializer_list<const char*> texts, const char* buffer, std::uint16_t* length)
{
    if (length == nullptr)
        return false;
    for (const char* text : texts)
        if (text == nullptr)
            buffer = nullptr;
    if (buffer == nullptr)
        *length = 0;
    return buffer != nullptr;
}

} // namespace

extern "C" int DECDecrypt(const char* text, const char* separator, const char* password, char* buffer,
                          std::uint16_t* length)
{
    return Guarded(
        [&]
        {
            if (!AcceptTextCall({text, separator, password}, buffer, length))
                return TResult::InvalidArgument;
            return WriteResult(kestrun::DecryptText(text, separator, password), buffer, length);
        });
}

extern "C" int DECMD5FromFile(const char* path, char* buffer, std::uint16_t* length)
{
    return Guarded(
        [&]
        {
            if (!AcceptTextCall({path}, buffer, length))
                return TResult::InvalidArgument;
            return WriteResult(kestrun::FileDigestHex(path), buffer, length);
        });
}

extern "C" int DECDecryptFromFile(const char* source, const char* destination, const char* password)
{
    return Guarded(
        [&]
        {
            if (source == nullptr || destination == nullptr || password == nullptr)
                return TResult::InvalidArgument;
            return kestrun::DecryptFile(source, destination, password) ? TResult::Done : TResult::Failed;
        });
}

extern "C" int DECEncryptFromFile(const char* source, const char* destination, const char* password)
{
    return Guarded(
        [&]
        {
            if (source == nullptr || destination == nullptr || password == nullptr)
                return TResult::InvalidArgument;
            return kestrun::EncryptFile(source, destination, password) ? TResult::Done : TResult::Failed;
        });
}
