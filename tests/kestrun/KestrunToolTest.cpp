// The build-time tool makes what the installed program reads: its configuration companion must decrypt,
// through the library the program loads, to exactly the digest of the configuration file.
#include "tests/kestrun/KestrunTestSupport.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <vector>

using namespace kestruntest;
using testsupport::ReadBytes;

namespace
{

std::string Quoted(const std::string& argument)
{
    return "'" + argument + "'";
}

// Runs the tool with the given standard input; returns its exit code. Its messages go to the test log.
int RunTool(const std::vector<std::string>& arguments, const std::string& standardInput,
            const std::string& redirection = "")
{
    std::signal(SIGPIPE, SIG_IGN); // a tool that stops early must not end the test
    std::string command = Quoted(kTool.string());
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    command += redirection;
    FILE* pipe = ::popen(command.c_str(), "w");
    if (pipe == nullptr)
        return -1;
    std::fwrite(standardInput.data(), 1, standardInput.size(), pipe);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

} // namespace

using KestrunTool = KestrunFixture;

TEST_F(KestrunTool, TheConfigCompanionDecryptsToTheConfigDigest)
{
    const auto config =
        m_folder.Write("config.ini", "[LANGUAGE]\r\nLanguage=0\r\nDisplay_language_codes=0\r\n");
    ASSERT_EQ(RunTool({"config-companion", config.string()}, kPassword + "\n"), 0);

    const std::string companionLine = FirstLine(ReadBytes(m_folder / "config.ini.aec"));
    const std::string digest = m_crypto.FileDigest(config);
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(m_crypto.DecryptText(companionLine, "::", kPassword), digest);
    EXPECT_EQ(m_crypto.DecryptText(companionLine, "::", "another installation's password"), "");
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(KestrunTool, FilesAndTextsOfTheToolDecryptThroughTheLibrary)
{
    const std::string settings = "[ADMIN]\r\nComputerName=pc-lab\r\n";
    const auto clear = m_folder.Write("admin.ini", settings);
    ASSERT_EQ(
        RunTool({"encrypt-file", clear.string(), (m_folder / "admin.ini.aes").string()}, kPassword + "\r\n"),
        0);
    m_crypto.DecryptFile(m_folder / "admin.ini.aes", m_folder / "opened.ini", kPassword);
    EXPECT_EQ(ReadBytes(m_folder / "opened.ini"), settings) << "a CR LF after the password is not part of it";

    ASSERT_EQ(
        RunTool({"decrypt-file", (m_folder / "admin.ini.aes").string(), (m_folder / "tool.ini").string()},
                kPassword + "\n"),
        0);
    EXPECT_EQ(ReadBytes(m_folder / "tool.ini"), settings);

    ASSERT_EQ(RunTool({"encrypt-text", "::", "clear text"}, kPassword + "\n",
                      " > " + Quoted((m_folder / "text.txt").string())),
              0);
    EXPECT_EQ(m_crypto.DecryptText(FirstLine(ReadBytes(m_folder / "text.txt")), "::", kPassword),
              "clear text");
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(KestrunTool, TheToolRefusesWithoutAPasswordOrWithWrongArguments)
{
    const auto config = m_folder.Write("config.ini", "[LANGUAGE]\r\n");
    struct Case
    {
        const char* label;
        std::vector<std::string> arguments;
        std::string standardInput;
        int exitCode;
    };
    const Case cases[] = {
        {"no password", {"config-companion", config.string()}, "", 1},
        {"empty password", {"config-companion", config.string()}, "\n", 1},
        {"missing configuration",
         {"config-companion", (m_folder / "none.ini").string()},
         kPassword + "\n",
         1},
        {"wrong password",
         {"decrypt-file", config.string(), (m_folder / "out.ini").string()},
         kPassword + "\n",
         1},
        {"unknown command", {"encrypt", config.string()}, "", 2},
        {"missing argument", {"encrypt-file", config.string()}, "", 2},
        {"no command", {}, "", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(RunTool(c.arguments, c.standardInput), c.exitCode);
        EXPECT_FALSE(std::filesystem::exists(m_folder / "config.ini.aec"));
        EXPECT_FALSE(std::filesystem::exists(m_folder / "out.ini"));
    }
}
