// kestrun-tool: the build-time side of the encryption library. The password is the first line of
// standard input, never an argument: every local user can read a program's command line.
//
//   kestrun-tool encrypt-file SRC DST
//   kestrun-tool decrypt-file SRC DST
//   kestrun-tool encrypt-text SEPARATOR TEXT        prints the encrypted text
//   kestrun-tool config-companion CONFIG_INI        writes CONFIG_INI.aec
#include "kestrun/KestrunCore.h"

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The separator between the fields of the companion's encrypted digest, as the program reads it.
constexpr std::string_view kCompanionSeparator = "::";
constexpr std::string_view kCompanionExtension = ".aec";

constexpr std::string_view kUsage = "usage: kestrun-tool encrypt-file SRC DST\n"
                                    "       kestrun-tool decrypt-file SRC DST\n"
                                    "       kestrun-tool encrypt-text SEPARATOR TEXT\n"
                                    "       kestrun-tool config-companion CONFIG_INI\n"
                                    "The password is read from the first line of standard input.\n";

class TToolError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

std::string ReadPassword()
{
    std::string line;
    if (!std::getline(std::cin, line))
        throw TToolError("no password on standard input");
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty())
        throw TToolError("the password on standard input is empty");
    return line;
}

void EncryptFile(const std::string& source, const std::string& destination)
{
    if (!kestrun::EncryptFile(source, destination, ReadPassword()))
        throw TToolError("cannot encrypt \"" + source + "\" into \"" + destination + "\"");
}

void DecryptFile(const std::string& source, const std::string& destination)
{
    if (!kestrun::DecryptFile(source, destination, ReadPassword()))
        throw TToolError("cannot decrypt \"" + source +
                         "\": unreadable, not an encrypted file, altered, or a wrong password; \"" +
                         destination + "\" was not written");
}

std::string EncryptText(std::string_view separator, std::string_view text, const std::string& password)
{
    const std::optional<std::string> encrypted = kestrun::EncryptText(text, separator, password);
    if (!encrypted)
        throw TToolError("cannot encrypt the text");
    return *encrypted;
}

// The companion's first line decrypts to exactly the digest text that DECMD5FromFile gives for the file.
void WriteConfigCompanion(const std::string& configuration)
{
    const std::optional<std::string> digest = kestrun::FileDigestHex(configuration);
    if (!digest)
        throw TToolError("cannot read \"" + configuration + "\"");
    const std::string companion = configuration + std::string(kCompanionExtension);
    const std::string line = EncryptText(kCompanionSeparator, *digest, ReadPassword()) + "\n";
    if (!kestrun::WriteFileThroughTemporary(companion, line))
        throw TToolError("cannot write \"" + companion + "\"");
}

int Run(const std::vector<std::string>& arguments)
{
    const std::string command = arguments.empty() ? std::string() : arguments[0];
    if (command == "encrypt-file" && arguments.size() == 3)
        EncryptFile(arguments[1], arguments[2]);
    else if (command == "decrypt-file" && arguments.size() == 3)
        DecryptFile(arguments[1], arguments[2]);
    else if (command == "encrypt-text" && arguments.size() == 3)
        std::cout << EncryptText(arguments[1], arguments[2], ReadPassword()) << '\n';
    else if (command == "config-companion" && arguments.size() == 2)
        WriteConfigCompanion(arguments[1]);
    else
    {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const std::exception& e)
    {
        std::cerr << "kestrun-tool: " << e.what() << '\n';
        return 1;
    }
}
