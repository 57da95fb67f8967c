// Two connections on one password-protected database, as two windows of the program, an editor and the
// table viewer hold them: a writer waits for the other one, and is refused with a message saying that the
// database is in use only once the other keeps it longer than the busy timeout.
#include "platform/SqlDatabase.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;

namespace
{

constexpr const char* kKey = "a key of the busy test";

// The busy timeout of the connections a test opens, back to the program's own at the end.
class TScopedBusyTimeout
{
public:
    explicit TScopedBusyTimeout(std::chrono::milliseconds timeout) { TSqlDatabase::SetBusyTimeout(timeout); }
    ~TScopedBusyTimeout() { TSqlDatabase::SetBusyTimeout(TSqlDatabase::kDefaultBusyTimeout); }
    TScopedBusyTimeout(const TScopedBusyTimeout&) = delete;
    TScopedBusyTimeout& operator=(const TScopedBusyTimeout&) = delete;
};

std::int64_t Count(TSqlDatabase& db)
{
    TSqlStatement count = db.Prepare("SELECT count(*) FROM Villes");
    count.Step();
    return std::get<std::int64_t>(count.Column(0));
}

} // namespace

TEST(SqlDatabase, ASecondWriterWaitsForTheFirstAndIsRefusedAsInUseOnlyWhenItKeepsTheDatabase)
{
    testsupport::TempFolder folder;
    const auto file = folder / "dimension.sqlite";
    auto first = TSqlDatabase::Create(file, kKey);
    first->Execute("CREATE TABLE Villes (VilleId INTEGER PRIMARY KEY, Nom TEXT)");
    EXPECT_EQ(TSqlDatabase::BusyTimeout(), TSqlDatabase::kDefaultBusyTimeout);
    EXPECT_GE(TSqlDatabase::kDefaultBusyTimeout, 2s) << "a few seconds for the other writer";

    struct Case
    {
        const char* label;
        std::chrono::milliseconds timeout;
        bool firstFinishes; // the first writer commits 300 ms after the second began to wait
    };
    const Case cases[] = {
        {"the first writer finishes in time", 20s, true},
        {"the first writer keeps the database", 200ms, false},
    };
    int added = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        first->Execute("BEGIN IMMEDIATE");
        first->Execute("INSERT INTO Villes (Nom) VALUES ('first')");
        ++added;
        const TScopedBusyTimeout timeout(c.timeout);
        auto second = TSqlDatabase::OpenExisting(file, kKey);
        EXPECT_EQ(Count(*second), added - 1) << "reading is never refused while the other writes";
        std::thread finisher;
        if (c.firstFinishes)
            finisher = std::thread(
                [&first]
                {
                    std::this_thread::sleep_for(300ms);
                    first->Execute("COMMIT");
                });
        try
        {
            second->Execute("INSERT INTO Villes (Nom) VALUES ('second')");
            ++added;
            EXPECT_TRUE(c.firstFinishes) << "written while the other writer kept the database";
        }
        catch (const SqlBusyError& e)
        {
            EXPECT_FALSE(c.firstFinishes) << "refused without waiting for the other writer";
            EXPECT_EQ(e.what(),
                      "The database [" + file.string() +
                          "] is in use by another program: try again once it has finished with it.");
        }
        if (finisher.joinable())
            finisher.join();
        else
            first->Execute("COMMIT");
        EXPECT_EQ(Count(*second), added);
    }
    EXPECT_EQ(added, 3);
}
