/*
 * Runs each request on the client register in turn, either at once on the caller's thread (Inline)
 * or on a thread of its own (OwnThread). Each request's answer goes back to the object's thread as
 * a queued call and is dropped if its receiver is gone. Beside this it keeps a Shared snapshot of
 * the register's description, letterhead and reading edits; the worker refreshes the snapshot and
 * the views read it under a mutex. A watch thread waits for outside changes and asks for a
 * refresh. When the register stops answering, a single-shot timer probes it with a growing delay
 * until it answers again.
 */
#include "services/register_worker.h"

#include "core/io_error.h"
#include "store/client_register.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace ori9 {

namespace {

// How long the watch waits for one change before it looks whether it should stop; how
// long it rests after the register could not be reached before it tries again.
constexpr std::chrono::milliseconds kWatchTimeout{400};
constexpr std::chrono::milliseconds kWatchRest{2000};
// How long the worker waits before it asks a register that stopped answering again: the
// first wait, doubled after every try up to the longest.
constexpr std::chrono::milliseconds kFirstProbe{1000};
constexpr std::chrono::milliseconds kLongestProbe{5000};

// Lowercases byte by byte, so an edit's file name matches in any case; the key keeps its case.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

} // namespace

RegisterWorker::RegisterWorker(Source source, Threading threading)
    : m_source(std::move(source)), m_threading(threading),
      m_editsView(std::make_shared<EditsView>(*this)) {
    m_probeTimer = new QTimer(this);
    m_probeTimer->setSingleShot(true);
    connect(m_probeTimer, &QTimer::timeout, this, [this] { Probe(); });
    // The thread starts last, once the probe timer exists; in Inline mode no thread runs and Post
    // works at once.
    if (m_threading == Threading::OwnThread) {
        m_thread = std::thread([this] { Run(); });
    }
}

// The watch stops first; then the worker is told to stop and joined, and Run returns only on an
// empty queue, so each request already posted still runs.
RegisterWorker::~RegisterWorker() {
    StopWatching();
    if (m_thread.joinable()) {
        {
            const std::lock_guard lock(m_queueMutex);
            m_stopping = true;
        }
        m_queueChanged.notify_all();
        m_thread.join();
    }
}

// Empty when the source has no way to tell why there is no register.
QString RegisterWorker::NoRegisterText() const {
    return m_source.problem ? QString::fromStdString(m_source.problem()) : QString();
}

// With a null receiver the answer always runs; otherwise the QPointer drops it when the receiver
// was deleted before the answer came back.
void RegisterWorker::Post(QObject* receiver, Work work) {
    const bool hasReceiver = receiver != nullptr;
    QPointer<QObject> guard(receiver);
    // Inline: the work and its answer both run now, on the caller's thread.
    if (m_threading == Threading::Inline) {
        Answer answer = work(m_source.current ? m_source.current() : nullptr);
        if (!hasReceiver || guard) {
            answer();
        }
        return;
    }
    auto request = [this, work = std::move(work), guard, hasReceiver] {
        Answer answer = work(m_source.current ? m_source.current() : nullptr);
        // The answer is queued to the thread this object lives on, so answers arrive there in the
        // order their requests ran.
        QMetaObject::invokeMethod(
            this,
            [guard, hasReceiver, answer = std::move(answer)] {
                if (!hasReceiver || guard) {
                    answer();
                }
            },
            Qt::QueuedConnection);
    };
    {
        const std::lock_guard lock(m_queueMutex);
        m_queue.push_back(std::move(request));
    }
    m_queueChanged.notify_all();
}

// Only an IoError of kind Unreachable counts as the register not answering; every other failure
// counts as a real error.
bool RegisterWorker::NotAnswered(const std::exception& error) {
    const auto* io = dynamic_cast<const IoError*>(&error);
    return io != nullptr && io->kind() == IoError::Kind::Unreachable;
}

// A WrongKey IoError is told through a queued keyChanged, so the signal comes on the object's
// thread even when this is called from the worker or the watch.
void RegisterWorker::TellIfKeyChanged(const std::exception& error) {
    const auto* io = dynamic_cast<const IoError*>(&error);
    if (io != nullptr && io->kind() == IoError::Kind::WrongKey) {
        QMetaObject::invokeMethod(
            this, [this] { emit keyChanged(); }, Qt::QueuedConnection);
    }
}

// Called from the worker and watch threads. The exchange lets through only a change of the seen
// state, so a run of failures queues a single SetAnswering(false).
void RegisterWorker::Reached(bool answered) {
    if (m_answeringSeen.exchange(answered) == answered) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, answered] { SetAnswering(answered); }, Qt::QueuedConnection);
}

// Runs on the object's thread. Going silent starts probing at the first delay and tells the
// screens. Answering again stops the probe, then reloads the snapshot before registerChanged, so
// lists read again after the shared lines.
void RegisterWorker::SetAnswering(bool answering) {
    if (answering == m_answering) {
        return;
    }
    m_answering = answering;
    if (!answering) {
        m_probeDelay = kFirstProbe;
        m_probeTimer->start(m_probeDelay);
        emit answeringChanged(false);
        return;
    }
    m_probeTimer->stop();
    emit answeringChanged(true);
    // Others may have changed the register meanwhile: the shared lines, then every list.
    Post(nullptr, [this](ClientRegister* reg) -> Answer {
        LoadShared(reg);
        return [this] { emit registerChanged(); };
    });
}

// Reconnect runs on the worker thread. Only an Unreachable failure means still silent; any other
// exception counts as answered.
void RegisterWorker::Probe() {
    Post(this, [this](ClientRegister* reg) -> Answer {
        if (reg == nullptr) {
            return [] {}; // no register to wait for: the operator chooses one
        }
        bool answered = true;
        try {
            reg->Reconnect();
        } catch (const std::exception& error) {
            answered = !NotAnswered(error);
        }
        // Set directly, so that the next Reached compares against what this probe saw.
        m_answeringSeen = answered;
        return [this, answered] {
            if (answered) {
                SetAnswering(true);
            } else if (!m_answering) {
                m_probeDelay = std::min(m_probeDelay * 2, kLongestProbe);
                m_probeTimer->start(m_probeDelay);
            }
        };
    });
}

// Pops one request under the queue mutex, then runs it with that mutex released but the register
// mutex held. Posting therefore never waits on a running request, while WhileHeld does. m_running
// counts the request in hand so that Drain waits for it too. The request's captures are released
// before the queue lock is taken again.
void RegisterWorker::Run() {
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        m_queueChanged.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) {
            return; // stopping, and every request asked has run
        }
        std::function<void()> request = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_running;
        lock.unlock();
        {
            const std::lock_guard held(m_registerMutex);
            request();
        }
        request = nullptr;
        lock.lock();
        --m_running;
        m_queueChanged.notify_all();
    }
}

// Waits until the queue is empty and nothing is running, then delivers the answers already queued
// to this object. When this returns, every earlier request has run and its answer has run as well.
void RegisterWorker::Drain() {
    if (m_threading == Threading::OwnThread) {
        std::unique_lock lock(m_queueMutex);
        m_queueChanged.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
    }
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// The new snapshot starts as a copy of the old one, so a register that does not answer keeps the
// letterhead and edits read before. Only the finished snapshot is stored, under the mutex, and
// then waiters are woken.
void RegisterWorker::LoadShared(ClientRegister* reg) {
    Shared fresh;
    {
        const std::lock_guard lock(m_sharedMutex);
        fresh = m_shared;
    }
    fresh.loaded = true;
    // No register: everything is cleared and the reason is set, but loaded stays true so that
    // WaitForShared never hangs.
    if (reg == nullptr) {
        fresh = Shared{};
        fresh.loaded = true;
        fresh.problem = NoRegisterText();
    } else {
        fresh.problem.clear();
        fresh.describe = QString::fromStdString(reg->Describe());
        // A register that has a passphrase object counts as a file register.
        fresh.isFile = reg->Passphrase() != nullptr;
        // A register that does not answer just now keeps the lines read before; a
        // letterhead that cannot be read is told before a printout goes without it.
        try {
            fresh.letterhead = reg->Read();
            fresh.letterheadProblem.clear();
        } catch (const std::exception& error) {
            if (NotAnswered(error)) {
                Reached(false);
            } else {
                fresh.letterhead = {};
                fresh.letterheadProblem = QString::fromStdString(error.what());
            }
        }
        try {
            std::map<std::pair<std::string, std::string>, std::vector<std::string>> edits;
            for (ReadingEdit& edit : reg->ReadingEditList()) {
                // Keyed by the folded file name and the exact key; a later edit of the same pair
                // replaces an earlier one.
                edits[{Folded(edit.file), edit.key}] = std::move(edit.lines);
            }
            fresh.edits = std::move(edits);
        } catch (const std::exception& error) {
            // A list that fails in any other way keeps the edits read before, and no problem is
            // recorded.
            if (NotAnswered(error)) {
                Reached(false);
            }
        }
    }
    {
        const std::lock_guard lock(m_sharedMutex);
        m_shared = std::move(fresh);
    }
    m_sharedLoaded.notify_all();
}

// Returns at once; the snapshot changes only when the worker reaches this request.
void RegisterWorker::RefreshShared() {
    Post(nullptr, [this](ClientRegister* reg) -> Answer {
        LoadShared(reg);
        return [] {};
    });
}

// In OwnThread mode, the first call posts a refresh and blocks until the worker stores a snapshot;
// the lock is dropped meanwhile because LoadShared takes it too. After that, the stored snapshot
// is returned as it is, however old.
RegisterWorker::Shared RegisterWorker::WaitForShared() {
    std::unique_lock lock(m_sharedMutex);
    if (!m_shared.loaded) {
        lock.unlock();
        if (m_threading == Threading::Inline) {
            LoadShared(m_source.current ? m_source.current() : nullptr);
        } else {
            RefreshShared();
        }
        lock.lock();
        m_sharedLoaded.wait(lock, [this] { return m_shared.loaded; });
    }
    return m_shared;
}

// Inline asks the source directly. OwnThread reads the snapshot, which counts as unavailable when
// it has a problem or an empty description; the reason given may itself be empty.
std::optional<QString> RegisterWorker::Unavailable() {
    if (m_threading == Threading::Inline) {
        // Nothing is kept: the register is asked directly.
        if (m_source.current && m_source.current() != nullptr) {
            return std::nullopt;
        }
        return NoRegisterText();
    }
    const Shared shared = WaitForShared();
    if (!shared.problem.isEmpty() || shared.describe.isEmpty()) {
        return shared.problem;
    }
    return std::nullopt;
}

QString RegisterWorker::Describe() {
    if (m_threading == Threading::Inline) {
        ClientRegister* reg = m_source.current ? m_source.current() : nullptr;
        return reg ? QString::fromStdString(reg->Describe()) : QString();
    }
    return WaitForShared().describe;
}

// Never waits, and stays empty until a snapshot has been loaded.
QString RegisterWorker::PlaceKnown() const {
    const std::lock_guard lock(m_sharedMutex);
    return m_shared.describe;
}

// Inline reads the letterhead now only to catch its error; OwnThread returns the message stored at
// the last load.
QString RegisterWorker::LetterheadProblem() {
    if (m_threading == Threading::Inline) {
        ClientRegister* reg = m_source.current ? m_source.current() : nullptr;
        try {
            if (reg != nullptr) {
                reg->Read();
            }
        } catch (const std::exception& error) {
            return QString::fromStdString(error.what());
        }
        return {};
    }
    return WaitForShared().letterheadProblem;
}

bool RegisterWorker::IsFile() {
    if (m_threading == Threading::Inline) {
        ClientRegister* reg = m_source.current ? m_source.current() : nullptr;
        return reg != nullptr && reg->Passphrase() != nullptr;
    }
    return WaitForShared().isFile;
}

// Inline: no register, or a letterhead that cannot be read, both give an empty letterhead.
Letterhead RegisterWorker::LetterheadView::Read() const {
    if (m_worker.m_threading == Threading::Inline) {
        ClientRegister* reg = m_worker.m_source.current ? m_worker.m_source.current() : nullptr;
        try {
            return reg ? reg->Read() : Letterhead{};
        } catch (const std::exception&) {
            return {};
        }
    }
    return m_worker.WaitForShared().letterhead;
}

// Once a snapshot is loaded, it is searched in place under the lock. Only before the first load
// does this wait through WaitForShared, which copies the whole snapshot.
std::optional<std::vector<std::string>>
RegisterWorker::EditsView::EditedLines(std::string_view file, std::string_view key) const {
    if (m_worker.m_threading == Threading::Inline) {
        ClientRegister* reg = m_worker.m_source.current ? m_worker.m_source.current() : nullptr;
        return reg ? reg->EditedLines(file, key) : std::nullopt;
    }
    {
        std::unique_lock lock(m_worker.m_sharedMutex);
        if (m_worker.m_shared.loaded) {
            // A file asked for as "Daily.TXT" is looked up as "daily.txt" with the key unchanged.
            const auto found = m_worker.m_shared.edits.find({Folded(file), std::string(key)});
            if (found == m_worker.m_shared.edits.end()) {
                return std::nullopt;
            }
            return found->second;
        }
    }
    const Shared shared = m_worker.WaitForShared();
    const auto found = shared.edits.find({Folded(file), std::string(key)});
    if (found == shared.edits.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Stops the watch so that it posts nothing meanwhile, then runs the change on the caller's thread
// with the register mutex held. That waits for a running request and keeps the next one from
// starting. Afterwards the snapshot is reloaded, the lists are told, and the watch starts again on
// the register as it now is.
void RegisterWorker::WhileHeld(const std::function<void()>& change) {
    StopWatching();
    {
        std::unique_lock<std::mutex> held;
        if (m_threading == Threading::OwnThread) {
            held = std::unique_lock(m_registerMutex);
        }
        change();
    }
    // The shared lines of the register as it is now; then every open list reads again.
    Post(nullptr, [this](ClientRegister* reg) -> Answer {
        LoadShared(reg);
        return [this] { emit registerChanged(); };
    });
    StartWatching();
}

// Each start bumps the generation; an answer from an older start, or one that arrives while a
// watch thread already runs, is dropped, so at most one watch thread runs at a time.
void RegisterWorker::StartWatching() {
    StopWatching();
    if (m_threading == Threading::Inline) {
        return; // no threads: whoever changes the register tells the screens
    }
    // The watch opens a connection of its own: asked for on the worker's thread, since
    // reaching a server takes a while; the watch thread is started here.
    const int generation = ++m_watchGeneration;
    Post(this, [this, generation](ClientRegister* reg) -> Answer {
        std::shared_ptr<RegisterChanges> changes;
        try {
            if (reg != nullptr) {
                changes = reg->WatchChanges();
            }
        } catch (const std::exception&) {
        }
        return [this, changes, generation] {
            if (!changes || m_watchThread.joinable() || generation != m_watchGeneration) {
                return;
            }
            // Cleared before the thread starts, so the stop left by an earlier watch does not end
            // this one at once.
            m_watchStop = false;
            m_watchThread = std::thread([this, changes] {
                for (;;) {
                    if (m_watchStop) {
                        return;
                    }
                    bool changed = false;
                    try {
                        changed = changes->WaitForChange(kWatchTimeout);
                    } catch (const std::exception& error) {
                        // The register cannot be reached just now: told, so that the
                        // screens say so and the worker asks again; rest, then try again.
                        if (NotAnswered(error)) {
                            Reached(false);
                        }
                        // The rest is taken in steps of a quarter of kWatchTimeout (100 ms), so a
                        // stop is seen within about one step rather than after the full 2000 ms.
                        for (auto rested = std::chrono::milliseconds{0};
                             rested < kWatchRest && !m_watchStop; rested += kWatchTimeout / 4) {
                            std::this_thread::sleep_for(kWatchTimeout / 4);
                        }
                        continue;
                    }
                    if (changed && !m_watchStop) {
                        // The shared lines first, then the lists, in the worker's order.
                        Post(nullptr, [this](ClientRegister* current) -> Answer {
                            LoadShared(current);
                            return [this] { emit registerChanged(); };
                        });
                    }
                }
            });
        };
    });
}

// Bumping the generation also voids a watch start still queued on the worker. The join then waits
// for the watch thread to return after its current wait or rest step.
void RegisterWorker::StopWatching() {
    ++m_watchGeneration;
    if (m_watchThread.joinable()) {
        m_watchStop = true;
        m_watchThread.join();
    }
}

// Both lambdas keep a reference to `stores`, which must outlive the worker, and read it on every
// call, so a register opened later is the one the next request gets. The reason joins all store
// problems with spaces; the locked problem is used only when there are none.
RegisterWorker::Source RegisterOfStores(StoresOnDemand& stores) {
    return {[&stores]() -> ClientRegister* { return stores.Get().clients.get(); },
            [&stores] {
                const Stores& open = stores.Get();
                std::string why;
                for (const std::string& problem : open.problems) {
                    why += (why.empty() ? "" : " ") + problem;
                }
                if (why.empty()) {
                    why = open.lockedProblem;
                }
                return why;
            }};
}

} // namespace ori9
