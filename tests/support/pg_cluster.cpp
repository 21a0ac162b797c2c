/*
 * Runs a private PostgreSQL server for a test program and hands out statements and connection
 * strings for it. The constructor finds the server programs, makes a folder, picks a port, runs
 * initdb, appends settings, starts the server and creates the desk role. Shell commands go through
 * Run and SQL through AsSuperuser over the folder's socket. m_running makes stopping happen once,
 * and SharedPgCluster keeps one cluster, or its first failure, per program.
 */
#include "support/pg_cluster.h"

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace ori9 {

namespace {

std::filesystem::path ServerBinaries() {
    if (const char* given = std::getenv("ORI9_PG_BIN"); given && *given) {
        if (!std::filesystem::exists(std::filesystem::path(given) / "initdb")) {
            throw std::runtime_error(std::string("ORI9_PG_BIN names ") + given +
                                     ", which holds no initdb");
        }
        return given;
    }
    std::filesystem::path best;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        const std::filesystem::path bin = entry.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl") &&
            (best.empty() || bin > best)) {
            best = bin;
        }
    }
    if (best.empty()) {
        throw std::runtime_error(
            "The PostgreSQL server programs (initdb, pg_ctl) are not installed under "
            "/usr/lib/postgresql/*/bin: install the Debian package postgresql (bash "
            "tools/ori9.sh test does) or set ORI9_PG_BIN");
    }
    return best;
}

} // namespace

// Binding port 0 on loopback lets the kernel choose a free port, which getsockname reads back. The
// socket is closed so the server can bind it.
int FreeLocalPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        throw std::runtime_error("No free local port for the test server");
    }
    close(fd);
    return ntohs(address.sin_port);
}

std::string PgCluster::Run(const std::string& command) const {
    // As root the server programs run as postgres (initdb refuses root).
    const std::string full = (geteuid() == 0 ? "runuser -u postgres -- " : "") + command + " 2>&1";
    FILE* pipe = popen(full.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("Cannot run " + command);
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), got);
    }
    const int status = pclose(pipe);
    // Any nonzero wait status, an exit code or a signal, throws with the collected output.
    if (status != 0) {
        throw std::runtime_error("The test server command failed: " + command + "\n" + output);
    }
    return output;
}

PgCluster::PgCluster(Durability durability) : m_bin(ServerBinaries()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ori9-pg-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make a folder for the test server");
    }
    m_folder = pattern;
    if (geteuid() == 0) {
        const passwd* postgres = getpwnam("postgres");
        // Owned by postgres, the folder can take the data and the socket that initdb and the
        // server write when run as postgres.
        if (postgres == nullptr ||
            chown(m_folder.c_str(), postgres->pw_uid, postgres->pw_gid) != 0) {
            throw std::runtime_error("Running as root, the test server needs the postgres user "
                                     "(from the postgresql package) to own " +
                                     m_folder.string());
        }
    }
    m_port = FreeLocalPort();
    const std::string data = (m_folder / "data").string();
    Run((m_bin / "initdb").string() + " -D " + data +
        " -U postgres -E UTF8 --no-locale --auth-local=trust --auth-host=scram-sha-256 "
        "--no-sync");
    {
        // PostgreSQL takes the last value of a setting, so appended lines override initdb's
        // defaults. A socket in the private folder keeps clear of other servers.
        std::ofstream config(m_folder / "data" / "postgresql.conf", std::ios::app);
        config << "port = " << m_port << "\n"
               << "unix_socket_directories = '" << m_folder.string() << "'\n"
               << "listen_addresses = '127.0.0.1'\n";
        if (durability == Durability::ForTests) {
            config << "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
                   << "max_connections = 60\nshared_buffers = 32MB\n";
        }
    }
    // The role is created over the socket, so the server must be up first.
    Start();
    AsSuperuser("postgres", std::string("CREATE ROLE ") + kDeskRole +
                                " LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD '" +
                                kDeskPassword + "'");
}

void PgCluster::Start() {
    Run((m_bin / "pg_ctl").string() + " -D " + (m_folder / "data").string() + " -l " +
        (m_folder / "server.log").string() + " -w -t 60 start");
    m_running = true;
}

void PgCluster::Stop() {
    if (m_running) {
        // m_running makes a second Stop, or the destructor after Stop, do nothing.
        Run((m_bin / "pg_ctl").string() + " -D " + (m_folder / "data").string() +
            " -m immediate -w stop");
        m_running = false;
    }
}

PgCluster::~PgCluster() {
    try {
        // A destructor must not throw, so failures are swallowed; remove_all reports into error
        // instead.
        Stop();
    } catch (const std::exception&) {
        // The folder goes all the same.
    }
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
}

void PgCluster::AsSuperuser(const std::string& database, const std::string& sql) const {
    // host names the socket folder, where --auth-local=trust admits postgres without a password.
    const std::string address = "host=" + m_folder.string() + " port=" + std::to_string(m_port) +
                                " dbname=" + database + " user=postgres";
    PGconn* connection = PQconnectdb(address.c_str());
    std::string error;
    if (PQstatus(connection) != CONNECTION_OK) {
        error = PQerrorMessage(connection);
    } else {
        PGresult* result = PQexec(connection, sql.c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK &&
            PQresultStatus(result) != PGRES_TUPLES_OK) {
            error = PQresultErrorMessage(result);
        }
        PQclear(result);
    }
    // The result and the connection are freed before any throw. Statements returning rows also
    // count as success.
    PQfinish(connection);
    if (!error.empty()) {
        throw std::runtime_error("The test server refused " + sql + ": " + error);
    }
}

std::string PgCluster::NewDatabase() {
    // The counter gives register_1, register_2 and so on, unique within this cluster.
    const std::string name = "register_" + std::to_string(++m_databases);
    AsSuperuser("postgres", "CREATE DATABASE " + name + " OWNER " + kDeskRole);
    // An empty database of the desk role alone: others may not even connect.
    AsSuperuser("postgres", "REVOKE ALL ON DATABASE " + name + " FROM PUBLIC");
    return name;
}

std::string PgCluster::SocketAddress(const std::string& database) const {
    return "host=" + m_folder.string() + " port=" + std::to_string(m_port) + " dbname=" + database +
           " user=" + kDeskRole;
}

std::string PgCluster::TcpAddress(const std::string& database) const {
    return "postgresql://" + std::string(kDeskRole) + "@127.0.0.1:" + std::to_string(m_port) + "/" +
           database;
}

PgCluster& SharedPgCluster() {
    static std::unique_ptr<PgCluster> cluster;
    static std::optional<std::string> failure;
    // Start-up is tried once: a failure's message is kept and thrown again on every later call.
    if (!cluster && !failure) {
        try {
            cluster = std::make_unique<PgCluster>();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (failure) {
        throw std::runtime_error(*failure);
    }
    return *cluster;
}

} // namespace ori9
