/*
 * Reaches the client register on a PostgreSQL server through libpq, turning every failure into an
 * IoError whose message carries no password. PgAddress parses the address once and refuses one
 * that holds a password. PgConnection connects with fixed defaults and runs each statement on a
 * nonblocking socket, polling with a limit on silence. It reconnects lazily in EnsureConnected
 * before each request, except inside a transaction. PgResult owns one result and reads its cells,
 * and PgTransaction brackets a change with BEGIN and COMMIT by setting the connection's
 * m_inTransaction flag.
 */
#include "store/pg/pg_connection.h"

#include <libpq-fe.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <poll.h>
#include <sys/socket.h>

namespace ori9 {

namespace {

struct ParsedOptions {
    PQconninfoOption* options = nullptr;
    ~ParsedOptions() { PQconninfoFree(options); }
    // Walks the array up to its entry with a null keyword and returns the first value set for the
    // keyword, or an empty string when none is.
    std::string Value(std::string_view keyword) const {
        for (const PQconninfoOption* option = options; option && option->keyword; ++option) {
            if (keyword == option->keyword && option->val != nullptr) {
                return option->val;
            }
        }
        return {};
    }
};

std::string Describe(const ParsedOptions& parsed) {
    const std::string user = parsed.Value("user");
    std::string host = parsed.Value("host");
    if (host.empty()) {
        host = parsed.Value("hostaddr");
    }
    const std::string port = parsed.Value("port");
    const std::string dbname = parsed.Value("dbname");
    const std::string sslmode = parsed.Value("sslmode");
    // A missing host, or one starting with '/' or '@', is taken as a local socket; it cannot stand
    // in the URI's authority part, so host and port move into the query.
    const bool socket = host.empty() || host.front() == '/' || host.front() == '@';
    std::string text = "postgresql://";
    if (!user.empty()) {
        text += user + "@";
    }
    std::string query;
    if (!socket) {
        text += host;
        if (!port.empty()) {
            text += ":" + port;
        }
    } else {
        if (!host.empty()) {
            query += "host=" + host;
        }
        if (!port.empty()) {
            query += (query.empty() ? "" : "&") + std::string("port=") + port;
        }
    }
    text += "/" + dbname;
    if (!sslmode.empty()) {
        query += (query.empty() ? "" : "&") + std::string("sslmode=") + sslmode;
    }
    return query.empty() ? text : text + "?" + query;
}

// Server notices are dropped instead of being printed by libpq's default processor.
void IgnoreNotice(void*, const char*) {}

// Matched on the message wording; any message containing "authentication failed" counts.
bool MentionsPassword(const std::string& message) {
    return message.find("password authentication failed") != std::string::npos ||
           message.find("no password supplied") != std::string::npos ||
           message.find("authentication failed") != std::string::npos;
}

} // namespace

// The string is parsed here only to check it and describe it; connecting later hands the raw
// string to libpq.
PgAddress::PgAddress(std::string conninfo) : m_conninfo(std::move(conninfo)) {
    ParsedOptions parsed;
    char* error = nullptr;
    parsed.options = PQconninfoParse(m_conninfo.c_str(), &error);
    if (parsed.options == nullptr) {
        // libpq's message quotes the string, which may hold a password: not repeated.
        PQfreemem(error);
        throw IoError(IoError::Kind::Failed, "",
                      "The server address is not a connection string or postgresql:// URI that "
                      "the program can read");
    }
    // Qualified so that it calls the free function above, not a member named Describe.
    m_described = ori9::Describe(parsed);
    if (!parsed.Value("password").empty()) {
        throw IoError(IoError::Kind::Failed, m_described,
                      "The server address " + m_described +
                          " holds a password. Give the password in ~/.pgpass (or PGPASSWORD, "
                          "or a service file) and leave it out of the address.");
    }
    // Only records whether the address sets connect_timeout itself.
    m_hasTimeout = !parsed.Value("connect_timeout").empty();
}

// Keeps only the first line, dropping libpq's DETAIL and HINT lines, and masks each occurrence of
// PGPASSWORD's value. "FATAL: x \nDETAIL: y" becomes "FATAL: x".
std::string PgSafeMessage(std::string_view message) {
    std::string text(message);
    const std::size_t end = text.find('\n');
    if (end != std::string::npos) {
        text.erase(end);
    }
    if (const char* password = std::getenv("PGPASSWORD"); password && *password) {
        const std::string secret = password;
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at)) {
            text.replace(at, secret.size(), "***");
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// PgResult ----------------------------------------------------------------------------

void PgResult::Clear::operator()(pg_result* result) const {
    PQclear(result);
}

// A result holding nothing reads as zero rows.
int PgResult::Rows() const {
    return m_result ? PQntuples(m_result.get()) : 0;
}

bool PgResult::IsNull(int row, int column) const {
    return PQgetisnull(m_result.get(), row, column) != 0;
}

// Copies the byte count libpq reports; a NULL cell reads as an empty string, so callers test
// IsNull when the difference matters.
std::string PgResult::Text(int row, int column) const {
    const char* value = PQgetvalue(m_result.get(), row, column);
    return std::string(value, static_cast<std::size_t>(PQgetlength(m_result.get(), row, column)));
}

// Parses the text form in base 10; a NULL or non-numeric cell reads as 0.
long long PgResult::Int64(int row, int column) const {
    return std::strtoll(PQgetvalue(m_result.get(), row, column), nullptr, 10);
}

// Commands that report no row count give an empty string, read here as 0.
long long PgResult::Changed() const {
    const char* count = PQcmdTuples(m_result.get());
    return count && *count ? std::strtoll(count, nullptr, 10) : 0;
}

// PgConnection -------------------------------------------------------------------------

void PgConnection::Finish::operator()(pg_conn* connection) const {
    PQfinish(connection);
}

PgConnection::PgConnection(const PgAddress& address, std::function<void()> whenConnected)
    : m_conninfo(address.conninfo()), m_described(address.Describe()),
      m_whenConnected(std::move(whenConnected)) {
    // m_connecting stops the SET statement inside Connect from recursing into EnsureConnected.
    // whenConnected is not run on this first connect, only on reconnects.
    m_connecting = true;
    Connect();
    m_connecting = false;
    m_ready = true; // the owner prepares what it needs after its own first look
}

void PgConnection::Connect() {
    // Defaults first: what the address names itself overrides them (libpq keeps the last).
    // Keep-alives find a network that broke while nothing was asked; the user timeout
    // drops a connection whose sent bytes stay unacknowledged.
    const std::string timeout = std::to_string(kPgConnectTimeoutSeconds);
    // expand_dbname is 1, so the whole address stands in the dbname slot and overrides the
    // defaults before it. client_encoding comes after it, so UTF8 holds whatever the address says.
    // With these keep-alives an idle broken network is noticed about 10 + 3 × 5 = 25 seconds after
    // the last traffic; tcp_user_timeout is 20000 ms.
    const char* keywords[] = {"connect_timeout",     "application_name",
                              "keepalives",          "keepalives_idle",
                              "keepalives_interval", "keepalives_count",
                              "tcp_user_timeout",    "dbname",
                              "client_encoding",     nullptr};
    const char* values[] = {timeout.c_str(),    "ori9", "1",    "10", "5", "3", "20000",
                            m_conninfo.c_str(), "UTF8", nullptr};
    // A fresh session plans statements the server's way, so the flag is cleared until KeepPlans is
    // called on it.
    m_keepsPlans = false;
    m_connection.reset(PQconnectdbParams(keywords, values, 1));
    if (!m_connection) {
        throw IoError(IoError::Kind::Failed, m_described,
                      "The client register on " + m_described + " cannot be used: out of memory");
    }
    if (PQstatus(m_connection.get()) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(m_connection.get());
        // libpq words the cause after the address it tried ("connection to server at ...
        // failed: FATAL: ..."): the cause is what the operator needs.
        std::string cause = message;
        // From "connection to server at h, port 5432 failed: FATAL:  password authentication
        // failed for user x" this leaves "password authentication failed for user x"; 8 is the
        // length of "failed: ".
        if (const auto failed = cause.find("failed: "); failed != std::string::npos) {
            cause = cause.substr(failed + 8);
        }
        if (cause.starts_with("FATAL:")) {
            cause = cause.substr(6);
        }
        while (!cause.empty() && cause.front() == ' ') {
            cause.erase(0, 1);
        }
        // Tested on the whole message, so wording before "failed: " still counts.
        if (MentionsPassword(message)) {
            throw IoError(
                IoError::Kind::WrongKey, m_described,
                "The server " + m_described +
                    " refused the password (see ~/.pgpass or PGPASSWORD): " + PgSafeMessage(cause));
        }
        throw IoError(IoError::Kind::Unreachable, m_described,
                      "The client register on " + m_described +
                          " cannot be reached: " + PgSafeMessage(cause));
    }
    PQsetNoticeProcessor(m_connection.get(), IgnoreNotice, nullptr);
    // Every wait for the server is a poll with a limit (AwaitInput), never a blocking read.
    if (PQsetnonblocking(m_connection.get(), 1) != 0) {
        Fail("connecting");
    }
    // Runs on every connect, so a reconnected session gets the usual statement timeout again.
    Execute("SET statement_timeout = '" + std::to_string(kPgStatementTimeoutSeconds) + "s'");
}

int PgConnection::BackendPid() const {
    return PQbackendPID(m_connection.get());
}

// Also true before the first connect ends and after Abandon, both of which leave m_ready false.
bool PgConnection::Lost() const {
    return !m_ready || PQstatus(m_connection.get()) != CONNECTION_OK;
}

void PgConnection::EnsureConnected() {
    if (m_connecting || !Lost()) {
        return;
    }
    // A reconnect here would run the rest of the change outside its transaction, so the change
    // fails instead.
    if (m_inTransaction) {
        Fail("the connection was lost during a change, which was not stored");
    }
    // Cleared first so that a failed reconnect leaves Lost true and the next request tries again.
    m_ready = false;
    m_connecting = true;
    try {
        Connect();
        if (m_whenConnected) {
            m_whenConnected();
        }
    } catch (...) {
        m_connecting = false;
        throw;
    }
    m_connecting = false;
    m_ready = true;
}

// libpq can report a connection as OK after the server restarted; SELECT 1 exposes that, and one
// fresh connect follows only when the failure left the connection lost.
void PgConnection::Reconnect() {
    EnsureConnected();
    try {
        Execute("SELECT 1");
    } catch (const IoError&) {
        if (!Lost()) {
            throw;
        }
        // The server was restarted since the last statement: connect anew.
        EnsureConnected();
        Execute("SELECT 1");
    }
}

// Prefers the result's own message and falls back to the connection's. The kind depends on whether
// the connection is lost at the moment of failure, so a dropped socket reads as Unreachable rather
// than Failed.
void PgConnection::Fail(const std::string& doing, pg_result* result) const {
    std::string message = result != nullptr ? PQresultErrorMessage(result) : "";
    if (message.empty()) {
        message = PQerrorMessage(m_connection.get());
    }
    if (message.starts_with("ERROR:")) {
        message = message.substr(6);
    }
    while (!message.empty() && message.front() == ' ') {
        message.erase(0, 1);
    }
    const bool lost = PQstatus(m_connection.get()) != CONNECTION_OK;
    throw IoError(lost ? IoError::Kind::Unreachable : IoError::Kind::Failed, m_described,
                  "The client register on " + m_described + " " +
                      (lost ? "cannot be reached" : "cannot be used") + " (" + doing +
                      "): " + PgSafeMessage(message));
}

// Ownership is taken before the status test, so the result is freed even when Fail throws; a null
// result counts as a fatal error.
PgResult PgConnection::Checked(pg_result* raw, const std::string& doing) {
    PgResult result(raw);
    const ExecStatusType status = raw ? PQresultStatus(raw) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        Fail(doing, raw);
    }
    return result;
}

namespace {

// How the server plans prepared statements once KeepPlans is called, and the server's own
// choice, which plans for the values until a kept plan seems as good.
constexpr const char* kKeptPlans = "force_generic_plan";
constexpr const char* kPlansForValues = "auto";

// The texts of the parameters as libpq takes them: NULL for a missing value.
std::vector<const char*> ParameterValues(const std::vector<PgParam>& parameters) {
    // The pointers borrow from `parameters`, which must outlive their use in the send call.
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const PgParam& parameter : parameters) {
        values.push_back(parameter ? parameter->c_str() : nullptr);
    }
    return values;
}

} // namespace

// Shutting the socket down lets libpq see the connection closed, and m_ready false makes Lost true
// in any case, so the next request reconnects.
void PgConnection::Abandon(const std::string& doing) {
    // The server keeps silent: its process hangs (or the way to it does). The connection is
    // given up, so that the next request connects anew instead of waiting behind it.
    if (const int socket = PQsocket(m_connection.get()); socket >= 0) {
        shutdown(socket, SHUT_RDWR);
        PQconsumeInput(m_connection.get());
    }
    m_ready = false;
    throw IoError(IoError::Kind::Unreachable, m_described,
                  "The client register on " + m_described + " does not answer (" + doing +
                      "): no answer in " + std::to_string(m_waitSeconds) + " seconds");
}

// PQflush returns 1 while output remains. Input is consumed whenever the socket is readable, so a
// server that answers while we still send is not left blocked. Each ready event restarts the
// deadline.
void PgConnection::Flush(const std::string& doing) {
    pg_conn* connection = m_connection.get();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_waitSeconds);
    for (;;) {
        const int flushed = PQflush(connection);
        if (flushed == 0) {
            return;
        }
        if (flushed < 0) {
            Fail(doing);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            Abandon(doing);
        }
        pollfd socket{PQsocket(connection), POLLIN | POLLOUT, 0};
        const int ready = poll(&socket, 1, static_cast<int>(left.count()));
        // An interrupted poll goes round again with the time left.
        if (ready < 0 && errno != EINTR) {
            Fail(doing);
        }
        if (ready > 0) {
            deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_waitSeconds);
            if ((socket.revents & POLLIN) != 0 && PQconsumeInput(connection) == 0) {
                Fail(doing);
            }
        }
    }
}

void PgConnection::AwaitInput(const std::string& doing) {
    // The limit is on silence, not on the whole answer: a long answer that keeps arriving
    // is read to its end.
    pg_conn* connection = m_connection.get();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_waitSeconds);
    // PQisBusy turns false once a whole result is buffered; only silence longer than m_waitSeconds
    // abandons the connection.
    while (PQisBusy(connection) != 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            Abandon(doing);
        }
        pollfd socket{PQsocket(connection), POLLIN, 0};
        if (socket.fd < 0) {
            Fail(doing);
        }
        const int ready = poll(&socket, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            Fail(doing);
        }
        if (ready > 0) {
            if (PQconsumeInput(connection) == 0) {
                Fail(doing);
            }
            deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_waitSeconds);
        }
    }
}

// Results are read until libpq returns null, which leaves the connection ready for the next
// statement. An error kept stays: results OK, ERROR, OK keep the ERROR, which Checked then throws.
PgResult PgConnection::Answer(bool sent, const std::string& doing) {
    if (!sent) {
        Fail(doing);
    }
    Flush(doing);
    // As PQexec: the last result, or the first error.
    PgResult kept;
    for (;;) {
        AwaitInput(doing);
        pg_result* raw = PQgetResult(m_connection.get());
        if (raw == nullptr) {
            break;
        }
        const ExecStatusType keptStatus =
            kept.Raw() ? PQresultStatus(kept.Raw()) : PGRES_COMMAND_OK;
        if (keptStatus == PGRES_FATAL_ERROR) {
            PQclear(raw);
        } else {
            kept = PgResult(raw);
        }
    }
    if (!kept.Raw()) {
        Fail(doing);
    }
    return Checked(kept.Take(), doing);
}

// `doing` is the statement's first word, such as "SET" or "INSERT", so messages never repeat the
// SQL or the values in it.
PgResult PgConnection::Execute(const std::string& sql, Patience patience) {
    EnsureConnected();
    const std::string doing = sql.substr(0, sql.find(' '));
    if (patience == Patience::Long) {
        Execute("SET statement_timeout = '" + std::to_string(kPgLongStatementTimeoutSeconds) +
                "s'");
        // The client waits the server's timeout plus a grace period, so the server's own timeout
        // error normally arrives before the client gives up.
        m_waitSeconds = kPgLongStatementTimeoutSeconds + kPgAnswerGraceSeconds;
        // The destructor runs after Answer returns or throws, putting back the usual wait and
        // statement timeout either way.
        struct Usual {
            PgConnection& connection;
            ~Usual() {
                connection.m_waitSeconds = kPgStatementTimeoutSeconds + kPgAnswerGraceSeconds;
                try {
                    connection.Execute("SET statement_timeout = '" +
                                       std::to_string(kPgStatementTimeoutSeconds) + "s'");
                } catch (const IoError&) {
                    // A lost connection sets it again when it connects anew.
                }
            }
        } usual{*this};
        return Answer(PQsendQuery(m_connection.get(), sql.c_str()) == 1, doing);
    }
    return Answer(PQsendQuery(m_connection.get(), sql.c_str()) == 1, doing);
}

// Parameter types are left for the server to infer.
void PgConnection::Prepare(const std::string& name, const std::string& sql, int parameters) {
    EnsureConnected();
    Answer(PQsendPrepare(m_connection.get(), name.c_str(), sql.c_str(), parameters, nullptr) == 1,
           "preparing " + name);
}

// Parameters and results travel as text (null lengths and formats, result format 0).
PgResult PgConnection::Run(const std::string& name, const std::vector<PgParam>& parameters) {
    EnsureConnected();
    const std::vector<const char*> values = ParameterValues(parameters);
    return Answer(PQsendQueryPrepared(m_connection.get(), name.c_str(),
                                      static_cast<int>(values.size()), values.data(), nullptr,
                                      nullptr, 0) == 1,
                  name);
}

// Single-row mode hands each row to `row` as it arrives. A throw from `row` stops further calls,
// but the rest of the answer is still drained. That exception wins over a server error, and
// otherwise the first error result is thrown.
void PgConnection::RunRows(const std::string& name, const std::vector<PgParam>& parameters,
                           const std::function<void(const PgResult&)>& row) {
    EnsureConnected();
    pg_conn* connection = m_connection.get();
    const std::vector<const char*> values = ParameterValues(parameters);
    if (PQsendQueryPrepared(connection, name.c_str(), static_cast<int>(values.size()),
                            values.data(), nullptr, nullptr, 0) != 1 ||
        PQsetSingleRowMode(connection) != 1) {
        Fail(name);
    }
    Flush(name);
    // Every result is read to the end of the answer, so that the connection is ready for
    // the next statement however the rows were taken.
    std::exception_ptr stopped;
    PgResult failed;
    for (;;) {
        AwaitInput(name);
        PgResult result(PQgetResult(connection));
        if (!result.Raw()) {
            break;
        }
        const ExecStatusType status = PQresultStatus(result.Raw());
        if (status == PGRES_SINGLE_TUPLE) {
            if (stopped) {
                continue;
            }
            try {
                row(result);
            } catch (...) {
                stopped = std::current_exception();
            }
        } else if (status != PGRES_TUPLES_OK && !failed.Raw()) {
            failed = std::move(result);
        }
    }
    if (stopped) {
        std::rethrow_exception(stopped);
    }
    if (failed.Raw()) {
        Fail(name, failed.Raw());
    }
}

// plan_cache_mode is a session setting, so it lasts until the session ends; m_keepsPlans lets
// RunPlannedForValues switch it briefly.
void PgConnection::KeepPlans() {
    Execute(std::string("SET plan_cache_mode = ") + kKeptPlans);
    m_keepsPlans = true;
}

// Runs the SQL unnamed with its values. When plans are kept, it sits between two SET statements in
// one pipeline, so it is planned for its values at no extra round trip, and index 1 names it.
PgResult PgConnection::RunPlannedForValues(const std::string& sql,
                                           const std::vector<PgParam>& parameters) {
    EnsureConnected();
    if (!m_keepsPlans) {
        const std::vector<const char*> values = ParameterValues(parameters);
        return Answer(PQsendQueryParams(m_connection.get(), sql.c_str(),
                                        static_cast<int>(values.size()), nullptr, values.data(),
                                        nullptr, nullptr, 0) == 1,
                      sql.substr(0, sql.find(' ')));
    }
    return RunPipelined({std::string("SET plan_cache_mode = ") + kPlansForValues, sql,
                         std::string("SET plan_cache_mode = ") + kKeptPlans},
                        1, parameters);
}

// Sends the statements at once and reads their answers; `parameters` go with the one
// numbered `answering`, whose rows are returned.
PgResult PgConnection::RunPipelined(const std::vector<std::string>& statements,
                                    std::size_t answering, const std::vector<PgParam>& parameters) {
    // Relies on its caller having called EnsureConnected.
    pg_conn* connection = m_connection.get();
    const std::string doing = statements[answering].substr(0, statements[answering].find(' '));
    if (PQenterPipelineMode(connection) == 0) {
        Fail(doing);
    }
    const std::vector<const char*> values = ParameterValues(parameters);
    bool sent = true;
    for (std::size_t i = 0; i < statements.size() && sent; ++i) {
        const bool withValues = i == answering;
        sent = PQsendQueryParams(connection, statements[i].c_str(),
                                 withValues ? static_cast<int>(values.size()) : 0, nullptr,
                                 withValues ? values.data() : nullptr, nullptr, nullptr, 0) == 1;
    }
    sent = sent && PQpipelineSync(connection) == 1;
    if (sent) {
        Flush(doing);
    }
    // Every answer is read, up to the end of the pipeline, before any is judged.
    std::vector<PgResult> answers;
    bool synced = !sent;
    int ends = 0; // ends of answers in a row: two mean that nothing more will come
    while (!synced && ends < 2) {
        AwaitInput(doing);
        pg_result* raw = PQgetResult(connection);
        if (raw == nullptr) {
            if (PQstatus(connection) != CONNECTION_OK) {
                break;
            }
            ++ends;
            continue; // the end of one statement's answer
        }
        ends = 0;
        synced = PQresultStatus(raw) == PGRES_PIPELINE_SYNC;
        answers.emplace_back(raw);
    }
    PQexitPipelineMode(connection);
    // Each statement gives one result, even one skipped after an error, plus the sync result:
    // three statements give four answers.
    if (!sent || answers.size() != statements.size() + 1) {
        Fail(doing);
    }
    for (const PgResult& answer : answers) {
        const ExecStatusType status = PQresultStatus(answer.Raw());
        if (status == PGRES_FATAL_ERROR) {
            // The statements after it were not run: the plans are kept as before all the same.
            if (m_keepsPlans && PQstatus(connection) == CONNECTION_OK) {
                try {
                    Execute(std::string("SET plan_cache_mode = ") + kKeptPlans);
                } catch (const IoError&) {
                    // A lost connection prepares its plans again when it connects anew.
                }
            }
            Fail(doing, answer.Raw());
        }
    }
    return std::move(answers[answering]);
}

// Reads whatever has arrived without waiting and counts the notifications queued; their payloads
// are discarded.
int PgConnection::TakeNotifications() {
    EnsureConnected();
    if (PQconsumeInput(m_connection.get()) == 0) {
        Fail("reading notifications");
    }
    int count = 0;
    while (PGnotify* notify = PQnotifies(m_connection.get())) {
        PQfreemem(notify);
        ++count;
    }
    return count;
}

// Queued notifications return at once; otherwise a single poll of up to `timeout` follows, and an
// interrupted poll returns 0.
int PgConnection::WaitForNotifications(std::chrono::milliseconds timeout) {
    int count = TakeNotifications();
    if (count > 0) {
        return count;
    }
    pollfd socket{PQsocket(m_connection.get()), POLLIN, 0};
    if (socket.fd < 0) {
        Fail("waiting for changes");
    }
    const int ready = poll(&socket, 1, static_cast<int>(timeout.count()));
    if (ready < 0 && errno != EINTR) {
        Fail("waiting for changes");
    }
    return ready > 0 ? TakeNotifications() : 0;
}

// PgTransaction ------------------------------------------------------------------------

PgTransaction::PgTransaction(PgConnection& connection) : m_connection(connection) {
    // A send that fails at BEGIN leaves the connection lost, so the second Execute reconnects.
    // That is allowed because m_inTransaction is not yet set.
    try {
        m_connection.Execute("BEGIN");
    } catch (const IoError& error) {
        // A connection found lost at BEGIN sent nothing of the change: it connects anew.
        if (error.kind() != IoError::Kind::Unreachable || !m_connection.Lost()) {
            throw;
        }
        m_connection.Execute("BEGIN");
    }
    // Set only once BEGIN succeeded; from here on, a lost connection fails the change.
    m_connection.m_inTransaction = true;
}

// A transaction not committed is rolled back.
PgTransaction::~PgTransaction() {
    if (m_open) {
        try {
            m_connection.Execute("ROLLBACK");
        } catch (const IoError&) {
            // A lost connection has rolled the transaction back by itself.
        }
    }
    m_connection.m_inTransaction = false;
}

void PgTransaction::Commit() {
    // Cleared before COMMIT is sent, so the destructor never sends ROLLBACK after a COMMIT
    // attempt.
    m_open = false;
    try {
        m_connection.Execute("COMMIT");
    } catch (const IoError& error) {
        // Cleared before any rethrow, so the next request may reconnect.
        m_connection.m_inTransaction = false;
        if (error.kind() != IoError::Kind::Unreachable) {
            throw;
        }
        // The answer was lost, not necessarily the change: it must not be stored twice.
        throw IoError(IoError::Kind::Unreachable, error.where(),
                      "The client register on " + m_connection.Describe() +
                          " stopped answering as the change was being stored: the server may "
                          "have kept it. Look for it (File > Open) before you store it again.");
    }
    m_connection.m_inTransaction = false;
}

} // namespace ori9
