#pragma once

#include "core/io_error.h"

#include <chrono>
#include <functional>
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
// The seconds one statement may run before the server ends it (a lock held by another
// desk's import included). An import is many statements of a few thousand clients each,
// so no import comes near it.
inline constexpr int kPgStatementTimeoutSeconds = 10;
// The few statements that may run long (renewing the planner's picture after a large
// import, rebuilding an index): the server's limit for them.
inline constexpr int kPgLongStatementTimeoutSeconds = 600;
// How much longer than the server's limit the program waits for an answer (or for the
// server to take what it sends) before it takes the server for stopped and the connection
// for lost: a server whose process hangs answers nothing, not even its own timeout.
inline constexpr int kPgAnswerGraceSeconds = 5;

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
    pg_result* Take() { return m_result.release(); }

  private:
    struct Clear {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Clear> m_result;
};

// A parameter of a prepared statement: text, or NULL.
using PgParam = std::optional<std::string>;

// One connection to the server; PQfinish on destruction. Every failure is an IoError naming
// the address: Unreachable when the server does not answer, refuses, lacks the TLS the
// address asks for, or stops answering (no answer within the statement timeout and its
// grace; the network is watched with TCP keep-alives); WrongKey when the server refuses
// the password; Failed otherwise.
//
// A connection that was lost connects again by itself at its next statement outside a
// transaction, and then runs `whenConnected` (prepared statements, LISTEN); a statement of
// a transaction whose connection was lost is never sent again.
class PgConnection {
  public:
    explicit PgConnection(const PgAddress& address, std::function<void()> whenConnected = {});
    PgConnection(PgConnection&&) noexcept = default;
    PgConnection& operator=(PgConnection&&) noexcept = default;

    const std::string& Describe() const { return m_described; }
    // The server process of this connection (for the server's own views of it).
    int BackendPid() const;
    // True when the connection was lost (the server stopped, the network broke, or the
    // server stopped answering).
    bool Lost() const;
    // Connects again when the connection was lost, then asks the server for an answer;
    // throws IoError (Unreachable) while it cannot be reached.
    void Reconnect();

    // How long a statement may take: the usual limit, or the long one.
    enum class Patience { Usual, Long };
    // A statement without parameters (schema, transactions, LISTEN).
    PgResult Execute(const std::string& sql, Patience patience = Patience::Usual);
    void Prepare(const std::string& name, const std::string& sql, int parameters);
    PgResult Run(const std::string& name, const std::vector<PgParam>& parameters);
    // Runs a prepared statement and hands its rows to `row` one at a time, as they arrive
    // (each a result of one row): a long answer is never held whole. `row` must not use the
    // connection. When `row` throws, the rest of the answer is read and dropped, and the
    // exception goes on.
    void RunRows(const std::string& name, const std::vector<PgParam>& parameters,
                 const std::function<void(const PgResult&)>& row);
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
    friend class PgTransaction;
    struct Finish {
        void operator()(pg_conn* connection) const;
    };
    void Connect();
    void Prepared();
    void EnsureConnected();
    // Sends what is queued and waits for the answer of the statement sent, then reads it.
    PgResult Answer(bool sent, const std::string& doing);
    void Flush(const std::string& doing);
    void AwaitInput(const std::string& doing);
    [[noreturn]] void Abandon(const std::string& doing);
    PgResult Checked(pg_result* result, const std::string& doing);

    PgResult RunPipelined(const std::vector<std::string>& statements, std::size_t answering,
                          const std::vector<PgParam>& parameters);

    std::unique_ptr<pg_conn, Finish> m_connection;
    std::string m_conninfo;
    std::string m_described;
    std::function<void()> m_whenConnected;
    bool m_keepsPlans = false;
    bool m_inTransaction = false;
    bool m_ready = false;      // connected, and `whenConnected` has run
    bool m_connecting = false; // `whenConnected` is running
    int m_waitSeconds = kPgStatementTimeoutSeconds + kPgAnswerGraceSeconds;
};

// A transaction on one connection: rolled back unless committed. A BEGIN that finds the
// connection lost connects again first (nothing of the transaction was sent); a COMMIT
// whose answer is lost is told as such: the server may have stored the change.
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
