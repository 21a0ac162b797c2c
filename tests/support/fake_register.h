#pragma once

#include "core/io_error.h"
#include "store/client_register.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ori9 {

// A client register held in memory whose every call waits at a gate while the gate is
// shut, as a register on a slow or distant server keeps its caller waiting. The test
// opens the gate when it wants the calls to go on. Its change watch fires when the test
// says another desk changed something.
class FakeRegister final : public ClientRegister {
  public:
    // Calls wait from now on until Open().
    void Shut() {
        const std::lock_guard lock(m_mutex);
        m_shut = true;
    }
    void Open() {
        {
            const std::lock_guard lock(m_mutex);
            m_shut = false;
        }
        m_changed.notify_all();
    }
    // The server goes away: every call (the watch's too) finds it not answering until
    // ComeBack, after which the watch tells of a change, as one that listens anew does.
    void GoAway() {
        const std::lock_guard lock(m_mutex);
        m_away = true;
    }
    void ComeBack() {
        {
            const std::lock_guard lock(m_mutex);
            m_away = false;
            ++m_version;
        }
        m_changed.notify_all();
    }
    // The next store is kept, but its answer is lost on the way back (the connection
    // broke just after the commit).
    void LoseNextAnswer() {
        const std::lock_guard lock(m_mutex);
        m_loseAnswer = true;
    }
    // The letterhead cannot be read (no right to it, a damaged page).
    void SpoilLetterhead() {
        const std::lock_guard lock(m_mutex);
        m_letterheadSpoiled = true;
    }
    // A client another desk stored while this one could not hear of it.
    void AddedUnheard(const ClientRecord& record) {
        const std::lock_guard lock(m_mutex);
        m_clients.push_back({++m_lastId, record});
    }

    // How many calls are waiting at the gate.
    int Waiting() const { return m_waiting; }
    int Calls() const { return m_calls; }

    // Another desk stored a client: kept at once, and told to the watch.
    void AddedElsewhere(const ClientRecord& record) {
        {
            const std::lock_guard lock(m_mutex);
            m_clients.push_back({++m_lastId, record});
            ++m_version;
        }
        m_changed.notify_all();
    }

    std::string Describe() const override { return "fake://register"; }
    long long NextReferenceNumber() override {
        Gate();
        return NextLocked();
    }
    StoredClient AppendWithNextNumber(const ClientRecord& record) override {
        Gate();
        ClientRecord numbered = record;
        numbered.refNo = NextLocked();
        return Answered(Store(numbered));
    }
    StoredClient Append(const ClientRecord& record) override {
        Gate();
        return Answered(Store(record));
    }
    std::size_t AppendAll(const std::vector<ClientRecord>& records) override {
        Gate();
        for (const ClientRecord& record : records) {
            Store(record);
        }
        return records.size();
    }
    std::size_t Import(ClientImport& import) override {
        std::vector<long long> held;
        {
            const std::lock_guard lock(m_mutex);
            for (const StoredClient& client : m_clients) {
                held.push_back(client.record.refNo);
            }
        }
        import.Begin(std::move(held));
        std::size_t count = 0;
        for (auto batch = import.Next(); !batch.empty(); batch = import.Next()) {
            count += AppendAll(batch);
        }
        return count;
    }
    std::vector<StoredClient> Find(const ClientFilter& filter, long long afterId,
                                   long long limit) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        std::vector<StoredClient> found;
        for (const StoredClient& client : m_clients) {
            if (client.id <= afterId || !Passes(filter, client.record)) {
                continue;
            }
            if (limit >= 0 && static_cast<long long>(found.size()) >= limit) {
                break;
            }
            found.push_back(client);
        }
        return found;
    }
    std::optional<StoredClient> FindSame(const std::string& name, const Date& dob) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        for (const StoredClient& client : m_clients) {
            if (client.record.name == name && client.record.dob == dob) {
                return client;
            }
        }
        return std::nullopt;
    }
    std::optional<StoredClient> Delete(long long id) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        const auto found = std::find_if(m_clients.begin(), m_clients.end(),
                                        [id](const StoredClient& c) { return c.id == id; });
        if (found == m_clients.end()) {
            return std::nullopt;
        }
        StoredClient deleted = *found;
        m_clients.erase(found);
        return deleted;
    }
    std::vector<StoredClient> DeleteByRef(long long) override { return {}; }
    StoredClient Restore(const StoredClient& client) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        m_clients.push_back(client);
        std::sort(m_clients.begin(), m_clients.end(),
                  [](const StoredClient& a, const StoredClient& b) { return a.id < b.id; });
        return client;
    }
    Letterhead Read() const override {
        const_cast<FakeRegister*>(this)->Gate();
        const std::lock_guard lock(m_mutex);
        if (m_letterheadSpoiled) {
            throw IoError(IoError::Kind::Damaged, "fake://register",
                          "The letterhead cannot be read: page 4 is damaged");
        }
        return m_letterhead;
    }
    void WriteLetterhead(const Letterhead& letterhead) override {
        Gate();
        const std::lock_guard lock(m_mutex);
        m_letterhead = letterhead;
    }
    std::vector<ReadingEdit> ReadingEditList() const override {
        const_cast<FakeRegister*>(this)->Gate();
        const std::lock_guard lock(m_mutex);
        return m_edits;
    }
    std::optional<ReadingEdit> FindReadingEdit(std::string_view, std::string_view) const override {
        return std::nullopt;
    }
    ReadingEdit SaveReadingEdit(ReadingEdit edit) override { return edit; }
    void SaveReadingEdits(const std::vector<ReadingEdit>&) override {}
    bool ResetReadingEdit(std::string_view, std::string_view) override { return false; }
    int ResetAllReadingEdits() override { return 0; }
    std::optional<std::vector<std::string>> EditedLines(std::string_view,
                                                        std::string_view) const override {
        return std::nullopt;
    }
    ClientStoreCheck Check() override { return {"ok", {}}; }
    void Reconnect() override { Gate(); }
    // Only the whole copy keeps edited readings (a server register's, to be backed up).
    void FillEmpty(const RegisterContents& contents) override {
        AppendAll(contents.clients);
        WriteLetterhead(contents.letterhead);
        const std::lock_guard lock(m_mutex);
        m_edits = contents.edits;
    }

    std::unique_ptr<RegisterChanges> WatchChanges() const override {
        return std::make_unique<Watch>(const_cast<FakeRegister&>(*this));
    }

  private:
    class Watch final : public RegisterChanges {
      public:
        explicit Watch(FakeRegister& reg) : m_reg(reg), m_seen(reg.Version()) {}
        bool WaitForChange(std::chrono::milliseconds timeout) override {
            std::unique_lock lock(m_reg.m_mutex);
            if (m_reg.m_away) {
                throw NotAnswering();
            }
            const bool changed = m_reg.m_changed.wait_for(
                lock, timeout, [this] { return m_reg.m_version != m_seen; });
            m_seen = m_reg.m_version;
            return changed;
        }

      private:
        FakeRegister& m_reg;
        long long m_seen;
    };

    long long Version() {
        const std::lock_guard lock(m_mutex);
        return m_version;
    }
    static IoError NotAnswering() {
        return IoError(IoError::Kind::Unreachable, "fake://register",
                       "The client register on fake://register cannot be reached");
    }
    void Gate() {
        ++m_calls;
        std::unique_lock lock(m_mutex);
        ++m_waiting;
        m_changed.wait(lock, [this] { return !m_shut; });
        --m_waiting;
        if (m_away) {
            throw NotAnswering();
        }
    }
    StoredClient Answered(const StoredClient& stored) {
        const std::lock_guard lock(m_mutex);
        if (std::exchange(m_loseAnswer, false)) {
            throw IoError(IoError::Kind::Unreachable, "fake://register",
                          "The client register on fake://register stopped answering as the "
                          "change was being stored: the server may have kept it.");
        }
        return stored;
    }
    long long NextLocked() {
        const std::lock_guard lock(m_mutex);
        long long last = 0;
        for (const StoredClient& client : m_clients) {
            last = client.record.refNo;
        }
        return last + 1;
    }
    StoredClient Store(const ClientRecord& record) {
        const std::lock_guard lock(m_mutex);
        m_clients.push_back({++m_lastId, record});
        return m_clients.back();
    }
    static bool Passes(const ClientFilter& filter, const ClientRecord& record) {
        switch (filter.kind) {
        case ClientFilter::Kind::All:
            return true;
        case ClientFilter::Kind::RefPrefix:
            return std::to_string(record.refNo).rfind(filter.text, 0) == 0;
        case ClientFilter::Kind::NamePrefix:
            return record.name.rfind(filter.text, 0) == 0;
        case ClientFilter::Kind::BirthMonth:
            return record.dob.month == filter.month;
        }
        return false;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_shut = false;
    bool m_away = false;
    bool m_loseAnswer = false;
    bool m_letterheadSpoiled = false;
    std::atomic<int> m_waiting{0};
    std::atomic<int> m_calls{0};
    std::vector<StoredClient> m_clients;
    long long m_lastId = 0;
    long long m_version = 0;
    Letterhead m_letterhead;
    std::vector<ReadingEdit> m_edits;
};

} // namespace ori9
