#pragma once

#include "print/recording_device.h"
#include "services/clock.h"
#include "services/display_mode.h"
#include "services/farewell.h"
#include "services/help_viewer.h"
#include "services/messages.h"
#include "services/passphrases.h"
#include "services/printouts.h"
#include "services/services.h"
#include "store/stores.h"
#include "support/temp_folder.h"
#include "texts/data_folder.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ori9 {

// A register worker's source that is always this register.
inline RegisterWorker::Source SourceFor(std::function<ClientRegister*()> reg) {
    return {std::move(reg), [] { return std::string(); }};
}

// Records every message and answers questions from a script (Retry, Yes ... in order;
// when the script runs out: Cancel for Retry/Cancel, No for Yes/No and the exit question).
class ScriptedMessages final : public Messages {
  public:
    struct Shown {
        QString kind; // "ok", "retry-cancel", "yes-no", "exit"
        QString text;
        QString title;
    };

    void Inform(const QString& text, const QString& title) override {
        m_shown.push_back({"ok", text, title});
    }
    Answer RetryCancel(const QString& text, const QString& title) override {
        m_shown.push_back({"retry-cancel", text, title});
        return Next(Answer::Cancel);
    }
    Answer YesNo(const QString& text, const QString& title) override {
        m_shown.push_back({"yes-no", text, title});
        return Next(Answer::No);
    }
    Answer ExitQuestion() override {
        m_shown.push_back(
            {"exit", QStringLiteral("Are You Sure To Exit ?"), QStringLiteral("ORI-9 Numerology")});
        return Next(Answer::No);
    }

    void Script(Answer answer) { m_script.push_back(answer); }
    QStringList texts() const {
        QStringList texts;
        for (const Shown& shown : m_shown)
            texts << shown.text;
        return texts;
    }
    const std::vector<Shown>& shown() const { return m_shown; }
    void Clear() { m_shown.clear(); }

  private:
    Answer Next(Answer fallback) {
        if (m_script.empty())
            return fallback;
        const Answer answer = m_script.front();
        m_script.pop_front();
        return answer;
    }
    std::vector<Shown> m_shown;
    std::deque<Answer> m_script;
};

class RecordingDisplayMode final : public DisplayMode {
  public:
    void SwitchTo800x600(QWidget*) override { ++switched; }
    void Restore() override { ++restored; }
    int switched = 0;
    int restored = 0;
};

class RecordingHelp final : public HelpViewer {
  public:
    void ShowContents(const QString& book, QWidget*) override { books << book; }
    QStringList books;
};

class RecordingFarewell final : public Farewell {
  public:
    void ShowGoodbye(QWidget*) override { ++shown; }
    int shown = 0;
};

// Runs every printout on a recording device instead of a printer, and keeps the pages.
// `Print` answers as the user would in the print dialog: `printDialogAnswer`.
class RecordingPrintouts final : public Printouts {
  public:
    bool Print(QWidget*, const Routine& routine, const QString& fileName) override {
        kinds << "print";
        fileNames << fileName;
        if (!printDialogAnswer) {
            return false;
        }
        Record(routine);
        return true;
    }
    bool PrintWithoutDialog(QWidget*, const Routine& routine) override {
        kinds << "default-printer";
        if (!hasPrinter) {
            return false;
        }
        Record(routine);
        return true;
    }
    void Preview(QWidget*, const Routine& routine) override {
        kinds << "preview";
        Record(routine);
    }
    Outcome ExportPdf(QWidget*, const Routine& routine, const QString& fileName) override {
        kinds << "pdf";
        fileNames << fileName;
        Record(routine);
        return Outcome::Done;
    }

    bool printDialogAnswer = true;
    bool hasPrinter = true;            // whether a default printer is there for PrintWithoutDialog
    QStringList kinds;                 // "print", "default-printer", "preview", "pdf", in order
    QStringList fileNames;             // the names proposed by each print and PDF, in order
    std::vector<RecordingDevice> jobs; // one per printout that ran

  private:
    void Record(const Routine& routine) {
        jobs.emplace_back();
        routine(jobs.back());
    }
};

// Answers passphrase questions from a script (nothing, as Cancel, when it runs out) and
// records the questions asked.
class ScriptedPassphrases final : public Passphrases {
  public:
    std::optional<QString> AskCurrent(const QString& text) override {
        asked << text;
        if (current.empty())
            return std::nullopt;
        const QString answer = current.front();
        current.pop_front();
        return answer;
    }
    std::optional<NewPassphrase> AskNew(const QString& text) override {
        asked << text;
        if (fresh.empty())
            return std::nullopt;
        const NewPassphrase answer = fresh.front();
        fresh.pop_front();
        return answer;
    }

    std::deque<QString> current;
    std::deque<NewPassphrase> fresh;
    QStringList asked;
};

// All the services a screen needs, with test doubles, over the shipped data folder; the
// client store is a new one in a temporary folder, the baby-name store the built one.
// Kept choices in memory: a screen built again from the same ones sees what the last chose.
class MemoryChoices final : public KeptChoices {
  public:
    std::optional<std::string> Value(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void Keep(std::string_view key, const std::string& value) override {
        values[std::string(key)] = value;
    }
    std::map<std::string, std::string> values;
};

struct TestServices {
    explicit TestServices(const std::filesystem::path& dataFolder = ORI9_BUILT_DATA)
        : data(dataFolder) {}
    ScriptedMessages messages;
    FixedClock clock{Date{12, 12, 2026}};
    RecordingDisplayMode displayMode;
    RecordingHelp help;
    RecordingFarewell farewell;
    DataFolder data;
    RecordingPrintouts printouts;
    ScriptedPassphrases passphrases;
    MemoryChoices choices;
    TempFolder storeFolder;
    StoresOnDemand openStores{
        OpenStores(storeFolder.path(), std::filesystem::path(ORI9_BIN_DIR) / "Data")};
    Stores& stores = openStores.Get();
    // The register's requests run at once, on the test's thread, so a test reads what a
    // screen did straight after the click.
    RegisterWorker clients{RegisterOfStores(openStores), RegisterWorker::Threading::Inline};
    Services services() {
        return Services{messages,  clock,      displayMode, help,    farewell, data,
                        printouts, openStores, passphrases, clients, choices};
    }
    // The services with another register worker (a register of the test's own).
    Services services(RegisterWorker& worker) {
        return Services{messages,  clock,      displayMode, help,   farewell, data,
                        printouts, openStores, passphrases, worker, choices};
    }
};

} // namespace ori9
