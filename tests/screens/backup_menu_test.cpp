// Backups of the client register: File > Backup Now (the folder asked the first time),
// and the backup made when the main window closes, which removes the old ones the keeping
// rule lets go and leaves everything else in the folder alone.
#include "shell/ui/main_screen.h" // before the screen walk, which uses it

#include <QPushButton>

#include "screen_walk.h"

#include "core/message_texts.h"
#include "records/ui/backup_folder_window.h"
#include "services/backups.h"
#include "services/register_backup.h"
#include "shell/ui/main_window.h"
#include "store/client_store.h"
#include "store/register_contents.h"
#include "store/store_files.h"
#include "support/fake_register.h"
#include "support/qt_app.h"
#include "support/stored_clients.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <sys/stat.h>

namespace ori9 {
namespace {

const QDateTime kNow(QDate(2026, 12, 12), QTime(10, 30, 15));

std::set<std::string> Entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

std::vector<StoredClient> ClientsOf(const std::filesystem::path& registerFile) {
    return ClientStore(registerFile, RegisterOpening::ExistingOnly).Find(ClientFilter::All());
}

class BackupMenuTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        fakes.stores.clients->Append(Client(1, "RAM KUMAR"));
        fakes.stores.clients->Append(Client(7, "SITA DEVI", {18, 2, 1978}));
        window = std::make_unique<MainWindow>(fakes.services());
        window->SetBackups(backups);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::filesystem::path RegisterFile() const { return fakes.stores.clients->Describe(); }

    // Alt+F, then U: File > Backup Now, as the operator chooses it.
    void ChooseBackupNow() { ChooseByKeys(*window, window->Action("backupNowItem")); }
    // The keys go to the main window again, as after the folder window closed.
    void BackToMainWindow() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    TestServices fakes;
    TempFolder settingsFolder;
    QSettings settings{QString::fromStdString((settingsFolder / "ori9.conf").string()),
                       QSettings::IniFormat};
    Backups backups{fakes.clients, settings, [] { return kNow; }};
    TempFolder usb;
    std::unique_ptr<MainWindow> window;
};

// With no folder remembered yet, the main window's last-backup item shows its placeholder text.
TEST_F(BackupMenuTest, BackupNowAsksTheFolderOnceAndWritesARegisterWithTheSameClients) {
    const std::filesystem::path folder = usb / "ori9 backups";
    EXPECT_EQ(window->Action("lastBackupItem")->text(), "No backup made yet");
    // WhileModalShown runs the first callback, runs the second on the folder window once it is
    // shown modally, and returns whether that window appeared. The field is cleared first so that
    // whatever text it starts with is not joined to the typed path.
    const bool asked = WhileModalShown<BackupFolderWindow>(
        [&] { ChooseBackupNow(); },
        [&](BackupFolderWindow& chooser) {
            QLineEdit* edit = Child<QLineEdit>(chooser, "folderEdit");
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::fromStdString(folder.string()));
            QTest::mouseClick(Child<QPushButton>(chooser, "okButton"), Qt::LeftButton);
        });
    ASSERT_TRUE(asked);

    // The name is the fixed prefix plus kNow as year-month-day-hourminutesecond, so 2026-12-12
    // 10:30:15 becomes 2026-12-12-103015.
    const std::filesystem::path made = folder / "ori9-backup-2026-12-12-103015";
    ASSERT_TRUE(std::filesystem::is_regular_file(made));
    EXPECT_EQ(ClientsOf(made), fakes.stores.clients->Find(ClientFilter::All()));
    EXPECT_EQ(Mode(made), 0600u);
    EXPECT_EQ(Mode(folder), 0700u); // made by the program, the owner's alone
    // The folder holds exactly the one backup, so nothing temporary was left beside it.
    EXPECT_EQ(Entries(folder), (std::set<std::string>{made.filename().string()}));
    ASSERT_FALSE(fakes.messages.texts().isEmpty());
    // The menu line drops the seconds: 10:30:15 is shown as 10:30.
    EXPECT_EQ(fakes.messages.texts().back(),
              QStringLiteral("The backup is made:\nori9-backup-2026-12-12-103015\nin the "
                             "folder\n%1\nLast backup: 12/12/2026 10:30")
                  .arg(QString::fromStdString(folder.string())));
    EXPECT_EQ(window->Action("lastBackupItem")->text(), "Last backup: 12/12/2026 10:30");
    EXPECT_TRUE(window->Action("backupNowItem")
                    ->statusTip()
                    .contains(QString::fromStdString(folder.string())));

    // The folder is remembered: the next click only makes the backup (a second one within
    // the same second gets a name of its own).
    fakes.stores.clients->Append(Client(8, "GITA"));
    // A third client is added so the second backup can be told apart from the first.
    BackToMainWindow();
    // If the folder window does appear, rejecting it ends the modal loop, so the expectation fails
    // instead of the test hanging.
    EXPECT_FALSE(WhileModalShown<BackupFolderWindow>([&] { ChooseBackupNow(); },
                                                     [](auto& w) { w.reject(); }));
    // Both backups fall in the same fixed second, so the second one gets the suffix -2 rather than
    // overwriting the first.
    const std::filesystem::path second = folder / "ori9-backup-2026-12-12-103015-2";
    ASSERT_TRUE(std::filesystem::is_regular_file(second));
    EXPECT_EQ(Names(ClientsOf(second)),
              (std::vector<std::string>{"RAM KUMAR", "SITA DEVI", "GITA"}));
    // The first backup still holds only the two clients it was made with.
    EXPECT_EQ(Names(ClientsOf(made)), (std::vector<std::string>{"RAM KUMAR", "SITA DEVI"}));
}

// Cancel leaves no folder remembered and shows no message, so the next Backup Now opens the folder
// window again.
TEST_F(BackupMenuTest, CancellingTheFolderMakesNoBackupAndAsksAgainNextTime) {
    EXPECT_TRUE(WhileModalShown<BackupFolderWindow>(
        [&] { ChooseBackupNow(); },
        [](BackupFolderWindow& chooser) {
            QTest::mouseClick(Child<QPushButton>(chooser, "cancelButton"), Qt::LeftButton);
        }));
    EXPECT_FALSE(backups.Folder());
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
    BackToMainWindow();
    EXPECT_TRUE(WhileModalShown<BackupFolderWindow>([&] { ChooseBackupNow(); },
                                                    [](auto& chooser) { chooser.reject(); }));
}

// A folder typed in the folder window is created, as the first test shows, but a remembered folder
// that no longer exists is not.
TEST_F(BackupMenuTest, AStickNotPluggedInIsToldWithRetryAndNothingIsWritten) {
    const std::filesystem::path stick = usb / "stick";
    // The path points to a folder that does not exist, standing for the unplugged stick.
    backups.SetFolder(stick);
    fakes.messages.Script(Messages::Answer::Retry); // still not there; then Cancel
    ChooseBackupNow();
    // With one Retry scripted, two retry-cancel prompts are expected, and the second one ends the
    // attempt.
    ASSERT_EQ(fakes.messages.shown().size(), 2u);
    EXPECT_EQ(fakes.messages.shown()[0].kind, "retry-cancel");
    EXPECT_TRUE(fakes.messages.shown()[0].text.contains("plug the stick in"));
    EXPECT_FALSE(std::filesystem::exists(stick)); // never made in the stick's place
    EXPECT_EQ(window->Action("lastBackupItem")->text(), "No backup made yet");
}

// Twelve older backups dated 1 to 12 November are laid down, plus a file and a folder the program
// did not make. The expected set keeps the ten newest backup names (the new 12-12 one, the 11-13
// folder, and 11-12 down to 11-05) and 11-01 as the first of November. Only 11-02 to 11-04 are
// removed.
TEST_F(BackupMenuTest, ClosingTheMainWindowMakesABackupAndRemovesOnlyOldBackups) {
    const std::filesystem::path folder = usb.path();
    backups.SetFolder(folder);
    for (int day = 1; day <= 12; ++day) {
        char name[64];
        std::snprintf(name, sizeof name, "ori9-backup-2026-11-%02d-183000", day);
        usb.Write(name, "an older backup");
    }
    usb.Write("notes.txt", "the practice's own file");
    // Named as a backup, but holding what the program never puts there: left alone.
    std::filesystem::create_directory(usb / "ori9-backup-2026-11-13-120000");
    usb.Write("ori9-backup-2026-11-13-120000/photo.jpg", "a photo");

    // Yes answers the exit question. A backup made at closing adds no message, so the exit
    // question stays the only text shown.
    fakes.messages.Script(Messages::Answer::Yes);
    ChooseByKeys(*window, window->Action("Filemnu3")); // File > Exit
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fakes.messages.texts(), QStringList{"Are You Sure To Exit ?"});

    const std::filesystem::path made = folder / "ori9-backup-2026-12-12-103015";
    ASSERT_TRUE(std::filesystem::is_regular_file(made));
    // The backup is compared with the live register file, not with the list the fixture appended.
    EXPECT_EQ(ClientsOf(made), ClientsOf(RegisterFile()));
    // The newest ten, and the first of each month.
    EXPECT_EQ(Entries(folder), (std::set<std::string>{
                                   "notes.txt",
                                   "ori9-backup-2026-11-01-183000",
                                   "ori9-backup-2026-11-05-183000",
                                   "ori9-backup-2026-11-06-183000",
                                   "ori9-backup-2026-11-07-183000",
                                   "ori9-backup-2026-11-08-183000",
                                   "ori9-backup-2026-11-09-183000",
                                   "ori9-backup-2026-11-10-183000",
                                   "ori9-backup-2026-11-11-183000",
                                   "ori9-backup-2026-11-12-183000",
                                   "ori9-backup-2026-11-13-120000",
                                   "ori9-backup-2026-12-12-103015",
                               }));
    // The file inside the backup-named folder survives, so that folder is neither removed nor
    // emptied.
    EXPECT_TRUE(std::filesystem::exists(usb / "ori9-backup-2026-11-13-120000/photo.jpg"));
    EXPECT_EQ(backups.LastMadeLine(), "Last backup: 12/12/2026 10:30");
}

// Closing the window directly goes through the same exit question as File > Exit.
TEST_F(BackupMenuTest, ABackupThatFailsAtClosingIsToldAndTheWindowStillCloses) {
    const std::filesystem::path stick = usb / "stick";
    backups.SetFolder(stick); // the stick was pulled out
    fakes.messages.Script(Messages::Answer::Yes);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fakes.farewell.shown, 1);
    // The first message is the exit question and the second reports the failed backup, naming the
    // missing folder.
    ASSERT_EQ(fakes.messages.shown().size(), 2u);
    EXPECT_TRUE(fakes.messages.shown()[1].text.startsWith(
        QString::fromLatin1(messages::kClosingBackupNotMade)));
    EXPECT_TRUE(fakes.messages.shown()[1].text.contains(QString::fromStdString(stick.string())));
    EXPECT_FALSE(std::filesystem::exists(stick));
    // A failed backup leaves the live register unchanged and records no last backup.
    EXPECT_EQ(Names(ClientsOf(RegisterFile())),
              (std::vector<std::string>{"RAM KUMAR", "SITA DEVI"}));
    EXPECT_FALSE(backups.LastMade());
}

// With No, the window stays open and the folder stays empty, so the backup is made only after a
// Yes.
TEST_F(BackupMenuTest, AnsweringNoToTheExitQuestionMakesNoBackup) {
    backups.SetFolder(usb.path());
    fakes.messages.Script(Messages::Answer::No);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Entries(usb.path()).empty());
}

// Lets the program's events run until `done` holds (or a generous time is up).
bool WaitUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return done();
}

// The program's register worker runs the backup on its own thread: while a slow server
// register is copied, the window takes keys and Backup Now waits its turn.
TEST(BackupOnTheWorkerThread, TheWindowTakesKeysWhileAServerRegisterIsCopied) {
    EnsureQtApp();
    TestServices fakes;
    FakeRegister server;
    server.AppendAll({Client(3, "RAM KUMAR"), Client(9, "SITA DEVI")});
    // The worker's source hands back the fake server register. The second function returns an
    // empty string.
    RegisterWorker worker{{[&]() -> ClientRegister* { return &server; }, [] { return ""; }}};
    TempFolder settingsFolder;
    QSettings settings(QString::fromStdString((settingsFolder / "ori9.conf").string()),
                       QSettings::IniFormat);
    // Here Backups is built on the worker rather than on the client store, so the copy runs on the
    // worker.
    Backups backups(worker, settings, [] { return kNow; });
    TempFolder usb;
    backups.SetFolder(usb.path());
    MainWindow window(fakes.services(worker));
    window.SetBackups(backups);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // After Shut, the test waits until the fake server reports one waiting call. This shows the
    // backup is under way and held up before any keys are typed.
    server.Shut();
    ChooseByKeys(window, window.Action("backupNowItem"));
    ASSERT_TRUE(WaitUntil([&] { return server.Waiting() == 1; }));
    EXPECT_FALSE(window.Action("backupNowItem")->isEnabled()); // one backup at a time
    auto* name = Child<QLineEdit>(window.Screen(), "Text1");
    name->setFocus();
    name->clear();
    // The typed lowercase name comes out uppercase while the copy is held up, so the window is
    // still handling keys.
    QTest::keyClicks(name, "gita");
    EXPECT_EQ(name->text(), "GITA");
    EXPECT_TRUE(fakes.messages.texts().isEmpty());

    // Open lets the held copy finish. The confirmation is then awaited, since it arrives from the
    // worker.
    server.Open();
    const std::filesystem::path made = usb / "ori9-backup-2026-12-12-103015";
    ASSERT_TRUE(WaitUntil([&] { return !fakes.messages.texts().isEmpty(); }));
    EXPECT_TRUE(fakes.messages.texts().back().startsWith(
        QStringLiteral("The backup is made:\nori9-backup-2026-12-12-103015\nin the folder\n%1")
            .arg(QString::fromStdString(usb.path().string()))));
    // A server register's backup is a folder, and the register file Base inside it holds the
    // clients.
    EXPECT_EQ(Refs(ClientsOf(made / "Base")), (std::vector<long long>{3, 9}));
    // Backup Now is enabled again once the backup has finished.
    EXPECT_TRUE(window.Action("backupNowItem")->isEnabled());
}

// A register on a server is backed up as `migrate` copies it into a folder: a dated folder
// holding a register file Base with every client, made whole before it takes its name.
TEST(RegisterBackup, AServerRegisterBecomesADatedFolderHoldingARegister) {
    FakeRegister server;
    server.Append(Client(3, "RAM KUMAR"));
    server.Append(Client(9, "SITA DEVI"));
    TempFolder usb;
    usb.Write("notes.txt", "the practice's own file");
    // The date is given as day, month, year, then hour, minute and second.
    const BackupMade made = BackupRegister(server, usb.path(), {{12, 12, 2026}, 10, 30, 15, 1});
    const std::filesystem::path folder = usb / "ori9-backup-2026-12-12-103015";
    EXPECT_EQ(made.path, folder);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(folder / "Base"), 0600u);
    EXPECT_EQ(Refs(ClientsOf(folder / "Base")), (std::vector<long long>{3, 9}));
    // Only the practice's file and the one dated folder remain in the folder, with nothing
    // temporary left beside them.
    EXPECT_EQ(Entries(usb.path()),
              (std::set<std::string>{"notes.txt", folder.filename().string()}));
}

// Every kind of data the server register holds is in its backup.
TEST(RegisterBackup, AServerRegistersBackupHoldsEveryKindOfData) {
    RegisterContents held;
    held.clients = {Client(3, "RAM KUMAR"), Client(9, "SITA DEVI"), Client(3, "MOHAN")};
    held.letterhead = {"SHRI NUMEROLOGY", "12 MALL ROAD", "AGRA", "PHONE 1", "F1", "F2"};
    held.edits = {{"Gn1.TXT", "GN13E", {"Edited", "", "lines"}, "2026-01-02 03:04:05"}};
    FakeRegister server;
    server.FillEmpty(held);
    TempFolder usb;
    const BackupMade made = BackupRegister(server, usb.path(), {{12, 12, 2026}, 10, 30, 15, 1});
    ClientStore copy(made.path / "Base", RegisterOpening::ExistingOnly);
    EXPECT_EQ(ReadContents(copy), held);
}

// After the eleven daily backups, the ten newest (02 to 11) and the first of the month (01) are
// all kept. The 12 December backup then pushes 11-02 out of the newest ten. It is the only one
// removed, and 11-01 stays as November's first.
TEST(RegisterBackup, OldServerBackupFoldersAreRemovedByTheSameRule) {
    FakeRegister server;
    server.Append(Client(3, "RAM KUMAR"));
    TempFolder usb;
    for (int day = 1; day <= 11; ++day) {
        BackupRegister(server, usb.path(), {{day, 11, 2026}, 9, 0, 0, 1});
    }
    EXPECT_EQ(Entries(usb.path()).size(), 11u); // ten and the first of the month
    const BackupMade made = BackupRegister(server, usb.path(), {{12, 12, 2026}, 9, 0, 0, 1});
    EXPECT_EQ(made.removed, 1u);
    EXPECT_FALSE(std::filesystem::exists(usb / "ori9-backup-2026-11-02-090000"));
    EXPECT_TRUE(std::filesystem::exists(usb / "ori9-backup-2026-11-01-090000/Base"));
}

} // namespace
} // namespace ori9
