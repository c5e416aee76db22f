#pragma once
// A real SQLite database for tests: a fresh temporary directory holding the database (with the
// server tables that the bindings touch) and serving as the log directory, registered and
// focused as the installation instance "kqtest" for as long as the object lives.
#include <string>

#include "support/TempDir.h"

struct sqlite3;

class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& directory() const { return m_directory; }
  const std::string& path() const { return m_path; }

  // Runs SQL on the fixture's own connection; throws std::runtime_error on failure.
  void exec(const std::string& sql);
  // The first column of the first row as text ("" for NULL or no row).
  std::string scalar(const std::string& sql);
  long long count(const std::string& table, const std::string& where = "");
  // Stores a procedure body (inputs ?1..?n; the last statement's rows are the result).
  void addProcedure(const std::string& name, const std::string& body);

  // Real faults: a trigger that raises with the message on every insert (or delete) of the
  // table, and a table that is gone.
  void failInserts(const std::string& table, const std::string& message);
  void failDeletes(const std::string& table, const std::string& message);
  void dropTable(const std::string& table);

  // The contents of a file in the directory ("" when missing).
  std::string readFile(const std::string& name) const;

  static const char* const kInstanceName;

 private:
  TempDir m_tempDir;  // removed after the connection is closed
  std::string m_directory;
  std::string m_path;
  sqlite3* m_db = nullptr;
};
