// The client register's passphrase in the program: asked at start when the register does
// not open without one, and set, changed or removed from File > Passphrase...
#include "core/message_texts.h"
#include "services/client_store_passphrase.h"
#include "shell/ui/main_window.h"
#include "store/store_files.h"
#include "support/qt_app.h"
#include "support/stored_clients.h"
#include "support/test_services.h"

#include <QAction>
#include <gtest/gtest.h>

namespace ori9 {
namespace {

// A register folder whose Base is protected by `passphrase`.
void MakeProtected(const TempFolder& folder, const std::string& passphrase) {
    ClientStore store(folder / kClientStoreFileName);
    store.Append(Client(1, "RAM"));
    store.ChangeKey(passphrase);
}

TEST(ClientStorePassphrase, AtStartTheProtectedRegisterOpensWithThePassphraseTyped) {
    EnsureQtApp();
    TestServices test;
    TempFolder folder;
    MakeProtected(folder, "blue lotus");
    Stores stores = OpenStores(folder.path(), std::filesystem::path(ORI9_BIN_DIR) / "Data");
    ASSERT_FALSE(stores.clients);
    EXPECT_TRUE(stores.problems.empty());
    test.passphrases.current = {"wrong", "blue lotus"};
    UnlockClientStore(stores, test.passphrases, test.messages);
    ASSERT_TRUE(stores.clients);
    EXPECT_EQ(stores.clients->Find(ClientFilter::All()).size(), 1u);
    EXPECT_EQ(test.passphrases.asked,
              (QStringList{QString::fromLatin1(messages::kAskPassphrase),
                           QString::fromLatin1(messages::kWrongPassphrase)}));
    EXPECT_TRUE(test.messages.shown().empty());
}

TEST(ClientStorePassphrase, CancellingAtStartLeavesTheRegisterClosedAndSaysSo) {
    EnsureQtApp();
    TestServices test;
    TempFolder folder;
    MakeProtected(folder, "blue lotus");
    Stores stores = OpenStores(folder.path(), std::filesystem::path(ORI9_BIN_DIR) / "Data");
    UnlockClientStore(stores, test.passphrases, test.messages);
    EXPECT_FALSE(stores.clients);
    ASSERT_EQ(test.messages.shown().size(), 1u);
    EXPECT_TRUE(test.messages.shown()[0].text.startsWith(
        QString::fromLatin1(messages::kRegisterStaysClosed)));
}

TEST(ClientStorePassphrase, TheFileMenuSetsAndRemovesThePassphrase) {
    EnsureQtApp();
    TestServices test;
    MainWindow window(test.services());
    const std::filesystem::path file = test.stores.clients->Describe();
    test.stores.clients->Append(Client(1, "SITA"));

    // Two different entries change nothing.
    test.passphrases.fresh = {{"one", "two"}, {"blue lotus", "blue lotus"}};
    window.Action("passphraseItem")->trigger();
    EXPECT_EQ(test.messages.texts().back(), QString::fromLatin1(messages::kPassphrasesDiffer));
    EXPECT_NO_THROW(ClientStore(file, RegisterOpening::ExistingOnly));

    window.Action("passphraseItem")->trigger();
    EXPECT_EQ(test.messages.texts().back(), QString::fromLatin1(messages::kPassphraseSet));
    EXPECT_THROW(ClientStore(file, RegisterOpening::ExistingOnly), IoError);
    EXPECT_EQ(ClientStore(file, RegisterOpening::ExistingOnly, "blue lotus")
                  .Find(ClientFilter::All())
                  .size(),
              1u);
    // The program goes on working with the register it holds.
    test.stores.clients->Append(Client(2, "GITA"));

    // Both boxes empty, and No: the passphrase stays; then Yes removes it.
    test.passphrases.fresh = {{"", ""}, {"", ""}};
    window.Action("passphraseItem")->trigger();
    EXPECT_THROW(ClientStore(file, RegisterOpening::ExistingOnly), IoError);
    test.messages.Script(Messages::Answer::Yes);
    window.Action("passphraseItem")->trigger();
    EXPECT_EQ(test.messages.texts().back(), QString::fromLatin1(messages::kPassphraseRemoved));
    EXPECT_EQ(ClientStore(file, RegisterOpening::ExistingOnly).Find(ClientFilter::All()).size(),
              2u);
}

// Another program changes the passphrase while this one has the register open: the save is
// refused (never written into a file it no longer opens), the new passphrase is asked, and
// the program goes on with the register under it.
TEST(ClientStorePassphrase, APassphraseChangedByAnotherProgramIsAskedForAndTheRegisterReopened) {
    EnsureQtApp();
    TestServices test;
    MainWindow window(test.services());
    const std::filesystem::path file = test.stores.clients->Describe();
    test.stores.clients->Append(Client(1, "SITA"));
    ClientStore(file, RegisterOpening::ExistingOnly).ChangeKey("blue lotus");

    test.passphrases.current = {"wrong", "blue lotus"};
    QString refused;
    test.clients.Ask(
        nullptr, [](ClientRegister& reg) { return reg.AppendWithNextNumber(Client(0, "GITA")); },
        [](const StoredClient&) {}, [&refused](const QString& why) { refused = why; });
    test.clients.Drain();
    QCoreApplication::processEvents();
    EXPECT_TRUE(refused.contains(QStringLiteral("changed its passphrase")))
        << refused.toStdString();
    EXPECT_EQ(test.passphrases.asked,
              (QStringList{QString::fromLatin1(messages::kPassphraseChangedElsewhere),
                           QString::fromLatin1(messages::kWrongPassphrase)}));

    // Saved again, the client is stored under the new passphrase.
    test.clients.Ask(
        nullptr, [](ClientRegister& reg) { return reg.AppendWithNextNumber(Client(0, "GITA")); },
        [](const StoredClient&) {}, [&refused](const QString& why) { refused = why; });
    test.clients.Drain();
    EXPECT_EQ(ClientStore(file, RegisterOpening::ExistingOnly, "blue lotus")
                  .Find(ClientFilter::All())
                  .size(),
              2u);
    EXPECT_EQ(test.passphrases.asked.size(), 2);
}

} // namespace
} // namespace ori9
