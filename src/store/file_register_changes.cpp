// The watch on the encrypted register file: a read connection of its own asks the file's
// data version, which moves whenever another connection (another desk's program, the
// command line, this program's own register connection) commits a change.
#include "store/client_store.h"
#include "store/sqlite_db.h"

#include <chrono>
#include <thread>

namespace ori9 {

namespace {

constexpr std::chrono::milliseconds kPollEvery{100};

class FileRegisterChanges final : public RegisterChanges {
  public:
    explicit FileRegisterChanges(Database db)
        : m_db(std::move(db)), m_version(m_db.Prepare("PRAGMA data_version")) {
        m_seen = Version();
    }

    bool WaitForChange(std::chrono::milliseconds timeout) override {
        const auto until = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            const long long now = Version();
            if (now != m_seen) {
                m_seen = now;
                return true;
            }
            if (std::chrono::steady_clock::now() >= until) {
                return false;
            }
            std::this_thread::sleep_for(kPollEvery);
        }
    }

  private:
    long long Version() {
        m_version.Reset();
        const long long version = m_version.Step() ? m_version.Int64(0) : -1;
        m_version.Reset();
        return version;
    }

    Database m_db;
    Statement m_version;
    long long m_seen = -1;
};

} // namespace

std::unique_ptr<RegisterChanges> ClientStore::WatchChanges() const {
    return std::make_unique<FileRegisterChanges>(
        Database::Open(file(), m_key, Database::Mode::ReadOnly));
}

} // namespace ori9
