#pragma once

#include "core/io_error.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace ori9 {

// A server address as the operator gave it (a libpq connection string "host=... dbname=..."
// or a URI "postgresql://user@host/db?sslmode=require"), checked and ready to connect with.
// It never holds a password: libpq takes that from PGPASSWORD, ~/.pgpass or a service file.
class PgAddress {
  public:
    // Throws IoError (Failed) for a string libpq cannot read or one that holds a password;
    // the message never repeats the string itself.
    explicit PgAddress(std::string conninfo);

    const std::string& conninfo() const { return m_conninfo; }
    // The address for messages: user, host, port, database and TLS mode, no password.
    const std::string& Describe() const { return m_described; }
    bool HasConnectTimeout() const { return m_hasTimeout; }

  private:
    std::string m_conninfo;
    std::string m_described;
    bool m_hasTimeout = false;
};

// The seconds a connection attempt waits for a server that does not answer, unless the
// address names its own connect_timeout.
inline constexpr int kPgConnectTimeoutSeconds = 5;

// A libpq message with anything that could hold a password taken out (the password of
// PGPASSWORD, should libpq ever repeat it), cut to its first line.
std::string PgSafeMessage(std::string_view message);

// One query result; PQclear on destruction.
class PgResult {
  public:
    PgResult() = default;
    explicit PgResult(pg_result* result) : m_result(result) {}

    int Rows() const;
    bool IsNull(int row, int column) const;
    std::string Text(int row, int column) const;
    long long Int64(int row, int column) const;
    // The rows a command changed (DELETE, UPDATE, INSERT).
    long long Changed() const;
    // For the connection that read it.
    pg_result* Raw() const { return m_result.get(); }

  private:
    struct Clear {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Clear> m_result;
};

// A parameter of a prepared statement: text, or NULL.
using PgParam = std::optional<std::string>;

// One connection to the server; PQfinish on destruction. Every failure is an IoError naming
// the address: Unreachable when the server does not answer, refuses or lacks the TLS the
// address asks for; WrongKey when the server refuses the password; Failed otherwise.
class PgConnection {
  public:
    explicit PgConnection(const PgAddress& address);
    PgConnection(PgConnection&&) noexcept = default;
    PgConnection& operator=(PgConnection&&) noexcept = default;

    const std::string& Describe() const { return m_described; }

    // A statement without parameters (schema, transactions, LISTEN).
    PgResult Execute(const std::string& sql);
    void Prepare(const std::string& name, const std::string& sql, int parameters);
    PgResult Run(const std::string& name, const std::vector<PgParam>& parameters);
    // From now on the server plans each prepared statement once and keeps that plan:
    // planning a short search costs the server more than running it.
    void KeepPlans();
    // A statement with parameters that the server plans for the values each time, even
    // after KeepPlans (in one round trip all the same).
    PgResult RunPlannedForValues(const std::string& sql, const std::vector<PgParam>& parameters);

    // Notifications that arrived on `channel` since the last call, read without waiting.
    int TakeNotifications();
    // Waits at most `timeout` for a notification; the count that arrived.
    int WaitForNotifications(std::chrono::milliseconds timeout);

    [[noreturn]] void Fail(const std::string& doing, pg_result* result = nullptr) const;

  private:
    struct Finish {
        void operator()(pg_conn* connection) const;
    };
    PgResult Checked(pg_result* result, const std::string& doing);

    PgResult RunPipelined(const std::vector<std::string>& statements, std::size_t answering,
                          const std::vector<PgParam>& parameters);

    std::unique_ptr<pg_conn, Finish> m_connection;
    std::string m_described;
    bool m_keepsPlans = false;
};

// A transaction on one connection: rolled back unless committed.
class PgTransaction {
  public:
    explicit PgTransaction(PgConnection& connection);
    ~PgTransaction();
    PgTransaction(const PgTransaction&) = delete;
    PgTransaction& operator=(const PgTransaction&) = delete;
    void Commit();

  private:
    PgConnection& m_connection;
    bool m_open = true;
};

} // namespace ori9
