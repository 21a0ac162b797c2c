#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace ori9 {

// A throw-away PostgreSQL server for tests and benchmarks: initdb into a temporary folder
// (as the postgres user when run as root), a free port, its socket in that folder, TCP only
// on 127.0.0.1 (password by scram-sha-256 there, no TLS), and a desk role that is neither
// superuser nor allowed to create databases. Stopped and removed by the destructor.
class PgCluster {
  public:
    static constexpr const char* kDeskRole = "ori9desk";
    static constexpr const char* kDeskPassword = "desk-Secret-42";

    // Tests trade safety for speed (no fsync, commits confirmed before they reach the
    // disk); a benchmark wants a server set up as a practice would have it.
    enum class Durability { ForTests, AsInstalled };

    // Throws std::runtime_error saying what is missing or what failed (no server binaries,
    // initdb or pg_ctl failing).
    explicit PgCluster(Durability durability = Durability::ForTests);
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // A new empty database owned by the desk role; returns its name.
    std::string NewDatabase();
    // The address of `database` for the desk role over the socket (no password needed).
    std::string SocketAddress(const std::string& database) const;
    // The address of `database` for the desk role over TCP (password by scram-sha-256).
    std::string TcpAddress(const std::string& database) const;
    // Runs one statement in `database` as the superuser; throws on failure.
    void AsSuperuser(const std::string& database, const std::string& sql) const;

    int port() const { return m_port; }
    const std::filesystem::path& folder() const { return m_folder; }
    // Stops the server (a server that is down); Start brings it back.
    void Stop();
    void Start();

  private:
    std::string Run(const std::string& command) const;
    std::filesystem::path m_bin;
    std::filesystem::path m_folder;
    int m_port = 0;
    bool m_running = false;
    int m_databases = 0;
};

// The one cluster of a test program, started on first use. Throws std::runtime_error
// (the same message every time) when no server can be started: tests fail, never skip.
PgCluster& SharedPgCluster();

// A port nothing listens on now.
int FreeLocalPort();

} // namespace ori9
