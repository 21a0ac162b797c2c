#pragma once

#include "records/letterhead.h"
#include "store/client_register.h"
#include "store/stores.h"
#include "texts/reading_edits.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace ori9 {

// The client register as the screens use it. One thread of its own uses the register (a
// connection to a file or a server is used by one thread at a time) and runs the screens'
// requests one after the other, in the order asked; every answer comes back on the
// screens' thread. A screen never waits for the register, so a slow or distant register
// never freezes it.
//
// Printouts and reports read the letterhead and the edited readings while they run; the
// worker keeps both as last read and reads them again after every change it is told of.
//
// A watch thread waits on the register's own change watch (when it has one) and, when
// another desk changed the register, reads the shared lines again and emits
// `registerChanged`, so an open client list reads itself again.
//
// A register that stops answering (its server stopped, the network broke, a request got no
// answer in time) is told by `answeringChanged(false)`; the worker then asks it again by
// itself, after 1, 2 and 4 seconds and then every 5, and once it answers emits
// `answeringChanged(true)` and `registerChanged`. A request that failed meanwhile is not
// asked again: the screen that asked keeps what the operator typed.
class RegisterWorker final : public QObject {
    Q_OBJECT
  public:
    // Where the worker finds the register: `current` is called on the worker's thread for
    // every request; null when no register is open, and `problem` then says why.
    struct Source {
        std::function<ClientRegister*()> current;
        std::function<std::string()> problem;
    };
    // OwnThread is the program's; Inline runs every request at once on the caller's thread
    // and answers before Ask returns (tests and tools that want no threads).
    enum class Threading { OwnThread, Inline };

    explicit RegisterWorker(Source source, Threading threading = Threading::OwnThread);
    // Finishes the requests asked (a save is never dropped), then ends the threads.
    ~RegisterWorker() override;
    RegisterWorker(const RegisterWorker&) = delete;
    RegisterWorker& operator=(const RegisterWorker&) = delete;

    // Runs `job(register)` on the worker's thread, then `done(result)` on the screens'
    // thread; a failure (or no register) calls `failed(message)` instead. Nothing is
    // called back once `receiver` is gone.
    template <class Job, class Done>
    void Ask(QObject* receiver, Job job, Done done, std::function<void(const QString&)> failed) {
        using Result = std::invoke_result_t<Job&, ClientRegister&>;
        Post(receiver,
             [this, job = std::move(job), done = std::move(done),
              failed = std::move(failed)](ClientRegister* reg) mutable -> Answer {
                 if (reg == nullptr) {
                     return [failed, why = NoRegisterText()] {
                         if (failed) {
                             failed(why);
                         }
                     };
                 }
                 try {
                     if constexpr (std::is_void_v<Result>) {
                         job(*reg);
                         Reached(true);
                         return [done] { done(); };
                     } else {
                         auto result = std::make_shared<Result>(job(*reg));
                         Reached(true);
                         return [done, result] { done(std::move(*result)); };
                     }
                 } catch (const std::exception& error) {
                     Reached(!NotAnswered(error));
                     TellIfKeyChanged(error);
                     return [failed, why = QString::fromStdString(error.what())] {
                         if (failed) {
                             failed(why);
                         }
                     };
                 }
             });
    }

    // Why no register is open (empty when one is): what the screens tell the operator.
    // Waits until the register has been looked for the first time.
    std::optional<QString> Unavailable();
    // The register's place, for titles and messages ("" when none is open).
    QString Describe();
    // True when the register is the encrypted file of this computer (backups, passphrase).
    bool IsFile();
    // The register's place as last read, without waiting ("" before the register was
    // looked for, or when none is open): for the status bar.
    QString PlaceKnown() const;
    // False from a request that found the register not answering until it answers again.
    bool Answering() const { return m_answering; }
    // Why the letterhead could not be read (a right missing, a damaged page); empty when
    // it reads. Printouts then say so before they go out without it.
    QString LetterheadProblem();

    // Reads the letterhead and the edited readings again, on the worker's thread (after
    // the register was opened, changed by a screen, or changed by another desk).
    void RefreshShared();
    // Runs `change` on the screens' thread while the worker runs nothing (opening the
    // register with a passphrase, changing its key, switching to another register), then
    // reads the shared lines again and starts the watch on the register as it is now.
    void WhileHeld(const std::function<void()>& change);
    // Starts watching the register for changes made by other desks (after it opened).
    void StartWatching();

    // The letterhead and the edited readings as last read, for printouts and reports.
    const LetterheadSource& letterhead() const { return m_letterheadView; }
    std::shared_ptr<const ReadingEdits> edits() const { return m_editsView; }

    // Runs every request asked so far and waits for it (tests, and the program's end).
    void Drain();

  signals:
    // Another desk added, deleted or changed something in the register (or the register
    // answers again after a time away, in which others may have changed it).
    void registerChanged();
    // The register stopped answering (false), or answers again (true).
    void answeringChanged(bool answering);
    // The register file no longer opens with the key it was opened with: another program
    // changed its passphrase. Nothing was written; the program asks for the new one.
    void keyChanged();

  private:
    using Answer = std::function<void()>;
    using Work = std::function<Answer(ClientRegister*)>;

    struct Shared {
        bool loaded = false;
        Letterhead letterhead;
        std::map<std::pair<std::string, std::string>, std::vector<std::string>> edits;
        QString letterheadProblem;
        QString problem;
        QString describe;
        bool isFile = false;
    };

    class LetterheadView final : public LetterheadSource {
      public:
        explicit LetterheadView(RegisterWorker& worker) : m_worker(worker) {}
        Letterhead Read() const override;

      private:
        RegisterWorker& m_worker;
    };
    class EditsView final : public ReadingEdits {
      public:
        explicit EditsView(RegisterWorker& worker) : m_worker(worker) {}
        std::optional<std::vector<std::string>> EditedLines(std::string_view file,
                                                            std::string_view key) const override;

      private:
        RegisterWorker& m_worker;
    };

    void Post(QObject* receiver, Work work);
    // Any thread: the register answered (true) or was found not answering (false).
    void Reached(bool answered);
    static bool NotAnswered(const std::exception& error);
    void TellIfKeyChanged(const std::exception& error);
    void SetAnswering(bool answering); // on the screens' thread
    void Probe();
    QString NoRegisterText() const; // on the worker's thread
    void Run();
    void LoadShared(ClientRegister* reg); // on the worker's thread
    Shared WaitForShared();
    void StopWatching();
    void Watch(std::unique_ptr<RegisterChanges> changes);

    Source m_source;
    Threading m_threading;
    LetterheadView m_letterheadView{*this};
    std::shared_ptr<EditsView> m_editsView;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<std::function<void()>> m_queue;
    bool m_stopping = false;
    int m_running = 0;          // requests taken off the queue and not yet finished
    std::mutex m_registerMutex; // held while a request uses the register
    std::thread m_thread;

    mutable std::mutex m_sharedMutex;
    std::condition_variable m_sharedLoaded;
    Shared m_shared;

    bool m_answering = true;                   // on the screens' thread
    std::atomic<bool> m_answeringSeen{true};   // as last reported, for the other threads
    std::chrono::milliseconds m_probeDelay{0}; // on the screens' thread
    QTimer* m_probeTimer = nullptr;

    std::atomic<bool> m_watchStop{false};
    std::thread m_watchThread;
    int m_watchGeneration = 0; // on the screens' thread: which watch asked is still wanted
};

// The client register of the program's stores, once they are open; when it is shut, the
// problems that kept it so.
RegisterWorker::Source RegisterOfStores(StoresOnDemand& stores);

} // namespace ori9
