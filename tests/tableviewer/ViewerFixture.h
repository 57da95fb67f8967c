#pragma once
// The databases the viewer's tests open: a design database built as the installed ones are (the shipped
// schema and shared rows, encrypted through the database builder), plus a few tables and a view that show
// the viewer's own cases.
#include "platform/SqlDatabase.h"

#include "tests/support/TempFolder.h"

#include <QApplication>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace viewertest
{

inline constexpr char kKey[] = "0123456789abcdef0123";

// Notes: an integer key, a text that must not be null, a real, an integer and a column without a type.
// Couples: a table without rowid, keyed by two columns. Journal: numbered by the engine, which keeps its
// own table of numbers beside it. NomsParametres: a view.
inline constexpr char kViewerTablesSql[] = R"(
CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Texte TEXT NOT NULL, Valeur REAL, Compte INTEGER, Libre);
INSERT INTO Notes VALUES (1, 'un', 1.5, 10, 'a'), (2, 'deux', 0.1, 20, NULL), (3, 'trois', NULL, NULL, 7);
CREATE TABLE Couples (Code TEXT, Rang INTEGER, Libelle TEXT, PRIMARY KEY (Code, Rang)) WITHOUT ROWID;
INSERT INTO Couples VALUES ('A', 1, 'premier'), ('A', 2, 'second'), ('B', 1, 'autre');
CREATE TABLE Journal (Id INTEGER PRIMARY KEY AUTOINCREMENT, Quand TEXT);
INSERT INTO Journal (Quand) VALUES ('hier');
CREATE VIEW NomsParametres AS SELECT Id, Nom FROM Parametres;
)";

// Builds "<folder>/<name>" with the design schema, its shared rows and the extra SQL.
std::filesystem::path BuildDesignDatabase(const testsupport::TempFolder& folder, const std::string& key,
                                          const std::string& extraSql = kViewerTablesSql,
                                          const std::string& name = "dimension.sqlite");
// A database holding only the given SQL.
std::filesystem::path BuildDatabaseOf(const testsupport::TempFolder& folder, const std::string& key,
                                      const std::string& sql, const std::string& name);
// A second connection, to read what the viewer wrote (or did not).
std::unique_ptr<platform::TSqlDatabase> Reopen(const std::filesystem::path& file, const std::string& key);
// The value of the first column of the first row of a query, as text ("<null>" for Null), with its type.
std::string QueryText(platform::TSqlDatabase& db, const std::string& sql);

// The one application object of the test program, on the offscreen platform.
QApplication& TestApplication();

} // namespace viewertest
